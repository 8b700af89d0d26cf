// rivals.cpp: rival advertising, popularity, sales, wear and replacement tracks.
#include "game/turn/rivals.h"

#include <vector>

#include "platform/int16.h"

namespace gigwright {

bool single_holds_entry_20(const GameState& state) {
    const Song& song = state.song[kSongs];
    const ChartEntry& entry = state.chart[kSongs];
    return song.song_is_single == kTrue && entry.chart_band_name == state.band_name &&
           entry.chart_track_name == song.song_title;
}

namespace {

// A replacement band is drawn only among the pool entries that hold a band: the pool has room
// for 61 names, but bands.dat fills at most 51, and an empty name would give a nameless rival.
std::vector<int> named_pool_entries(const GameState& state) {
    std::vector<int> named;
    for (int p = 0; p <= kPoolSize; ++p) {
        if (!state.band_pool_name[static_cast<std::size_t>(p)].empty()) {
            named.push_back(p);
        }
    }
    return named;
}

void new_track(Game& game, ChartEntry& entry) {
    GameState& s = game.state;
    Random& r = game.random;
    const std::vector<int> named = named_pool_entries(s);
    if (named.empty()) {
        // No band to take over: the entry holds no track and drops out of the chart.
        const std::int16_t position = entry.chart_position;  // the ranking's to change
        entry = ChartEntry{};
        entry.chart_position = position;
        return;
    }
    const auto p = static_cast<std::size_t>(
        named[static_cast<std::size_t>(r.scaled(static_cast<int>(named.size())))]);
    entry.chart_band_name = s.band_pool_name[p];
    entry.chart_band_popularity = s.band_pool_popularity[p];
    entry.chart_advertising = static_cast<std::int16_t>(r.uniform(50, 149));
    const auto w1 = static_cast<std::size_t>(r.uniform(1, 20));
    const auto w2 = static_cast<std::size_t>(r.uniform(1, 20));
    entry.chart_track_name = s.title_first_words[w1] + s.title_second_words[w2];
    entry.chart_track_popularity = static_cast<std::int16_t>(r.uniform(30, 74));
    entry.chart_track_strength =
        saturate16(4LL * entry.chart_track_popularity + entry.chart_band_popularity);
    entry.chart_sales = 0;
    entry.chart_last_sales = 0;
}

}  // namespace

void move_rival(Game& game, int k) {
    ChartEntry& e = game.state.chart[static_cast<std::size_t>(k)];
    Random& r = game.random;

    if (e.chart_advertising <= 0) {
        e.chart_advertising = 1;
    }
    e.chart_last_sales = e.chart_sales;

    if (r.uniform(1, 2) == 1) {
        add16(e.chart_advertising, r.uniform(1, 5));
    } else {
        add16(e.chart_advertising, 1 - r.uniform(0, 4));
    }
    if (e.chart_advertising < 0) {
        e.chart_advertising = 0;
    }

    if (r.uniform(1, 2) == 1) {
        add16(e.chart_band_popularity, r.uniform(1, 3));
    } else {
        add16(e.chart_band_popularity, 1 - r.uniform(0, 9));
    }
    if (e.chart_band_popularity < 0) {
        e.chart_band_popularity = 0;
    }

    // Divided first, in double precision, as the sales have always been computed. A strength
    // that is already spent (only from a hand-made bands.dat or save) sells nothing rather than
    // a negative number of copies.
    // Below 1 the floor is 0 or negative and sells nothing; from 1 up truncation is the floor.
    const double sales = static_cast<double>(e.chart_advertising) / 100.0 * e.chart_track_strength;
    e.chart_sales = sales >= 1 ? saturate32(static_cast<long long>(sales)) : 0;

    add16(e.chart_track_strength, -r.uniform(1, 100));
    if (e.chart_track_strength <= 0) {
        new_track(game, e);
    }
}

void move_rivals(Game& game) {
    for (int k = kFirstRival; k <= kChartEntries; ++k) {
        if (k == kSongs && single_holds_entry_20(game.state)) {
            continue;
        }
        move_rival(game, k);
    }
}

}  // namespace gigwright
