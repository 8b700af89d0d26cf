// history_file.cpp: writing and reading the career history beside a save slot.
#include "game/saves/history_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/record_file.h"
#include "game/state/game_state.h"
#include "game/state/startup.h"

namespace gigwright {

namespace {

// The first line is this header followed at once by the version number, with nothing else on the
// line.
const std::string kHeader = "gigwright-history ";

// The most a history can hold: every week of the calendar with room to spare, in far fewer bytes
// than this. Anything larger is not a history, and is not read.
constexpr std::size_t kMaxHistoryBytes = 32U << 20U;

// Control bytes, DEL and '%' itself are escaped; bytes from 0x80 up pass through unchanged.
// Escaping '%' lets a literal percent sign survive the round trip.
bool escaped(unsigned char c) { return c < 0x20 || c == 0x7f || c == '%'; }

// Each escaped byte becomes '%' and two upper-case hex digits, high nibble first: a newline (0x0A)
// is written as "%0A" and '%' (0x25) as "%25".
std::string escape(const std::string& text) {
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (escaped(c)) {
            out += '%';
            out += digits[c >> 4U];
            out += digits[c & 0xfU];
        } else {
            out += ch;
        }
    }
    return out;
}

// Only upper-case digits are accepted, matching what escape writes, so "%0a" is refused.
int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Two characters must follow the '%': for "%4", with i = 0 and a size of 2, 0 + 2 >= 2
            // and the text is refused.
            if (i + 2 >= text.size()) {
                return false;
            }
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (escaped(c)) {
            return false;
        } else {
            out += text[i];
        }
    }
    return true;
}

// A date is written as its whole day number, in decimal.
std::string day_text(Date date) { return std::to_string(static_cast<long long>(date)); }

// The fields of one line, split at single spaces.
std::vector<std::string_view> fields_of(std::string_view line) {
    // A split at each single space: an empty line gives one empty field, so f[0] always exists,
    // and a doubled space gives an empty field, which no line kind accepts.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        // When no space is left, `space` is npos and substr takes the rest of the line.
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) {
            return fields;
        }
        start = space + 1;
    }
}

// A whole decimal number within lo..hi, nothing before or after it.
bool number(std::string_view text, long long lo, long long hi, long long& value) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    // from_chars accepts a leading '-' but not '+' or spaces, and `stop == end` refuses anything
    // after the digits, such as "12x".
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= lo && value <= hi;
}

bool day(std::string_view text, Date& date) {
    long long value = 0;
    // The range kFirstDay..kLastDay keeps every date read within the calendar.
    if (!number(text, static_cast<long long>(kFirstDay), static_cast<long long>(kLastDay),
                value)) {
        return false;
    }
    date = static_cast<Date>(value);
    return true;
}

}  // namespace

std::string history_path(int slot, const std::string& directory) {
    std::string path = slot_path(slot, directory);
    // The last four characters of the slot's path are taken to be ".gws" and are replaced with
    // ".history".
    return path.substr(0, path.size() - std::string(".gws").size()) + ".history";
}

std::string encode_history(const std::string& band_name, const CareerHistory& history) {
    std::string out = kHeader + std::to_string(kHistoryVersion) + "\n";
    out += "band " + escape(band_name) + "\n";
    // The size reserved is only an estimate per line; the string grows past it if needed.
    out.reserve(out.size() + history.weeks.size() * 32 + history.events.size() * 16);
    for (const CareerWeek& w : history.weeks) {
        out += "week " + day_text(w.date) + ' ' + std::to_string(w.cash) + ' ' +
               std::to_string(w.popularity) + ' ' + std::to_string(w.best_position) + '\n';
    }
    for (const CareerEvent& e : history.events) {
        // All events come after all weeks. Any kind other than gig is written as "single".
        out += (e.kind == CareerEventKind::gig ? "gig " : "single ") + day_text(e.date) + '\n';
    }
    return out;
}

bool decode_history(std::string_view text, std::string& band_name, CareerHistory& history,
                    std::string* problem) {
    const auto fail = [problem](const std::string& why) {
        if (problem) {
            *problem = why;
        }
        return false;
    };
    // The size is checked before any scanning, so oversized text is refused without being split
    // into lines.
    if (text.size() > kMaxHistoryBytes) {
        return fail("is too large for a career history.");
    }
    std::string band;
    bool has_band = false;
    CareerHistory read;
    std::size_t line_number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Every line, including the last, must end in '\n'. Text without a final newline is
        // refused as cut short.
        if (end == std::string_view::npos) {
            return fail("is cut short: its last line does not end.");
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_number;
        const std::string where = "line " + std::to_string(line_number);
        if (line_number == 1) {
            long long version = 0;
            if (!line.starts_with(kHeader) ||
                !number(line.substr(kHeader.size()), 1, std::numeric_limits<int>::max(),
                        version)) {
                return fail("is not a career history.");
            }
            if (version != kHistoryVersion) {
                return fail("was written by a newer version of Gigwright (history version " +
                            std::to_string(version) + ").");
            }
            continue;
        }
        const std::vector<std::string_view> f = fields_of(line);
        // Only the first band line is taken. A second band line falls through to the final branch
        // and is refused.
        if (f[0] == "band" && !has_band) {
            // The name is taken from the raw line after "band ", not from the fields, so it may
            // contain spaces; a bare "band" (4 characters) is refused.
            if (line.size() < 5 || !unescape(line.substr(5), band)) {
                return fail("has a band name that cannot be read, on " + where + ".");
            }
            has_band = true;
        } else if (f[0] == "week" && f.size() == 5) {
            CareerWeek w;
            long long cash = 0;
            long long popularity = 0;
            long long position = 0;
            // Each value must fit the type it is stored in: cash in int32, popularity in int16,
            // and position in 0..kChartEntries, where 0 means not in the chart.
            if (!day(f[1], w.date) ||
                !number(f[2], std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max(), cash) ||
                !number(f[3], std::numeric_limits<std::int16_t>::min(),
                        std::numeric_limits<std::int16_t>::max(), popularity) ||
                !number(f[4], 0, kChartEntries, position)) {
                return fail("has a week that cannot be read, on " + where + ".");
            }
            // Equal dates are accepted; only a week dated before the one before it is refused.
            if (!read.weeks.empty() && w.date < read.weeks.back().date) {
                return fail("has its weeks out of order, on " + where + ".");
            }
            w.cash = static_cast<std::int32_t>(cash);
            w.popularity = static_cast<std::int16_t>(popularity);
            w.best_position = static_cast<std::int16_t>(position);
            read.weeks.push_back(w);
        } else if ((f[0] == "gig" || f[0] == "single") && f.size() == 2) {
            CareerEvent e;
            e.kind = f[0] == "gig" ? CareerEventKind::gig : CareerEventKind::single;
            if (!day(f[1], e.date)) {
                return fail("has a date that cannot be read, on " + where + ".");
            }
            // Events are ordered among themselves, separately from the weeks.
            if (!read.events.empty() && e.date < read.events.back().date) {
                return fail("has its gigs and singles out of order, on " + where + ".");
            }
            read.events.push_back(e);
        } else {
            // Any other kind of line, or a known kind with the wrong number of fields, fails the
            // whole file.
            return fail("has a line that cannot be read: " + where + ".");
        }
    }
    // Empty text never enters the loop and is caught here.
    if (line_number == 0) {
        return fail("is empty.");
    }
    if (!has_band) {
        return fail("names no band.");
    }
    // The outputs are set only now, so any failure above leaves the caller's band name and history
    // unchanged.
    band_name = std::move(band);
    history = std::move(read);
    return true;
}

CareerHistory read_history(const std::string& path, const std::string& band_name, Date last_day) {
    const auto unread = [](std::string why) {
        CareerHistory none;
        none.unread = std::move(why);
        return none;
    };
    // The byte cap is passed as a count of records, the unit read_record_file takes.
    FileRead file = read_record_file(path, kMaxHistoryBytes / kRecordSize, "a career history");
    if (file.state == FileState::missing) {
        // A missing file gives an empty history with an empty `unread`, so it produces no message.
        return {};
    }
    if (!file.read()) {
        return unread(file.reason);
    }
    std::string band;
    CareerHistory history;
    std::string problem;
    if (!decode_history(file.records.bytes(), band, history, &problem)) {
        return unread(path + " " + problem);
    }
    if (band != band_name) {
        // A history written for another band is not used, even if the file itself is sound.
        return unread(path + " is the history of another band, " + band + ".");
    }
    // Weeks and events dated after the save's own date are dropped. For a save dated day 40000, a
    // week dated 40007 is left out.
    std::erase_if(history.weeks, [last_day](const CareerWeek& w) { return w.date > last_day; });
    std::erase_if(history.events, [last_day](const CareerEvent& e) { return e.date > last_day; });
    return history;
}

}  // namespace gigwright
