// default_bands.h: the bands.dat every new player starts with, made by the editor's own Randomise.
#pragma once

#include <string>
#include <vector>

#include "common/rival_band.h"

namespace gigwright::editor {

// Records 1 to 50 in order, each filled by Randomise from one fresh generator that is never
// seeded, as the editor's own is: the same fifty bands on every run and every machine.
std::vector<RivalBand> default_bands();

// Writes default_bands() to `path` crash-safely. Returns an empty text on success, otherwise
// the reason.
std::string write_default_bands(const std::string& path);

}  // namespace gigwright::editor
