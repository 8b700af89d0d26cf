// label.h: the record label's weekly rules: the contract, singles' exposure and sales, the demo
// verdict.
#pragma once

#include "game/game.h"

namespace gigwright {

// The label drops a signed band whose popularity has fallen below 900.
void contract_check(Game& game);

// With a contract, promotion adds `amount` to the exposure of every single.
void boost_exposure(Game& game, int amount);

// With a contract, no single's exposure stays above 100.
void cap_exposure(Game& game);

// The label's answer to a pending demo: exactly one message, judged on the song the tape
// carries (`demo_song`); a good song from a popular band signs it. The demo is then used up.
void demo_verdict(Game& game);

// With a contract, every single sells, pays the band (one "£" box each, in slot order), takes
// its chart entry and loses demand.
void single_sales(Game& game);

// Every single's exposure drifts up by 0 or 1, with or without a contract.
void exposure_drift(Game& game);

}  // namespace gigwright
