// startup.cpp: start values of a new run and the new-game dialogue.
#include "game/state/startup.h"

#include <vector>

#include "common/record_file.h"
#include "common/rival_band.h"
#include "game/office/update.h"
#include "game/state/tables.h"
#include "platform/int16.h"
#include "platform/text.h"

namespace gigwright {

std::string load_rival_bands(GameState& state, const std::string& bands_path) {
    // One slot per rival entry, 70 - 20 + 1 = 51. Entry i lives at index i - 20.
    std::vector<RivalBand> bands(kChartEntries - kFirstRival + 1);
    const BandsRead file = read_rival_bands(bands_path, bands);
    // The copy runs whatever read_rival_bands reported, so entries 20..70 take whatever the vector
    // holds.
    for (int i = kFirstRival; i <= kChartEntries; ++i) {
        const RivalBand& band = bands[static_cast<std::size_t>(i - kFirstRival)];
        ChartEntry& entry = state.chart[i];
        entry.chart_band_name = band.rival_band_name;
        entry.chart_band_popularity = band.rival_band_popularity;
        entry.chart_track_name = band.rival_track_name;
        entry.chart_track_popularity = band.rival_track_popularity;
        entry.chart_advertising = band.rival_advertising;
    }
    for (int i = kFirstRival; i <= kChartEntries; ++i) {
        ChartEntry& entry = state.chart[i];
        // Pool index 0 is entry 20, so pool 0..50 mirrors entries 20..70.
        state.band_pool_name[i - kFirstRival] = entry.chart_band_name;
        state.band_pool_popularity[i - kFirstRival] = entry.chart_band_popularity;
        // Strength is four times the track popularity plus the band popularity. Example: 30 and 50
        // give 120 + 50 = 170. The product is taken in long long so it cannot overflow before
        // saturate16 narrows it.
        entry.chart_track_strength = saturate16(4LL * entry.chart_track_popularity);
        add16(entry.chart_track_strength, entry.chart_band_popularity);
    }
    // A refused file is reported ahead of a damaged one. Each returns a single message.
    if (file.state == FileState::refused) {
        return "The rival bands were not read. " + file.reason +
               " The chart starts without rival bands.";
    }
    if (file.damaged) {
        return "The rival bands file " + bands_path +
               " is damaged. The bands that could not be read start empty.";
    }
    // Empty means there is nothing to tell the player.
    return {};
}

std::string initialise_data(GameState& state, const std::string& bands_path) {
    fill_from_one(state.title_first_words, kTitleFirstWords);
    fill_from_one(state.title_second_words, kTitleSecondWords);
    // start_up later sets popularity to 0, so this value holds only for other callers of
    // initialise_data.
    state.popularity = 1;
    // 10 is the kNoSongInProgress value, so no song is being written at the start.
    state.song_weeks_left = 10;

    for (int v = 1; v <= kVenues; ++v) {
        // The venue table counts from 0 while venues count from 1, hence v - 1.
        const VenueRow& row = kVenueTable[static_cast<std::size_t>(v - 1)];
        state.venue[v].venue_name = row.name;
        state.venue[v].venue_capacity = row.capacity;
        state.venue[v].venue_ticket_price = row.ticket_price;
    }

    // A bands.dat problem does not stop the rest of the setup. Its message is kept and returned at
    // the end.
    std::string problem = load_rival_bands(state, bands_path);

    state.cash = 3000;
    state.current_date = first_day_of_play();
    for (int i = 1; i <= kSlots; ++i) {
        // slot_empty tests for kNone, so a new band starts with no members.
        state.member[i].member_name = kNone;
    }

    fill_from_one(state.instrument_names, kInstrumentNames);
    fill_from_one(state.male_first_names, kMaleFirstNames);
    fill_from_one(state.female_first_names, kFemaleFirstNames);
    fill_from_one(state.surnames, kSurnames);
    return problem;
}

// Example: slot 2 gives "gwsave2.gws".
std::string slot_file_name(int slot) { return "gwsave" + std::to_string(slot) + ".gws"; }

std::string file_in(const std::string& directory, const std::string& name) {
    // Example: "saves" and "gwsave0.gws" give "saves/gwsave0.gws", while "." gives the bare
    // "gwsave0.gws".
    return directory == "." ? name : directory + "/" + name;
}

std::string slot_path(int slot, const std::string& directory) {
    return file_in(directory, slot_file_name(slot));
}

void read_slot_band_names(GameState& state, const std::string& directory) {
    for (int i = 0; i < kSaveSlots; ++i) {
        // Each slot file must hold kSaveRecords records. The band name is its first text record,
        // and a failed read or a missing text gives an empty name.
        FileRead file = read_record_file(slot_path(i, directory), kSaveRecords, "a save");
        state.slot_band_name[static_cast<std::size_t>(i)] =
            file.read() ? file.records.next_text().value_or("") : "";
    }
}

std::string start_up(Game& game, const std::string& bands_path) {
    std::string problem = initialise_data(game.state, bands_path);
    // These run after initialise_data so that they override its values, and before update so that
    // update sees them.
    game.state.applicant_instrument = 1;
    game.state.popularity = 0;
    update(game);
    return problem;
}

namespace {
// The reason a typed name is refused, or nothing. `what` is "Band" or "Player".
std::string refusal(const std::string& name, const std::string& what) {
    switch (check_name(name)) {
        case NameProblem::none:
            return {};
        case NameProblem::empty:
            return "Invalid " + what + " Name.";
        case NameProblem::too_long:
            return "Invalid " + what + " Name. A name can have at most 126 characters.";
        case NameProblem::not_latin1:
            return "Invalid " + what +
                   " Name. A name can only use Western European (Latin-1) letters and signs.";
    }
    // Reached only for a value outside the listed cases; it is treated as no problem.
    return {};
}
}  // namespace

bool new_game(Game& game) {
    const std::string band = game.dialogs.input("Please enter the name of the Band:", "NEW BAND");
    // A refused band name returns before the player is asked, leaving band_name as it was.
    if (const std::string reason = refusal(band, "Band"); !reason.empty()) {
        game.dialogs.notify(reason, Icon::critical);
        return false;
    }
    // The band name is stored before the player name is checked, so it stays set even if the
    // player name is refused.
    game.state.band_name = band;

    const std::string player = game.dialogs.input("Please enter your name:", "PLAYER NAME");
    if (const std::string reason = refusal(player, "Player"); !reason.empty()) {
        game.dialogs.notify(reason, Icon::critical);
        return false;
    }
    game.state.player_name = player;

    // These run only once both names have been accepted.
    unselect_member(game.office);
    update(game);
    listupdate(game);
    return true;
}

}  // namespace gigwright
