// chart.cpp: ranking the seventy chart entries and reading off the top ten.
#include "game/state/chart.h"

#include <algorithm>
#include <numeric>

namespace gigwright {

// Either name alone is enough to count as holding a track; only an entry whose band and track
// names are both empty is a blank slot.
bool holds_track(const ChartEntry& entry) {
    return !entry.chart_band_name.empty() || !entry.chart_track_name.empty();
}

namespace {
// The order itself, where the sort can inline it.
bool before(const GameState& state, int a, int b) {
    const ChartEntry& x = state.chart[static_cast<std::size_t>(a)];
    const ChartEntry& y = state.chart[static_cast<std::size_t>(b)];
    // A blank entry goes after every entry that holds a track, whatever its sales; only when both
    // hold a track, or neither does, do sales decide.
    if (holds_track(x) != holds_track(y)) {
        return holds_track(x);
    }
    if (x.chart_sales != y.chart_sales) {
        return x.chart_sales > y.chart_sales;
    }
    // Breaking equal sales by entry number makes the order strict and total. The sort result then
    // never depends on the sort's own ordering, and each entry gets one distinct position.
    return a < b;
}
}  // namespace

bool ranks_before(const GameState& state, int a, int b) { return before(state, a, b); }

std::array<int, kChartEntries> chart_order(const GameState& state) {
    std::array<int, kChartEntries> order{};
    // Entry numbers start at 1 because chart index 0 is unused.
    std::iota(order.begin(), order.end(), 1);
    // A strict order over all seventy entries, so every position is taken exactly once.
    std::sort(order.begin(), order.end(),
              [&state](int a, int b) { return before(state, a, b); });
    return order;
}

void rank_chart(GameState& state) {
    const std::array<int, kChartEntries> order = chart_order(state);
    for (std::size_t p = 0; p < order.size(); ++p) {
        // The entry first in the order gets position 1. Example: if order[0] is 23, chart[23] gets
        // position 1.
        state.chart[static_cast<std::size_t>(order[p])].chart_position =
            static_cast<std::int16_t>(p + 1);
    }
}

ChartRows chart_rows(const GameState& state) {
    ChartRows rows{};
    for (int i = 1; i <= kChartEntries; ++i) {
        const ChartEntry& entry = state.chart[static_cast<std::size_t>(i)];
        const int position = entry.chart_position;
        // The stored positions are read as they stand, so rows follow the last rank_chart. Blank
        // entries and positions outside 1..10 are skipped, leaving their rows at the "..."
        // default.
        if (position < 1 || position > kChartRows || !holds_track(entry)) {
            continue;
        }
        ChartRow& row = rows[static_cast<std::size_t>(position - 1)];
        row.caption = entry.chart_band_name + " with " + entry.chart_track_name;
        row.filled = true;
        row.players = entry.chart_band_name == state.band_name;
    }
    return rows;
}

ChartRows open_chart(GameState& state) {
    // Ranking first makes the rows follow the current sales rather than stale positions.
    rank_chart(state);
    return chart_rows(state);
}

}  // namespace gigwright
