// save_slot_fuzz.cpp: any bytes in a save slot: loading never crashes, and what loads saves
// again, loads back to the same game, and plays on.
#include <cstddef>
#include <cstdint>

#include "fuzz/support.h"
#include "game/game.h"
#include "game/office/update.h"
#include "game/saves/save_file.h"
#include "game/state/chart.h"
#include "game/state/startup.h"
#include "game/turn/turn.h"

using namespace gigwright;

namespace {

// A game just past the title, as every load starts from; made once.
struct Started {
    Started() {
        MersenneRandom random(1);
        fuzz::AgreeingDialogs dialogs;
        Messages messages;
        Game game{state, office, random, dialogs, messages};
        (void)start_up(game, fuzz::scratch() + "/bands.dat");
    }
    GameState state;
    Office office;
};

const Started& started() {
    static const Started game;
    return game;
}

struct Session {
    GameState state = started().state;
    Office office = started().office;
    MersenneRandom random{2};
    fuzz::AgreeingDialogs dialogs;
    Messages messages;
    Game game{state, office, random, dialogs, messages};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::write_input(slot_file_name(0), data, size);
    Session first;
    const GameState before = first.state;
    if (!load_game(first.game, 0, fuzz::scratch())) {
        if (first.state != before) {
            fuzz::broken("a refused load changed the game");
        }
        return 0;
    }
    const std::string error = save_game(first.game, 1, fuzz::scratch());
    if (!error.empty()) {
        fuzz::broken("a loaded game cannot be saved: " + error);
    }
    Session second;
    if (!load_game(second.game, 1, fuzz::scratch())) {
        fuzz::broken("a game saved after loading does not load");
    }
    if (second.state != first.state || second.office != first.office) {
        fuzz::broken("a game saved after loading loads back different");
    }
    // Whatever loads must also play: two weeks and a look at the chart.
    for (int week = 0; week < 2; ++week) {
        next_week(first.game);
        while (first.messages.waiting()) {
            first.messages.dismiss();
        }
    }
    open_chart(first.state);
    return 0;
}
