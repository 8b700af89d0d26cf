// chart.h: the music chart's ranking and the top ten the chart screen shows.
#pragma once

#include <array>
#include <string>

#include "game/state/game_state.h"

namespace gigwright {

constexpr int kChartRows = 10;

// One line of the chart screen. An empty line keeps its "..." caption.
struct ChartRow {
    std::string caption = "...";
    bool filled = false;
    bool players = false;  // the band's own entry: shown in yellow, the others in white

    bool operator==(const ChartRow&) const = default;
};

// Positions 1..10, top first.
using ChartRows = std::array<ChartRow, kChartRows>;

// Whether an entry holds a track at all: entries without a band and a track name rank last
// and are never shown.
bool holds_track(const ChartEntry& entry);

// Whether entry `a` ranks before entry `b` (both 1..70): by sales from high to low, equal sales
// to the lower entry number first, entries that hold no track after all others.
bool ranks_before(const GameState& state, int a, int b);

// The entry numbers 1..70 from first place to last, in that order.
std::array<int, kChartEntries> chart_order(const GameState& state);

// Gives every entry 1..70 its `chart_position`: each position 1..70 goes to exactly one entry,
// by sales from high to low, equal sales to the lower entry number first, entries that hold no
// track after all others. Sales are left as they are.
void rank_chart(GameState& state);

// The top ten as the positions stand: band, " with ", track; yellow when the band's name is
// exactly `band_name`.
ChartRows chart_rows(const GameState& state);

// Opening the chart screen: rank, then the rows to show.
ChartRows open_chart(GameState& state);

}  // namespace gigwright
