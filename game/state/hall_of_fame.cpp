// hall_of_fame.cpp: ranking finished careers.
#include "game/state/hall_of_fame.h"

#include <algorithm>
#include <iterator>

#include "game/state/career.h"
#include "game/state/game_state.h"

namespace gigwright {

namespace {

// A best position as a key where smaller is better and never-in-the-chart is worst of all.
int position_key(int best_position) { return best_position > 0 ? best_position : 1 << 30; }

}  // namespace

// Each key is compared only when all earlier keys are equal. Example: 30 weeks beats 25 weeks
// whatever the chart. With equal weeks, best position 3 beats 0, because 0 becomes the key 1 <<
// 30.
bool ranks_above(const FameEntry& a, const FameEntry& b) {
    if (a.weeks != b.weeks) {
        return a.weeks > b.weeks;
    }
    if (a.best_position != b.best_position) {
        return position_key(a.best_position) < position_key(b.best_position);
    }
    if (a.singles != b.singles) {
        return a.singles > b.singles;
    }
    if (a.highest_cash != b.highest_cash) {
        return a.highest_cash > b.highest_cash;
    }
    // Entries equal on every key, date included, rank above neither, so the sorts treat them as a
    // tie.
    return a.final_date < b.final_date;
}

FameEntry fame_entry(const GameState& state) {
    const CareerSummary summary = summarise_career(state);
    FameEntry entry;
    entry.band = state.band_name;
    entry.player = state.player_name;
    entry.weeks = summary.weeks_played;
    entry.best_position = summary.best_position;
    entry.singles = summary.singles_released;
    entry.final_date = summary.final_date;
    // Starting from today's cash gives a career with no recorded weeks a value; any recorded week
    // with more cash raises it.
    entry.highest_cash = state.cash;
    for (const CareerWeek& week : state.career.weeks) {
        entry.highest_cash = std::max(entry.highest_cash, week.cash);
    }
    return entry;
}

void rank_hall_of_fame(HallOfFame& hall) {
    // stable_sort keeps tied careers in the order they came in the vector.
    std::stable_sort(hall.begin(), hall.end(), ranks_above);
    if (hall.size() > kHallOfFameSize) {
        hall.resize(kHallOfFameSize);
    }
}

int add_to_hall_of_fame(HallOfFame& hall, const FameEntry& entry) {
    // Needs `hall` ranked by ranks_above, for example by rank_hall_of_fame. upper_bound stops at
    // the first career the new one ranks above, so careers it ties with stay ahead of it.
    const auto place = std::upper_bound(hall.begin(), hall.end(), entry, ranks_above);
    const auto rank = static_cast<std::size_t>(std::distance(hall.begin(), place)) + 1;
    // Example: a full hall of 10 where the entry ranks below all of them gives place = end and
    // rank 11, so 0 is returned before anything is inserted.
    if (rank > kHallOfFameSize) {
        return 0;
    }
    hall.insert(place, entry);
    // Inserting into a full hall makes 11 careers; the last one falls off.
    if (hall.size() > kHallOfFameSize) {
        hall.resize(kHallOfFameSize);
    }
    return static_cast<int>(rank);
}

std::string fame_rank_text(int rank) {
    // Rank 0 from add_to_hall_of_fame lands here, as does any rank above 10.
    if (rank < 1 || static_cast<std::size_t>(rank) > kHallOfFameSize) {
        return "Not in the hall of fame this time";
    }
    const char* suffix = "th";
    // 11, 12 and 13 take "th"; other numbers go by their last digit. Example: 3 gives "Hall of
    // fame: 3rd of 10", and 10 keeps "th".
    if (rank % 100 < 11 || rank % 100 > 13) {
        switch (rank % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return "Hall of fame: " + std::to_string(rank) + suffix + " of " +
           std::to_string(kHallOfFameSize);
}

}  // namespace gigwright
