// members.h: hiring, the member list, member details and report, sacking and removal.
#pragma once

#include "game/game.h"

namespace gigwright {

// HIRE: the applicant on offer joins in slot `applicant_instrument`.
void hire(Game& game);

// A click on row `row` (counted from 0) of the member list: select and show the member.
void click_member(Game& game, int row);

// A double click: Dave's report on the selected member's mood, relations and illness.
void member_report(Game& game);

// SACK THIS MEMBER: asks, then removes the selected member.
void sack(Game& game);

// Removes the member in `selected_member`, with the popularity and mood consequences.
void delete_member(Game& game);

// Whether `selected_member` names an occupied slot; otherwise tells the player to pick one.
bool require_selected_member(Game& game);

}  // namespace gigwright
