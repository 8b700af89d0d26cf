// words.h: the word tables Randomise builds band names and track names from.
#pragma once

#include <array>

namespace gigwright::editor {

constexpr int kWords = 20;

// Each second word carries its own leading space, so a first and a second word join directly.
extern const std::array<const char*, kWords> kBandFirstWords;
extern const std::array<const char*, kWords> kBandSecondWords;
// The game's song-title words, the same twenty in the same order.
extern const std::array<const char*, kWords> kTrackFirstWords;
extern const std::array<const char*, kWords> kTrackSecondWords;

}  // namespace gigwright::editor
