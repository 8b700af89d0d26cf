// chart_test.cpp: the ranking of the seventy entries and the top ten the chart screen shows.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/state/chart.h"
#include "platform/random.h"

namespace gigwright {
namespace {

// Writes the band, track and sales of one chart entry; entries are indexed from 1, and a track
// name is always set, so only entries never passed to this helper lack a track.
void put(GameState& s, int entry, const std::string& band, std::int32_t sales,
         const std::string& track = "Blue Beats") {
    s.chart[entry].chart_band_name = band;
    s.chart[entry].chart_track_name = track;
    s.chart[entry].chart_sales = sales;
}

// Every position 1..70 is held by exactly one entry.
void expect_positions_are_a_permutation(const GameState& s) {
    // The set drops duplicate positions, so its size reaches 70 only when every entry holds a
    // distinct position between 1 and 70.
    std::set<int> taken;
    for (int i = 1; i <= kChartEntries; ++i) {
        const int p = s.chart[i].chart_position;
        EXPECT_GE(p, 1) << "entry " << i;
        EXPECT_LE(p, kChartEntries) << "entry " << i;
        taken.insert(p);
    }
    EXPECT_EQ(taken.size(), 70u);
}

TEST(Chart, TheBestSellersLeadAndEntriesWithoutATrackAreNeverShown) {
    GameState s;
    s.band_name = "The Wild Ones";
    put(s, 20, "Alpha", 900, "Cold Love");
    put(s, 21, "Bravo", 800);
    put(s, 22, "Charlie", 700);
    // The snapshot lets the test check afterwards that ranking moved positions but left every
    // entry's sales as they were.
    const GameState before = s;

    // open_chart ranks the chart in place, setting chart_position on each entry, and returns the
    // top rows the screen draws.
    const ChartRows rows = open_chart(s);

    EXPECT_EQ(s.chart[20].chart_position, 1);
    EXPECT_EQ(s.chart[21].chart_position, 2);
    EXPECT_EQ(s.chart[22].chart_position, 3);
    EXPECT_EQ(rows[0].caption, "Alpha with Cold Love");
    EXPECT_EQ(rows[1].caption, "Bravo with Blue Beats");
    EXPECT_EQ(rows[2].caption, "Charlie with Blue Beats");
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(rows[p].filled);
        // None of the three band names equals band_name, so no row is marked as the player's.
        EXPECT_FALSE(rows[p].players);
    }
    // Only three entries hold a track, so positions 4 to 10 come back as default rows, and a
    // default row's caption is "...".
    for (int p = 3; p < kChartRows; ++p) {
        EXPECT_EQ(rows[p], ChartRow{}) << "position " << p + 1;
        EXPECT_EQ(rows[p].caption, "...");
    }
    expect_positions_are_a_permutation(s);
    for (int i = 1; i <= kChartEntries; ++i) {
        EXPECT_EQ(s.chart[i].chart_sales, before.chart[i].chart_sales) << "entry " << i;
    }
}

TEST(Chart, EqualSalesRankTheLowerEntryFirstAndEmptyEntriesLast) {
    GameState s;
    for (int k = 20; k <= 70; ++k) {
        put(s, k, "Rival " + std::to_string(k), 0);
    }
    // Entry 30 is written before entry 25, so the tie at 500 is decided by the entry number and
    // not by the order of writing.
    put(s, 30, "Rival 30", 500);
    put(s, 25, "Rival 25", 500);
    put(s, 40, "Rival 40", 900);

    const ChartRows rows = open_chart(s);

    EXPECT_EQ(s.chart[40].chart_position, 1);
    EXPECT_EQ(s.chart[25].chart_position, 2);
    EXPECT_EQ(s.chart[30].chart_position, 3);
    EXPECT_EQ(s.chart[25].chart_sales, 500);
    EXPECT_EQ(s.chart[30].chart_sales, 500);
    // The rivals with no sales follow by entry number: 20, 21, 22, 23, 24, 26, 27.
    EXPECT_EQ(rows[3].caption, "Rival 20 with Blue Beats");
    // Entry 25 already sits second, so the zero-sales rivals at positions 4 to 10 skip it: rows[8]
    // is the sixth of them, entry 26.
    EXPECT_EQ(rows[8].caption, "Rival 26 with Blue Beats");
    EXPECT_EQ(rows[9].caption, "Rival 27 with Blue Beats");
    // The empty song entries 1..19 take the last nineteen positions.
    for (int i = 1; i <= 19; ++i) {
        // The 51 rivals with a track take positions 1 to 51, so empty entry i lands at 51 + i:
        // entry 1 at 52, entry 19 at 70.
        EXPECT_EQ(s.chart[i].chart_position, 51 + i) << "entry " << i;
    }
    expect_positions_are_a_permutation(s);
}

TEST(Chart, ThePlayersEntriesAreYellowByBandName) {
    GameState s;
    s.band_name = "The Wild Ones";
    put(s, 3, "The Wild Ones", 1000, "Hot Metal");
    put(s, 20, "Alpha", 990);
    put(s, 45, "The Wild Ones", 980);  // a rival of the same name is shown in yellow too
    put(s, 46, "the wild ones", 970);  // the comparison is exact

    const ChartRows rows = open_chart(s);

    EXPECT_EQ(rows[0].caption, "The Wild Ones with Hot Metal");
    EXPECT_TRUE(rows[0].players);
    EXPECT_FALSE(rows[1].players);
    // rows[2] is entry 45 at 980, whose name matches band_name exactly; rows[3] is entry 46 at
    // 970, whose name differs only in case and is not marked.
    EXPECT_TRUE(rows[2].players);
    EXPECT_FALSE(rows[3].players);
}

TEST(Chart, OpeningTheChartAgainChangesNothing) {
    GameState s;
    for (int k = 20; k <= 70; ++k) {
        // Sales of (k % 4) * 100 give only four values, so most entries tie and the ranking has to
        // be the same on every run.
        put(s, k, "Rival " + std::to_string(k), (k % 4) * 100);
    }
    const ChartRows first = open_chart(s);
    const GameState after_first = s;
    EXPECT_EQ(open_chart(s), first);
    EXPECT_EQ(s, after_first);
}

TEST(Chart, ManyTiesStillGiveEveryPositionToExactlyOneEntryInOrder) {
    // The fixed seed makes all twenty rounds repeat the same draws; a draw above 1 from 1..4 gives
    // about three entries in four a track.
    MersenneRandom random(7);
    for (int round = 0; round < 20; ++round) {
        GameState s;
        for (int i = 1; i <= kChartEntries; ++i) {
            if (random.uniform(1, 4) > 1) {
                put(s, i, "Band " + std::to_string(i), random.uniform(0, 5));
            } else {
                // An entry with sales but no track must still rank below every entry that holds a
                // track.
                s.chart[i].chart_sales = random.uniform(0, 5);  // no track, whatever it sold
            }
        }
        rank_chart(s);
        expect_positions_are_a_permutation(s);
        // at maps a position to the entry holding it; index 0 stays unused because positions start
        // at 1.
        std::array<int, kChartEntries + 1> at{};
        for (int i = 1; i <= kChartEntries; ++i) {
            at[s.chart[i].chart_position] = i;
        }
        for (int p = 1; p < kChartEntries; ++p) {
            const ChartEntry& a = s.chart[at[p]];
            const ChartEntry& b = s.chart[at[p + 1]];
            // For each pair of neighbouring positions: if both hold a track or both lack one, the
            // upper sold more or tied with a lower entry number; otherwise the upper one holds the
            // track.
            if (holds_track(a) == holds_track(b)) {
                EXPECT_TRUE(a.chart_sales > b.chart_sales ||
                            (a.chart_sales == b.chart_sales && at[p] < at[p + 1]))
                    << "positions " << p << " and " << p + 1;
            } else {
                EXPECT_TRUE(holds_track(a)) << "an empty entry above one with a track at " << p;
            }
        }
    }
}

}  // namespace
}  // namespace gigwright
