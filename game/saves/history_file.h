// history_file.h: the career history kept beside each save slot ("gwsave0.history" beside
// "gwsave0.gws"), so that the plots survive a save and a load while the save itself stays as it
// is. A text file, one item per line:
//
//     gigwright-history 1
//     band <band name; bytes below 32, 127 and "%" written as %XX>
//     week <date> <cash> <popularity> <best chart position, 0 when not in the chart>
//     gig <date>
//     single <date>
//
// Dates are whole days since 30 December 1899. Weeks and events each come oldest first. A reader
// refuses a file whose first line is another version; a later version may add kinds of line.
#pragma once

#include <string>
#include <string_view>

#include "game/state/career.h"

namespace gigwright {

constexpr int kHistoryVersion = 1;

// The history file of slot 0..3 in `directory`.
std::string history_path(int slot, const std::string& directory);

std::string encode_history(const std::string& band_name, const CareerHistory& history);

// Reads a history file's text into `band_name` and `history`. False when the text is not a
// history this version can read: `problem` then says why, and both are left unchanged.
bool decode_history(std::string_view text, std::string& band_name, CareerHistory& history,
                    std::string* problem = nullptr);

// The history to go with a save of `band_name` whose date is `last_day`, read from `path`. A
// missing, unreadable or damaged file, or one written for another band, gives an empty history
// whose `unread` says why (a missing file says nothing: the save is older than histories). Weeks
// and events after `last_day` belong to a save that never reached the slot, and are left out.
CareerHistory read_history(const std::string& path, const std::string& band_name, Date last_day);

}  // namespace gigwright
