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
    const std::array<int, kChartEntries> order = chart_order(state);
    for (std::size_t p = 0; p < order.size(); ++p) {
        const ChartEntry& entry = state.chart[static_cast<std::size_t>(order[p])];
        if (holds_track(entry) && entry.chart_band_name == state.band_name) {
            return static_cast<std::int16_t>(p + 1);
        }
    }
    return 0;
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
