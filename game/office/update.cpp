// update.cpp: the office refresh and its lists.
#include "game/office/update.h"

#include "game/roster/applicants.h"

namespace gigwright {

std::string cash_text(std::int32_t cash) { return "£ " + std::to_string(cash); }

void update(Game& game) {
    GameState& s = game.state;
    Office& o = game.office;
    o.txtname = s.player_name + "'s Office";
    o.txtdate = short_date_text(s.current_date);
    o.txtcash = cash_text(s.cash);

    for (int i = 1; i <= kSlots; ++i) {
        if (s.slot_empty(i)) {
            o.hire_enabled = true;
            o.dismiss_enabled = true;
            s.applicant_instrument = static_cast<std::int16_t>(i);
            newapplicant(game);
            return;
        }
        o.txtapplicant = "No Applicants";
        o.hire_enabled = false;
        o.dismiss_enabled = false;
    }
}

void message(Game& game, const std::string& text, const std::string& from) {
    game.state.message_text = text;
    game.state.message_from = from;
    game.messages.post({text, from, game.state.player_name});
}

void listupdate(Game& game) {
    GameState& s = game.state;
    game.office.members.clear();
    int rows = 0;
    for (int i = 1; i <= kSlots; ++i) {
        if (!s.slot_empty(i)) {
            game.office.members.push_back(s.member[i].member_name);
            ++rows;
            s.member_row_slot[rows] = static_cast<std::int16_t>(i);
        }
    }
}

void updatesonglist(Game& game) {
    game.office.songlist.clear();
    for (int i = 1; i <= game.state.song_count && i <= kSongs; ++i) {
        game.office.songlist.push_back(game.state.song[i].song_title);
    }
}

bool calendar_allows(Game& game, int days, const std::string& what_is_left) {
    if (in_calendar(add_days(game.state.current_date, days))) {
        return true;
    }
    game.dialogs.notify(
        "The calendar ends on " + short_date_text(kLastDay) + ", Boss. " + what_is_left,
        Icon::critical);
    return false;
}

// Quitting loses the unsaved weeks: a stray Enter must not do it.
bool confirm_quit(Game& game) {
    return game.dialogs.ask_yes_no("Are you sure you want to quit?", Answer::no);
}

}  // namespace gigwright
