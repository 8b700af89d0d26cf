// game_state.h: everything that makes up one running game, as plain data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/state/career.h"
#include "platform/date.h"

namespace gigwright {

// Flags are Integers holding −1 (true) or 0 (false) and are tested against exactly these values.
using Flag = std::int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

// The text that marks an empty member slot.
inline const std::string kNone = "None";

constexpr int kSlots = 4;          // member slots 1..4; the slot number is the instrument
constexpr int kSongs = 20;         // song slots 1..20
constexpr int kVenues = 5;         // venues 1..5
constexpr int kChartEntries = 70;  // chart entries 1..70
constexpr int kFirstRival = 20;    // entries 20..70 come from bands.dat
constexpr int kPoolSize = 60;      // band pool 0..60, of which 0..50 are filled
constexpr int kSaveSlots = 4;      // save slots 0..3
constexpr int kSaveRecords = 759;  // the records of a save file, 97,152 bytes
constexpr int kNoSongInProgress = 10;  // song_weeks_left while no song is being written

struct BandMember {
    std::string member_name;
    std::int16_t member_age = 0;
    std::string member_gender;
    std::int16_t member_happiness = 0;
    std::int16_t member_ill_weeks = 0;
    std::int16_t member_friction = 0;
    std::int16_t member_talent = 0;
    std::int16_t member_charisma = 0;
    std::int16_t member_attitude = 0;
    std::int16_t member_looks = 0;
    std::int16_t member_creativity = 0;
    std::int16_t member_training_points = 0;  // not saved

    bool operator==(const BandMember&) const = default;
};

struct Song {
    std::string song_title;
    std::int16_t song_quality = 0;
    Flag song_is_single = kFalse;
    std::int16_t single_demand = 0;    // not saved
    std::int16_t single_exposure = 0;  // not saved
    std::int32_t single_sales = 0;     // not saved

    bool operator==(const Song&) const = default;
};

struct Venue {
    std::string venue_name;
    std::int16_t venue_capacity = 0;
    std::int16_t venue_ticket_price = 0;
    Flag venue_available = kFalse;

    bool operator==(const Venue&) const = default;
};

struct ChartEntry {
    std::string chart_band_name;
    std::string chart_track_name;
    std::int32_t chart_sales = 0;
    std::int32_t chart_last_sales = 0;
    std::int16_t chart_position = 0;
    std::int16_t chart_band_popularity = 0;
    std::int16_t chart_track_popularity = 0;
    std::int16_t chart_advertising = 0;
    std::int16_t chart_track_strength = 0;

    bool operator==(const ChartEntry&) const = default;
};

// Tables are indexed from 1 (index 0 unused) unless a field says otherwise.
struct GameState {
    std::string band_name;
    std::string player_name;
    std::int16_t popularity = 0;
    std::int32_t cash = 0;
    Date current_date = 0;
    Flag has_contract = kFalse;
    std::int16_t promotion_level = 0;
    std::int16_t song_weeks_left = 0;
    std::int16_t band_tiredness = 0;
    std::int16_t songs_written = 0;
    std::int16_t song_count = 0;
    std::int16_t interview_offer = 0;
    std::int16_t applicant_instrument = 0;
    Flag show_expenses = kFalse;

    // The last gig, for the newspaper; not saved.
    std::int16_t gig_best_song = 0;
    std::int16_t gig_attendance = 0;
    std::int16_t gig_profit = 0;
    std::int16_t gig_hire_cost = 0;
    std::string newspaper_review;
    std::array<std::int16_t, 7> gig_setlist{};  // positions 1..3 used; 0 = no song

    // The message being shown; not saved.
    std::string message_text;
    std::string message_from;

    // The career so far, for the plots; not in the save, but in a file beside it.
    CareerHistory career;

    // Band names found in the save slots at start-up, indexed 0..3; not saved.
    std::array<std::string, kSaveSlots> slot_band_name{};

    std::array<BandMember, kSlots + 1> member{};
    std::array<std::int16_t, kSlots + 1> member_row_slot{};
    std::array<Song, kSongs + 1> song{};
    std::array<Venue, kVenues + 1> venue{};
    std::array<ChartEntry, kChartEntries + 1> chart{};

    // A copy of bands.dat's names and popularities, indexed 0..60; rebuilt at every start.
    std::array<std::string, kPoolSize + 1> band_pool_name{};
    std::array<std::int16_t, kPoolSize + 1> band_pool_popularity{};

    // Fixed word tables, filled at start-up.
    std::array<std::string, kSlots + 1> instrument_names{};
    std::array<std::string, 31> male_first_names{};
    std::array<std::string, 31> female_first_names{};
    std::array<std::string, 31> surnames{};
    std::array<std::string, 21> title_first_words{};
    std::array<std::string, 21> title_second_words{};

    bool operator==(const GameState&) const = default;

    bool slot_empty(int slot) const { return member[slot].member_name == kNone; }
    bool band_full() const;
    int member_count() const;
    // The songs written so far that are released as singles.
    int singles_count() const;
};

inline int GameState::singles_count() const {
    int count = 0;
    for (int i = 1; i <= kSongs && i <= song_count; ++i) {
        count += song[i].song_is_single == kTrue ? 1 : 0;
    }
    return count;
}

inline int GameState::member_count() const {
    int count = 0;
    for (int i = 1; i <= kSlots; ++i) {
        count += slot_empty(i) ? 0 : 1;
    }
    return count;
}

inline bool GameState::band_full() const {
    for (int i = 1; i <= kSlots; ++i) {
        if (slot_empty(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace gigwright
