// game.h: the context every rule takes: the state, the office and the three ports.
#pragma once

#include "game/office/messages.h"
#include "game/office/office.h"
#include "game/state/game_state.h"
#include "platform/dialogs.h"
#include "platform/random.h"

namespace gigwright {

struct Game {
    GameState& state;    // everything a save holds, and the rest of the running game
    Office& office;      // the main screen's own values and what it shows
    Random& random;      // every draw goes through here, in the documented order
    Dialogs& dialogs;    // modal questions and notices: the rule waits for the answer
    Messages& messages;  // staff messages: queued, shown one at a time, never block
};

}  // namespace gigwright
