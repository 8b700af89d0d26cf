// autosave.h: the running game written after every week to a file of its own in the game folder,
// in the same format and with the same safety as the four slots, so that a game closed without
// saving, or a machine that loses power, loses at most the week being played.
#pragma once

#include <string>

#include "game/saves/save_file.h"

namespace gigwright {

// gwautosave.gws and gwautosave.history in `directory`.
SaveFiles autosave_files(const std::string& directory);

// Whether the autosave in `directory` can be loaded, read without loading it; `reason` says why
// not (empty when there is simply none).
bool autosave_loadable(const std::string& directory, std::string* reason = nullptr);

// Removes the autosave of a game that has ended, so that it can never be continued. Empty on
// success (or when there was none), otherwise the reason.
std::string remove_autosave(const std::string& directory);

// CONTINUE on the title: loads the autosave as a slot is loaded; `done` then shows the office.
// A file that cannot be used says "This file is not valid or does not exist." and the reason,
// with the critical icon, and changes nothing. True when loaded.
bool continue_command(Game& game, const std::function<void()>& done,
                      const std::string& directory = ".");

}  // namespace gigwright
