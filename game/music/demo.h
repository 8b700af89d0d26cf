// demo.h: the player's side of the record label: demo tapes, releasing singles, sales reports.
#pragma once

#include "game/game.h"

namespace gigwright {

// Send Demo CD: sends the selected song to the label, which answers at the end of the week.
// The tape carries that song (`demo_song`): a later click in the track list does not change
// what the label hears. One tape at a time; a selection outside the catalogue counts as none.
void send_demo(Game& game);

// A double click on row `row` (counted from 0) of the track list. Under contract: last week's
// sales of a single, or the offer to release a song that is not one yet. Without a contract,
// and for rows outside the list, nothing.
void song_double_click(Game& game, int row);

// Releases song slot `slot` as a single for £1500; refused with a message when the money is
// short, and ignored for slots outside 1..20.
void release_single(Game& game, int slot);

}  // namespace gigwright
