// career_test.cpp: what the career history records, and what the end page says of a career.
#include <gtest/gtest.h>

#include "game/music/demo.h"
#include "game/state/career.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// A chart of a few entries: `sales` by entry number, each entry named after `bands`.
void set_chart(GameState& s, const std::vector<std::pair<std::string, int>>& entries) {
    // Every entry is cleared first so the fixture's chart cannot count; then entries[i] fills
    // entry i + 1.
    for (ChartEntry& e : s.chart) {
        e = ChartEntry{};
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ChartEntry& e = s.chart[i + 1];
        e.chart_band_name = entries[i].first;
        e.chart_track_name = "Track " + std::to_string(i + 1);
        e.chart_sales = entries[i].second;
    }
}

// Entries are ranked by sales, highest first, with ties going to the lower entry number. The
// band's position is the rank of its best entry: in "third", 50, 40 and 30 put Us at 3; in "best
// of two singles", Us at 60 tops the chart, so 1.
TEST(Career, TheBestChartPositionIsTheBandsHighestEntryRankedAsTheChartRanksIt) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, int>> entries;
        int expected;
    } cases[] = {
        {"not in the chart", {{"Rival", 50}, {"Other", 40}}, 0},
        {"third", {{"Rival", 50}, {"Other", 40}, {"Us", 30}}, 3},
        {"best of two singles", {{"Us", 10}, {"Rival", 50}, {"Us", 60}}, 1},
        // Equal sales go to the lower entry number first.
        {"tied, after the lower entry", {{"Rival", 50}, {"Us", 50}}, 2},
        {"tied, before the higher entry", {{"Us", 50}, {"Rival", 50}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f;
        f.state.band_name = "Us";
        set_chart(f.state, c.entries);
        // The copy checks that ranking does not reorder or change the chart.
        const GameState before = f.state;
        EXPECT_EQ(best_chart_position(f.state), c.expected);
        EXPECT_EQ(f.state, before) << "looking at the chart changed it";
    }
    GameFixture nameless;
    set_chart(nameless.state, {{"", 50}});
    // An entry with an empty band name does not count for a band whose name is also empty, so the
    // result is 0.
    EXPECT_EQ(best_chart_position(nameless.state), 0);
}

TEST(Career, ReleasingASingleIsMarkedOnTheDayOnlyWhenItIsReleased) {
    GameFixture f;
    f.fill_band();  // no applicant is drawn by the office's refresh
    f.state.band_name = "Us";
    f.state.song_count = 1;
    f.state.song[1].song_title = "Cold Vibes";
    f.state.cash = 0;
    // With no cash the release is refused and no career event may be added.
    release_single(f.game, 1);
    f.take_messages();
    EXPECT_TRUE(f.state.career.events.empty()) << "a single that could not be paid for";
    f.state.cash = 10000;
    release_single(f.game, 1);
    // Once the single is paid for, there is exactly one single event, dated the current day.
    const CareerEvent single{f.state.current_date, CareerEventKind::single};
    EXPECT_EQ(f.state.career.events, std::vector<CareerEvent>{single});
}

TEST(Career, TheSummaryCountsWeeksFromTheFirstDayAndKeepsTheBestPositionEverSeen) {
    GameFixture f;
    f.state.band_name = "Us";
    f.state.song_count = 3;
    f.state.song[1].song_is_single = kTrue;
    f.state.song[3].song_is_single = kTrue;
    f.state.song[4].song_is_single = kTrue;  // beyond the songs written: not counted
    // 7 * 52 + 3 = 367 days after the first day, which counts as 52 whole weeks; the three extra
    // days do not make a week.
    f.state.current_date = add_days(first_day_of_play(), 7 * 52 + 3);
    set_chart(f.state, {{"Rival", 50}, {"Us", 30}});
    f.state.career.weeks = {{first_day_of_play() + 7, 100, 1, 0},
                            {first_day_of_play() + 14, 100, 1, 5},
                            {first_day_of_play() + 21, 100, 1, 9}};
    const CareerSummary summary = summarise_career(f.state);
    // The summary reads date, weeks, best position, singles. Us is second by sales (30 against
    // 50), so 2; songs 1 and 3 are singles within the three songs written, so 2.
    EXPECT_EQ(summary, (CareerSummary{f.state.current_date, 52, 2, 2}));

    f.state.chart = {};
    // With the chart empty, the best comes from the weeks' recorded positions 0, 5 and 9; 0 is
    // skipped, so 5.
    EXPECT_EQ(summarise_career(f.state).best_position, 5) << "the best week of the plot";
    f.state.career = {};
    f.state.current_date = first_day_of_play() - 100;  // a foreign save from before the start
    // A date before the first day gives 0 weeks, not a negative count. With no history and no
    // chart the best is 0, while the songs still give two singles.
    EXPECT_EQ(summarise_career(f.state), (CareerSummary{f.state.current_date, 0, 0, 2}));
}

}  // namespace
}  // namespace gigwright
