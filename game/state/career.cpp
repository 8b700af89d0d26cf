// career.cpp: recording the career week by week, and what is said of it at the end.
#include "game/state/career.h"

#include <algorithm>

#include "game/state/chart.h"
#include "game/state/game_state.h"

namespace gigwright {

Date first_day_of_play() { return make_date(2001, 9, 1); }

std::int16_t best_chart_position(const GameState& state) {
    if (state.band_name.empty()) {
        return 0;
    }
    // The band's best entry in the chart's order, found and placed without sorting all seventy:
    // this runs every week.
    int best = 0;
    for (int i = 1; i <= kChartEntries; ++i) {
        const ChartEntry& entry = state.chart[static_cast<std::size_t>(i)];
        if (holds_track(entry) && entry.chart_band_name == state.band_name &&
            (best == 0 || ranks_before(state, i, best))) {
            best = i;
        }
    }
    if (best == 0) {
        return 0;
    }
    int position = 1;
    for (int i = 1; i <= kChartEntries; ++i) {
        position += ranks_before(state, i, best) ? 1 : 0;
    }
    return static_cast<std::int16_t>(position);
}

void record_week(GameState& state) {
    state.career.weeks.push_back(
        {state.current_date, state.cash, state.popularity, best_chart_position(state)});
}

void record_event(GameState& state, CareerEventKind kind) {
    state.career.events.push_back({state.current_date, kind});
}

CareerSummary summarise_career(const GameState& state) {
    CareerSummary summary;
    summary.final_date = state.current_date;
    const double days = state.current_date - first_day_of_play();
    summary.weeks_played = days > 0 ? static_cast<int>(days / 7) : 0;
    int best = best_chart_position(state);
    for (const CareerWeek& week : state.career.weeks) {
        if (week.best_position > 0 && (best == 0 || week.best_position < best)) {
            best = week.best_position;
        }
    }
    summary.best_position = best;
    summary.singles_released = state.singles_count();
    return summary;
}

}  // namespace gigwright
