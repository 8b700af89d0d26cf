// hall_file.cpp: reading and writing the hall of fame with Qt's JSON classes.
#include "game/screens/hall_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include "game/state/game_state.h"
#include "platform/date.h"

namespace gigwright {

namespace {

const QString kFormat = QStringLiteral("gigwright-hall-of-fame");

// Ten careers take a few kilobytes; anything this large is not a hall of fame and is not read.
constexpr std::size_t kMaxHallBytes = 64U << 10U;

// The longest name a record file holds; the game refuses longer ones where they are typed.
constexpr qsizetype kMaxNameLength = 126;

// Every week a career can last inside the calendar.
constexpr double kMaxWeeks = (kLastDay - kFirstDay) / 7;

// Accepts only a JSON number lying within [lo, hi] with no fractional part. For example, 12 passes
// and 12.5 fails. NaN fails too, because every comparison with it is false. On failure, out is
// left untouched.
bool whole(const QJsonValue& value, double lo, double hi, double& out) {
    if (!value.isDouble()) {
        return false;
    }
    const double d = value.toDouble();
    if (!(d >= lo && d <= hi) || d != std::floor(d)) {
        return false;
    }
    out = d;
    return true;
}

// The limit counts code points, not UTF-16 units or bytes. A name of 126 emoji passes, and 127
// characters of any kind fail.
bool name(const QJsonValue& value, std::string& out) {
    if (!value.isString()) {
        return false;
    }
    const QString text = value.toString();
    if (text.toUcs4().size() > kMaxNameLength) {
        return false;
    }
    out = text.toStdString();
    return true;
}

// All seven fields must be present and in range, or the career is refused. band and player may
// already have been written into entry when a later field fails, so the caller drops entry on
// false.
bool career_from(const QJsonValue& value, FameEntry& entry) {
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject o = value.toObject();
    double weeks = 0;
    double best = 0;
    double singles = 0;
    double cash = 0;
    double date = 0;
    // The cash bounds are those of int32, so the narrowing cast below cannot overflow. Likewise,
    // weeks, best and singles are bounded by constants that fit an int.
    if (!name(o.value(QStringLiteral("band")), entry.band) ||
        !name(o.value(QStringLiteral("player")), entry.player) ||
        !whole(o.value(QStringLiteral("weeks")), 0, kMaxWeeks, weeks) ||
        !whole(o.value(QStringLiteral("best_position")), 0, kChartEntries, best) ||
        !whole(o.value(QStringLiteral("singles")), 0, kSongs, singles) ||
        !whole(o.value(QStringLiteral("highest_cash")),
               std::numeric_limits<std::int32_t>::min(),
               std::numeric_limits<std::int32_t>::max(), cash) ||
        !whole(o.value(QStringLiteral("final_date")), kFirstDay, kLastDay, date) ||
        !in_calendar(date)) {
        return false;
    }
    entry.weeks = static_cast<int>(weeks);
    entry.best_position = static_cast<int>(best);
    entry.singles = static_cast<int>(singles);
    entry.highest_cash = static_cast<std::int32_t>(cash);
    entry.final_date = date;
    return true;
}

// Moves the file at `path` to the first free name of "<path>.damaged", "<path>.damaged-2" ..
// without ever replacing what is there: returns that name, or empty with `why` set.
std::string keep_aside(const std::string& path, std::string& why) {
    // Tries up to 99 names. RENAME_NOREPLACE makes the kernel refuse an existing target with
    // EEXIST, which moves on to the next number.
    for (int n = 1; n <= 99; ++n) {
        std::string aside =
            path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno == EEXIST) {
            continue;
        }
        // EINVAL or ENOSYS means the flag itself is not supported here, so the loop falls back to
        // a check followed by a plain rename. Any other error ends the search with its message.
        if (errno != EINVAL && errno != ENOSYS) {
            why = std::strerror(errno);
            return {};
        }
        // A file system that cannot refuse to replace: look first, then rename.
        std::error_code error;
        // Uses symlink_status, so a dangling link or any other entry at that name counts as taken
        // and is skipped.
        if (std::filesystem::symlink_status(aside, error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        std::filesystem::rename(path, aside, error);
        if (error) {
            why = error.message();
            return {};
        }
        return aside;
    }
    why = "every name for it is taken";
    return {};
}

std::string file_name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

// For example, folder "." gives "./halloffame.json".
std::string hall_of_fame_path(const std::string& folder) {
    return folder + "/" + kHallOfFameName;
}

// Careers are written in the order given. Cash and date go in as 64-bit integers so that the full
// int32 range and the day count stay whole numbers in the JSON.
std::string encode_hall_of_fame(const HallOfFame& hall) {
    QJsonArray careers;
    for (const FameEntry& e : hall) {
        QJsonObject o;
        o.insert(QStringLiteral("band"), QString::fromStdString(e.band));
        o.insert(QStringLiteral("player"), QString::fromStdString(e.player));
        o.insert(QStringLiteral("weeks"), e.weeks);
        o.insert(QStringLiteral("best_position"), e.best_position);
        o.insert(QStringLiteral("singles"), e.singles);
        o.insert(QStringLiteral("highest_cash"), static_cast<qint64>(e.highest_cash));
        o.insert(QStringLiteral("final_date"), static_cast<qint64>(e.final_date));
        careers.append(o);
    }
    QJsonObject document;
    document.insert(QStringLiteral("format"), kFormat);
    document.insert(QStringLiteral("version"), kHallOfFameVersion);
    document.insert(QStringLiteral("careers"), careers);
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

// The checks run from cheapest to most specific: size, JSON syntax, format tag, version, list,
// count, then each career. The first failure sets problem and returns.
bool decode_hall_of_fame(std::string_view text, HallOfFame& hall, std::string& problem) {
    if (text.size() > kMaxHallBytes) {
        problem = "is too large for a hall of fame.";
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        problem = "is damaged: " + error.errorString().toStdString() + " at byte " +
                  std::to_string(error.offset) + ".";
        return false;
    }
    // object() of a document that is not an object is empty, so the format check below refuses
    // arrays and wrong tags alike.
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormat) {
        problem = "is not a Gigwright hall of fame.";
        return false;
    }
    // A missing, fractional or non-positive version stops here. Any whole number other than
    // kHallOfFameVersion is reported as newer.
    double version = 0;
    if (!whole(root.value(QStringLiteral("version")), 1, std::numeric_limits<int>::max(),
               version)) {
        problem = "has no version that can be read.";
        return false;
    }
    if (version != kHallOfFameVersion) {
        problem = "was written by a newer version of Gigwright (hall of fame version " +
                  std::to_string(static_cast<long long>(version)) + ").";
        return false;
    }
    const QJsonValue careers = root.value(QStringLiteral("careers"));
    if (!careers.isArray()) {
        problem = "has no list of careers.";
        return false;
    }
    const QJsonArray list = careers.toArray();
    if (static_cast<std::size_t>(list.size()) > kHallOfFameSize) {
        problem = "holds more than " + std::to_string(kHallOfFameSize) + " careers.";
        return false;
    }
    HallOfFame read;
    // Careers are read into a local list, so hall keeps its old contents until every entry has
    // passed.
    for (qsizetype i = 0; i < list.size(); ++i) {
        FameEntry entry;
        if (!career_from(list.at(i), entry)) {
            // Numbered from 1 for the player: a bad third career reads "number 3".
            problem = "has a career that cannot be read (number " + std::to_string(i + 1) + ").";
            return false;
        }
        read.push_back(std::move(entry));
    }
    // Ranked after reading, so the order of careers in the file does not matter.
    rank_hall_of_fame(read);
    hall = std::move(read);
    return true;
}

HallRead read_hall_of_fame(const std::string& folder) {
    const std::string path = hall_of_fame_path(folder);
    HallRead result;
    FileRead file = read_record_file(path, kMaxHallBytes / kRecordSize, "a hall of fame");
    // A file that does not exist yet is not a problem: the result is an empty hall with an empty
    // note, so it does not count as unreadable.
    if (file.state == FileState::missing) {
        return result;
    }
    std::string problem;
    if (!file.read()) {
        problem = file.reason;
    } else if (!decode_hall_of_fame(file.records.bytes(), result.careers, problem)) {
        // Decode problems are phrased to follow the path, for example "./halloffame.json is
        // damaged: …". The reason from reading the file is used as it stands.
        problem = path + " " + problem;
    }
    if (!problem.empty()) {
        // Any problem leaves no careers and a note, which is what unreadable() tests.
        result.careers.clear();
        result.note = "The hall of fame could not be read: " + problem;
    }
    return result;
}

HallEntry enter_hall_of_fame(const std::string& folder, const FameEntry& career,
                             const WriteOptions& options) {
    HallRead hall = read_hall_of_fame(folder);
    HallEntry entry;
    entry.note = hall.note;
    const std::string path = hall_of_fame_path(folder);
    // An unreadable hall arrives here with no careers, so once the file is moved aside the new
    // hall starts with only this career.
    if (hall.unreadable()) {
        // Whatever is there may still matter to the player: it is moved aside, never replaced.
        std::string why;
        const std::string aside = keep_aside(path, why);
        if (aside.empty()) {
            entry.note += " It could not be kept aside (" + why + "), so this career was not added.";
            return entry;
        }
        entry.note += " It was kept as " + file_name(aside) + ", and a new hall of fame begun.";
    }
    const int rank = add_to_hall_of_fame(hall.careers, career);
    // A career that does not place leaves the file as it was; nothing is written.
    if (rank == 0) {
        return entry;
    }
    // An empty string from the write means success. On failure the note grows and rank stays 0,
    // even though the career placed in memory.
    if (const std::string why = write_file_atomically(path, encode_hall_of_fame(hall.careers),
                                                      options);
        !why.empty()) {
        entry.note += (entry.note.empty() ? "" : " ") +
                      std::string("The hall of fame could not be saved: ") + why;
        return entry;
    }
    entry.rank = rank;
    return entry;
}

}  // namespace gigwright
