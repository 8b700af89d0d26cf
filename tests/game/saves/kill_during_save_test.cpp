// kill_during_save_test.cpp: a process killed at random moments while it saves, over and over,
// leaves the save slot and bands.dat holding the old or the new contents, never a damaged file.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "editor/core/editor.h"
#include "game/saves/autosave.h"
#include "game/saves/history_file.h"
#include "game/saves/save_file.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::read_file;

using testing::TempDir;

constexpr int kKills = 200;

class QuietDialogs : public Dialogs {
public:
    bool ask_yes_no(const std::string&, Answer) override { return false; }
    void notify(const std::string&, Icon) override {}
    std::string input(const std::string&, const std::string&) override { return {}; }
};

// Whether a write of `target` was cut short: it leaves its temporary file beside the target.
bool temporary_left(const std::string& target) {
    const std::filesystem::path path(target);
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        if (is_temporary_for(target, entry.path().filename().string())) {
            return true;
        }
    }
    return false;
}

struct KillCount {
    int kills = 0;
    int inside_a_write = 0;  // a temporary file was left: the kill landed inside a save
    int first_contents = 0;  // the slot held the first of the two alternating files
    int second_contents = 0;
};

// Starts a child that runs `save_forever` (which never returns), kills it with SIGKILL after a
// random delay, then lets `check` judge the file; `kKills` times. The delays spread over a few
// saves' time, so that kills land before, inside and between the steps of a save.
KillCount kill_repeatedly(const std::function<void()>& save_forever,
                          const std::function<void(KillCount&)>& check,
                          std::chrono::microseconds one_save, const std::string& target) {
    std::mt19937_64 chance(20260412);
    std::uniform_int_distribution<long long> delay(0, 3 * one_save.count() + 200);
    KillCount count;
    for (int k = 0; k < kKills; ++k) {
        const pid_t child = ::fork();
        if (child == 0) {
            save_forever();
            ::_exit(0);
        }
        EXPECT_GT(child, 0);
        if (child < 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(chance)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        ++count.kills;
        if (temporary_left(target)) {
            ++count.inside_a_write;
        }
        check(count);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    return count;
}

template <typename F>
std::chrono::microseconds time_of(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

void report(const char* what, const KillCount& count) {
    std::cout << what << ": " << count.kills << " kills, " << count.inside_a_write
              << " inside a save; the file held the first version " << count.first_contents
              << " times and the second " << count.second_contents
              << " times, never a damaged one\n";
}

// Two games whose save files differ in most of their bytes, and their histories.
struct TwoGames {
    explicit TwoGames(const TempDir& dir) {
        initialise_data(first, dir.file("bands.dat"));
        initialise_data(second, dir.file("bands.dat"));
        first.band_name = "The First";
        first.player_name = "Ann";
        first.cash = 1111;
        second.band_name = "The Second";
        second.player_name = "Bob";
        second.cash = 2222;
        second.song_count = 3;
        for (int i = 1; i <= kChartEntries; ++i) {
            second.chart[i].chart_band_name = "Rival " + std::to_string(i);
            second.chart[i].chart_sales = 1000 + i;
        }
        first.career.weeks = {{first.current_date, 1111, 1, 0}};
        second.career.weeks = {{second.current_date - 7, 2000, 2, 3},
                               {second.current_date, 2222, 2, 1}};
        second.career.events = {{second.current_date, CareerEventKind::gig}};
    }
    GameState first;
    GameState second;
};

TEST(KillDuringSave, TheSlotAlwaysLoadsAsTheOldOrTheNewGame) {
    TempDir dir;
    const TwoGames games(dir);
    const GameState& first = games.first;
    const GameState& second = games.second;
    const std::string first_history = encode_history(first.band_name, first.career);
    const std::string second_history = encode_history(second.band_name, second.career);

    Office office;
    Messages messages;
    QuietDialogs dialogs;
    MersenneRandom random;
    GameState running = first;
    Game game{running, office, random, dialogs, messages};
    std::string error;
    const std::string first_bytes = encode_save(first, error);
    const std::string second_bytes = encode_save(second, error);
    ASSERT_EQ(error, "");
    ASSERT_NE(first_bytes, second_bytes);

    ASSERT_EQ(save_game(game, 2, dir.path()), "");
    const auto one_save = time_of([&] { save_game(game, 2, dir.path()); });

    const auto save_forever = [&] {
        for (bool flip = false;; flip = !flip) {
            running = flip ? second : first;
            save_game(game, 2, dir.path());
        }
    };
    const auto check = [&](KillCount& count) {
        const std::string bytes = read_file(dir.file(slot_file_name(2)));
        ASSERT_TRUE(bytes == first_bytes || bytes == second_bytes)
            << "after kill " << count.kills << " the slot holds " << bytes.size() << " bytes";
        (bytes == first_bytes ? count.first_contents : count.second_contents)++;
        GameState loaded_state;
        initialise_data(loaded_state, dir.file("bands.dat"));
        Office loaded_office;
        Game loaded{loaded_state, loaded_office, random, dialogs, messages};
        ASSERT_TRUE(load_game(loaded, 2, dir.path()));
        EXPECT_TRUE(loaded_state.band_name == "The First" ||
                    loaded_state.band_name == "The Second");
        // The history beside it is whole too: the slot's own, or the next save's when the kill
        // came between the two writes, which the load then leaves out.
        const std::string history = read_file(history_path(2, dir.path()));
        ASSERT_TRUE(history == first_history || history == second_history)
            << "after kill " << count.kills << " the history holds " << history.size() << " bytes";
        const GameState& own = loaded_state.band_name == "The First" ? first : second;
        if (history == (&own == &first ? first_history : second_history)) {
            EXPECT_EQ(loaded_state.career, own.career);
        } else {
            EXPECT_TRUE(loaded_state.career.weeks.empty());
        }
    };
    const KillCount count =
        kill_repeatedly(save_forever, check, one_save, dir.file(slot_file_name(2)));
    report("game save", count);
    EXPECT_EQ(count.kills, kKills);
    // The delays are meant to hit saves in progress; a run where none did would prove little.
    EXPECT_GT(count.inside_a_write, 0);
}

// The autosave is written the way the game's worker writes it, beside a saved slot: a kill at
// any moment leaves the autosave as the old or the new game, loadable, and the slot untouched.
TEST(KillDuringSave, TheAutosaveIsAlwaysWholeAndTheSlotsAreNeverTouched) {
    TempDir dir;
    const TwoGames games(dir);
    const GameState& first = games.first;
    const GameState& second = games.second;
    std::string error;
    const std::string first_bytes = encode_save(first, error);
    const std::string second_bytes = encode_save(second, error);
    ASSERT_EQ(error, "");

    Office office;
    Messages messages;
    QuietDialogs dialogs;
    MersenneRandom random;
    GameState running = first;
    Game game{running, office, random, dialogs, messages};
    ASSERT_EQ(save_game(game, 1, dir.path()), "");
    const std::string slot_bytes = read_file(dir.file(slot_file_name(1)));
    const SaveFiles autosave = autosave_files(dir.path());
    ASSERT_EQ(write_save(save_image(first, autosave)), "");
    const auto one_save = time_of([&] { write_save(save_image(second, autosave)); });

    const auto autosave_forever = [&] {
        for (bool flip = false;; flip = !flip) {
            write_save(save_image(flip ? second : first, autosave));
        }
    };
    const auto check = [&](KillCount& count) {
        const std::string bytes = read_file(autosave.game);
        ASSERT_TRUE(bytes == first_bytes || bytes == second_bytes)
            << "after kill " << count.kills << " the autosave holds " << bytes.size() << " bytes";
        (bytes == first_bytes ? count.first_contents : count.second_contents)++;
        std::string why;
        EXPECT_TRUE(autosave_loadable(dir.path(), &why)) << why;
        EXPECT_EQ(read_file(dir.file(slot_file_name(1))), slot_bytes);
    };
    const KillCount count = kill_repeatedly(autosave_forever, check, one_save, autosave.game);
    report("autosave", count);
    EXPECT_EQ(count.kills, kKills);
    EXPECT_GT(count.inside_a_write, 0);
}

TEST(KillDuringSave, BandsDatAlwaysOpensAsTheOldOrTheNewFile) {
    TempDir dir;
    const std::string path = dir.file("bands.dat");
    editor::Editor first;
    editor::Editor second;
    MersenneRandom random(7);
    for (int b = 1; b <= editor::kBands; ++b) {
        first.theCounter = static_cast<std::int16_t>(b);
        second.theCounter = static_cast<std::int16_t>(b);
        editor::randomise(first, random);
        editor::randomise(second, random);
    }
    std::string error;
    const std::string first_bytes = encode_rival_bands(first.bands(), error);
    const std::string second_bytes = encode_rival_bands(second.bands(), error);
    ASSERT_EQ(error, "");
    ASSERT_NE(first_bytes, second_bytes);

    QuietDialogs dialogs;
    ASSERT_TRUE(editor::save_changes(first, dialogs, path));
    const auto one_save = time_of([&] { editor::save_changes(first, dialogs, path); });

    const auto save_forever = [&] {
        for (bool flip = false;; flip = !flip) {
            editor::save_changes(flip ? second : first, dialogs, path);
        }
    };
    const auto check = [&](KillCount& count) {
        const std::string bytes = read_file(path);
        ASSERT_TRUE(bytes == first_bytes || bytes == second_bytes)
            << "after kill " << count.kills << " bands.dat holds " << bytes.size() << " bytes";
        (bytes == first_bytes ? count.first_contents : count.second_contents)++;
        editor::Editor opened;
        editor::open(opened, dialogs, path);
        EXPECT_TRUE(opened.bands() == first.bands() || opened.bands() == second.bands());
    };
    const KillCount count = kill_repeatedly(save_forever, check, one_save, path);
    report("editor Save Changes", count);
    EXPECT_EQ(count.kills, kKills);
    EXPECT_GT(count.inside_a_write, 0);
}

}  // namespace
}  // namespace gigwright
