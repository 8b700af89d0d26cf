// applicants.cpp: applicants, their draws in order, and the weekly count.
#include "game/roster/applicants.h"

#include "game/office/update.h"
#include "platform/int16.h"

namespace gigwright {

namespace {
// Talent of 1 or less is terrible, 2 and 3 are poor, and anything higher is reasonable. Each word
// keeps its trailing space for the instrument word that follows.
const char* talent_word(int talent) {
    if (talent <= 1) {
        return "terrible ";
    }
    if (talent <= 3) {
        return "poor ";
    }
    return "reasonable ";
}

// Looks of 1 or less are very ugly, 2–3 quite ugly, 4–5 o.k., 6–7 pretty good, and 8 and up
// gorgeous.
const char* looks_phrase(int looks) {
    if (looks <= 1) {
        return "looks very ugly!";
    }
    if (looks <= 3) {
        return "looks quite ugly. ";
    }
    if (looks <= 5) {
        return "looks o.k. ";
    }
    if (looks <= 7) {
        return "looks pretty good! ";
    }
    return "is gorgeous!! ";
}
}  // namespace

std::string describe_applicant(const GameState& state, const Applicant& a, int instrument) {
    std::string text = a.applicant_name + " wants to join the band, ";
    text += a.applicant_gender == "Male" ? "he is a " : "she is a ";
    text += talent_word(a.applicant_talent);
    // Slot 1 is always called Vocalist; every other slot takes its name from the state's
    // instrument table, followed by "player".
    if (instrument == 1) {
        text += "Vocalist, and ";
    } else {
        text += state.instrument_names[static_cast<std::size_t>(instrument)] + " player, and ";
    }
    text += looks_phrase(a.applicant_looks);
    return text;
}

void newapplicant(Game& game) {
    Office& o = game.office;
    // The count is per week. Hire and dismiss raise it, and this function never does.
    if (o.applicants_seen > 5) {
        // Nothing fresh this week: close the panel so that the last applicant cannot be hired
        // into a second slot.
        o.txtapplicant.clear();
        o.hire_enabled = false;
        o.dismiss_enabled = false;
        return;
    }
    Random& r = game.random;
    Applicant a;
    // Draws come in a fixed order: age, gender, both name indexes, then the five stats. Gender is
    // drawn before the name so that the first-name list can follow it.
    a.applicant_age = static_cast<std::int16_t>(r.uniform(17, 22));
    a.applicant_gender = r.uniform(1, 2) == 1 ? "Male" : "Female";
    const int first = r.uniform(1, 30);
    const int surname = r.uniform(1, 30);
    const auto& first_names = a.applicant_gender == "Male" ? game.state.male_first_names
                                                           : game.state.female_first_names;
    // The first name and the surname are joined with nothing between them, so any space has to be
    // in the stored names.
    a.applicant_name = first_names[static_cast<std::size_t>(first)] +
                       game.state.surnames[static_cast<std::size_t>(surname)];
    a.applicant_talent = static_cast<std::int16_t>(r.uniform(1, 5));
    a.applicant_charisma = static_cast<std::int16_t>(r.uniform(1, 10));
    a.applicant_attitude = static_cast<std::int16_t>(r.uniform(1, 10));
    a.applicant_looks = static_cast<std::int16_t>(r.uniform(1, 10));
    a.applicant_creativity = static_cast<std::int16_t>(r.uniform(1, 3));
    o.applicant = a;
    o.txtapplicant = describe_applicant(game.state, a, game.state.applicant_instrument);
}

void dismiss(Game& game) {
    Office& o = game.office;
    if (!o.dismiss_enabled) {
        return;
    }
    // At three the panel closes and the count does not rise. Below three the count rises, and
    // update draws the next applicant for the lowest vacancy.
    if (o.applicants_seen == 3) {
        o.txtapplicant.clear();
        message(game, "There are no more applicants this week, Boss.", "Dave");
        o.hire_enabled = false;
        o.dismiss_enabled = false;
        return;
    }
    add16(o.applicants_seen, 1);
    update(game);
}

}  // namespace gigwright
