// songs.h: starting and finishing songs, and choosing one from the track list.
#pragma once

#include "game/game.h"

namespace gigwright {

// Record Song: the first failing check ends it (the 20-song limit, a song in progress, a
// member missing, a tired band the player will not push); otherwise writing starts for 4..7
// weeks.
void record_song(Game& game);

// Finishes the song in progress: rolls its quality, rests the band, draws its title, appends
// it to the catalogue and the track list and tells the player. Does nothing when the
// catalogue is already full.
void makesong(Game& game);

// A click on row `row` (counted from 0) of the track list selects that song; rows outside the
// list are ignored.
void select_song(Game& game, int row);

}  // namespace gigwright
