// make_corpus.cpp: gigwright-make-corpus DIR writes the fuzz targets' seed files into
// DIR/<target>/ with the game's and the editor's own code: real saves and real bands files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "common/rival_band.h"
#include "editor/core/default_bands.h"
#include "editor/core/editor.h"
#include "fuzz/support.h"
#include "game/music/songs.h"
#include "game/office/update.h"
#include "game/roster/members.h"
#include "game/saves/save_file.h"
#include "game/state/startup.h"
#include "game/turn/turn.h"

using namespace gigwright;

namespace {

// Writes the bytes exactly, replacing any earlier file. The stream is a temporary, so it is closed
// at the end of this statement.
void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An encoding error aborts the run through fuzz::broken, so a seed is never written from a failed
// encoding.
std::string save_image(const GameState& state) {
    std::string error;
    std::string bytes = encode_save(state, error);
    if (!error.empty()) {
        fuzz::broken(error);
    }
    return bytes;
}

void drain(Messages& messages) {
    while (messages.waiting()) {
        messages.dismiss();
    }
}

// Plays one game from start-up with the given bands file and writes save seeds at several points.
// The ten-weeks seed is written inside the loop when week is 10, which is after eleven calls to
// next_week.
void saves(const std::filesystem::path& dir, const std::string& bands) {
    GameState state;
    Office office;
    MersenneRandom random(11);
    fuzz::AgreeingDialogs dialogs;
    Messages messages;
    Game game{state, office, random, dialogs, messages};
    (void)start_up(game, bands);
    new_game(game);
    write(dir / "new-game.gws", save_image(state));

    // A band hired from the applicants, then weeks of writing songs.
    for (int i = 0; i < 4 && !state.band_full(); ++i) {
        hire(game);
    }
    // record_song is tried every week. It refuses while a song is still in progress, so a new song
    // starts only after the last one is done. AgreeingDialogs says yes to recording with a tired
    // band, which costs each member one point of happiness.
    for (int week = 0; week < 60; ++week) {
        record_song(game);
        next_week(game);
        // Clears the queued staff messages each turn so they do not pile up across the sixty
        // weeks.
        drain(messages);
        if (week == 10) {
            write(dir / "ten-weeks.gws", save_image(state));
        }
    }
    write(dir / "sixty-weeks.gws", save_image(state));

    // Signed, with singles in the chart.
    state.has_contract = kTrue;
    state.promotion_level = 4;
    for (int i = 1; i <= state.song_count; ++i) {
        state.song[i].song_is_single = kTrue;
    }
    next_week(game);
    drain(messages);
    write(dir / "signed.gws", save_image(state));

    // A file cut after the first records: the missing ones keep the running game's values.
    write(dir / "first-records-only.gws", save_image(state).substr(0, 4 * kRecordSize));
}

// Writes five bands seeds: the editor's defaults, three bands randomised by the editor, an
// untouched editor's bands, the first band's records alone, and an empty file.
void bands_files(const std::filesystem::path& dir) {
    std::string error;
    write(dir / "default.dat", encode_rival_bands(editor::default_bands(), error));
    editor::Editor edited;
    MersenneRandom random(12);
    // randomise runs three times, with theCounter set to 1, 2 and 3 in turn.
    for (int b = 1; b <= 3; ++b) {
        edited.theCounter = static_cast<std::int16_t>(b);
        editor::randomise(edited, random);
    }
    write(dir / "three-randomised.dat", encode_rival_bands(edited.bands(), error));
    write(dir / "untouched.dat", encode_rival_bands(editor::Editor().bands(), error));
    const std::string full = encode_rival_bands(editor::default_bands(), error);
    // The first kRecordsPerBand records hold exactly one band.
    write(dir / "one-band.dat", full.substr(0, kRecordsPerBand * kRecordSize));
    write(dir / "empty.dat", "");
}

}  // namespace

// Takes exactly one argument, the output root; any other count prints the usage line and returns
// 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gigwright-make-corpus DIR\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const char* target : {"save_slot", "game_bands", "editor_bands"}) {
        std::filesystem::create_directories(root / target);
    }
    // The default bands file is written into the scratch folder, and saves() starts its game from
    // it.
    const std::string bands = fuzz::scratch() + "/bands.dat";
    editor::write_default_bands(bands);
    saves(root / "save_slot", bands);
    // The same bands seeds go to both bands targets.
    bands_files(root / "game_bands");
    bands_files(root / "editor_bands");
    std::cout << "seed files written under " << root << "\n";
    return 0;
}
