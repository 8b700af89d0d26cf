// history_file_test.cpp: the career history beside each slot: its text, its round trip through a
// save and a load, and every way it can be missing, damaged or out of step with the save.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/saves/history_file.h"
#include "game/saves/save_file.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// Writes `bytes` through a temporary stream opened binary and truncating, so whatever stood at
// `path` is replaced; the stream closes at the end of the statement, before the next step reads
// the file.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Game dates are day numbers, so week(n) is n whole weeks after the first day of play; week(1) and
// week(2) are written as 37142 and 37149 below, seven apart.
Date week(int n) { return first_day_of_play() + 7.0 * n; }

CareerHistory sample_history() {
    CareerHistory h;
    // Each week puts its fields at their ends: cash from the lowest to the highest 32-bit value,
    // the 16-bit field from -32768 to 32767, the chart place at 70 (71 is refused below) and the
    // calendar's last day. The lowest cash is written as -2147483647 - 1 because the literal
    // 2147483648 is not an int.
    h.weeks = {{week(1), 2990, 0, 0},
               {week(2), -2147483647 - 1, -32768, 70},
               {week(3), 2147483647, 32767, 1},
               {kLastDay, 0, 5, 0}};
    h.events = {{week(1), CareerEventKind::gig}, {week(2), CareerEventKind::single}};
    return h;
}

TEST(HistoryText, ComesBackAsItWentWithEveryFieldAtItsEnds) {
    const CareerHistory h = sample_history();
    // Names with a per cent sign, line ends, a tab, DEL and non-ASCII bytes must be escaped, or a
    // name would break its line or be read back as an escape.
    for (const std::string band : {"The Band", "100% Pure\nNoise\r\t", "Mötley \x7f %41"}) {
        SCOPED_TRACE(band);
        const std::string text = encode_history(band, h);
        EXPECT_TRUE(text.starts_with("gigwright-history 1\nband "));
        // Eight line ends: the version line, the band line, four weeks and two events, so the
        // newline inside a band name cannot have been written raw.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 4 + 2) << "one line each";
        std::string read_band;
        CareerHistory read;
        std::string problem;
        ASSERT_TRUE(decode_history(text, read_band, read, &problem)) << problem;
        EXPECT_EQ(read_band, band);
        EXPECT_EQ(read, h);
    }
    // The first 80 characters cover exactly the header, the band line and the first two weeks (20
    // + 7 + 20 + 33), pinning the field order and the whole-day date form.
    EXPECT_EQ(encode_history("B", sample_history()).substr(0, 80),
              "gigwright-history 1\nband B\nweek 37142 2990 0 0\nweek 37149 -2147483648 -32768 70\n");
}

TEST(HistoryText, AnythingElseIsRefusedWithItsReasonAndChangesNothing) {
    const std::string head = "gigwright-history 1\nband B\n";
    // Each problem is the end of a sentence with no subject, so the loader can put the file's path
    // in front of it, as the PATH cases below show.
    const struct {
        const char* what;
        std::string text;
        const char* problem;
    } cases[] = {
        {"empty", "", "is empty."},
        {"another kind of file", "GWSAVE\n", "is not a career history."},
        {"no version", "gigwright-history \n", "is not a career history."},
        {"a newer version", "gigwright-history 2\nband B\nchord 1\n",
         "was written by a newer version of Gigwright (history version 2)."},
        {"no band", "gigwright-history 1\nweek 37142 1 1 0\n", "names no band."},
        {"cut inside a line", head + "week 37142 1 1", "is cut short: its last line does not end."},
        {"a bad escape", "gigwright-history 1\nband B%4\n",
         "has a band name that cannot be read, on line 2."},
        {"a raw tab in the name", "gigwright-history 1\nband B\tC\n",
         "has a band name that cannot be read, on line 2."},
        {"a week short of a field", head + "week 37142 1 1\n",
         "has a line that cannot be read: line 3."},
        {"cash beyond 32 bits", head + "week 37142 2147483648 1 0\n",
         "has a week that cannot be read, on line 3."},
        {"popularity beyond 16 bits", head + "week 37142 1 32768 0\n",
         "has a week that cannot be read, on line 3."},
        {"a place below the chart", head + "week 37142 1 1 71\n",
         "has a week that cannot be read, on line 3."},
        {"a day after the calendar", head + "week 2958466 1 1 0\n",
         "has a week that cannot be read, on line 3."},
        {"a day with a fraction", head + "week 37142.5 1 1 0\n",
         "has a week that cannot be read, on line 3."},
        {"a sign and spaces", head + "week +37142 1 1 0\n",
         "has a week that cannot be read, on line 3."},
        {"weeks out of order", head + "week 37149 1 1 0\nweek 37142 1 1 0\n",
         "has its weeks out of order, on line 4."},
        {"events out of order", head + "gig 37149\nsingle 37142\n",
         "has its gigs and singles out of order, on line 4."},
        {"an unknown line", head + "encore 37142\n", "has a line that cannot be read: line 3."},
        {"Windows line ends", "gigwright-history 1\r\nband B\r\n", "is not a career history."},
    };
    // The band starts as "kept" and the history as the sample, so a decode that wrote anything
    // before it failed would show here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string band = "kept";
        CareerHistory h = sample_history();
        std::string problem;
        EXPECT_FALSE(decode_history(c.text, band, h, &problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(band, "kept");
        EXPECT_EQ(h, sample_history());
    }
}

// A game with a career behind it, saved and loaded into another running game.
struct HistoryLoad : ::testing::Test {
    // The saved game stands at week(3), and the running game holds its own week(9) plot, so a load
    // that left that plot in place would be caught.
    HistoryLoad() {
        saved.fill_band();
        saved.state.band_name = "The Band";
        saved.state.player_name = "Sam";
        saved.state.current_date = week(3);
        saved.state.career = sample_history();
        // Drops the last-day week, which lies after the save's date and would be left out by a
        // load.
        saved.state.career.weeks.resize(3);  // up to the save's date
        running.fill_band();
        running.state.band_name = "Running";
        running.state.career.weeks = {{week(9), 1, 1, 1}};
    }
    std::string history_file() const { return history_path(1, saved.dir.path()); }
    // Loads slot 1 from the saved game's folder into the running game.
    bool load() { return load_game(running.game, 1, saved.dir.path()); }

    GameFixture saved;
    GameFixture running;
};

TEST_F(HistoryLoad, ASaveWritesItsHistoryBesideTheSlotAndALoadBringsItBack) {
    ASSERT_EQ(save_game(saved.game, 1, saved.dir.path()), "");
    EXPECT_EQ(history_file(), saved.dir.file("gwsave1.history"));
    EXPECT_EQ(testing::read_file(history_file()), encode_history("The Band", saved.state.career));
    ASSERT_TRUE(load());
    EXPECT_EQ(running.state.career, saved.state.career);
}

TEST_F(HistoryLoad, ASaveFromBeforeHistoriesOrWithABadOneLoadsWithAnEmptyPlot) {
    const struct {
        const char* what;
        std::string history;  // what stands beside the slot; none when empty
        std::string unread;   // "PATH" for the history's path
    } cases[] = {
        {"no history: a save from before histories", "", ""},
        {"damaged", "gigwright-history 1\nband The Band\nweek x\n",
         "PATH has a line that cannot be read: line 3."},
        {"another band's", encode_history("Other Band", sample_history()),
         "PATH is the history of another band, Other Band."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(save_game(saved.game, 1, saved.dir.path()), "");
        // The history a save just wrote is removed first, so the no-history case finds nothing
        // beside the slot.
        std::remove(history_file().c_str());
        if (!c.history.empty()) {
            write_file(history_file(), c.history);
        }
        // The running plot is set again each round, so the empty-plot check below always has
        // something to clear.
        running.state.career.weeks = {{week(9), 1, 1, 1}};
        ASSERT_TRUE(load()) << "the history never stops a load";
        EXPECT_EQ(running.state.band_name, "The Band");
        EXPECT_TRUE(running.state.career.weeks.empty()) << "the running game's plot is gone";
        EXPECT_TRUE(running.state.career.events.empty());
        std::string unread = c.unread;
        // Puts the real history path where the expected message holds "PATH".
        if (const auto at = unread.find("PATH"); at != std::string::npos) {
            unread.replace(at, 4, history_file());
        }
        EXPECT_EQ(running.state.career.unread, unread);
    }
}

TEST_F(HistoryLoad, WeeksAfterTheSavesDateBelongToASaveThatFailedAndAreLeftOut) {
    ASSERT_EQ(save_game(saved.game, 1, saved.dir.path()), "");
    // A later save wrote its history and then could not write the slot.
    CareerHistory later = sample_history();
    later.events.push_back({week(5), CareerEventKind::gig});
    // The band name matches, so this history is accepted; only its last-day week and the week(5)
    // gig lie after the save's date of week(3).
    write_file(history_file(), encode_history("The Band", later));
    ASSERT_TRUE(load());
    EXPECT_EQ(running.state.career.weeks, saved.state.career.weeks);
    EXPECT_EQ(running.state.career.events, sample_history().events);
}

TEST_F(HistoryLoad, AHistoryThatCannotBeWrittenStopsTheSaveAndTheSlotKeepsItsGame) {
    ASSERT_EQ(save_game(saved.game, 1, saved.dir.path()), "");
    const std::string slot_before = testing::read_file(slot_path(1, saved.dir.path()));
    std::remove(history_file().c_str());
    // A folder at the history's path makes writing the history fail.
    ASSERT_EQ(::mkdir(history_file().c_str(), 0700), 0);  // a folder where the history goes
    // Changes the game, so a slot that had been written again would no longer match `slot_before`.
    saved.state.cash = 1;
    const std::string said = save_game(saved.game, 1, saved.dir.path());
    EXPECT_NE(said, "");
    EXPECT_EQ(testing::read_file(slot_path(1, saved.dir.path())), slot_before);
}

}  // namespace
}  // namespace gigwright
