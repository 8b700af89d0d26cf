// gig.h: booking a gig, playing it, and the newspaper's review of it; the gig and newspaper models.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"

namespace gigwright {

constexpr int kSetListTracks = 3;

// The gig screen (`gig`): its own values (reset at every opening, never saved) and what it shows.
struct GigBooking {
    std::int16_t gig_venue = 0;        // venue 1..5 chosen last; 0 = none yet
    std::int16_t gig_track_count = 0;  // tracks on the set list, 0..3
    std::int16_t gig_score = 0;        // the last performance's score

    std::array<bool, kVenues> location_enabled{};  // option buttons `location0`..`location4`
    std::string txtcapacity = "0";
    std::string txtticket = "0";
    std::string txthire = "0";
    std::array<std::string, kSetListTracks> tracks{};  // track lines `tracks0`..`tracks2`
    std::vector<std::string> combo1;                   // the drop-down's entries, song slot order
    int combo1_index = -1;  // the entry the drop-down shows: the last pick; -1 none

    bool apply_enabled = false;   // command1, "APPLY"
    bool combo1_enabled = false;  // Combo1
    bool clear_enabled = false;   // command3, "CLEAR LIST"
    bool play_enabled = false;    // command4, "PLAY GIG"
    bool back_enabled = true;     // Command2, "BACK"

    bool operator==(const GigBooking&) const = default;
};

// The newspaper screen (`thenewspaper`): what it shows.
struct Newspaper {
    std::string txtnews;
    std::string txtattend;
    std::string txtprofit;

    bool operator==(const Newspaper&) const = default;
};

// Play Gig on the office: the band must be complete, fit and have three songs. The first problem
// found goes to the player as a staff message and the result is false; otherwise `booking` is
// set up afresh for a new visit and the result is true (the gig screen opens).
bool open_gig_screen(Game& game, GigBooking& booking);

// A click on venue option `index` (0..4). An unavailable venue cannot be chosen.
void choose_venue(Game& game, GigBooking& booking, int index);

// APPLY: the chosen venue accepts the band when its popularity reaches the venue's size value.
void apply_for_venue(Game& game, GigBooking& booking);

// A pick of drop-down entry `entry` (counted from 0, song slot entry + 1) for the set list.
void add_track(Game& game, GigBooking& booking, int entry);

// CLEAR LIST: the set list starts again from track 1 and the drop-down shows no pick; venue and
// acceptance stay.
void clear_setlist(Game& game, GigBooking& booking);

// PLAY GIG: scores the show, moves popularity and money, empties the set list and writes the
// review. False (and nothing changed) when the set list is not full: the gig screen stays.
bool play_gig(Game& game, GigBooking& booking);

// The second half of PLAY GIG: a very poor show upsets a member, the review is written to
// `newspaper_review`, and the office's Play Gig is disabled until the next week.
void write_review(Game& game, GigBooking& booking);

// Fills the newspaper from the last gig, ending the best-song line with a drawn remark.
void show_newspaper(Game& game, Newspaper& paper);

}  // namespace gigwright
