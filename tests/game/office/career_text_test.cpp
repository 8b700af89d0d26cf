// career_text_test.cpp: the career's plots in words, as a screen reader reads them.
#include <gtest/gtest.h>

#include "game/office/career_text.h"

namespace gigwright {
namespace {

// Builds a CareerWeek n weeks after the first day of play and uses such weeks to check
// describe_plots, which turns a CareerHistory into three sentences for cash, popularity and best
// chart position. Each sentence gives the number of weeks, the first and last dates, the start and
// end values and the extremes; the cash sentence also counts the marked gigs and singles. Position
// 0 means out of the chart, so the best place skips it, a tie keeps the earliest week's date, and
// a history never in the chart says so. An empty history gives one no-weeks sentence for all three
// plots.
CareerWeek week(int n, std::int32_t cash, std::int16_t popularity, std::int16_t position) {
    return {first_day_of_play() + 7 * n, cash, popularity, position};
}

TEST(CareerText, SaysWhereEachPlotStartsEndsAndPeaks) {
    const struct {
        const char* what;
        CareerHistory history;
        CareerPlotTexts said;
    } cases[] = {
        {"no weeks yet",
         {},
         {"No weeks played yet.", "No weeks played yet.", "No weeks played yet."}},
        {"one week, never in the chart",
         {{week(1, 2990, 5, 0)}, {}, ""},
         {"Cash over 1 week from 08/09/2001 to 08/09/2001: \xC2\xA3 2990 at the start, "
          "\xC2\xA3 2990 at the end, \xC2\xA3 2990 at the highest, \xC2\xA3 2990 at the lowest. "
          "Marked: 0 gigs, 0 singles.",
          "Popularity over 1 week from 08/09/2001 to 08/09/2001: 5 at the start, 5 at the end, "
          "5 at the highest.",
          "No single in the chart yet."}},
        // Debt below zero, a peak in the middle, a best place reached twice (the first is
        // told) and lost by the end; one gig and one single marked.
        {"up, down into debt, and out of the chart",
         {{week(1, 100, 10, 0), week(2, 900, 40, 12), week(3, -50, 30, 3), week(4, 20, 20, 3),
           week(5, 10, 15, 0)},
          {{first_day_of_play() + 14, CareerEventKind::gig},
           {first_day_of_play() + 21, CareerEventKind::single}},
          ""},
         {"Cash over 5 weeks from 08/09/2001 to 06/10/2001: \xC2\xA3 100 at the start, "
          "\xC2\xA3 10 at the end, \xC2\xA3 900 at the highest, \xC2\xA3 -50 at the lowest. "
          "Marked: 1 gig, 1 single.",
          "Popularity over 5 weeks from 08/09/2001 to 06/10/2001: 10 at the start, 15 at the "
          "end, 40 at the highest.",
          "Best chart position over 5 weeks from 08/09/2001 to 06/10/2001: out of the chart at "
          "the end, 3 at the best, first on 22/09/2001."}},
        {"still in the chart at the end",
         {{week(1, 5, 1, 70), week(2, 5, 1, 1)}, {}, ""},
         {"Cash over 2 weeks from 08/09/2001 to 15/09/2001: \xC2\xA3 5 at the start, "
          "\xC2\xA3 5 at the end, \xC2\xA3 5 at the highest, \xC2\xA3 5 at the lowest. "
          "Marked: 0 gigs, 0 singles.",
          "Popularity over 2 weeks from 08/09/2001 to 15/09/2001: 1 at the start, 1 at the end, "
          "1 at the highest.",
          "Best chart position over 2 weeks from 08/09/2001 to 15/09/2001: 1 at the end, 1 at "
          "the best, first on 15/09/2001."}},
    };
    for (const auto& c : cases) {
        const CareerPlotTexts said = describe_plots(c.history);
        EXPECT_EQ(said.cash, c.said.cash) << c.what;
        EXPECT_EQ(said.popularity, c.said.popularity) << c.what;
        EXPECT_EQ(said.position, c.said.position) << c.what;
    }
}

}  // namespace
}  // namespace gigwright
