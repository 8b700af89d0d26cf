// editor.cpp: the editor's operations over its fifty records.
#include "editor/core/editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <sys/stat.h>

#include "editor/core/words.h"
#include "platform/int16.h"
#include "platform/text.h"

namespace gigwright::editor {

namespace {

constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
constexpr double kHighest = std::numeric_limits<std::int16_t>::max();

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number as a person types it: surrounding blanks, an optional sign, digits with an
// optional fraction, an optional exponent. Nothing else (no hex, no "inf", no separators), so
// that what is stored is plainly what was meant. Read the same in every locale.
std::optional<double> read_number(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    if (text[begin] == '+') {
        ++begin;
    }
    std::size_t i = begin;
    if (i < end && text[i] == '-') {
        ++i;
    }
    int digits = 0;
    while (i < end && is_digit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && is_digit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    bool negative_exponent = false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negative_exponent = text[i] == '-';
            ++i;
        }
        if (i >= end || !is_digit(text[i])) {
            return std::nullopt;
        }
        while (i < end && is_digit(text[i])) {
            ++i;
        }
    }
    if (i != end) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    const bool negative = *first == '-';
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from zero, or too large for any range: keep the direction.
        if (negative_exponent) {
            return 0.0;
        }
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (error != std::errc() || stop != last) {
        return std::nullopt;
    }
    return value;
}

// A number box checked and converted; `problem` names the reason when it cannot be stored.
struct Number {
    std::int16_t value = 0;
    bool clamped = false;
    std::string problem;
};

Number convert(const char* field, const std::string& text, std::optional<double> maximum) {
    Number number;
    std::optional<double> value = read_number(text);
    if (!value) {
        number.problem = text.find_first_not_of(" \t") == std::string::npos
                             ? std::string("The ") + field + " box is empty."
                             : std::string("The ") + field + " \"" + text + "\" is not a number.";
        return number;
    }
    if (maximum && *value > *maximum) {
        value = *maximum;
        number.clamped = true;
    }
    const double rounded = std::nearbyint(*value);  // halves to the even neighbour
    if (rounded < kLowest || rounded > kHighest) {
        number.problem = std::string("The ") + field + " \"" + text +
                         "\" is out of range: it must lie between -32768 and 32767.";
        return number;
    }
    number.value = round_to_int16(*value);
    return number;
}

// Empty names are stored as typed; only what a record cannot hold is refused.
std::string name_problem(const char* field, const std::string& name) {
    switch (check_name(name)) {
        case NameProblem::too_long:
            return std::string("The ") + field + " is longer than 126 characters.";
        case NameProblem::not_latin1:
            return std::string("The ") + field + " has a character that cannot be stored.";
        case NameProblem::none:
        case NameProblem::empty:
            break;
    }
    return {};
}

template <std::size_t N>
std::string pick(const std::array<const char*, N>& words, int index) {
    return words[static_cast<std::size_t>(index - 1)];
}

}  // namespace

RivalBand new_band() {
    RivalBand band;
    band.rival_band_name = kNewBand;
    band.rival_track_name = kNewSong;
    return band;
}

Editor::Editor() {
    rival_bands.fill(new_band());
    update(*this);
}

std::vector<RivalBand> Editor::bands() const {
    return std::vector<RivalBand>(rival_bands.begin() + 1, rival_bands.end());
}

void open(Editor& editor, Dialogs& dialogs, const std::string& path) {
    editor.rival_bands.fill(new_band());
    editor.theCounter = 1;
    editor.unread_file.clear();
    editor.beyond.clear();
    std::vector<RivalBand> bands = editor.bands();
    const BandsRead file = read_rival_bands(path, bands);
    std::copy(bands.begin(), bands.end(), editor.rival_bands.begin() + 1);
    editor.beyond = file.beyond;
    update(editor);
    if (file.state == FileState::refused) {
        editor.unread_file = file.reason;
        dialogs.notify("The bands could not be read. " + file.reason +
                           " The editor shows new bands and will not save over the file.",
                       Icon::critical);
    } else if (file.damaged) {
        dialogs.notify(
            "The file " + path + " is damaged. The bands that could not be read show the defaults.",
            Icon::critical);
    }
}

void update(Editor& editor) {
    const RivalBand& band = editor.rival_bands[static_cast<std::size_t>(editor.theCounter)];
    editor.txtcounter = std::to_string(editor.theCounter);
    editor.boxes.txtBandName = band.rival_band_name;
    editor.boxes.txtbandPop = std::to_string(band.rival_band_popularity);
    editor.boxes.txtTrackName = band.rival_track_name;
    editor.boxes.txtTrackPop = std::to_string(band.rival_track_popularity);
    editor.boxes.txtAdvert = std::to_string(band.rival_advertising);
}

void next(Editor& editor) {
    if (editor.theCounter < kBands) {
        ++editor.theCounter;
        update(editor);
    }
}

void previous(Editor& editor) {
    if (editor.theCounter > 1) {
        --editor.theCounter;
        update(editor);
    }
}

bool confirm_changes(Editor& editor, Dialogs& dialogs, const BoxTexts& typed) {
    editor.boxes = typed;
    const std::string band_name = name_problem("Band Name", typed.txtBandName);
    const Number band_popularity = convert("Band Popularity", typed.txtbandPop, kMaxBandPopularity);
    const std::string track_name = name_problem("Track Name", typed.txtTrackName);
    const Number track_popularity =
        convert("Track Popularity", typed.txtTrackPop, kMaxTrackPopularity);
    const Number advertising = convert("Advertising", typed.txtAdvert, std::nullopt);

    // The first problem in the order the fields are stored; nothing is stored then.
    for (const std::string* problem : {&band_name, &band_popularity.problem, &track_name,
                                       &track_popularity.problem, &advertising.problem}) {
        if (!problem->empty()) {
            dialogs.notify(*problem + " The band was not changed.");
            return false;
        }
    }

    if (band_popularity.clamped) {
        editor.boxes.txtbandPop = std::to_string(kMaxBandPopularity);
    }
    if (track_popularity.clamped) {
        editor.boxes.txtTrackPop = std::to_string(kMaxTrackPopularity);
    }
    RivalBand& band = editor.rival_bands[static_cast<std::size_t>(editor.theCounter)];
    band.rival_band_name = typed.txtBandName;
    band.rival_band_popularity = band_popularity.value;
    band.rival_track_name = typed.txtTrackName;
    band.rival_track_popularity = track_popularity.value;
    band.rival_advertising = advertising.value;
    return true;
}

void randomise(Editor& editor, Random& random) {
    RivalBand& band = editor.rival_bands[static_cast<std::size_t>(editor.theCounter)];
    const int a = random.uniform(1, kWords);
    const int b = random.uniform(1, kWords);
    band.rival_band_name = pick(kBandFirstWords, a) + pick(kBandSecondWords, b);
    const int c = random.uniform(1, kWords);
    const int d = random.uniform(1, kWords);
    band.rival_track_name = pick(kTrackFirstWords, c) + pick(kTrackSecondWords, d);
    band.rival_band_popularity = static_cast<std::int16_t>(random.uniform(1000, 3999));
    band.rival_track_popularity = static_cast<std::int16_t>(random.uniform(10, 79));
    band.rival_advertising = static_cast<std::int16_t>(random.uniform(30, 149));
    update(editor);
}

bool save_changes(const Editor& editor, Dialogs& dialogs, const std::string& path) {
    // The player's file is never replaced by bands it could not show; once it is gone (moved or
    // deleted by the player), there is nothing left to lose.
    struct stat info {};
    if (!editor.unread_file.empty() && ::lstat(path.c_str(), &info) == 0) {
        dialogs.notify("The bands were not saved. " + editor.unread_file +
                           " It could not be read when the editor opened it, so it is left as it "
                           "is. Move it away and save again to write a new file.",
                       Icon::critical);
        return false;
    }
    const std::string error = write_rival_bands(path, editor.bands(), editor.beyond);
    if (!error.empty()) {
        dialogs.notify("The bands were not saved. " + error, Icon::critical);
        return false;
    }
    dialogs.notify("File Saved");
    return true;
}

}  // namespace gigwright::editor
