// career_screen_test.cpp: the career page from the office: the plots of the weeks played, and a
// line saying why they are empty when there is nothing to plot or the history could not be used.
#include <fstream>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "game/office/career_text.h"
#include "game/saves/history_file.h"
#include "game/saves/save_file.h"
#include "game/screens/game_app.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// Each test starts in the office of a new game: the app is started on a bands.dat inside the
// fixture's temporary folder, the stage is made the active window so that key presses reach a
// focused control, and then New is clicked on the title.
struct CareerPage : ::testing::Test {
    CareerPage() {
        app.set_quit([] {});
        app.start(dir.file("bands.dat"));
        app.stage()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.stage()));
        find<QPushButton>(app.title(), "New")->click();
    }
    // A key as a player gives it: to whatever has the keyboard in the window.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Sends the key to whichever control holds the keyboard focus, so it needs the stage to be
        // the active window, as the constructor makes sure it is.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // Ends a week and clicks through every message it raises, one at a time, until none are
    // waiting.
    void play_week() {
        find<QToolButton>(app.office(), "command6")->click();
        while (app.messages.waiting()) {
            find<QPushButton>(app.message_window(), "command1")->click();
        }
    }
    void open() {
        find<QPushButton>(app.office(), "careerbtn")->click();
        ASSERT_EQ(app.stage()->current(), app.career());
    }
    QString note() { return find<QLabel>(app.career(), "careerNote")->text(); }
    // isVisibleTo asks whether the note would show within the career page, so the answer does not
    // depend on whether the page itself is on screen.
    bool note_shown() { return find<QLabel>(app.career(), "careerNote")->isVisibleTo(app.career()); }

    testing::TempDir dir;
    MersenneRandom random{7};
    testing::NamingPlayer dialogs{"The Plotters", "Sam"};
    // The app keeps the random source and the dialogs by reference, so both are declared above it
    // and are built before it.
    GameApp app{random, dialogs};
};

TEST_F(CareerPage, ShowsThePlotsOfTheWeeksPlayedAndReturnsToTheOffice) {
    open();
    EXPECT_TRUE(note_shown()) << "a new game has nothing to plot yet";
    EXPECT_TRUE(note().startsWith("The plots fill in as the weeks pass."));
    EXPECT_TRUE(find<QWidget>(app.career(), "careerPlot")->isVisibleTo(app.career()));
    EXPECT_EQ(find<QLabel>(app.career(), "careerTitle")->text(), "The Plotters: career");
    press(Qt::Key_Escape);
    EXPECT_EQ(app.stage()->current(), app.office());

    // Each week played adds one entry to the career history; here three weeks give three entries,
    // and the last entry's cash matches the current cash.
    for (int w = 0; w < 3; ++w) {
        play_week();
    }
    ASSERT_EQ(app.state.career.weeks.size(), 3u);
    EXPECT_EQ(app.state.career.weeks.back().cash, app.state.cash);
    // Ctrl+E opens the same page as the career button, from the office's keyboard focus.
    press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(app.stage()->current(), app.career());
    EXPECT_FALSE(note_shown());
    find<QPushButton>(app.career(), "careerBack")->click();
    EXPECT_EQ(app.stage()->current(), app.office());
}

// A screen reader hears each panel as a chart, with the plot in words as its description, and
// Tab stops once on each on its way to BACK.
TEST_F(CareerPage, EachPlotIsAChartThatSaysWhatItShows) {
    for (int w = 0; w < 2; ++w) {
        play_week();
    }
    open();
    const CareerPlotTexts words = describe_plots(app.state.career);
    const struct {
        const char* name;
        const std::string& said;
    } panels[] = {{"plotCash", words.cash},
                  {"plotPopularity", words.popularity},
                  {"plotPosition", words.position}};
    for (const auto& p : panels) {
        auto* panel = find<QAbstractScrollArea>(app.career(), p.name);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(panel);
        ASSERT_NE(heard, nullptr) << p.name;
        EXPECT_EQ(heard->role(), QAccessible::Chart) << p.name;
        EXPECT_EQ(heard->text(QAccessible::Description).toStdString(), p.said) << p.name;
    }
    EXPECT_TRUE(words.cash.rfind("Cash over 2 weeks", 0) == 0) << words.cash;
    QStringList walked;
    // Four Tabs from the page's first focus should visit the three plots in order and then BACK,
    // with no other stop in between.
    for (int k = 0; k < 4; ++k) {
        press(Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"plotCash", "plotPopularity", "plotPosition", "careerBack"}));
}

TEST_F(CareerPage, AHistoryThatCouldNotBeUsedIsNamedWithItsReasonAfterALoad) {
    play_week();
    ASSERT_EQ(save_game(app.game, 2, dir.path()), "");
    // The save itself stays valid, and only slot 2's history file is replaced by a header that
    // claims version 9, so the load succeeds and the career page explains why its plots are empty.
    std::ofstream(history_path(2, dir.path()), std::ios::trunc) << "gigwright-history 9\n";
    std::string reason;
    ASSERT_TRUE(load_game(app.game, 2, dir.path(), &reason)) << reason;
    open();
    EXPECT_TRUE(note_shown());
    EXPECT_EQ(note().toStdString(),
              "The plots are empty: the history kept with this game could not be used. " +
                  history_path(2, dir.path()) +
                  " was written by a newer version of Gigwright (history version 9).");
}

}  // namespace
}  // namespace gigwright
