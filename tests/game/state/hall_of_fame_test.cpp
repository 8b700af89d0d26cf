// hall_of_fame_test.cpp: how finished careers are ranked, and the ten that are kept.
#include <gtest/gtest.h>

#include "game/state/career.h"
#include "game/state/game_state.h"
#include "game/state/hall_of_fame.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

FameEntry career(const std::string& band, int weeks, int best = 0, int singles = 0,
                 std::int32_t cash = 1000, Date end = 40000) {
    return FameEntry{band, "Sam", weeks, best, singles, cash, end};
}

std::vector<std::string> bands_of(const HallOfFame& hall) {
    std::vector<std::string> bands;
    for (const FameEntry& e : hall) {
        bands.push_back(e.band);
    }
    return bands;
}

// Each row: a career that must rank above another, the first key that differs deciding.
TEST(HallOfFame, CareersRankByWeeksThenBestPositionThenSinglesThenCashThenTheEarlierEnd) {
    const struct {
        const char* what;
        FameEntry above;
        FameEntry below;
    } cases[] = {
        {"more weeks", career("A", 30, 0, 0, 0), career("B", 29, 1, 9, 99999, 1)},
        {"more weeks beat a chart place", career("A", 2), career("B", 1, 1)},
        {"a better place", career("A", 30, 3, 0, 0), career("B", 30, 4, 9, 99999, 1)},
        {"any place beats never in the chart", career("A", 30, 40), career("B", 30, 0, 9)},
        {"more singles", career("A", 30, 5, 3, 0), career("B", 30, 5, 2, 99999, 1)},
        {"more singles, neither in the chart", career("A", 30, 0, 1), career("B", 30, 0, 0)},
        {"more cash", career("A", 30, 5, 3, 501), career("B", 30, 5, 3, 500, 1)},
        {"cash below zero", career("A", 30, 5, 3, -5), career("B", 30, 5, 3, -6, 1)},
        {"the earlier end", career("A", 30, 5, 3, 500, 40000), career("B", 30, 5, 3, 500, 40001)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(ranks_above(c.above, c.below));
        EXPECT_FALSE(ranks_above(c.below, c.above));
        HallOfFame hall;
        EXPECT_EQ(add_to_hall_of_fame(hall, c.below), 1);
        EXPECT_EQ(add_to_hall_of_fame(hall, c.above), 1);
        EXPECT_EQ(bands_of(hall), (std::vector<std::string>{"A", "B"}));
    }
    // A perfect tie ranks neither above the other; the career already there keeps its place.
    const FameEntry first = career("First", 30, 5, 3, 500);
    FameEntry same = first;
    same.band = "Later";
    EXPECT_FALSE(ranks_above(first, same));
    EXPECT_FALSE(ranks_above(same, first));
    HallOfFame hall{first};
    EXPECT_EQ(add_to_hall_of_fame(hall, same), 2);
    EXPECT_EQ(bands_of(hall), (std::vector<std::string>{"First", "Later"}));
}

TEST(HallOfFame, KeepsTenCareersAndTellsTheRankOfEachNewOne) {
    HallOfFame hall;
    // Ten careers of 10, 20 .. 100 weeks, added in a jumbled order.
    for (int weeks : {50, 10, 100, 70, 30, 90, 20, 60, 80, 40}) {
        const int rank = add_to_hall_of_fame(hall, career(std::to_string(weeks), weeks));
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, static_cast<int>(hall.size()));
        EXPECT_EQ(hall[static_cast<std::size_t>(rank - 1)].weeks, weeks);
    }
    ASSERT_EQ(hall.size(), kHallOfFameSize);
    const HallOfFame full = hall;

    // An eleventh career no better than the tenth is not kept: a tie with the tenth included.
    EXPECT_EQ(add_to_hall_of_fame(hall, career("short", 5)), 0);
    EXPECT_EQ(add_to_hall_of_fame(hall, career("tie", 10)), 0);
    EXPECT_EQ(hall, full);

    // A better one takes its place and pushes the tenth out.
    EXPECT_EQ(add_to_hall_of_fame(hall, career("55", 55)), 6);
    ASSERT_EQ(hall.size(), kHallOfFameSize);
    EXPECT_EQ(bands_of(hall), (std::vector<std::string>{"100", "90", "80", "70", "60", "55", "50",
                                                        "40", "30", "20"}));
    EXPECT_EQ(add_to_hall_of_fame(hall, career("19", 19)), 0);
    EXPECT_EQ(add_to_hall_of_fame(hall, career("25", 25)), 10);
    EXPECT_EQ(hall.back().band, "25");
    EXPECT_EQ(add_to_hall_of_fame(hall, career("best", 1000)), 1);
    EXPECT_EQ(hall.front().band, "best");
    EXPECT_EQ(hall.back().band, "30");
}

TEST(HallOfFame, RankingAHallSortsItAndKeepsTheTen) {
    HallOfFame hall;
    for (int weeks = 1; weeks <= 12; ++weeks) {
        hall.push_back(career(std::to_string(weeks), weeks));
    }
    hall.push_back(career("12 again", 12));
    rank_hall_of_fame(hall);
    EXPECT_EQ(bands_of(hall), (std::vector<std::string>{"12", "12 again", "11", "10", "9", "8",
                                                        "7", "6", "5", "4"}));
}

TEST(HallOfFame, TheRankIsToldAsAnOrdinalOfTen) {
    const struct {
        int rank;
        const char* text;
    } cases[] = {
        {1, "Hall of fame: 1st of 10"},  {2, "Hall of fame: 2nd of 10"},
        {3, "Hall of fame: 3rd of 10"},  {4, "Hall of fame: 4th of 10"},
        {10, "Hall of fame: 10th of 10"}, {0, "Not in the hall of fame this time"},
        {11, "Not in the hall of fame this time"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fame_rank_text(c.rank), c.text) << c.rank;
    }
}

// The entry sums the career up as the end page does, and its cash is the most it ever held:
// in the weeks of the history or on the last day.
TEST(HallOfFame, TheEntryOfAFinishedCareerTakesTheMostCashItEverHeld) {
    GameState s;
    s.band_name = "The Wild Ones";
    s.player_name = "Sam";
    s.current_date = add_days(first_day_of_play(), 7 * 20 + 3);
    s.song_count = 2;
    s.song[2].song_is_single = kTrue;
    const Date start = first_day_of_play();
    s.career.weeks = {{start + 7, 300, 5, 12}, {start + 14, 4100, 5, 0}, {start + 21, 90, 5, 7}};
    s.cash = -20;
    FameEntry entry = fame_entry(s);
    EXPECT_EQ(entry, (FameEntry{"The Wild Ones", "Sam", 20, 7, 1, 4100, s.current_date}));

    s.cash = 5000;
    EXPECT_EQ(fame_entry(s).highest_cash, 5000) << "the final cash counts too";
    s.career.weeks.clear();
    s.cash = -300;
    entry = fame_entry(s);
    EXPECT_EQ(entry.highest_cash, -300) << "a career with no history has only its final cash";
    EXPECT_EQ(entry.best_position, 0);
}

}  // namespace
}  // namespace gigwright
