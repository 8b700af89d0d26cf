// hall_of_fame_test.cpp: the hall of fame file in the game folder (its round trip, and every way it
// can be damaged), the rank a game over earns on the end page, and the title's hall of fame page.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "game/screens/hall_file.h"
#include "game/state/career.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

namespace fs = std::filesystem;
using testing::find;

// The stream is a temporary, so the bytes are flushed and the file closed at the end of this
// statement. trunc replaces anything already there.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads the whole file byte for byte, in binary, so tests can compare files exactly.
std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every career built here has the player "Sam". Cash defaults to 1000 and the end date to 40000
// unless given.
FameEntry career(const std::string& band, int weeks, int best = 0, int singles = 0,
                 std::int32_t cash = 1000, Date end = 40000) {
    return FameEntry{band, "Sam", weeks, best, singles, cash, end};
}

// A hall of ten careers of 100, 90 .. 10 weeks.
HallOfFame ten_careers() {
    // Weeks run 100, 90 … 10. Best position is weeks/10, singles are 2, cash is weeks*100 and the
    // date is 37142+weeks*7. For example, the 10-week career has best 1, cash 1000 and date 37212,
    // which is the tenth row the hall page test expects.
    HallOfFame hall;
    for (int weeks = 100; weeks >= 10; weeks -= 10) {
        hall.push_back(career("Band " + std::to_string(weeks), weeks, weeks / 10, 2, weeks * 100,
                              37142 + weeks * 7));
    }
    return hall;
}

// One career in the file's own words, with `field` replaced by `value` (JSON text).
std::string hall_text_with(const std::string& field, const std::string& value) {
    // The seven fields in the order the file uses. A valid career is the starting point, so each
    // case breaks exactly one field.
    std::string career =
        R"({"band": "B", "player": "P", "weeks": 3, "best_position": 0, "singles": 1, )"
        R"("highest_cash": 10, "final_date": 37163})";
    // The field must be one of the seven keys above. The value runs from after the key up to the
    // next comma or closing brace.
    const std::string key = "\"" + field + "\": ";
    const auto at = career.find(key);
    const auto end = career.find_first_of(",}", at + key.size());
    // For example, field "weeks" with value "-1" turns "weeks": 3 into "weeks": -1 and leaves the
    // rest of the text unchanged.
    career.replace(at + key.size(), end - at - key.size(), value);
    // A version-1 header holding just this one career.
    return R"({"format": "gigwright-hall-of-fame", "version": 1, "careers": [)" + career + "]}";
}

// 126 characters, each two bytes in UTF-8: a name is measured in characters.
std::string name_of_126_accents() {
    // 126 characters take 252 bytes. A band name of 127 characters is refused below, so this tests
    // that the limit counts characters rather than bytes.
    std::string name;
    for (int i = 0; i < 126; ++i) {
        name += "\u00e9";
    }
    return name;
}

TEST(HallFile, ComesBackAsItWentWithEveryFieldAtItsEnds) {
    // Each field is at an end. The first career has quotes, a newline, a tab, markup, 516557
    // weeks, 20 singles, the largest 32-bit cash and kLastDay. The second has 126-character names,
    // place 70, the smallest cash and kFirstDay. The third has an empty band.
    HallOfFame hall = {
        career("Mötley \"Crüe\"\n\t<b>x</b>", 516557, 1, 20, 2147483647, kLastDay),
        FameEntry{std::string(126, 'x'), name_of_126_accents(), 5, 70, 0, -2147483647 - 1,
                  kFirstDay},
        career("", 0),
    };
    // career always sets the player to "Sam", so the third career's player is emptied here.
    hall[2].player.clear();
    const std::string text = encode_hall_of_fame(hall);
    EXPECT_NE(text.find("\"format\": \"gigwright-hall-of-fame\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
    HallOfFame read;
    std::string problem;
    ASSERT_TRUE(decode_hall_of_fame(text, read, problem)) << problem;
    EXPECT_EQ(read, hall);

    // The file is read in ranking order whatever order it holds.
    HallOfFame reversed = ten_careers();
    std::reverse(reversed.begin(), reversed.end());
    ASSERT_TRUE(decode_hall_of_fame(encode_hall_of_fame(reversed), read, problem)) << problem;
    EXPECT_EQ(read, ten_careers());
}

TEST(HallFile, AnythingElseIsRefusedWithItsReasonAndChangesNothing) {
    // The header without a version, so each case can supply its own version and careers.
    const std::string head = R"({"format": "gigwright-hall-of-fame", )";
    // Eleven careers, one over the limit, encoded without complaint so that only decoding refuses
    // them.
    const std::string eleven = [] {
        HallOfFame hall = ten_careers();
        hall.push_back(career("Eleventh", 1));
        return encode_hall_of_fame(hall);
    }();
    // Each case gives a name for the trace, the text to decode and a piece the problem must
    // contain.
    const struct {
        const char* what;
        std::string text;
        const char* problem;
    } cases[] = {
        {"empty", "", "is damaged"},
        {"not JSON", "gigwright-history 1\n", "is damaged"},
        {"cut short", encode_hall_of_fame(ten_careers()).substr(0, 200), "is damaged"},
        {"a list", "[1, 2]", "is not a Gigwright hall of fame."},
        {"another format", R"({"format": "gigwright-save", "version": 1, "careers": []})",
         "is not a Gigwright hall of fame."},
        {"newer", head + R"("version": 2, "careers": []})",
         "was written by a newer version of Gigwright (hall of fame version 2)."},
        {"version zero", head + R"("version": 0, "careers": []})", "has no version"},
        {"version as text", head + R"("version": "1", "careers": []})", "has no version"},
        {"no careers", head + R"("version": 1})", "has no list of careers."},
        {"eleven careers", eleven, "holds more than 10 careers."},
        {"a career not an object", head + R"("version": 1, "careers": [3]})",
         "has a career that cannot be read (number 1)."},
        {"a missing field", head + R"("version": 1, "careers": [{"band": "B"}]})",
         "has a career that cannot be read"},
        {"a long band name", hall_text_with("band", "\"" + std::string(127, 'x') + "\""),
         "cannot be read"},
        {"a player as number", hall_text_with("player", "7"), "cannot be read"},
        {"weeks below zero", hall_text_with("weeks", "-1"), "cannot be read"},
        {"weeks not whole", hall_text_with("weeks", "1.5"), "cannot be read"},
        {"weeks past the calendar", hall_text_with("weeks", "516558"), "cannot be read"},
        {"a place past the chart", hall_text_with("best_position", "71"), "cannot be read"},
        {"more singles than songs", hall_text_with("singles", "21"), "cannot be read"},
        {"cash past 32 bits", hall_text_with("highest_cash", "2147483648"), "cannot be read"},
        {"cash as text", hall_text_with("highest_cash", "\"10\""), "cannot be read"},
        {"a date past the calendar", hall_text_with("final_date", "2958466"), "cannot be read"},
        {"a date within a day", hall_text_with("final_date", "37163.5"), "cannot be read"},
        {"too large", std::string(64 * 1024 + 1, ' '), "is too large"},
    };
    // Every case starts from a hall holding "Kept". The last check proves a refused decode leaves
    // its output untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HallOfFame hall = {career("Kept", 1)};
        std::string problem;
        EXPECT_FALSE(decode_hall_of_fame(c.text, hall, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_EQ(hall, HallOfFame{career("Kept", 1)});
    }
    // The same fields at their limits are read.
    HallOfFame hall;
    std::string problem;
    for (const auto& [field, value] : {std::pair{"weeks", "516557"}, {"best_position", "70"},
                                       {"singles", "20"}, {"highest_cash", "-2147483648"},
                                       {"final_date", "-657434"}}) {
        EXPECT_TRUE(decode_hall_of_fame(hall_text_with(field, value), hall, problem))
            << field << ": " << problem;
    }
}

// With no file in the folder, reading gives no careers and no note rather than an error.
TEST(HallFile, AMissingFileIsAnEmptyHallAndTheFirstCareerBeginsIt) {
    testing::TempDir dir;
    const HallRead none = read_hall_of_fame(dir.path());
    EXPECT_TRUE(none.careers.empty());
    EXPECT_TRUE(none.note.empty());

    // Ranks count from 1, and the note stays empty when nothing went wrong.
    const HallEntry first = enter_hall_of_fame(dir.path(), career("First", 10));
    EXPECT_EQ(first.rank, 1);
    EXPECT_EQ(first.note, "");
    // 20 weeks beats 10, so the new career takes rank 1 and the first one moves to second.
    const HallEntry better = enter_hall_of_fame(dir.path(), career("Better", 20));
    EXPECT_EQ(better.rank, 1);
    const HallRead read = read_hall_of_fame(dir.path());
    EXPECT_EQ(read.note, "");
    EXPECT_EQ(read.careers, (HallOfFame{career("Better", 20), career("First", 10)}));
    EXPECT_TRUE(fs::is_regular_file(dir.file("halloffame.json")));
}

// The hall's shortest career is 10 weeks. A 5-week career is ranked 0, meaning not entered, and
// the file is left byte for byte as it was.
TEST(HallFile, AFullHallKeepsItsTenAndACareerThatMissesChangesNothing) {
    testing::TempDir dir;
    write_file(dir.file("halloffame.json"), encode_hall_of_fame(ten_careers()));
    const std::string before = file_text(dir.file("halloffame.json"));
    EXPECT_EQ(enter_hall_of_fame(dir.path(), career("Short", 5)).rank, 0);
    EXPECT_EQ(file_text(dir.file("halloffame.json")), before);

    // 95 weeks falls between 100 and 90, so it ranks 2. The hall stays at ten, so Band 10 drops
    // off and Band 20 becomes last.
    const HallEntry entry = enter_hall_of_fame(dir.path(), career("Long", 95));
    EXPECT_EQ(entry.rank, 2);
    const HallRead read = read_hall_of_fame(dir.path());
    ASSERT_EQ(read.careers.size(), 10u);
    EXPECT_EQ(read.careers[1].band, "Long");
    EXPECT_EQ(read.careers.back().band, "Band 20") << "the tenth was pushed out";
}

// Each thing that may be found in the hall's place: read as an empty hall with a note naming the
// reason, then kept aside under its own name when the next career is written.
TEST(HallFile, AFileThatCannotBeReadIsAnEmptyHallWithANoteAndIsKeptAsideOnTheNextWrite) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> plant;
        const char* reason;
    } cases[] = {
        {"damaged", [](const std::string& p) { write_file(p, "{\"format\": \"gigwright-ha"); },
         "is damaged"},
        {"newer", [](const std::string& p) {
             write_file(p, R"({"format": "gigwright-hall-of-fame", "version": 7, "careers": []})");
         },
         "newer version of Gigwright (hall of fame version 7)"},
        {"oversized", [](const std::string& p) {
             // Spaces inserted after the opening brace keep the text valid JSON. Only its size,
             // over 64 KiB, makes it unreadable.
             std::string padded = encode_hall_of_fame(ten_careers());
             padded.insert(1, 64 * 1024, ' ');
             write_file(p, padded);
         },
         "too large"},
        {"a link", [](const std::string& p) {
             // The link points at a readable hall, so only its being a link can be the reason it
             // is refused.
             write_file(p + ".real", encode_hall_of_fame(ten_careers()));
             fs::create_symlink(p + ".real", p);
         },
         "link"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        const std::string path = dir.file("halloffame.json");
        c.plant(path);
        // symlink_status does not follow links, so the link case records a symlink and the folder
        // case a directory.
        const auto type = fs::symlink_status(path).type();
        // Bytes are compared only for a plain file. A link or folder is checked by its type alone.
        const std::string bytes = type == fs::file_type::regular ? file_text(path) : "";

        const HallRead read = read_hall_of_fame(dir.path());
        EXPECT_TRUE(read.careers.empty());
        EXPECT_TRUE(read.note.starts_with("The hall of fame could not be read: ")) << read.note;
        EXPECT_NE(read.note.find(c.reason), std::string::npos) << read.note;
        // Reading must not move or replace whatever is at the path.
        EXPECT_EQ(fs::symlink_status(path).type(), type) << "reading changes nothing";

        const HallEntry entry = enter_hall_of_fame(dir.path(), career("New", 3));
        EXPECT_EQ(entry.rank, 1);
        // The note from entering repeats the reading note first and then says where the file was
        // moved.
        EXPECT_TRUE(entry.note.starts_with(read.note)) << entry.note;
        EXPECT_NE(entry.note.find("It was kept as halloffame.json.damaged, and a new hall of "
                                  "fame begun."),
                  std::string::npos)
            << entry.note;
        const std::string aside = path + ".damaged";
        // Whatever was found is moved aside as it is: a link stays a link and a folder stays a
        // folder.
        EXPECT_EQ(fs::symlink_status(aside).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(file_text(aside), bytes);
        }
        // Once the old file is aside, the new hall holds only the career just entered, and reading
        // it gives no note.
        const HallRead after = read_hall_of_fame(dir.path());
        EXPECT_EQ(after.note, "");
        EXPECT_EQ(after.careers, HallOfFame{career("New", 3)});
    }
}

TEST(HallFile, AFileKeptAsideBeforeIsNeverReplacedByTheNext) {
    testing::TempDir dir;
    const std::string path = dir.file("halloffame.json");
    // With .damaged already taken, the next name tried is .damaged-2, and the older file is left
    // alone.
    write_file(path + ".damaged", "first");
    write_file(path, "second");
    const HallEntry entry = enter_hall_of_fame(dir.path(), career("New", 3));
    EXPECT_EQ(entry.rank, 1);
    EXPECT_NE(entry.note.find("kept as halloffame.json.damaged-2"), std::string::npos)
        << entry.note;
    EXPECT_EQ(file_text(path + ".damaged"), "first");
    EXPECT_EQ(file_text(path + ".damaged-2"), "second");

    // With every name taken, the unreadable file stays where it is and nothing is written.
    for (int n = 3; n <= 99; ++n) {
        write_file(path + ".damaged-" + std::to_string(n), "older");
    }
    write_file(path, "third");
    const HallEntry refused = enter_hall_of_fame(dir.path(), career("Newer", 4));
    EXPECT_EQ(refused.rank, 0);
    EXPECT_NE(refused.note.find("It could not be kept aside (every name for it is taken), so "
                                "this career was not added."),
              std::string::npos)
        << refused.note;
    // Refused: the unreadable file stays put and no kept-aside file is touched.
    EXPECT_EQ(file_text(path), "third");
    EXPECT_EQ(file_text(path + ".damaged-99"), "older");
}

TEST(HallFile, AHallThatCannotBeWrittenSaysSoAndRanksNothing) {
    testing::TempDir dir;
    // The folder does not exist, so saving fails. The career gets rank 0 and a note about saving
    // rather than reading.
    const HallEntry entry = enter_hall_of_fame(dir.file("no-such-folder"), career("New", 3));
    EXPECT_EQ(entry.rank, 0);
    EXPECT_TRUE(entry.note.starts_with("The hall of fame could not be saved: ")) << entry.note;
}

// This file's pages show their text in labels only, so there is no line-edit case here.
QString text_of(QWidget* screen, const char* name) { return find<QLabel>(screen, name)->text(); }

// Points the game folder at a temporary folder so the hall file is written there. A quit is
// recorded instead of ending the program, and the test waits for the window to be active so keys
// and focus reach it.
struct HallOfFamePage : ::testing::Test {
    HallOfFamePage() {
        app.set_folder(dir.path());
        app.set_quit([this] { quit = true; });
        app.start(dir.file("bands.dat"));
        app.stage()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.stage()));
    }

    std::string hall_path() const { return dir.file("halloffame.json"); }

    // The prompts are queued before New is clicked. Each one gives the prompt, the caption and the
    // answer to type.
    void start_new_game() {
        dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "The Wild Ones");
        dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Sam");
        find<QPushButton>(app.title(), "New")->click();
    }

    // Clicks through messages until the window is hidden, since one message can be followed by
    // another.
    void read_messages() {
        while (app.message_window()->isVisible()) {
            find<QPushButton>(app.message_window(), "command1")->click();
        }
    }

    // Twenty-one weeks, a single, twelfth in the chart at best and £ 300 at most, then out of cash.
    void go_broke() {
        // One week after hiring, history is set to twenty weeks played with a £300 best cash and
        // 12th place, and song 2 is made a single. Advancing with command6 then plays the
        // twenty-first week with no cash, ending the game.
        find<QPushButton>(app.office(), "hire")->click();
        app.state.cash = 0;
        app.state.current_date = add_days(first_day_of_play(), 7 * 20);
        app.state.song_count = 2;
        app.state.song[2].song_is_single = kTrue;
        app.state.career.weeks = {{first_day_of_play() + 7, 300, 5, 12}};
        find<QToolButton>(app.office(), "command6")->click();
        read_messages();
        // An ASSERT here only returns from this helper. The calling test carries on.
        ASSERT_EQ(app.stage()->current(), app.end_page());
    }

    QTableWidget* open_hall() {
        find<QPushButton>(app.title(), "famebtn")->click();
        EXPECT_EQ(app.stage()->current(), app.hall_of_fame());
        return find<QTableWidget>(app.hall_of_fame(), "fameTable");
    }

    // Members are built in declaration order, so the folder, random source and dialogs exist
    // before app takes them.
    testing::TempDir dir;
    MersenneRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app{random, dialogs};
    bool quit = false;
};

TEST_F(HallOfFamePage, AGameOverAddsTheCareerOnceAndTheEndPageShowsItsRank) {
    // 21 weeks falls between 50 and 3, so rank 2. "of 10" gives the hall's size limit, not how
    // many careers it holds.
    write_file(hall_path(), encode_hall_of_fame({career("Old Hands", 50), career("Newcomers", 3)}));
    start_new_game();
    go_broke();
    EndScreen* end = app.end_page();
    EXPECT_EQ(text_of(end, "endRank"), "Hall of fame: 2nd of 10");
    EXPECT_FALSE(find<QLabel>(end, "endFameNote")->isVisible());
    HallRead read = read_hall_of_fame(dir.path());
    ASSERT_EQ(read.careers.size(), 3u);
    // Best place 12, one single, £300 and a final date one week past the twentieth, all taken from
    // the state go_broke set up.
    EXPECT_EQ(read.careers[1], (FameEntry{"The Wild Ones", "Sam", 21, 12, 1, 300,
                                          add_days(first_day_of_play(), 7 * 21)}))
        << "the £ 300 of its first week was the most it held";

    // Another message read on the end page does not add the career again.
    message(app.game, "One more thing, Boss.", "Dave");
    read_messages();
    EXPECT_EQ(app.stage()->current(), end);
    EXPECT_EQ(read_hall_of_fame(dir.path()).careers.size(), 3u);

    // The next game over is a career of its own.
    dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "Second Wind");
    dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Robin");
    // The answers for the new game are queued before the click that asks for them.
    find<QPushButton>(end, "endNewGame")->click();
    go_broke();
    // The second career also lasts 21 weeks, so it ties with the first and goes below it, landing
    // third.
    EXPECT_EQ(text_of(end, "endRank"), "Hall of fame: 3rd of 10") << "a tie goes below";
    read = read_hall_of_fame(dir.path());
    ASSERT_EQ(read.careers.size(), 4u);
    EXPECT_EQ(read.careers[2].band, "Second Wind");
}

TEST_F(HallOfFamePage, ACareerOutsideTheTenOrADamagedFileIsToldOnTheEndPage) {
    // The shortest career now lasts 60 weeks, so 21 weeks does not get in and the file keeps its
    // ten.
    HallOfFame longer = ten_careers();
    for (FameEntry& e : longer) {
        e.weeks += 50;
    }
    write_file(hall_path(), encode_hall_of_fame(longer));
    start_new_game();
    go_broke();
    EndScreen* end = app.end_page();
    EXPECT_EQ(text_of(end, "endRank"), "Not in the hall of fame this time");
    EXPECT_FALSE(find<QLabel>(end, "endFameNote")->isVisible());

    // Unreadable text: the next game over reads the hall as empty, so the career ranks first and
    // the old file is kept aside.
    write_file(hall_path(), "not a hall of fame");
    dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "Second Wind");
    dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Robin");
    find<QPushButton>(end, "endNewGame")->click();
    go_broke();
    EXPECT_EQ(text_of(end, "endRank"), "Hall of fame: 1st of 10");
    auto* note = find<QLabel>(end, "endFameNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith("The hall of fame could not be read: ")) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains("kept as halloffame.json.damaged"));
    EXPECT_EQ(file_text(hall_path() + ".damaged"), "not a hall of fame");
}

TEST_F(HallOfFamePage, TheTitleLinkSitsBetweenLoadGameAndHelpAsTheOtherLinksDo) {
    auto* link = find<QPushButton>(app.title(), "famebtn");
    auto* load = find<QPushButton>(app.title(), "load");
    EXPECT_EQ(link->text(), "HALL OF FAME");
    EXPECT_TRUE(link->isFlat());
    EXPECT_EQ(link->property("role").toString(), load->property("role").toString());
    auto* layout = qobject_cast<QVBoxLayout*>(app.title()->layout());
    ASSERT_NE(layout, nullptr);
    // The hall link must sit directly after LOAD and directly before HELP in the title's column.
    const int at = layout->indexOf(link);
    EXPECT_EQ(layout->indexOf(load), at - 1);
    EXPECT_EQ(layout->indexOf(find<QPushButton>(app.title(), "helpbtn")), at + 1);
}

TEST_F(HallOfFamePage, TheTitlesHallOfFameListsTheCareersAndBackReturns) {
    HallOfFame hall = ten_careers();
    // The first career has markup and an ampersand, which must show as plain text. Place 0 shows
    // as "—", and cash below zero shows as "£ -50".
    hall[0] = FameEntry{"<b>Loud</b>", "Sam & Co", 100, 0, 20, -50, make_date(2003, 2, 1)};
    write_file(hall_path(), encode_hall_of_fame(hall));
    QTableWidget* table = open_hall();
    HallOfFameScreen* page = app.hall_of_fame();
    EXPECT_EQ(page->objectName(), "halloffame");
    EXPECT_EQ(app.stage()->windowTitle(), "Gigwright - Hall of Fame");
    EXPECT_EQ(text_of(page, "fameRanking"),
              "Ranked by weeks survived, then best chart position, then singles released, then "
              "highest cash.");
    EXPECT_FALSE(find<QLabel>(page, "fameEmpty")->isVisible());
    EXPECT_FALSE(find<QLabel>(page, "fameNote")->isVisible());
    ASSERT_TRUE(table->isVisible());
    ASSERT_EQ(table->rowCount(), 10);
    ASSERT_EQ(table->columnCount(), 8);
    // Gathers every cell of one row as text so that a whole row can be compared at once.
    const auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            cells << table->item(r, c)->text();
        }
        return cells;
    };
    // The date is shown day, month, year, so 1 February 2003 reads 01/02/2003.
    EXPECT_EQ(row(0), (QStringList{"1", "<b>Loud</b>", "Sam & Co", "100", "—", "20", "£ -50",
                                   "01/02/2003"}));
    EXPECT_EQ(row(9), (QStringList{"10", "Band 10", "Sam", "10", "1", "2", "£ 1000",
                                   QString::fromStdString(short_date_text(37142 + 70))}));
    // Cells are read-only, so a key or double click cannot edit a career.
    EXPECT_FALSE(table->item(0, 1)->flags() & Qt::ItemIsEditable);

    // BACK, and Escape, return to the title; Enter on the page leaves the title as it was.
    find<QPushButton>(page, "fameBack")->click();
    EXPECT_EQ(app.stage()->current(), app.title());
    open_hall();
    // The key goes to whatever holds focus, or to the page itself when nothing does.
    QTest::keyClick(app.stage()->focusWidget() ? app.stage()->focusWidget() : page,
                    Qt::Key_Escape);
    EXPECT_EQ(app.stage()->current(), app.title());
    open_hall();
    // Enter in the table must neither leave the page nor reach the title's buttons.
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(app.stage()->current(), page) << "Enter in the table does nothing";
    EXPECT_FALSE(quit);

    // Tab leaves the table for BACK, however many cells it holds; the arrows walk the cells.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(page, "fameBack"));

    // Closing the window here ends the program without asking: no game is in play.
    app.stage()->close();
    EXPECT_TRUE(quit);
}

TEST_F(HallOfFamePage, AnEmptyOrUnreadableHallSaysSoOnThePage) {
    // With no file, the page shows the empty text and hides both the table and the note.
    QTableWidget* table = open_hall();
    HallOfFameScreen* page = app.hall_of_fame();
    EXPECT_TRUE(find<QLabel>(page, "fameEmpty")->isVisible());
    EXPECT_EQ(text_of(page, "fameEmpty"), "No careers yet.");
    EXPECT_FALSE(table->isVisible());
    EXPECT_FALSE(find<QLabel>(page, "fameNote")->isVisible());
    find<QPushButton>(page, "fameBack")->click();

    // A version-2 file cannot be read. The page shows why and still reports no careers.
    write_file(hall_path(), R"({"format": "gigwright-hall-of-fame", "version": 2, "careers": []})");
    table = open_hall();
    auto* note = find<QLabel>(page, "fameNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("newer version of Gigwright")) << note->text().toStdString();
    EXPECT_TRUE(find<QLabel>(page, "fameEmpty")->isVisible());
    EXPECT_EQ(table->rowCount(), 0);
    // Looking at the hall never changes the file.
    EXPECT_FALSE(fs::exists(hall_path() + ".damaged"));
}

}  // namespace
}  // namespace gigwright
