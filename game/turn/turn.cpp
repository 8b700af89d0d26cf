// turn.cpp: the weekly turn. The order of the steps is part of the rules: later steps see what
// earlier ones did, and every random draw is made in this order.
#include "game/turn/turn.h"

#include "game/music/songs.h"
#include "game/office/update.h"
#include "game/roster/activities.h"
#include "game/roster/members.h"
#include "game/turn/events.h"
#include "game/turn/label.h"
#include "game/turn/rivals.h"
#include "platform/int16.h"

namespace gigwright {

namespace {

constexpr int kDaysInWeek = 7;

struct PromotionLevel {
    int price;
    int popularity;
    int exposure;  // added to every single's exposure, with a contract only
};

// Levels 2..4; 0 (never chosen) and 1 mean no promotion.
const PromotionLevel* promotion_for(int level) {
    static const PromotionLevel kLevels[] = {{100, 3, 3}, {250, 4, 5}, {400, 5, 7}};
    return level >= 2 && level <= 4 ? &kLevels[level - 2] : nullptr;
}

// Medium promotion that cannot be paid holds the week back. Tested before the practice
// question, so that a week that does not pass asks nothing and trains nobody.
bool week_can_pass(Game& game) {
    if (game.state.promotion_level == 3 && game.state.cash < 250) {
        message(game, "We can't afford any promotion this week.", "Dave");
        return false;
    }
    return true;
}

void practice_question(Game& game) {
    if (!game.state.band_full()) {
        return;
    }
    if (!game.dialogs.ask_yes_no("Do you want the band to practise?")) {
        return;
    }
    if (game.state.band_tiredness >= 1 &&
        !game.dialogs.ask_yes_no("The band is tired, make them practise anyway?")) {
        return;
    }
    practise(game);
}

void promotion(Game& game) {
    GameState& s = game.state;
    const PromotionLevel* level = promotion_for(s.promotion_level);
    if (!level) {
        return;
    }
    if (s.cash < level->price) {
        message(game,
                "Sorry, Boss. Cash is a bit tight this week so we can't afford any promotion.",
                "Dave");
        return;
    }
    boost_exposure(game, level->exposure);
    add32(s.cash, -level->price);
    add16(s.popularity, level->popularity);
}

void illness_countdown(Game& game) {
    for (int i = 1; i <= kSlots; ++i) {
        std::int16_t& weeks = game.state.member[i].member_ill_weeks;
        if (weeks > 0) {
            --weeks;
        }
    }
}

void moods_and_departures(Game& game) {
    GameState& s = game.state;
    for (int i = 1; i <= kSlots; ++i) {
        if (s.slot_empty(i)) {
            continue;
        }
        const int happiness = s.member[i].member_happiness;
        if (happiness == 1) {
            message(game, s.member[i].member_name + " is unhappy.", "Steven");
        } else if (happiness == 0 && game.random.uniform(1, 5) == 1) {
            const std::string leaver = s.member[i].member_name;
            game.office.selected_member = static_cast<std::int16_t>(i);
            delete_member(game);
            message(game,
                    leaver +
                        " has decided to leave the band! The rest of the band is in a state of "
                        "shock.",
                    "Mona");
        }
    }
}

void song_writing(Game& game) {
    std::int16_t& weeks = game.state.song_weeks_left;
    if (weeks < kNoSongInProgress) {
        add16(weeks, -1);
    }
    if (weeks <= 0) {
        makesong(game);
        weeks = kNoSongInProgress;
    }
}

void weekly_resets(Game& game) {
    game.state.interview_offer = 0;
    game.office.interview_enabled = false;
    game.office.applicants_seen = 0;
}

void rest(Game& game) {
    if (game.state.band_tiredness > 0) {
        --game.state.band_tiredness;
    }
}

void calendar(Game& game) {
    game.state.current_date = add_days(game.state.current_date, kDaysInWeek);
}

int wages_and_expenses(Game& game) {
    int total = 0;
    for (int i = 1; i <= kSlots; ++i) {
        if (!game.state.slot_empty(i)) {
            total += game.random.uniform(1, 3);
        }
    }
    return total;
}

// False when the wages cannot be paid: the game is over once the messages are read.
bool pay(Game& game, int total) {
    if (total > game.state.cash) {
        message(game, "Bad new, Boss. We're out of cash, and that means we're out of a job!",
                "Dave");
        game.office.game_over = true;
        return false;
    }
    add32(game.state.cash, -total);
    return true;
}

void venues(Game& game) {
    for (int v = 1; v <= kVenues; ++v) {
        game.state.venue[v].venue_available = game.random.uniform(1, 2) == 1 ? kTrue : kFalse;
    }
}

void expenses_report(Game& game, int total) {
    if (game.state.show_expenses == kTrue) {
        message(game,
                "The total cost of wages and expenses this week was £" + std::to_string(total),
                "Accounting");
    }
}

void weekly_loss_of_popularity(Game& game) { add16(game.state.popularity, -1); }

}  // namespace

void next_week(Game& game) {
    if (game.office.game_over) {
        return;
    }
    // The calendar is tested before every step, so a week that cannot pass draws nothing.
    if (!calendar_allows(game, kDaysInWeek, "There are no more weeks to play.")) {
        return;
    }
    contract_check(game);
    if (!week_can_pass(game)) {
        return;
    }
    practice_question(game);
    promotion(game);
    cap_exposure(game);
    illness_countdown(game);
    moods_and_departures(game);
    song_writing(game);
    weekly_resets(game);
    rest(game);
    calendar(game);
    const int wages = wages_and_expenses(game);
    if (!pay(game, wages)) {
        // The week has passed without its refresh: no applicant is offered to a game that is
        // over, but the office shows the new date and the band as they are.
        show_figures(game);
        record_week(game.state);
        return;
    }
    venues(game);
    demo_verdict(game);
    single_sales(game);
    exposure_drift(game);
    expenses_report(game, wages);
    game.office.play_gig_enabled = true;
    events(game);
    update(game);
    weekly_loss_of_popularity(game);
    move_rivals(game);
    game.office.music_chart_enabled = true;
    record_week(game.state);
}

}  // namespace gigwright
