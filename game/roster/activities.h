// activities.h: practice, music lessons, the band holiday, interviews and the promotion choice.
#pragma once

#include "game/game.h"

namespace gigwright {

// One practice: a random member gains training points; the band tires.
void practise(Game& game);

// Music Lessons: a paid lesson for the selected member.
void music_lesson(Game& game);

// Band Holiday: two weeks off for a full band, paid; lifts every mood.
void holiday(Game& game);

// Interview: the band answers the standing invitation (radio or cable TV), which is then used up.
void interview(Game& game);

// A click on promotion option `index` (0..3): the level in force from next week.
void choose_promotion(Game& game, int index);

}  // namespace gigwright
