// update.h: the office's refresh, the message channel and the list rebuilds.
#pragma once

#include <string>

#include "game/game.h"

namespace gigwright {

// Refreshes the office title, date, cash, the member details and the applicant panel; a vacancy
// gets a fresh applicant for the lowest empty slot.
void update(Game& game);

// The part of `update` that draws nothing: title, date, cash and the member details. For the
// commands that change what the office shows but must not offer an applicant.
void show_figures(Game& game);

// The member details show the selected member as the state now has them. When no occupied slot
// is selected, nobody is: the details read "..." and SACK waits for a pick in the list.
void show_member_details(Game& game);

// Nobody is selected in the member list: for a list rebuilt with other rows or another game.
void unselect_member(Office& office);

// Queues a staff message to the player; never waits.
void message(Game& game, const std::string& text, const std::string& from);

// Rebuilds the band member list from the occupied slots, in slot order.
void listupdate(Game& game);

// Rebuilds the track list from the catalogue.
void updatesonglist(Game& game);

// The "X": true when the player confirms leaving the game. Enter, like Escape, answers No.
bool confirm_quit(Game& game);

// The player's Weekly accounts option: with it on, every week ends with Accounting's report of the
// week's wages and expenses. It belongs to the player, not to a game: no save holds it.
void set_weekly_accounts(Game& game, bool on);

// Whether the date can move on by `days` within the calendar. When it cannot, says so in a plain
// box with the critical icon ("The calendar ends on 31/12/9999, Boss. " then `what_is_left`) and
// changes nothing else: a command asks this before any of its steps, so that the game never
// reaches a date that no save could hold.
bool calendar_allows(Game& game, int days, const std::string& what_is_left);

// "£ 3000": the office's cash line.
std::string cash_text(std::int32_t cash);

}  // namespace gigwright
