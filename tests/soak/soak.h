// soak.h: a headless player that plays seeded games to the end through the public operations
// and checks the game's invariants after every one of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gigwright::soak {

struct Options {
    std::uint64_t seed = 1;  // game g plays from seed + g: any game can be replayed alone
    int games = 100;
    int max_weeks = 520;     // ten years
    // Above 0: each game plays up to max_weeks weeks as usual (a number drawn per game), then
    // jumps to at most this many weeks before the calendar's last day and plays until Next Week
    // is refused there, saving, loading and saving again every state on the way.
    int weeks_before_end = 0;
    std::string directory;   // where the saves and bands.dat go; must exist
    std::string bands_path;  // empty: a default bands.dat is written into `directory`
};

struct Totals {
    long long games = 0;
    long long weeks = 0;
    long long operations = 0;
    long long saves = 0;
    long long loads = 0;
    long long round_trips = 0;  // save, load, save again: the two files compared
    long long gigs = 0;
    long long bankrupt = 0;             // games that ended by running out of money
    long long calendar_ends = 0;        // games that played until the calendar ran out
    std::vector<std::string> failures;  // one line per broken invariant, naming seed and step
};

// Plays `options.games` games and returns what was done and what broke.
Totals run(const Options& options);

}  // namespace gigwright::soak
