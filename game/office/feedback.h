// feedback.h: the office's line of feedback: what the last command changed, in a few words,
// read off the game before and after it.
#pragma once

#include <string>

#include "game/game.h"

namespace gigwright {

// What changed between `before` and `after` (the state and the office around one command), most
// telling first; empty when nothing the player would notice changed.
std::string describe_change(const GameState& before, const Office& office_before,
                            const GameState& after, const Office& office_after);

}  // namespace gigwright
