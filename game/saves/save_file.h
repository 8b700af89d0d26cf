// save_file.h: the save slots: 759 records in one fixed order, saved crash-safely, loaded all or
// nothing, and the two commands of the save screen.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "game/game.h"

namespace gigwright {

constexpr std::size_t kSaveBytes = kSaveRecords * kRecordSize;  // 97,152

// The text Load shows for every file it cannot use.
inline const std::string kNotValidSave = "This file is not valid or does not exist.";

// The file image of a save. When a text cannot be stored (over 126 characters, or outside
// Latin-1) `error` names it, and the image must not be written.
std::string encode_save(const GameState& state, std::string& error);

// Reads a save file into `into`, the running state: each field whose record is in the file takes
// the file's value, the others keep theirs. False when the file is damaged (a record cut short,
// a text longer than its record), holds no band name, or holds a value the game cannot run with;
// `into` is then unchanged (the file is checked whole before any field is set), and `problem`
// says why, as the rest of a sentence that starts with the file's name ("is empty.").
bool decode_save(RecordReader file, GameState& into, std::string* problem = nullptr);

// The two files of a save: the 759 records of the game, and its career history beside them.
struct SaveFiles {
    std::string game;
    std::string history;
};

// Slot 0..3's files in `directory`: gwsave1.gws and gwsave1.history.
SaveFiles slot_files(int slot, const std::string& directory);

// A save ready to be written, made from the state as it is now: the files' bytes, or the text
// that cannot be stored (`error`). Writing it needs nothing of the running game, so it can be
// written while play goes on.
struct SaveImage {
    std::vector<FileImage> files;
    std::string error;
};
SaveImage save_image(const GameState& state, const SaveFiles& files);

// Writes both files under one hold of the folder's lock, each replaced whole or not at all.
// Empty on success, otherwise the reason.
std::string write_save(const SaveImage& image);

// Loads the game in `files` as a slot is loaded (see load_game).
bool load_save(Game& game, const SaveFiles& files, std::string* reason = nullptr);

// Writes slot 0..3 (slot_file_name) in `directory`, beside the slot under another name and then
// renamed over it, so a failure leaves the previous save whole. Returns an empty text on success,
// otherwise the reason.
std::string save_game(Game& game, int slot, const std::string& directory = ".");

// Loads slot 0..3 from `directory`. On success the saved fields are replaced, the values a save
// does not hold return to their start values, and the office is rebuilt with nobody selected;
// the result is the same game whether it is loaded at start-up or during play. Play Gig and
// Music Chart keep the state they had in this session; Interview is enabled exactly when the
// loaded game holds an invitation. On failure nothing changes, nothing is created or written,
// and `reason` names the file and what is wrong with it.
bool load_game(Game& game, int slot, const std::string& directory = ".",
               std::string* reason = nullptr);

// Save on the save screen: writes the slot and refreshes the office; `done` then lets the front
// end close the save screen and show the office before "Game Saved" is shown. A failed save says
// why, with the critical icon, and leaves the screen to the player. True when saved.
bool save_command(Game& game, int slot, const std::function<void()>& done,
                  const std::string& directory = ".");

// Load on the save screen: loads the slot; `done` then closes the title and save screens and
// shows the office before "Game Loaded". Any failure shows "This file is not valid or does not
// exist." followed by the file and the reason, with the critical icon, and changes nothing.
// True when loaded.
bool load_command(Game& game, int slot, const std::function<void()>& done,
                  const std::string& directory = ".");

// What slot 0..3 in `directory` holds now, read without loading it: "Slot 2: The Wild Ones,
// 09/02/2002, £ 4870", "Slot 2: empty", or "Slot 2: cannot be loaded. " and the reason.
std::string slot_detail(int slot, const std::string& directory = ".");

// The caption of the save screen's option for slot 0..3: the band name the title found in the
// slot at start-up, or "GAME SLOT 1".
std::string slot_caption(const GameState& state, int slot);

}  // namespace gigwright
