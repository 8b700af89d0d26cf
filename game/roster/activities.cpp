// activities.cpp: what the band does besides joining and leaving.
#include "game/roster/activities.h"

#include <algorithm>
#include <cmath>

#include "game/office/update.h"
#include "game/roster/members.h"
#include "platform/int16.h"

namespace gigwright {

namespace {
constexpr int kLessonPrice = 75;
constexpr int kHolidayPrice = 300;
constexpr int kHolidayDays = 14;
constexpr int kTalentRise = 4;

// Adds training points; at 4 or more the talent rises and the surplus is lost. True on a rise.
bool train(BandMember& member, int points) {
    // Points build up over calls. With 3 stored, a gain of 2 reaches 5, so talent rises by one and
    // the counter returns to 0, dropping the extra point.
    add16(member.member_training_points, points);
    if (member.member_training_points < kTalentRise) {
        return false;
    }
    add16(member.member_talent, 1);
    member.member_training_points = 0;
    return true;
}
}  // namespace

void practise(Game& game) {
    GameState& s = game.state;
    const int slot = game.random.uniform(1, 4);
    BandMember& m = s.member[slot];
    // A practice adds one or two points, so from zero a rise needs at least two practices on the
    // same member.
    if (train(m, game.random.uniform(1, 2))) {
        message(game,
                "Good news, Boss. Thanks to practising, " + m.member_name +
                    " has become more talented!",
                "Dave");
    }
    // The band tires by two on every practice, whether or not anyone improved.
    add16(s.band_tiredness, 2);
}

void music_lesson(Game& game) {
    if (!require_selected_member(game)) {
        return;
    }
    GameState& s = game.state;
    const int slot = game.office.selected_member;
    static const char* const kLessons[] = {"", "Singing", "Guitar", "Guitar", "Drums"};
    BandMember& m = s.member[slot];
    // The price is asked about before the cash check, so a player who agrees can still be told the
    // money is short.
    if (!game.dialogs.ask_yes_no("It will cost £75 to give " + m.member_name + " a " +
                                 kLessons[slot] + " lesson. Go ahead?")) {
        return;
    }
    if (s.cash < kLessonPrice) {
        message(game, "You don't have enough money for this lesson!", "Accounting");
        return;
    }
    add32(s.cash, -kLessonPrice);
    // A lesson adds one point, so four lessons from zero raise talent once.
    if (train(m, 1)) {
        message(game, "Thanks to the lesson, " + m.member_name + " has become more talented!",
                "Mona");
    }
    update(game);
}

void holiday(Game& game) {
    // The calendar test comes first, so a refused holiday changes nothing else and posts no
    // message from Dave.
    if (!calendar_allows(game, kHolidayDays, "There is no time left for a holiday.")) {
        return;
    }
    GameState& s = game.state;
    if (!s.band_full()) {
        message(game, "We need a full band before we can book a holiday, boss!", "Dave");
        return;
    }
    if (s.cash < kHolidayPrice) {
        message(game, "We can't afford to book a holiday at this time.", "Dave");
        return;
    }
    if (!game.dialogs.ask_yes_no("Go ahead and book a 2 week holiday?")) {
        return;
    }
    for (int i = 1; i <= kSlots; ++i) {
        std::int16_t& mood = s.member[i].member_happiness;
        // Each mood rises by four but stops at 10, so a mood of 8 becomes 10.
        mood = saturate16(std::min(10LL, static_cast<long long>(mood) + 4));
    }
    // A fourteen-day jump is what describe_change reports as the holiday. The week is recorded
    // after the refresh, once the date and cash are final.
    s.current_date = add_days(s.current_date, kHolidayDays);
    add32(s.cash, -kHolidayPrice);
    update(game);
    record_week(s);
}

void interview(Game& game) {
    GameState& s = game.state;
    Office& o = game.office;
    if (!o.interview_enabled) {
        return;
    }
    const bool radio = s.interview_offer == 1;
    long long score = 0;
    for (int i = 1; i <= kSlots; ++i) {
        const BandMember& m = s.member[i];
        // Each member adds a random share of charisma plus one, and ten minus attitude. Television
        // also adds looks in the same way; radio instead adds one draw of 5 to 24 for the whole
        // band.
        score += game.random.scaled(m.member_charisma) + 1;
        if (!radio) {
            score += game.random.scaled(m.member_looks) + 1;
        }
        score += 10 - m.member_attitude;
    }
    if (radio) {
        score += game.random.uniform(5, 24);
    }

    // A score of exactly 20 or 60 takes the band below it.
    const char* text;
    if (score <= 20) {
        text = radio ? "The band interview went less well than expected"
                     : "The bands appearance on a cable music show was quite poor.";
    } else if (score <= 60) {
        text = radio ? "The band interview went OK, but i think we could do better next time."
                     : "The band interview on a cable T.V show went o.k";
    } else {
        text = radio ? "The Interview went really well, the band seem very pleased!"
                     : "The bands appearance on a cable T.V show was fantastic!";
    }
    message(game, text, "Mona");
    // Popularity gains a quarter of the score, rounded down: a score of 61 adds 15.
    add16(s.popularity, static_cast<long long>(std::floor(static_cast<double>(score) / 4.0)));
    // The invitation is used up: a save taken now must not invite the band a second time.
    s.interview_offer = 0;
    o.interview_enabled = false;
}

void choose_promotion(Game& game, int index) {
    // Indexes outside 0..3 are ignored. Option 0 stores level 1, so the stored level runs from 1
    // to 4.
    if (index < 0 || index > 3) {
        return;
    }
    game.state.promotion_level = static_cast<std::int16_t>(index + 1);
}

}  // namespace gigwright
