// hall_of_fame.h: the ten best careers kept in the game folder, and where a finished career
// ranks among them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date.h"

namespace gigwright {

struct GameState;

// How many careers the hall of fame keeps.
constexpr std::size_t kHallOfFameSize = 10;

// One finished career as the hall of fame keeps it.
struct FameEntry {
    std::string band;
    std::string player;
    int weeks = 0;
    int best_position = 0;  // 0 = never in the chart
    int singles = 0;
    std::int32_t highest_cash = 0;
    Date final_date = 0;

    bool operator==(const FameEntry&) const = default;
};

// The careers, best first, at most kHallOfFameSize of them.
using HallOfFame = std::vector<FameEntry>;

// Whether `a` ranks above `b`: more weeks survived, then the better best chart position (never
// in the chart last), then more singles, then more cash at its highest, then the earlier end.
bool ranks_above(const FameEntry& a, const FameEntry& b);

// The career that has just ended, as the end page sums it up, with the most cash it ever held.
FameEntry fame_entry(const GameState& state);

// Puts `hall` in ranking order, keeping careers that tie in the order they came, and drops
// whatever falls below the ten.
void rank_hall_of_fame(HallOfFame& hall);

// Adds `entry` to the ranked `hall`: its rank 1..10, or 0 when it does not make the ten (and the
// hall is unchanged). A career that ties with one already there goes below it: the earlier
// keeps its place.
int add_to_hall_of_fame(HallOfFame& hall, const FameEntry& entry);

// What the end page says of a rank from add_to_hall_of_fame: "Hall of fame: 3rd of 10", or that
// the career did not make it.
std::string fame_rank_text(int rank);

}  // namespace gigwright
