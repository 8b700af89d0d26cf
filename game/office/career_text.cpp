// career_text.cpp: one pass over the weeks for the three plots' words.
#include "game/office/career_text.h"

#include <algorithm>

#include "game/office/update.h"
#include "platform/date.h"

namespace gigwright {

namespace {

// Joins the count and the noun, and uses the singular only for exactly one: counted(0, "gig",
// "gigs") gives "0 gigs" and counted(1, ...) gives "1 gig".
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// With no weeks there is no front or back to read, so all three texts are the same sentence and
// nothing below runs.
CareerPlotTexts describe_plots(const CareerHistory& h) {
    if (h.weeks.empty()) {
        const std::string none = "No weeks played yet.";
        return {none, none, none};
    }
    const CareerWeek& first = h.weeks.front();
    const CareerWeek& last = h.weeks.back();
    // The extremes start from the first week rather than from zero, so a career whose cash stays
    // negative still reports its true highest.
    std::int32_t cash_lo = first.cash;
    std::int32_t cash_hi = first.cash;
    std::int16_t popularity_hi = first.popularity;
    const CareerWeek* best = nullptr;  // the first week at the best position
    for (const CareerWeek& w : h.weeks) {
        cash_lo = std::min(cash_lo, w.cash);
        cash_hi = std::max(cash_hi, w.cash);
        popularity_hi = std::max(popularity_hi, w.popularity);
        // A best_position of 0 or less means no chart place and is skipped. The strict comparison
        // keeps the earliest week when two weeks share the best number, and a lower number counts
        // as better.
        if (w.best_position > 0 && (!best || w.best_position < best->best_position)) {
            best = &w;
        }
    }
    const auto gigs = static_cast<std::size_t>(std::count_if(
        h.events.begin(), h.events.end(),
        [](const CareerEvent& e) { return e.kind == CareerEventKind::gig; }));
    // Every event that is not a gig is counted as a single.
    const std::size_t singles = h.events.size() - gigs;

    const std::string span = counted(h.weeks.size(), "week", "weeks") + " from " +
                             short_date_text(first.date) + " to " + short_date_text(last.date);
    CareerPlotTexts t;
    t.cash = "Cash over " + span + ": " + cash_text(first.cash) + " at the start, " +
             cash_text(last.cash) + " at the end, " + cash_text(cash_hi) + " at the highest, " +
             cash_text(cash_lo) + " at the lowest. Marked: " + counted(gigs, "gig", "gigs") +
             ", " + counted(singles, "single", "singles") + ".";
    t.popularity = "Popularity over " + span + ": " + std::to_string(first.popularity) +
                   " at the start, " + std::to_string(last.popularity) + " at the end, " +
                   std::to_string(popularity_hi) + " at the highest.";
    if (!best) {
        t.position = "No single in the chart yet.";
    } else {
        // The end figure comes from the last week, so it can read "out of the chart" even though
        // an earlier week charted.
        t.position = "Best chart position over " + span + ": " +
                     (last.best_position > 0 ? std::to_string(last.best_position) + " at the end"
                                             : std::string("out of the chart at the end")) +
                     ", " + std::to_string(best->best_position) + " at the best, first on " +
                     short_date_text(best->date) + ".";
    }
    return t;
}

}  // namespace gigwright
