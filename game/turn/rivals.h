// rivals.h: the weekly movement of the rival bands in chart entries 20..70.
#pragma once

#include "game/game.h"

namespace gigwright {

// Moves every rival entry 20..70 in order: advertising and band popularity drift, sales follow,
// the track wears and, once worn out, is replaced by a new track of a band from the pool. All
// draws of one entry come before the next entry's. Entry 20 is left alone while it carries the
// player's single of song 20.
void move_rivals(Game& game);

// One entry's week, as `move_rivals` runs it.
void move_rival(Game& game, int entry);

// Whether chart entry 20 belongs to the player: song 20 is a single and has sold, so the entry
// carries the band's name and the song's title.
bool single_holds_entry_20(const GameState& state);

}  // namespace gigwright
