// update.cpp: the office refresh and its lists.
#include "game/office/update.h"

#include "game/roster/applicants.h"

namespace gigwright {

// The pound sign and a space go before the plain number, so -250 reads "£ -250".
std::string cash_text(std::int32_t cash) { return "£ " + std::to_string(cash); }

void unselect_member(Office& o) {
    o.selected_member = 0;
    o.sack_enabled = false;
    // All seven detail fields reset to the unfilled marker, and the selection and the SACK button
    // go with them.
    for (std::string* text : {&o.txtsex, &o.txtage, &o.txtinstrument, &o.txttalent, &o.txtcharisma,
                              &o.txtattitude, &o.txtlooks}) {
        *text = kUnfilled;
    }
}

void show_member_details(Game& game) {
    const GameState& s = game.state;
    Office& o = game.office;
    const int slot = o.selected_member;
    // An out-of-range selection, or one whose slot has since been emptied, clears the details
    // instead of showing leftover figures.
    if (slot < 1 || slot > kSlots || s.slot_empty(slot)) {
        unselect_member(o);
        return;
    }
    const BandMember& m = s.member[slot];
    o.txtage = std::to_string(m.member_age);
    o.txtsex = m.member_gender;
    o.txtinstrument = s.instrument_names[slot];
    o.txttalent = std::to_string(m.member_talent);
    o.txtcharisma = std::to_string(m.member_charisma);
    o.txtattitude = std::to_string(m.member_attitude);
    o.txtlooks = std::to_string(m.member_looks);
}

void show_figures(Game& game) {
    const GameState& s = game.state;
    Office& o = game.office;
    o.txtname = s.player_name + "'s Office";
    o.txtdate = short_date_text(s.current_date);
    o.txtcash = cash_text(s.cash);
    show_member_details(game);
}

void update(Game& game) {
    GameState& s = game.state;
    Office& o = game.office;
    show_figures(game);

    // Slots are scanned lowest first. Each filled slot closes the panel; the first empty slot
    // reopens it, draws an applicant for that slot and returns at once. With every slot filled,
    // the panel ends closed and reads "No Applicants".
    for (int i = 1; i <= kSlots; ++i) {
        if (s.slot_empty(i)) {
            o.hire_enabled = true;
            o.dismiss_enabled = true;
            // newapplicant reads the slot from the state, so it has to be set before the call.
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
    // The latest message is also kept in the state beside the queue, addressed to the player by
    // name.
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
            // member_row_slot maps rows, counted from 1, to slots. With slot 2 empty, rows 1, 2
            // and 3 map to slots 1, 3 and 4; click_member adds 1 to its zero-based row to read
            // this map.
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
void set_weekly_accounts(Game& game, bool on) { game.state.show_expenses = on ? kTrue : kFalse; }

bool confirm_quit(Game& game) {
    return game.dialogs.ask_yes_no("Are you sure you want to quit?", Answer::no);
}

}  // namespace gigwright
