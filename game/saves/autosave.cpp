// autosave.cpp: the autosave's files, checking and removing them, and CONTINUE.
#include "game/saves/autosave.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "common/record_file.h"
#include "game/state/startup.h"

namespace gigwright {

// The autosave is always one fixed pair of names in `directory`, unlike the slot files, which vary
// with the slot number.
SaveFiles autosave_files(const std::string& directory) {
    return {file_in(directory, "gwautosave.gws"), file_in(directory, "gwautosave.history")};
}

bool autosave_loadable(const std::string& directory, std::string* reason) {
    const SaveFiles files = autosave_files(directory);
    FileRead file = read_record_file(files.game, kSaveRecords, "a save");
    std::string why;
    // A missing autosave leaves `why` empty, which callers read as "there is no autosave" rather
    // than as damage.
    if (file.state == FileState::missing) {
        why.clear();
    } else if (!file.read()) {
        why = file.reason;
    } else {
        // Checked as a load checks it, into a state of its own: the running game is not touched.
        GameState held;
        std::string problem;
        // On failure decode_save leaves `held` unchanged; only the problem text is used.
        if (decode_save(std::move(file.records), held, &problem)) {
            return true;
        }
        why = files.game + " " + problem;
    }
    if (reason) {
        *reason = why;
    }
    return false;
}

std::string remove_autosave(const std::string& directory) {
    const SaveFiles files = autosave_files(directory);
    // The game file is removed before the history, and the loop stops at the first real failure,
    // so a failed game removal leaves both files in place.
    for (const std::string& path : {files.game, files.history}) {
        // ENOENT is not an error here: a file that is already gone counts as removed.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return "Cannot remove " + path + ": " + std::strerror(errno);
        }
    }
    return {};
}

bool continue_command(Game& game, const std::function<void()>& done,
                      const std::string& directory) {
    std::string reason;
    if (!load_save(game, autosave_files(directory), &reason)) {
        // An empty reason is replaced with the file's name, so the message never ends with nothing
        // after the fixed text.
        if (reason.empty()) {
            reason = autosave_files(directory).game + " does not exist.";
        }
        game.dialogs.notify(kNotValidSave + " " + reason, Icon::critical);
        return false;
    }
    if (done) {
        done();
    }
    return true;
}

}  // namespace gigwright
