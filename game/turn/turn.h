// turn.h: Next Week, the fixed sequence of steps that ends a week.
#pragma once

#include "game/game.h"

namespace gigwright {

void next_week(Game& game);

}  // namespace gigwright
