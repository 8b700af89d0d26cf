// applicants.h: drawing and describing the applicant on offer, and sending one away.
#pragma once

#include <string>

#include "game/game.h"

namespace gigwright {

// Draws a new applicant for slot `applicant_instrument` and shows the description; once the
// week's count is above 5 it draws nothing and closes the panel.
void newapplicant(Game& game);

// The one-sentence description of an applicant for the given instrument slot.
std::string describe_applicant(const GameState& state, const Applicant& applicant, int instrument);

// DISMISS: the next applicant, or the refusal once three have been sent away this week.
void dismiss(Game& game);

}  // namespace gigwright
