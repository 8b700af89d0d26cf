// members.cpp: band members joining, shown, reported on and leaving.
#include "game/roster/members.h"

#include <algorithm>

#include "game/office/update.h"
#include "platform/int16.h"

namespace gigwright {

void hire(Game& game) {
    GameState& s = game.state;
    Office& o = game.office;
    // hire_enabled gates the whole command, so a closed panel ignores the click.
    if (!o.hire_enabled) {
        return;
    }
    // The panel text clears before the slot check, so even a rejected slot leaves the panel empty.
    o.txtapplicant.clear();
    // The applicant joins the slot that update chose when they were drawn, which was the lowest
    // empty one.
    const int slot = s.applicant_instrument;
    if (slot < 1 || slot > kSlots) {
        return;
    }
    BandMember& m = s.member[slot];
    const Applicant& a = o.applicant;
    m.member_name = a.applicant_name;
    m.member_talent = a.applicant_talent;
    m.member_charisma = a.applicant_charisma;
    m.member_attitude = a.applicant_attitude;
    m.member_looks = a.applicant_looks;
    m.member_creativity = a.applicant_creativity;
    m.member_gender = a.applicant_gender;
    m.member_age = a.applicant_age;
    m.member_happiness = 10;
    m.member_friction = 0;
    // A newcomer starts fit and untrained, whatever the slot's last member left behind.
    m.member_ill_weeks = 0;
    m.member_training_points = 0;

    // A hire counts as an applicant seen. update then draws for the next vacancy, or closes the
    // panel if the band is full.
    add16(o.applicants_seen, 1);
    // The rebuilt list has no selected row, and its rows may now name other slots.
    unselect_member(o);
    listupdate(game);
    update(game);
    // This message fires only when the count lands exactly on 5.
    if (o.applicants_seen == 5) {
        message(game, "Sorry Boss, no more applicants this week", "Dave");
    }
}

void click_member(Game& game, int row) {
    GameState& s = game.state;
    Office& o = game.office;
    if (row < 0 || row >= static_cast<int>(o.members.size())) {
        return;
    }
    // List rows are zero-based, but listupdate fills member_row_slot from index 1, hence the + 1.
    o.selected_member = s.member_row_slot[static_cast<std::size_t>(row) + 1];
    // Any valid row enables SACK; show_member_details turns it off again if the mapped slot is
    // empty.
    o.sack_enabled = true;
    show_member_details(game);
}

bool require_selected_member(Game& game) {
    const int slot = game.office.selected_member;
    if (slot < 1 || slot > kSlots || game.state.slot_empty(slot)) {
        game.dialogs.notify("Please select a band member");
        return false;
    }
    return true;
}

namespace {
const char* mood_piece(int happiness) {
    // A mood of 3 reads as unhappy: values between two bands take the band below.
    if (happiness <= 3) {
        return " is unhappy.";
    }
    if (happiness <= 6) {
        return " is content. ";
    }
    if (happiness <= 8) {
        return " is quite happy. ";
    }
    return " is very happy. ";
}
}  // namespace

void member_report(Game& game) {
    if (!require_selected_member(game)) {
        return;
    }
    const BandMember& m = game.state.member[game.office.selected_member];
    const std::string& name = m.member_name;
    const bool male = m.member_gender == "Male";
    const std::string object = male ? "him" : "her";
    const std::string subject = male ? "He" : "She";

    std::string text = name + mood_piece(m.member_happiness);
    const int f = m.member_friction;
    // Friction bands: 0–2 get on very well, 3–4 OK, 5–6 tolerated, 7 and up do not get on.
    if (f < 3) {
        text += " The other members of the band get on with " + object + " very well.";
    } else if (f <= 4) {
        text += " The other band members seem to get on OK with " + object + ".";
    } else if (f <= 6) {
        text += " The other band members just about tolerate " + object + ".";
    } else {
        text += " The rest of the band really don't get on with " + object + ".";
    }
    if (m.member_ill_weeks > 0) {
        text += " " + name + " is ill at the moment. " + subject + " should be fit again in " +
                std::to_string(m.member_ill_weeks) + " weeks.";
    }
    message(game, text, "Dave");
}

void sack(Game& game) {
    // SACK is switched off before the check, so it stays off when nobody is selected or the player
    // answers No.
    game.office.sack_enabled = false;
    if (!require_selected_member(game)) {
        return;
    }
    const std::string& name = game.state.member[game.office.selected_member].member_name;
    if (game.dialogs.ask_yes_no("Are you sure you want to sack " + name + "?")) {
        delete_member(game);
    }
}

void delete_member(Game& game) {
    GameState& s = game.state;
    Office& o = game.office;
    const int slot = o.selected_member;
    if (slot < 1 || slot > kSlots) {
        return;
    }
    BandMember& gone = s.member[slot];

    // The loss is twice the sum of looks, talent, charisma and creativity. Values of 5, 3, 6 and 2
    // take away 32 popularity, and popularity stops at 0.
    const long long worth = 2LL * (gone.member_looks + gone.member_talent + gone.member_charisma +
                                   gone.member_creativity);
    s.popularity = saturate16(std::max(0LL, s.popularity - worth));

    // kNone and a gender of "0" mark the slot empty. Happiness, friction, illness and training
    // points stay as they are until a hire resets them.
    gone.member_name = kNone;
    gone.member_talent = 0;
    gone.member_charisma = 0;
    gone.member_attitude = 0;
    gone.member_looks = 0;
    gone.member_creativity = 0;
    gone.member_gender = "0";

    const int friction = gone.member_friction;
    // If the leaver had friction, every other member's mood rises by that friction, up to 10. If
    // the leaver had none, every mood falls by 4, down to 0, including the emptied slot.
    for (int i = 1; i <= kSlots; ++i) {
        std::int16_t& mood = s.member[i].member_happiness;
        if (friction > 0) {
            if (i != slot) {
                mood = saturate16(std::min(10LL, static_cast<long long>(mood) + friction));
            }
        } else {
            mood = saturate16(std::max(0LL, static_cast<long long>(mood) - 4));
        }
    }

    // Nobody is selected any more: the report, a lesson or a second sack must not name "None".
    unselect_member(o);
    // The list is rebuilt after the slot is blanked, so the row map no longer points at that slot.
    listupdate(game);
    update(game);
}

}  // namespace gigwright
