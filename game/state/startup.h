// startup.h: the one-time data initialisation, the start-up sequence and the new-game dialogue.
#pragma once

#include <string>

#include "game/game.h"

namespace gigwright {

// Fills the tables, venues, rival bands, cash, date and member slots, in the game's order.
// Returns what the player must be told about bands.dat (see load_rival_bands), or empty.
std::string initialise_data(GameState& state, const std::string& bands_path = "bands.dat");

// Reads bands.dat into chart entries 20..70, the band pool and the starting track strengths.
// A missing file leaves the rival entries empty, silently; a file that cannot be read (a folder,
// a pipe, a link, too large, no permission) leaves them all empty, and a damaged field keeps its
// start value: both are returned as the text to tell the player. Nothing is ever written.
std::string load_rival_bands(GameState& state, const std::string& bands_path);

// What the title screen does when it opens: the band name of each save slot, or empty for a
// slot that is missing, damaged or cannot be read. Only looks: nothing is created or written.
void read_slot_band_names(GameState& state, const std::string& directory = ".");

// The save slot file of slot 0..3: "gwsave0.gws" .. "gwsave3.gws".
std::string slot_file_name(int slot);

// The file `name` in `directory` ("." for the working folder, given as the bare name).
std::string file_in(const std::string& directory, const std::string& name);

// The slot's file in `directory`, as file_in gives it.
std::string slot_path(int slot, const std::string& directory);

// Start-up once the title screen is up: initialise, applicant for slot 1, popularity 0, refresh.
// Returns what the player must be told, with the critical icon, about a bands.dat that could not
// be read or was damaged, or empty; the front end tells it once the title is on screen.
[[nodiscard]] std::string start_up(Game& game, const std::string& bands_path = "bands.dat");

// NEW GAME: asks for both names; true when the office should open. A refused name is reported
// with the reason and leaves the title screen up.
bool new_game(Game& game);

}  // namespace gigwright
