// game_bands_fuzz.cpp: any bytes as bands.dat when the game starts: start-up never crashes, the
// rivals it read write out and read back the same, and the game plays on with them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/rival_band.h"
#include "fuzz/support.h"
#include "game/game.h"
#include "game/state/chart.h"
#include "game/state/startup.h"
#include "game/turn/turn.h"

using namespace gigwright;

namespace {

// Builds one RivalBand per chart entry from kFirstRival through kChartEntries inclusive, so that
// two states' rivals can be compared with !=. Track strength is not part of the record, so the
// loop further down compares it on its own.
std::vector<RivalBand> rivals_of(const GameState& state) {
    std::vector<RivalBand> bands;
    for (int i = kFirstRival; i <= kChartEntries; ++i) {
        const ChartEntry& e = state.chart[i];
        bands.push_back({e.chart_band_name, e.chart_band_popularity, e.chart_track_name,
                         e.chart_track_popularity, e.chart_advertising});
    }
    return bands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input bytes become the bands file that start_up reads; write_input aborts the run if it
    // cannot write them.
    const std::string path = fuzz::write_input("bands.dat", data, size);
    GameState state;
    Office office;
    MersenneRandom random(3);
    fuzz::AgreeingDialogs dialogs;
    Messages messages;
    Game game{state, office, random, dialogs, messages};
    (void)start_up(game, path);

    const std::string again = fuzz::scratch() + "/bands-again.dat";
    // Writes back whatever rivals start-up left in the chart, however damaged the input was; any
    // error text fails the run.
    const std::string error = write_rival_bands(again, rivals_of(state));
    if (!error.empty()) {
        fuzz::broken("the rivals the game read cannot be written: " + error);
    }
    GameState reread;
    // A fresh state reads the file, so the comparisons below see only what the rewritten file
    // carried.
    load_rival_bands(reread, again);
    if (rivals_of(reread) != rivals_of(state)) {
        fuzz::broken("the rivals written out read back different");
    }
    for (int i = kFirstRival; i <= kChartEntries; ++i) {
        if (reread.chart[i].chart_track_strength != state.chart[i].chart_track_strength) {
            fuzz::broken("a track strength read back different");
        }
    }
    // Loading the rewritten bands file must also reproduce the band pool's names and popularity.
    if (reread.band_pool_name != state.band_pool_name ||
        reread.band_pool_popularity != state.band_pool_popularity) {
        fuzz::broken("the band pool read back different");
    }

    state.band_name = "Fuzz";
    state.player_name = "Fuzz";
    // Three turns, with every staff message dismissed after each one, then open_chart runs over
    // the rivals as they stand after play.
    for (int week = 0; week < 3; ++week) {
        next_week(game);
        while (messages.waiting()) {
            messages.dismiss();
        }
    }
    open_chart(state);
    return 0;
}
