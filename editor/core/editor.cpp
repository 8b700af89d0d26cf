// editor.cpp: the editor's operations over its fifty records.
#include "editor/core/editor.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <sys/stat.h>

#include "editor/core/words.h"
#include "platform/text.h"

namespace gigwright::editor {

namespace {

constexpr long long kLowest = std::numeric_limits<std::int16_t>::min();
constexpr long long kHighest = std::numeric_limits<std::int16_t>::max();

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A typed number held exactly, as sign × digits × 10^exponent: no binary fraction can round a
// long decimal the wrong way.
struct Decimal {
    bool negative = false;
    std::string digits;      // without leading or trailing zeros; empty for zero
    long long exponent = 0;  // the power of ten of the last digit
};

// Exponents beyond this say no more than the cap does about a 16-bit value, and the sums below
// stay far inside a long long.
constexpr long long kExponentCap = 1'000'000'000'000'000;

// A decimal number as a person types it: surrounding blanks, one optional sign, digits with an
// optional fraction, an optional exponent. Nothing else (no hex, no "inf", no separators, no
// second sign), so that what is stored is plainly what was meant. Read the same in every locale.
std::optional<Decimal> read_number(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    Decimal number;
    std::size_t i = begin;
    if (text[i] == '+' || text[i] == '-') {
        number.negative = text[i] == '-';
        ++i;
    }
    std::size_t fraction_digits = 0;
    bool any_digit = false;
    while (i < end && is_digit(text[i])) {
        number.digits += text[i++];
        any_digit = true;
    }
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && is_digit(text[i])) {
            number.digits += text[i++];
            ++fraction_digits;
            any_digit = true;
        }
    }
    if (!any_digit) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative_exponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negative_exponent = text[i] == '-';
            ++i;
        }
        if (i >= end || !is_digit(text[i])) {
            return std::nullopt;
        }
        while (i < end && is_digit(text[i])) {
            if (exponent < kExponentCap) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (negative_exponent) {
            exponent = -exponent;
        }
    }
    if (i != end) {
        return std::nullopt;
    }
    number.exponent = exponent - static_cast<long long>(fraction_digits);
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        return number;
    }
    const std::size_t last = number.digits.find_last_not_of('0');
    number.exponent += static_cast<long long>(number.digits.size() - last - 1);
    number.digits = number.digits.substr(first, last - first + 1);
    return number;
}

// The magnitude of a decimal cut at its point: the whole part, the first digit of the fraction
// and whether any other digit of the fraction is not zero; all that rounding and comparing with
// a whole number need.
struct Split {
    long long whole = 0;
    int first = 0;
    bool more = false;
};

// Empty when the whole part has more than six digits: beyond every 16-bit value and maximum.
std::optional<Split> split(const Decimal& number) {
    const auto size = static_cast<long long>(number.digits.size());
    const long long point = size + number.exponent;  // digits before the point
    if (point > 6) {
        return std::nullopt;
    }
    Split cut;
    for (long long k = 0; k < point; ++k) {
        cut.whole =
            cut.whole * 10 + (k < size ? number.digits[static_cast<std::size_t>(k)] - '0' : 0);
    }
    if (point < 0) {
        cut.more = size > 0;  // the first fraction digit is a zero
    } else if (point < size) {
        cut.first = number.digits[static_cast<std::size_t>(point)] - '0';
        cut.more = point + 1 < size;  // the last digit is never a zero
    }
    return cut;
}

bool above(const Decimal& number, long long maximum) {
    if (number.negative || number.digits.empty()) {
        return false;
    }
    const std::optional<Split> cut = split(number);
    return !cut || cut->whole > maximum ||
           (cut->whole == maximum && (cut->first != 0 || cut->more));
}

// The nearest whole number, a half to the even neighbour; empty when far beyond 16 bits.
std::optional<long long> round_half_even(const Decimal& number) {
    const std::optional<Split> cut = split(number);
    if (!cut) {
        return std::nullopt;
    }
    const bool up = cut->first > 5 || (cut->first == 5 && (cut->more || cut->whole % 2 == 1));
    const long long magnitude = cut->whole + (up ? 1 : 0);
    return number.negative ? -magnitude : magnitude;
}

// A number box checked and converted; `problem` names the reason when it cannot be stored.
struct Number {
    std::int16_t value = 0;
    std::string problem;
};

Number convert(const char* field, const std::string& text, std::optional<long long> maximum) {
    Number number;
    const std::optional<Decimal> typed = read_number(text);
    if (!typed) {
        number.problem = text.find_first_not_of(" \t") == std::string::npos
                             ? std::string("The ") + field + " box is empty."
                             : std::string("The ") + field + " \"" + text + "\" is not a number.";
        return number;
    }
    // The maximum applies to the exact value, before any rounding.
    const std::optional<long long> rounded =
        maximum && above(*typed, *maximum) ? maximum : round_half_even(*typed);
    if (!rounded || *rounded < kLowest || *rounded > kHighest) {
        number.problem = std::string("The ") + field + " \"" + text +
                         "\" is out of range: it must lie between -32768 and 32767.";
        return number;
    }
    number.value = static_cast<std::int16_t>(*rounded);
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
            dialogs.notify(*problem + " The band was not changed.", Icon::critical);
            return false;
        }
    }

    RivalBand& band = editor.rival_bands[static_cast<std::size_t>(editor.theCounter)];
    band.rival_band_name = typed.txtBandName;
    band.rival_band_popularity = band_popularity.value;
    band.rival_track_name = typed.txtTrackName;
    band.rival_track_popularity = track_popularity.value;
    band.rival_advertising = advertising.value;
    update(editor);  // the boxes show what is stored: " 12.6 " reads "13", "5000" reads "4000"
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
