// startup.h: the one-time data initialisation, the start-up sequence and the new-game dialogue.
#pragma once

#include <string>

#include "game/game.h"

namespace gigwright {

// Fills the tables, venues, rival bands, cash, date and member slots, in the game's order.
void initialise_data(GameState& state, const std::string& bands_path = "bands.dat");

// Reads bands.dat into chart entries 20..70, the band pool and the starting track strengths.
// A missing file leaves the rival entries empty (and is created empty); a damaged field keeps
// its start value.
void load_rival_bands(GameState& state, const std::string& bands_path);

// What the title screen does when it opens: the band name of each save slot, or empty.
void read_slot_band_names(GameState& state, const std::string& directory = ".");

// The save slot file of slot 0..3: "gwsave0.gws" .. "gwsave3.gws".
std::string slot_file_name(int slot);

// Start-up once the title screen is up: initialise, applicant for slot 1, popularity 0, refresh.
void start_up(Game& game, const std::string& bands_path = "bands.dat");

// NEW GAME: asks for both names; true when the office should open. A refused name is reported
// with the reason and leaves the title screen up.
bool new_game(Game& game);

}  // namespace gigwright
