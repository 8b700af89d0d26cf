// hall_file.h: the hall of fame kept in the game folder as "halloffame.json", a small versioned
// JSON document:
//
//     {"format": "gigwright-hall-of-fame", "version": 1,
//      "careers": [{"band": ..., "player": ..., "weeks": ..., "best_position": ...,
//                   "singles": ..., "highest_cash": ..., "final_date": ...}, ...]}
//
// best_position is 0 for a career never in the chart; final_date is whole days since 30
// December 1899. A file that cannot be read is never overwritten: it is kept aside first.
#pragma once

#include <string>
#include <string_view>

#include "common/record_file.h"
#include "game/state/hall_of_fame.h"

namespace gigwright {

constexpr int kHallOfFameVersion = 1;
constexpr const char* kHallOfFameName = "halloffame.json";

// The hall of fame's file in `folder`.
std::string hall_of_fame_path(const std::string& folder);

std::string encode_hall_of_fame(const HallOfFame& hall);

// Reads a hall of fame's text into `hall`, ranked. False when it is not a hall this version can
// read: `problem` then says why, and `hall` is left unchanged.
bool decode_hall_of_fame(std::string_view text, HallOfFame& hall, std::string& problem);

struct HallRead {
    HallOfFame careers;
    // Empty when the file was read or is not there yet; otherwise why it could not be read.
    std::string note;
    bool unreadable() const { return !note.empty(); }
};

// The hall of fame in `folder`: empty when there is none yet, and empty with a note when what is
// there cannot be read (damaged, foreign, too large, from a newer version, not a plain file).
HallRead read_hall_of_fame(const std::string& folder);

struct HallEntry {
    int rank = 0;      // 1..10, or 0 when the career did not make the ten or was not kept
    std::string note;  // what went wrong with the file, if anything
};

// Adds a finished career to the hall of fame in `folder` and writes it back. A file that could
// not be read is first renamed to "halloffame.json.damaged" (or "...damaged-2" and on, when that
// name is taken) so that nothing is lost; the note says so.
HallEntry enter_hall_of_fame(const std::string& folder, const FameEntry& career,
                             const WriteOptions& options = {});

}  // namespace gigwright
