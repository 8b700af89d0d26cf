// label.cpp: Daraveziv Avizodo's weekly dealings with the band.
#include "game/turn/label.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/office/update.h"
#include "platform/int16.h"

namespace gigwright {

namespace {
// A band signs at 1000 but is dropped only below 900, so a signed band keeps its contract anywhere
// from 900 upward. kFullExposure is also the value single_sales divides by, making exposure a
// percentage.
constexpr std::int16_t kKeepContract = 900;
constexpr std::int16_t kSignContract = 1000;
constexpr std::int16_t kFullExposure = 100;

// Any value other than kTrue, not just kFalse, counts as unsigned.
bool signed_up(const GameState& s) {
    return s.has_contract == kTrue;
}

// Visits songs 1 to kSongs in slot order and passes the slot number along, which single_sales uses
// to pick the chart entry of the same number.
template <typename Action>
void for_each_single(GameState& s, Action action) {
    for (int j = 1; j <= kSongs; ++j) {
        if (s.song[static_cast<std::size_t>(j)].song_is_single == kTrue) {
            action(j, s.song[static_cast<std::size_t>(j)]);
        }
    }
}
}  // namespace

void contract_check(Game& game) {
    GameState& s = game.state;
    // A popularity of exactly 900 keeps the contract. next_week runs this check first, before
    // promotion can raise popularity.
    if (signed_up(s) && s.popularity < kKeepContract) {
        message(game,
                "Bad news, Boss. Due to the bands low popularity, Daraveziv avizodo have "
                "terminated our contract!",
                "Dave");
        s.has_contract = kFalse;
    }
}

void boost_exposure(Game& game, int amount) {
    if (!signed_up(game.state)) {
        return;
    }
    // No cap is applied here. In next_week, cap_exposure runs right after promotion, so 98 + 7 =
    // 105 becomes 100.
    for_each_single(game.state, [amount](int, Song& song) { add16(song.single_exposure, amount); });
}

void cap_exposure(Game& game) {
    if (!signed_up(game.state)) {
        return;
    }
    for_each_single(game.state, [](int, Song& song) {
        song.single_exposure = std::min(song.single_exposure, kFullExposure);
    });
}

void demo_verdict(Game& game) {
    Office& o = game.office;
    if (!o.demo_sent) {
        return;
    }
    GameState& s = game.state;
    const int slot = o.demo_song;
    // A slot outside 1 to kSongs counts as quality 0 and gets the rejection message.
    const int q =
        slot >= 1 && slot <= kSongs ? s.song[static_cast<std::size_t>(slot)].song_quality : 0;
    // Each band is closed at its top, so the qualities 20, 25, 30 and 40 take the band below.
    if (q <= 20) {
        message(game, "The record label rejected our demo tape.", "Mona");
    } else if (q <= 25) {
        message(game, "The record label thought the song was ok but not what they are looking for.",
                "Mona");
    } else if (q <= 30) {
        message(game, "The record label liked your song but felt it didn't meet their needs.",
                "Mona");
    } else if (q <= 40) {
        message(game,
                "The record label liked the song a lot, they would like to hear some more of "
                "your tracks.",
                "Mona");
    } else if (s.popularity >= kSignContract) {
        message(game, "Daraveziv Avizodo loved the demo tape and have signed the band!", "Dave");
        s.has_contract = kTrue;
    } else {
        message(game,
                "The record label loved the track, but think the band as a whole still needs to "
                "develop.",
                "Mona");
    }
    // The demo is cleared after any verdict, so each tape gets exactly one answer.
    o.demo_sent = false;
    o.demo_song = 0;
}

void single_sales(Game& game) {
    GameState& s = game.state;
    if (!signed_up(s)) {
        return;
    }
    for_each_single(s, [&game, &s](int j, Song& song) {
        // Exposure is turned into a fraction before it meets the demand, in double precision;
        // this order of working is part of the rule.
        const double bought = std::floor(static_cast<double>(song.single_exposure) / 100.0 *
                                         static_cast<double>(song.single_demand));
        const std::int32_t sales =
            saturate32(static_cast<long long>(bought) + game.random.uniform(1, 20));
        song.single_sales = sales;

        ChartEntry& entry = s.chart[static_cast<std::size_t>(j)];
        // The old sales move into chart_last_sales before being replaced. Writing the band name
        // and title is what lets single_holds_entry_20 find the player in entry 20.
        entry.chart_last_sales = entry.chart_sales;
        entry.chart_sales = sales;
        entry.chart_band_name = s.band_name;
        entry.chart_track_name = song.song_title;

        // 4% of sales at £10 a copy, in whole pounds: the same as 2 × sales ÷ 5 rounded down,
        // worked in integers so that no rounding error can lose a pound.
        const long long income = 2LL * sales / 5;
        add32(s.cash, income);
        game.dialogs.notify("£" + std::to_string(income));

        // Demand falls by 1 to 100 each sale week and never goes below 0.
        const long long left =
            song.single_demand - static_cast<long long>(game.random.uniform(1, 100));
        song.single_demand = saturate16(std::max(0LL, left));
    });
}

void exposure_drift(Game& game) {
    for_each_single(game.state, [&game](int, Song& song) {
        // The change is +1 or 0, and a negative exposure is raised to 0. Drift runs after
        // cap_exposure, so a capped single can stand at 101 until the next week's cap. Without a
        // contract no cap runs at all.
        const long long drifted =
            static_cast<long long>(song.single_exposure) - game.random.uniform(0, 1) + 1;
        song.single_exposure = saturate16(std::max(0LL, drifted));
    });
}

}  // namespace gigwright
