// editor.h: Gigwright Editor without its window: the fifty rival bands, the one shown, what the
// window shows of it, and the operations behind the window's controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rival_band.h"
#include "platform/dialogs.h"
#include "platform/random.h"

namespace gigwright::editor {

constexpr int kBands = 50;
constexpr std::int16_t kMaxBandPopularity = 4000;
constexpr std::int16_t kMaxTrackPopularity = 80;

// An untouched record.
constexpr const char* kNewBand = "< New Band >";
constexpr const char* kNewSong = "< New Song >";

// The five text boxes, named as the window names them; texts in UTF-8.
struct BoxTexts {
    std::string txtBandName;
    std::string txtbandPop;
    std::string txtTrackName;
    std::string txtTrackPop;
    std::string txtAdvert;

    bool operator==(const BoxTexts&) const = default;
};

struct Editor {
    Editor();

    // Records 1..50; slot 0 is unused.
    std::array<RivalBand, kBands + 1> rival_bands;
    // The record shown, 1..50.
    std::int16_t theCounter = 1;

    // What the window shows. The boxes also hold what the user has typed and not yet
    // confirmed, so that a step that goes nowhere leaves the typing in place.
    std::string txtcounter;
    BoxTexts boxes;

    // The fifty records in file order.
    std::vector<RivalBand> bands() const;

    // Why the file opened could not be read, or empty: while it is set, Save Changes will not
    // replace whatever is at that path.
    std::string unread_file;
    // Records the file held after the fifty bands (a 51st band the game reads), written back
    // after them as they were found.
    std::string beyond;
};

// The defaults of a record before the file is read.
RivalBand new_band();

// Window load: every record to the defaults, record 1 current, then the records the file holds.
// Records the file lacks keep the defaults, and a missing file is simply a new one (nothing is
// created until Save Changes). A damaged file is reported, and the bands that could not be read
// keep the defaults too. A file that exists but cannot be read (a folder, a pipe, a link, too
// large, no permission) is reported with the reason, every record keeps the defaults, and the
// file is protected from Save Changes.
void open(Editor& editor, Dialogs& dialogs, const std::string& path = kBandsFile);

// Shows the current record: the index and the five fields as text.
void update(Editor& editor);

// Step to the next or previous record; at either end nothing happens, typing included.
void next(Editor& editor);
void previous(Editor& editor);

// Confirm Changes: stores the typed boxes into the current record, band popularity clamped to
// 4000 and track popularity to 80 on the exact value typed, then rounded exactly from its decimal
// digits, halves to even; the boxes then show what is stored. A number box that does not hold a
// number (blanks around it, one sign, digits with a fraction, an exponent), or whose value lies
// outside -32768..32767 after clamping and rounding, and a name over 126 characters or outside
// Latin-1 are refused with a message naming the field, with the critical icon: the record is
// then unchanged and the boxes keep the typing. Returns whether the record was stored.
bool confirm_changes(Editor& editor, Dialogs& dialogs, const BoxTexts& typed);

// Randomise: fills the current record with a random band and shows it. Draws, in order: band
// name words 1..20 and 1..20, track name words 1..20 and 1..20, band popularity 1000..3999,
// track popularity 10..79, advertising 30..149.
void randomise(Editor& editor, Random& random);

// Save Changes: writes the fifty confirmed records as the whole file (250 file records, 32,000
// bytes, then any records the file held beyond them), crash-safely, then says "File Saved". A
// failure leaves the previous file whole and is reported instead. When the file opened could not
// be read and something is still in its place, nothing is written and the player is told why.
// Returns whether it saved.
bool save_changes(const Editor& editor, Dialogs& dialogs, const std::string& path = kBandsFile);

}  // namespace gigwright::editor
