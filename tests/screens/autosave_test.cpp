// autosave_test.cpp: the running game is written after every week and CONTINUE on the title
// brings it back; a game that ends leaves nothing to continue, a damaged autosave is refused
// with its reason, and a failed autosave is said once on the office's line.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "game/saves/autosave.h"
#include "game/screens/game_app.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;
namespace fs = std::filesystem;

// A player who names the band, answers No, and keeps every notice.
class Player : public testing::NamingPlayer {
public:
    Player() : NamingPlayer("The Keepers", "Sam") {}
    void notify(const std::string& text, Icon icon) override {
        notices.push_back((icon == Icon::critical ? "! " : "") + text);
    }
    std::vector<std::string> notices;
};

// One run of the program on the game folder `dir`.
struct ProgramRun {
    explicit ProgramRun(const testing::TempDir& dir) {
        app.set_quit([] {});
        app.set_folder(dir.path());
        app.start(dir.file("bands.dat"));
    }
    QPushButton* continue_button() { return find<QPushButton>(app.title(), "continuebtn"); }
    void new_game() { find<QPushButton>(app.title(), "New")->click(); }
    void play_week() {
        find<QToolButton>(app.office(), "command6")->click();
        while (app.messages.waiting()) {
            find<QPushButton>(app.message_window(), "command1")->click();
        }
        app.wait_for_autosaves();
    }
    std::string game_bytes() {
        std::string error;
        return encode_save(app.state, error);
    }

    MersenneRandom random{9};
    Player dialogs;
    GameApp app{random, dialogs};
};

TEST(Autosave, AWeekPlayedIsWrittenAndContinueBringsItBackToTheSameBytes) {
    testing::TempDir dir;
    std::string played;
    CareerHistory career;
    {
        ProgramRun run(dir);
        EXPECT_FALSE(run.continue_button()->isEnabled()) << "nothing to continue yet";
        run.new_game();
        run.app.wait_for_autosaves();
        EXPECT_FALSE(fs::exists(dir.file("gwautosave.gws"))) << "no week has passed";
        run.play_week();
        run.play_week();
        played = run.game_bytes();
        career = run.app.state.career;
        EXPECT_EQ(testing::read_file(dir.file("gwautosave.gws")), played);
        EXPECT_EQ(career.weeks.size(), 2u);
    }  // closed without saving
    ProgramRun next(dir);
    ASSERT_TRUE(next.continue_button()->isEnabled());
    next.continue_button()->click();
    EXPECT_EQ(next.app.stage()->current(), next.app.office());
    EXPECT_EQ(next.game_bytes(), played);
    EXPECT_EQ(next.app.state.career, career);
    EXPECT_TRUE(next.dialogs.notices.empty());
}

TEST(Autosave, AGameThatEndsLeavesNothingToContinue) {
    testing::TempDir dir;
    {
        ProgramRun run(dir);
        run.new_game();
        run.play_week();
        ASSERT_TRUE(fs::exists(dir.file("gwautosave.gws")));
        find<QPushButton>(run.app.office(), "hire")->click();
        run.app.state.cash = 0;
        run.play_week();  // out of cash
        ASSERT_EQ(run.app.stage()->current(), run.app.end_page());
        run.app.wait_for_autosaves();
        EXPECT_FALSE(fs::exists(dir.file("gwautosave.gws")));
        EXPECT_FALSE(fs::exists(dir.file("gwautosave.history")));
        EXPECT_FALSE(run.continue_button()->isEnabled());
    }
    ProgramRun next(dir);
    EXPECT_FALSE(next.continue_button()->isEnabled());
}

// The week goes to the disk only once its page is painted: a program closed before that still
// writes it, and a game that ends meanwhile never has it written after its autosave is removed.
TEST(Autosave, TheWeekIsWrittenAfterItsPageEvenWhenTheProgramClosesAtOnce) {
    testing::TempDir dir;
    const auto week_without_waiting = [](ProgramRun& run) {
        find<QToolButton>(run.app.office(), "command6")->click();
        while (run.app.messages.waiting()) {
            find<QPushButton>(run.app.message_window(), "command1")->click();
        }
    };
    std::string played;
    {
        ProgramRun run(dir);
        run.new_game();
        week_without_waiting(run);
        EXPECT_FALSE(fs::exists(dir.file("gwautosave.gws"))) << "written before its page";
        played = run.game_bytes();
    }  // closed at once
    EXPECT_EQ(testing::read_file(dir.file("gwautosave.gws")), played);

    ProgramRun run(dir);
    run.continue_button()->click();
    week_without_waiting(run);  // its autosave waits for the page
    find<QPushButton>(run.app.office(), "hire")->click();
    run.app.state.cash = 0;
    week_without_waiting(run);  // out of cash
    ASSERT_EQ(run.app.stage()->current(), run.app.end_page());
    QTest::qWait(300);
    run.app.wait_for_autosaves();
    EXPECT_FALSE(fs::exists(dir.file("gwautosave.gws")));
}

TEST(Autosave, ADamagedAutosaveIsRefusedWithItsReasonLikeASlot) {
    testing::TempDir dir;
    std::ofstream(dir.file("gwautosave.gws"), std::ios::binary) << std::string(200, 'x');
    {
        ProgramRun run(dir);
        EXPECT_FALSE(run.continue_button()->isEnabled());
        EXPECT_TRUE(run.continue_button()->toolTip().contains("cannot be loaded"));
    }
    // Damaged after the title was shown: CONTINUE refuses as Load does, and changes nothing.
    {
        ProgramRun run(dir);
        run.new_game();
        run.play_week();
    }
    ProgramRun run(dir);
    ASSERT_TRUE(run.continue_button()->isEnabled());
    std::ofstream(dir.file("gwautosave.gws"), std::ios::binary | std::ios::trunc) << "";
    const GameState before = run.app.state;
    run.continue_button()->click();
    ASSERT_EQ(run.dialogs.notices.size(), 1u);
    EXPECT_EQ(run.dialogs.notices[0],
              "! " + kNotValidSave + " " + dir.file("gwautosave.gws") + " is empty.");
    EXPECT_EQ(run.app.state, before);
    EXPECT_EQ(run.app.stage()->current(), run.app.title());
    EXPECT_FALSE(run.continue_button()->isEnabled());
}

TEST(Autosave, AFailedAutosaveIsSaidOnceOnTheOfficeLineNeverInABox) {
    testing::TempDir dir;
    fs::create_directory(dir.file("gwautosave.gws"));  // in the way of every write
    ProgramRun run(dir);
    run.new_game();
    run.play_week();
    auto* line = find<QLabel>(run.app.office(), "txtfeedback");
    EXPECT_EQ(line->text().toStdString(), "The autosave could not be written. Cannot replace " +
                                              dir.file("gwautosave.gws") + ": Is a directory");
    run.play_week();
    EXPECT_TRUE(line->text().startsWith("A week went by.")) << "said once";
    EXPECT_TRUE(run.dialogs.notices.empty());
    // Once it can be written again, a later failure is said again.
    fs::remove(dir.file("gwautosave.gws"));
    run.play_week();
    EXPECT_TRUE(fs::is_regular_file(dir.file("gwautosave.gws")));
}

}  // namespace
}  // namespace gigwright
