// hostile_files_test.cpp: every reader of the game and the editor over the files a stranger or bad
// luck can put in their place: each is read or refused with its reason, and nothing is written.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/record_file.h"
#include "common/rival_band.h"
#include "editor/core/editor.h"
#include "game/saves/history_file.h"
#include "game/saves/save_file.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

void write_all(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every box a reader shows, in order; critical ones marked.
class RecordingDialogs : public Dialogs {
public:
    bool ask_yes_no(const std::string& text, Answer) override {
        seen.push_back("? " + text);
        return false;
    }
    void notify(const std::string& text, Icon icon) override {
        seen.push_back((icon == Icon::critical ? "! " : "  ") + text);
    }
    std::string input(const std::string& prompt, const std::string&) override {
        seen.push_back("> " + prompt);
        return {};
    }
    std::vector<std::string> seen;
};

// What a folder holds: each entry's kind and, for a regular file of sane size, its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string seen = std::to_string(static_cast<int>(status.type()));
        if (status.type() == fs::file_type::symlink) {
            seen += " -> " + fs::read_symlink(entry.path()).string();
        } else if (status.type() == fs::file_type::regular) {
            const auto size = fs::file_size(entry.path());
            seen += " " + std::to_string(size) + " bytes";
            if (size <= 1 << 20 && (status.permissions() & fs::perms::owner_read) != fs::perms::none) {
                seen += ": " + testing::read_file(entry.path().string());
            }
        }
        entries[entry.path().filename().string()] = seen;
    }
    return entries;
}

// Runs `observe` as an unprivileged user where the test runs as root (as CI does), where a file's
// permissions would not refuse anything, and returns what it saw.
std::vector<std::string> as_unprivileged(const std::function<std::vector<std::string>()>& observe) {
    if (::geteuid() != 0) {
        return observe();
    }
    int channel[2];
    if (::pipe(channel) != 0) {
        return {"no pipe"};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string said;
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            said = "could not drop to an unprivileged user\n";
        } else {
            for (const std::string& line : observe()) {
                said += line + "\n";
            }
        }
        const ssize_t ignored = ::write(channel[1], said.data(), said.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string heard;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        heard.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = heard.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(heard.substr(start, end - start));
    }
    return lines;
}

// The two kinds of file, valid, as the programs write them.
std::string valid_save(const std::string& band_name) {
    GameState state;
    initialise_data(state, "/nonexistent/bands.dat");
    state.band_name = band_name;
    state.player_name = "Ann";
    std::string error;
    return encode_save(state, error);
}

std::string valid_bands(int count) {
    std::vector<RivalBand> bands;
    for (int k = 1; k <= count; ++k) {
        bands.push_back({"Band " + std::to_string(k), 1000, "Track", 10, 30});
    }
    std::string error;
    return encode_rival_bands(bands, error);
}

// A record's text length set beyond what a record holds.
std::string with_bad_length(std::string bytes, int record) {
    bytes[static_cast<std::size_t>(record) * kRecordSize] = static_cast<char>(200);
    return bytes;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Where a hostile file is made: `valid` is a valid file of the reader's kind, `most` the bytes
// such a file holds at most, `text_record` a record (from 0) that holds a text, and `outside` a
// folder beside the reader's, where a link may point.
struct Place {
    std::string path;
    std::string valid;
    std::size_t most;
    int text_record;
    std::string outside;
};

// A kind of file put in a reader's place.
struct Hostile {
    const char* kind;
    std::function<void(const Place&)> make;
    // The reason a reader gives when it refuses the file ("PATH" standing for the file), or empty
    // when the file is read.
    const char* reason;
    bool unprivileged = false;
};

const std::vector<Hostile>& hostiles() {
    static const std::vector<Hostile> rows = {
        {"missing", [](const Place&) {}, ""},
        {"empty", [](const Place& p) { write_all(p.path, ""); }, ""},
        {"short", [](const Place& p) { write_all(p.path, p.valid.substr(0, 15 * kRecordSize)); },
         ""},
        {"a record too long",
         [](const Place& p) {
             std::string bytes = p.valid;
             bytes.resize(p.most + kRecordSize, '\0');
             write_all(p.path, bytes);
         },
         "PATH is too large for NOUN: it holds LONG bytes, and NOUN holds at most MOST."},
        {"100 GB, sparse",
         [](const Place& p) {
             const int fd = ::open(p.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, 100LL << 30), 0);
             ::close(fd);
         },
         "PATH is too large for NOUN: it holds 107374182400 bytes, and NOUN holds at most MOST."},
        {"a folder", [](const Place& p) { fs::create_directory(p.path); },
         "PATH is a folder, not a file."},
        {"a named pipe", [](const Place& p) { ASSERT_EQ(::mkfifo(p.path.c_str(), 0644), 0); },
         "PATH is a named pipe, not a file."},
        {"a link to outside",
         [](const Place& p) {
             write_all(p.outside + "/elsewhere", p.valid);
             fs::create_symlink(p.outside + "/elsewhere", p.path);
         },
         "PATH is a link to another file. Only a file kept in the folder itself is read."},
        {"unreadable",
         [](const Place& p) {
             write_all(p.path, p.valid);
             fs::permissions(p.path, fs::perms::none);
         },
         "PATH cannot be read: Permission denied.", true},
        {"damaged records",
         [](const Place& p) { write_all(p.path, with_bad_length(p.valid, p.text_record)); }, ""},
    };
    return rows;
}

// A game started in `folder`, ready to load from it, its boxes recorded.
struct LoadingGame {
    explicit LoadingGame(const std::string& folder) {
        initialise_data(state, folder + "/bands.dat");
    }
    GameState state;
    Office office;
    MersenneRandom random{1};
    RecordingDialogs dialogs;
    Messages messages;
    Game game{state, office, random, dialogs, messages};
};

bool is(const Hostile& row, const char* kind) { return std::string(row.kind) == kind; }

// One reader over every kind of file: what it shows for each, and that neither its folder nor
// the one outside changes.
struct Reader {
    const char* file;  // the file it reads in its folder
    const char* noun;  // what such a file is called in a refusal
    std::size_t most;
    int text_record;
    std::string valid;
    // Puts what else the folder holds for this reader, before the hostile file.
    std::function<void(const std::string& folder)> prepare;
    // Reads from the folder and says what it showed.
    std::function<std::vector<std::string>(const std::string& folder)> observe;
    // What it shows for a kind, with "PATH" for the file; `refusal` is the row's reason.
    std::function<std::vector<std::string>(const Hostile&, const std::string& refusal)> expected;
};

void check_reader(const Reader& reader) {
    for (const Hostile& row : hostiles()) {
        SCOPED_TRACE(row.kind);
        TempDir dir;
        TempDir outside;
        const std::string path = dir.file(reader.file);
        if (reader.prepare) {
            reader.prepare(dir.path());
        }
        row.make({path, reader.valid, reader.most, reader.text_record, outside.path()});
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        const auto before = snapshot(dir.path());
        const auto outside_before = snapshot(outside.path());

        const std::vector<std::string> seen =
            row.unprivileged ? as_unprivileged([&] { return reader.observe(dir.path()); })
                             : reader.observe(dir.path());

        std::string refusal = replace_all(row.reason, "NOUN", reader.noun);
        refusal = replace_all(refusal, "MOST", std::to_string(reader.most));
        refusal = replace_all(refusal, "LONG", std::to_string(reader.most + kRecordSize));
        std::vector<std::string> expected = reader.expected(row, refusal);
        for (std::string& line : expected) {
            line = replace_all(line, "PATH", path);
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(snapshot(dir.path()), before) << "the reader wrote in its folder";
        EXPECT_EQ(snapshot(outside.path()), outside_before) << "the reader wrote outside";
    }
}

TEST(HostileFiles, EachSaveSlotIsReadOrRefusedWithItsReasonAndTheOthersStillLoad) {
    Reader reader{"gwsave1.gws", "a save", kSaveBytes, 1, valid_save("Slot Band"), {}, {}, {}};
    reader.prepare = [](const std::string& folder) {
        write_all(folder + "/gwsave0.gws", valid_save("Band Zero"));
        write_all(folder + "/gwsave2.gws", valid_save("Band Two"));
    };
    reader.observe = [](const std::string& folder) {
        std::vector<std::string> seen;
        LoadingGame loading(folder);
        read_slot_band_names(loading.state, folder);
        seen.reserve(kSaveSlots + 2);
        for (int slot = 0; slot < kSaveSlots; ++slot) {
            seen.push_back(slot_caption(loading.state, slot));
        }
        load_command(loading.game, 1, {}, folder);
        load_command(loading.game, 2, {}, folder);
        seen.insert(seen.end(), loading.dialogs.seen.begin(), loading.dialogs.seen.end());
        return seen;
    };
    reader.expected = [](const Hostile& row, const std::string& refusal) {
        const bool loads = is(row, "short");
        const bool named = loads || is(row, "damaged records");
        std::string why = refusal;
        if (is(row, "missing")) {
            why = "PATH does not exist.";
        } else if (is(row, "empty")) {
            why = "PATH is empty.";
        } else if (is(row, "damaged records")) {
            why = "PATH is damaged: record 2 holds a text longer than a record can.";
        }
        return std::vector<std::string>{
            "Band Zero", named ? "Slot Band" : "GAME SLOT 1", "Band Two", "GAME SLOT 1",
            loads ? "  Game Loaded" : "! " + kNotValidSave + " " + why, "  Game Loaded"};
    };
    check_reader(reader);
}

TEST(HostileFiles, TheGameReadsOrRefusesBandsDatWithItsReasonAndWritesNothing) {
    Reader reader{"bands.dat", "a rival bands file", kMaxBandRecords * kRecordSize, 2,
                  valid_bands(50), {}, {}, {}};
    reader.observe = [](const std::string& folder) {
        GameState state;
        Office office;
        MersenneRandom random(1);
        RecordingDialogs dialogs;
        Messages messages;
        Game game{state, office, random, dialogs, messages};
        std::vector<std::string> seen;
        if (const std::string notice = start_up(game, folder + "/bands.dat"); !notice.empty()) {
            seen.push_back("! " + notice);
        }
        seen.push_back("first rival: " + state.chart[kFirstRival].chart_band_name + ", " +
                       state.chart[kFirstRival].chart_track_name);
        return seen;
    };
    reader.expected = [](const Hostile& row, const std::string& refusal) {
        std::vector<std::string> seen;
        if (*row.reason) {
            seen.push_back("! The rival bands were not read. " + refusal +
                           " The chart starts without rival bands.");
        } else if (is(row, "damaged records")) {
            seen.emplace_back(
                "! The rival bands file PATH is damaged. The bands that could not be read start "
                "empty.");
        }
        const bool read = is(row, "short") || is(row, "damaged records");
        seen.push_back(read ? std::string("first rival: Band 1, ") +
                                  (is(row, "short") ? "Track" : "")
                            : "first rival: , ");
        return seen;
    };
    check_reader(reader);
}

TEST(HostileFiles, TheEditorReadsOrRefusesBandsDatAndNeverSavesOverAFileItCouldNotRead) {
    Reader reader{"bands.dat", "a rival bands file", kMaxBandRecords * kRecordSize, 2,
                  valid_bands(50), {}, {}, {}};
    reader.observe = [](const std::string& folder) {
        editor::Editor editor;
        RecordingDialogs dialogs;
        const std::string path = folder + "/bands.dat";
        editor::open(editor, dialogs, path);
        // Only where the file was refused: elsewhere a save would rightly write.
        if (!editor.unread_file.empty()) {
            editor::save_changes(editor, dialogs, path);
        }
        std::vector<std::string> seen = dialogs.seen;
        seen.push_back("band 1: " + editor.boxes.txtBandName + ", " + editor.boxes.txtTrackName);
        return seen;
    };
    reader.expected = [](const Hostile& row, const std::string& refusal) {
        std::vector<std::string> seen;
        if (*row.reason) {
            seen.push_back("! The bands could not be read. " + refusal +
                           " The editor shows new bands and will not save over the file.");
            seen.push_back("! The bands were not saved. " + refusal +
                           " It could not be read when the editor opened it, so it is left as it "
                           "is. Move it away and save again to write a new file.");
        } else if (is(row, "damaged records")) {
            seen.emplace_back(
                "! The file PATH is damaged. The bands that could not be read show the defaults.");
        }
        if (is(row, "short")) {
            seen.emplace_back("band 1: Band 1, Track");
        } else if (is(row, "damaged records")) {
            seen.push_back(std::string("band 1: Band 1, ") + editor::kNewSong);
        } else {
            seen.push_back(std::string("band 1: ") + editor::kNewBand + ", " + editor::kNewSong);
        }
        return seen;
    };
    check_reader(reader);
}


// A history beside a good save: whatever stands in its place, the game loads and only the plots
// are empty, with the reason.
TEST(HostileFiles, ACareerHistoryIsReadOrRefusedAndTheGameLoadsEither) {
    CareerHistory history;
    for (int w = 1; w <= 100; ++w) {
        history.weeks.push_back({make_date(2001, 9, 1) + 7.0 * w, 3000 - w, 1, 0});
    }
    Reader reader{"gwsave1.history", "a career history", 32U << 20U, 1,
                  encode_history("Slot Band", history), {}, {}, {}};
    reader.prepare = [](const std::string& folder) {
        write_all(folder + "/gwsave1.gws", valid_save("Slot Band"));
    };
    reader.observe = [](const std::string& folder) {
        LoadingGame loading(folder);
        load_command(loading.game, 1, {}, folder);
        std::vector<std::string> seen = loading.dialogs.seen;
        seen.push_back(std::to_string(loading.state.career.weeks.size()) + " weeks; " +
                       loading.state.career.unread);
        return seen;
    };
    reader.expected = [](const Hostile& row, const std::string& refusal) {
        // The save is dated on the first day, so no week of a readable history is after it.
        std::string plot = "0 weeks; " + refusal;
        if (is(row, "empty")) {
            plot = "0 weeks; PATH is empty.";
        } else if (is(row, "short")) {
            plot = "0 weeks; PATH is cut short: its last line does not end.";
        } else if (is(row, "damaged records")) {
            plot = "0 weeks; PATH has a week that cannot be read, on line 7.";
        }
        return std::vector<std::string>{"  Game Loaded", plot};
    };
    check_reader(reader);
}


// A link planted at each name a writer may use: the file itself, the folder's lock, the temporary
// names it tries and one a dead writer would have left. The file outside never changes.
TEST(HostileFiles, ALinkPlantedAtAnyNameTheWriterUsesNeverRedirectsAWrite) {
    const struct {
        const char* planted;  // the name of the link in the folder
        bool dangling;        // the link points at a file that does not exist yet
        const char* result;   // what the write says, "DIR" for the folder
    } cases[] = {
        {"gwsave1.gws", false, ""},
        {"gwsave1.gws", true, ""},
        {kLockFileName, false, "Cannot lock DIR/.gigwright.lock: Too many levels of symbolic links"},
        {kLockFileName, true, "Cannot lock DIR/.gigwright.lock: Too many levels of symbolic links"},
        {".gwsave1.gws.first.tmp", false, ""},
        {".gwsave1.gws.first.tmp", true, ""},
        {".gwsave1.gws.second.tmp", false, ""},
        {".gwsave1.gws.left-by-a-crash.tmp", false, ""},
    };
    const std::string image = valid_save("New Band");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.planted) + (c.dangling ? ", dangling" : ""));
        TempDir dir;
        TempDir outside;
        const std::string target = outside.file("precious");
        if (!c.dangling) {
            write_all(target, "the player's other file");
        }
        fs::create_symlink(target, dir.file(c.planted));
        const auto outside_before = snapshot(outside.path());

        WriteOptions options;
        // The first two names tried are the planted ones, where a link stands.
        options.temporary_suffix = [n = 0]() mutable {
            const char* names[] = {"first", "second", "third"};
            return std::string(names[std::min(n++, 2)]);
        };
        const std::string said = write_file_atomically(dir.file("gwsave1.gws"), image, options);

        EXPECT_EQ(said, replace_all(c.result, "DIR", dir.path()));
        EXPECT_EQ(snapshot(outside.path()), outside_before);
        if (said.empty()) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file("gwsave1.gws"))));
            EXPECT_EQ(testing::read_file(dir.file("gwsave1.gws")), image);
        }
    }
}

// Two copies of the game saving one slot at once, over and over, while a third reads it: every
// read finds one of the two saves whole, and both writers always succeed.
TEST(HostileFiles, TwoWritersRacingOnOneSlotNeverLeaveAShortOrEmptySlot) {
    constexpr int kRounds = 200;
    TempDir dir;
    const std::string slot = dir.file("gwsave2.gws");
    const std::string first = valid_save("The First");
    const std::string second = valid_save("The Second");
    ASSERT_EQ(write_file_atomically(slot, first), "");

    std::atomic<int> writing{2};
    std::vector<std::string> failures[2];
    const auto writer = [&](int which) {
        for (int round = 0; round < kRounds; ++round) {
            std::string said = write_file_atomically(slot, which == 0 ? first : second);
            if (!said.empty()) {
                failures[which].push_back(said);
            }
        }
        --writing;
    };
    int reads = 0;
    int torn = 0;
    std::thread one(writer, 0);
    std::thread two(writer, 1);
    while (writing > 0) {
        FileRead file = read_record_file(slot, kSaveRecords, "a save");
        const std::string_view bytes = file.records.bytes();
        if (!file.read() || (bytes != first && bytes != second)) {
            ++torn;
        }
        ++reads;
    }
    one.join();
    two.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(failures[0].empty() && failures[1].empty()) << failures[0].size() + failures[1].size();
    EXPECT_GT(reads, kRounds);
    const std::string last = testing::read_file(slot);
    EXPECT_TRUE(last == first || last == second);
}

// A writer that cannot get the folder's lock in time is told the file is busy, and writes nothing.
// One that gets it while waiting writes as usual.
TEST(HostileFiles, AWriterThatCannotGetTheLockInTimeIsToldTheFileIsBusy) {
    TempDir dir;
    const std::string slot = dir.file("gwsave0.gws");
    ASSERT_EQ(write_file_atomically(slot, "old"), "");
    // Another copy of the game, in the middle of its own save.
    const int other = ::open(dir.file(kLockFileName).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    WriteOptions options;
    options.lock_wait = std::chrono::milliseconds(100);
    EXPECT_EQ(write_file_atomically(slot, "new", options),
              slot +
                  " is busy: another copy of the program is saving in the same folder. Nothing "
                  "was written; try again in a moment.");
    EXPECT_EQ(testing::read_file(slot), "old");

    options.lock_wait = std::chrono::seconds(10);
    std::thread finishes([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(other);
    });
    EXPECT_EQ(write_file_atomically(slot, "new", options), "");
    finishes.join();
    EXPECT_EQ(testing::read_file(slot), "new");
}

}  // namespace
}  // namespace gigwright
