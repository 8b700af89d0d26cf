// tables.h: the fixed word and venue tables the game builds names, titles and gigs from.
#pragma once

#include <array>
#include <string>

#include "game/state/game_state.h"

namespace gigwright {

extern const std::array<const char*, 4> kInstrumentNames;
extern const std::array<const char*, 30> kMaleFirstNames;
extern const std::array<const char*, 30> kFemaleFirstNames;
extern const std::array<const char*, 30> kSurnames;
extern const std::array<const char*, 20> kTitleFirstWords;
extern const std::array<const char*, 20> kTitleSecondWords;

struct VenueRow {
    const char* name;
    std::int16_t capacity;
    std::int16_t ticket_price;
};
extern const std::array<VenueRow, kVenues> kVenueTable;

// Copies a 0-based list into a table indexed from 1.
template <std::size_t N, std::size_t M>
void fill_from_one(std::array<std::string, M>& table, const std::array<const char*, N>& words) {
    static_assert(M == N + 1, "a table indexed from 1 has one slot more than its words");
    for (std::size_t i = 0; i < N; ++i) {
        table[i + 1] = words[i];
    }
}

}  // namespace gigwright
