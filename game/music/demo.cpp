// demo.cpp: demo tapes, single releases and the sales report.
#include "game/music/demo.h"

#include <string>

#include "game/office/update.h"
#include "platform/int16.h"

namespace gigwright {

namespace {
constexpr std::int32_t kReleaseCost = 1500;
}  // namespace

// Checks are made in order: a tape already sent, then the selection. demo_song copies the
// selection at send time, so a later selection does not change the tape.
void send_demo(Game& game) {
    Office& o = game.office;
    if (o.demo_sent) {
        message(game, "We have already sent a Demo Tape, Boss.", "Dave");
        return;
    }
    // A selection kept from before a load may name a slot the loaded catalogue does not have.
    if (o.selected_song >= 1 && o.selected_song <= game.state.song_count &&
        o.selected_song <= kSongs) {
        // demo_sent makes every later call take the first branch.
        o.demo_sent = true;
        o.demo_song = o.selected_song;
        message(game, "We have sent a demo to the record company", "Dave");
        return;
    }
    message(game, "Select a song from the list to send to the record company.", "Mona");
}

// The row must fall inside both the shown list and kSongs; slot = row + 1. Both branches need a
// contract. A song_is_single value that is neither kTrue nor kFalse gets neither the report nor
// the offer.
void song_double_click(Game& game, int row) {
    if (row < 0 || row >= static_cast<int>(game.office.songlist.size()) || row >= kSongs) {
        return;
    }
    const int slot = row + 1;
    const GameState& s = game.state;
    const Song& song = s.song[static_cast<std::size_t>(slot)];
    if (song.song_is_single == kTrue && s.has_contract == kTrue) {
        message(
            game,
            "There were " + std::to_string(song.single_sales) + " sales of this song last week.",
            "Mona");
    }
    if (song.song_is_single == kFalse && s.has_contract == kTrue) {
        // AgreeingDialogs answers yes, so under the fuzzers every offer leads to a release.
        if (game.dialogs.ask_yes_no("Do you want to release this song as a single?")) {
            release_single(game, slot);
        }
    }
}

// Checks only the slot range and the cash; the contract and not-yet-single checks are done by
// song_double_click. Demand is quality × 4, saturated to int16, plus popularity. For example,
// quality 30 and popularity 50 give 120 + 50 = 170.
void release_single(Game& game, int slot) {
    if (slot < 1 || slot > kSongs) {
        return;
    }
    GameState& s = game.state;
    if (s.cash < kReleaseCost) {
        message(game, "We don't have enough funds to release a single", "Dave");
        return;
    }
    Song& song = s.song[static_cast<std::size_t>(slot)];
    // Cash goes down only after the funds check, so a refused release leaves both the money and
    // the song unchanged.
    add32(s.cash, -kReleaseCost);
    song.song_is_single = kTrue;
    song.single_demand = saturate16(song.song_quality * 4LL);
    add16(song.single_demand, s.popularity);
    record_event(s, CareerEventKind::single);
    update(game);
}

}  // namespace gigwright
