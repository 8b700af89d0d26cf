// game_folder.h: the one folder per player where both programs keep the save slots and bands.dat.
#pragma once

#include <QString>

#include <string>

namespace gigwright {

struct GameFolder {
    std::string path;     // where the files are read and written
    std::string problem;  // why the folder cannot be used, for the player; empty when it can
};

// The game folder: `chosen` (from --data-dir) when given, else "gigwright" in the standard
// per-user data location (~/.local/share/gigwright). A missing folder is made, for this user
// only (0700). When it cannot be made or written, `problem` says so and the path is kept: the
// programs then read what they can and write nowhere else.
GameFolder open_game_folder(const QString& chosen);

// The bands.dat a new player starts with: the installed one (share/gigwright/bands.dat in the
// standard data locations), else the one a build makes beside its programs; empty when none.
QString default_bands_file();

// A first start: copies the default bands.dat into `folder` when the folder has none (a file
// already there is never replaced, whatever it holds). Empty, or why it could not be copied.
std::string seed_bands(const std::string& folder, const QString& default_bands);

// What both programs do at start: the game folder opened, and on a first start given the default
// bands.dat. `problem` says what went wrong with either, for the player.
GameFolder ready_game_folder(const QString& chosen);

}  // namespace gigwright
