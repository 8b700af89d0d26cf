// career.h: the band's career week by week, for the plots of the career and end pages. The save
// does not hold it: it is kept in a file of its own beside each slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/date.h"

namespace gigwright {

struct GameState;

// The band as it stood when one week (or a holiday) had passed.
struct CareerWeek {
    Date date = 0;
    std::int32_t cash = 0;
    std::int16_t popularity = 0;
    std::int16_t best_position = 0;  // the band's best place in the chart; 0 when not in it

    bool operator==(const CareerWeek&) const = default;
};

enum class CareerEventKind { gig, single };

// A gig played or a single released, on the date it happened.
struct CareerEvent {
    Date date = 0;
    CareerEventKind kind = CareerEventKind::gig;

    bool operator==(const CareerEvent&) const = default;
};

struct CareerHistory {
    std::vector<CareerWeek> weeks;    // oldest first
    std::vector<CareerEvent> events;  // oldest first
    // Why a loaded game has no history: its file could not be read, or belongs to another band.
    std::string unread;

    bool empty() const { return weeks.empty() && events.empty(); }
    bool operator==(const CareerHistory&) const = default;
};

// The day every new game starts on.
Date first_day_of_play();

// The band's best place in the chart as the sales stand now, ranked as the chart screen ranks
// them; 0 when none of its singles is in the chart. Changes nothing.
std::int16_t best_chart_position(const GameState& state);

// Adds the week that has just passed to the history.
void record_week(GameState& state);

// Notes a gig played or a single released today.
void record_event(GameState& state, CareerEventKind kind);

// What the end page tells of a career that is over.
struct CareerSummary {
    Date final_date = 0;
    int weeks_played = 0;      // whole weeks from the first day of the game to the last
    int best_position = 0;     // the best place ever seen in the chart; 0 when never in it
    int singles_released = 0;  // the band's singles on the day it ended

    bool operator==(const CareerSummary&) const = default;
};

CareerSummary summarise_career(const GameState& state);

}  // namespace gigwright
