// window_test.cpp: the game's window opens where the player left it and on a screen that is
// there, F11 puts it in and out of full screen, and every page lays out cleanly from 1024x768 to
// full HD.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/game_app.h"
#include "game/screens/window_place.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/box_keys.h"
#include "tests/support/find.h"
#include "tests/support/gig_ready.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// The settings key under which the window's place is kept; the tests remove it before and after,
// so no run starts from a place another test left.
const QString kPlace = QStringLiteral("window/geometry");

// --- keep_on_screen ---------------------------------------------------------------------------

struct PlaceCase {
    // Names the case in the test output through PrintTo; available lists the screens' usable
    // areas, and the first one is passed in as the primary screen.
    const char* what;
    QRect window;
    QList<QRect> available;
    QRect expected;
};

// The second screen starts where this one ends on x, so the two sit side by side.
const QRect kHd(0, 0, 1920, 1040);        // a full HD screen less its panel
const QRect kRight(1920, 0, 1280, 1024);  // a second screen to its right
const QRect kSmall(0, 0, 1024, 740);      // 1024x768 less its panel

// Lets gtest print a case by its label instead of as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

class KeepOnScreen : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(KeepOnScreen, PutsTheWindowWhereItCanBeSeen) {
    const PlaceCase& c = GetParam();
    // The first listed screen is passed as the primary, so it is the screen a lost window comes
    // back to.
    EXPECT_EQ(keep_on_screen(c.window, c.available, c.available.front()), c.expected);
}

// A worked case: a 1000x700 window lost off a 1920x1040 screen is centred at ((1920-1000)/2,
// (1040-700)/2) = (460, 170); one only 80 pixels past the right edge stays, and a window above the
// top moves down to y 0 with x unchanged.
INSTANTIATE_TEST_SUITE_P(
    Places, KeepOnScreen,
    ::testing::Values(
        PlaceCase{"on screen stays", QRect(100, 80, 1000, 700), {kHd}, QRect(100, 80, 1000, 700)},
        PlaceCase{"a little over the edge stays", QRect(1000, 400, 1000, 700), {kHd},
                  QRect(1000, 400, 1000, 700)},
        PlaceCase{"off to the right comes back to the middle", QRect(2500, 100, 1000, 700),
                  {kHd}, QRect(460, 170, 1000, 700)},
        PlaceCase{"off to the left comes back", QRect(-1800, 100, 1000, 700), {kHd},
                  QRect(460, 170, 1000, 700)},
        PlaceCase{"below comes back", QRect(100, 1500, 1000, 700), {kHd},
                  QRect(460, 170, 1000, 700)},
        PlaceCase{"mostly off comes back", QRect(1500, 100, 1000, 700), {kHd},
                  QRect(460, 170, 1000, 700)},
        PlaceCase{"title bar above the top comes down", QRect(100, -50, 1000, 700), {kHd},
                  QRect(100, 0, 1000, 700)},
        PlaceCase{"larger than the screen shrinks to it", QRect(0, 0, 1200, 900), {kSmall},
                  QRect(0, 0, 1024, 740)},
        PlaceCase{"larger and off shrinks onto the primary", QRect(3000, 3000, 1200, 900),
                  {kSmall}, QRect(0, 0, 1024, 740)},
        PlaceCase{"wider only keeps its height", QRect(50, 20, 1300, 600), {kSmall},
                  QRect(0, 20, 1024, 600)},
        PlaceCase{"on the second screen stays", QRect(2100, 100, 1000, 700), {kHd, kRight},
                  QRect(2100, 100, 1000, 700)},
        PlaceCase{"mostly on the second screen stays", QRect(1700, 100, 1000, 700),
                  {kHd, kRight}, QRect(1700, 100, 1000, 700)},
        PlaceCase{"too large for the second shrinks there", QRect(2000, 100, 1400, 1100),
                  {kHd, kRight}, QRect(1920, 0, 1280, 1024)},
        PlaceCase{"on a second screen now gone comes to the primary",
                  QRect(2100, 100, 1000, 700), {kHd}, QRect(460, 170, 1000, 700)}));

// --- the window kept between runs ---------------------------------------------------------------

// A player who answers Yes to the quit question.
class Quitter : public testing::NamingPlayer {
public:
    Quitter() : NamingPlayer("The Walkers", "Sam") {}
    // Answers Yes to every yes/no question, so a quit confirmation ends the run instead of
    // cancelling it.
    bool ask_yes_no(const std::string&, Answer) override { return true; }
};

// One run of the program, from start to wherever the test ends it.
struct ProgramRun {
    explicit ProgramRun(const testing::TempDir& dir) {
        // The quit hook only records that the run ended, so the test process goes on and can check
        // it.
        app.set_quit([this] { ended = true; });
        app.start(dir.file("bands.dat"));
    }
    Stage* stage() { return app.stage(); }

    // A fixed seed keeps each run the same.
    MersenneRandom random{3};
    Quitter dialogs;
    GameApp app{random, dialogs};
    bool ended = false;
};

struct Ending {
    const char* how;
    std::function<void(ProgramRun&)> end;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.how; }

// The constructor moves into a temporary directory, so files the game writes relative to the
// working directory land there, and removes the saved place, so the first run starts with nothing
// kept.
class KeptBetweenRuns : public ::testing::TestWithParam<Ending> {
protected:
    KeptBetweenRuns() : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir_.path());
        GameApp::settings().remove(kPlace);
    }
    ~KeptBetweenRuns() override {
        GameApp::settings().remove(kPlace);
        // Widgets queued with deleteLater are destroyed here, before the working directory is
        // restored.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::current_path(old_);
    }
    testing::TempDir dir_;
    std::filesystem::path old_;
};

// Three runs in a row: the first leaves a size, the second finds it and maximises, and the third
// finds the window maximised.
TEST_P(KeptBetweenRuns, TheSizeAndMaximisedStateComeBackInTheNextRun) {
    // Within the test platform's one screen (800x800), and as wide as the office needs there.
    const QSize first_size(800, 640);
    {
        ProgramRun run(dir_);
        run.stage()->resize(first_size);
        // Each way out must write the place itself, which the check on kPlace just after confirms.
        GetParam().end(run);
        EXPECT_TRUE(run.ended);
        EXPECT_TRUE(GameApp::settings().contains(kPlace));
    }
    {
        ProgramRun next(dir_);
        EXPECT_EQ(next.stage()->size(), first_size);
        // The size comes back without the maximised state, which is kept apart from it and only
        // shows up in the third run.
        EXPECT_FALSE(next.stage()->isMaximized());
        next.stage()->showMaximized();
        GetParam().end(next);
    }
    ProgramRun last(dir_);
    EXPECT_TRUE(last.stage()->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, KeptBetweenRuns,
    ::testing::Values(
        Ending{"TitleExit",
               [](ProgramRun& r) { find<QPushButton>(r.app.title(), "Label4")->click(); }},
        Ending{"ClosingTheWindow", [](ProgramRun& r) { r.stage()->close(); }},
        Ending{"OfficeQuit",
               [](ProgramRun& r) {
                   // The quit button sits in the office, so a new game is started first; Quitter's
                   // Yes answers the confirmation.
                   find<QPushButton>(r.app.title(), "New")->click();
                   find<QPushButton>(r.app.office(), "exitbtn")->click();
               }},
        Ending{"EndPageExit",
               [](ProgramRun& r) {
                   // The end page is rendered and shown straight through the stage, without a game
                   // being played to its end.
                   r.app.end_page()->render();
                   r.stage()->show_page(r.app.end_page());
                   find<QPushButton>(r.app.end_page(), "endExit")->click();
               }}),
    [](const auto& info) { return std::string(info.param.how); });

// The window is moved far beyond any screen; the next run must place it inside the primary
// screen's usable area and keep its 700x500 size, which fits the test platform's 800x800 screen.
TEST(WindowPlace, APlaceOffEveryScreenComesBackOntoThePrimaryScreen) {
    testing::TempDir dir;
    GameApp::settings().remove(kPlace);
    {
        ProgramRun run(dir);
        run.stage()->resize(700, 500);
        run.stage()->move(9000, 7000);  // on a screen unplugged since
        run.stage()->close();
    }
    ProgramRun next(dir);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(next.stage()->geometry()))
        << next.stage()->x() << "," << next.stage()->y();
    EXPECT_EQ(next.stage()->size(), QSize(700, 500));
    GameApp::settings().remove(kPlace);
}

TEST(WindowPlace, NothingSavedLeavesTheWindowAsItIs) {
    testing::TempDir dir;
    GameApp::settings().remove(kPlace);
    MersenneRandom random{3};
    Quitter dialogs;
    GameApp fresh(random, dialogs);
    // The geometry is read before start(), so the check shows that start() changes nothing when no
    // place is saved.
    const QRect before = fresh.stage()->geometry();
    fresh.set_quit([] {});
    fresh.start(dir.file("bands.dat"));
    EXPECT_EQ(fresh.stage()->size(), before.size());
    EXPECT_FALSE(fresh.stage()->isMaximized());
    EXPECT_FALSE(fresh.stage()->isFullScreen());
}

// --- F11 -----------------------------------------------------------------------------------------

class FullScreen : public ::testing::Test {
protected:
    FullScreen() : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir_.path());
        GameApp::settings().remove(kPlace);
        app.set_quit([] {});
        app.start(dir_.file("bands.dat"));
        // The window must be active before keys are sent, or the clicks would find no focus to go
        // to.
        app.stage()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.stage()));
    }
    ~FullScreen() override {
        GameApp::settings().remove(kPlace);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::current_path(old_);
    }
    // A key as a player gives it: to whatever has the keyboard in the window.
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        // Falls back to the stage when no widget has the keyboard.
        QTest::keyClick(target ? target : app.stage(), key);
    }
    bool full() const { return app.stage()->windowState().testFlag(Qt::WindowFullScreen); }

    testing::TempDir dir_;
    std::filesystem::path old_;
    MersenneRandom random{7};
    testing::NamingPlayer dialogs{"The Walkers", "Sam"};
    GameApp app{random, dialogs};
};

TEST_F(FullScreen, F11TogglesFullScreenOnEveryPageAndEscapeStaysBack) {
    press(Qt::Key_F11);
    EXPECT_TRUE(full());
    find<QPushButton>(app.title(), "New")->click();
    ASSERT_EQ(app.stage()->current(), app.office());
    EXPECT_TRUE(full());  // a page change keeps it

    // The chart button is enabled and the office rendered again, so the secret button leads to the
    // chart.
    app.office_model.music_chart_enabled = true;
    app.office()->render();
    find<QToolButton>(app.office(), "secret")->click();
    ASSERT_EQ(app.stage()->current(), app.chart());
    press(Qt::Key_Escape);  // OK on the chart: back to the office, still full screen
    EXPECT_EQ(app.stage()->current(), app.office());
    EXPECT_TRUE(full());

    // F1 opens the guide, and F11 still toggles there.
    press(Qt::Key_F1);
    ASSERT_EQ(app.stage()->current(), app.help());
    press(Qt::Key_F11);
    EXPECT_FALSE(full());
    press(Qt::Key_F11);
    EXPECT_TRUE(full());
    press(Qt::Key_Escape);  // BACK on the guide
    EXPECT_EQ(app.stage()->current(), app.office());
    EXPECT_TRUE(full());
    press(Qt::Key_F11);
    EXPECT_FALSE(full());
}

TEST_F(FullScreen, F11WaitsWhileAStaffMessageIsUp) {
    find<QPushButton>(app.title(), "New")->click();
    message(app.game, "A word from the staff.", "Dave");
    ASSERT_TRUE(app.message_window()->isVisible());
    // F11 goes both to whatever has focus and to the stage itself, and neither toggles while the
    // message is up.
    press(Qt::Key_F11);
    QTest::keyClick(app.stage(), Qt::Key_F11);
    EXPECT_FALSE(full());
    while (app.message_window()->isVisible()) {
        find<QPushButton>(app.message_window(), "command1")->click();
    }
    // Once every message is read, the same key works again.
    press(Qt::Key_F11);
    EXPECT_TRUE(full());
}

TEST_F(FullScreen, F11WaitsWhileABoxIsUp) {
    find<QPushButton>(app.title(), "New")->click();
    bool full_during_box = true;
    // The callback reads the state while the box is up; the check after the box shows the key was
    // not acted on once the box closed either.
    testing::press_while_a_box_is_up(app.stage(), Qt::Key_F11,
                                     [&] { full_during_box = full(); });
    EXPECT_FALSE(full_during_box);
    EXPECT_FALSE(full());
}

// --- every page laid out --------------------------------------------------------------------------

// What overlaps or sticks out, among the visible controls under `widget`: each named by its
// object name (or class) and its parent's.
void find_clashes(QWidget* widget, std::vector<std::string>& clashes) {
    const auto name = [](const QWidget* w) {
        // An unnamed widget is named by its class instead.
        return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
            .toStdString();
    };
    QList<QWidget*> shown;
    // Only direct children that are visible and not windows of their own are taken; the recursion
    // below covers deeper levels, so each clash is reported against its own parent.
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible()) {
            shown << w;
        }
    }
    // What a scroll area shows may reach beyond its viewport: that is what the scroll bars are for.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    // Only the stick-out check is skipped for a viewport's children; overlaps are still reported
    // there.
    const bool scrolled = area && area->viewport() == widget;
    for (int i = 0; i < shown.size(); ++i) {
        // rect() is in the widget's own coordinates, the same ones its children's geometry() uses.
        if (!scrolled && !widget->rect().contains(shown[i]->geometry())) {
            clashes.push_back(name(shown[i]) + " sticks out of " + name(widget));
        }
        // Each pair is checked once, since j starts after i.
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                clashes.push_back(name(shown[i]) + " overlaps " + name(shown[j]) + " in " +
                                  name(widget));
            }
        }
        find_clashes(shown[i], clashes);
    }
}

// The walker itself sees what it is there to see.
TEST(FindClashes, SeesOverlapsAndControlsOutsideTheirParent) {
    QWidget parent;
    parent.resize(200, 100);
    auto* a = new QWidget(&parent);
    auto* b = new QWidget(&parent);
    a->setObjectName(QStringLiteral("a"));
    b->setObjectName(QStringLiteral("b"));
    // The rectangles meet at x 100 without sharing a pixel, because a width of 100 from 0 ends at
    // 99, so there is no clash; moving b to 90 gives a 10-pixel overlap, reported against the
    // parent's class because the parent has no name.
    a->setGeometry(0, 0, 100, 50);
    b->setGeometry(100, 0, 100, 50);
    parent.show();
    std::vector<std::string> clashes;
    find_clashes(&parent, clashes);
    EXPECT_TRUE(clashes.empty());
    b->setGeometry(90, 0, 100, 50);
    find_clashes(&parent, clashes);
    EXPECT_EQ(clashes, std::vector<std::string>{"a overlaps b in QWidget"});
    clashes.clear();
    // At (150, 60) b reaches (250, 110), past the 200x100 parent, and lies below a, so it only
    // sticks out.
    b->setGeometry(150, 60, 100, 50);
    find_clashes(&parent, clashes);
    EXPECT_EQ(clashes, std::vector<std::string>{"b sticks out of QWidget"});
}

class Layout : public ::testing::Test {
protected:
    Layout() : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir_.path());
        GameApp::settings().remove(kPlace);
        app.set_quit([] {});
        app.start(dir_.file("bands.dat"));
    }
    ~Layout() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::current_path(old_);
    }

    // Every page, built with a game in progress: a band that has played a gig.
    std::vector<std::pair<const char*, QWidget*>> every_page() {
        // A gig is played so that the newspaper and the other pages have a game's data to lay out.
        find<QPushButton>(app.title(), "New")->click();
        testing::ready_for_a_gig(app);
        find<QToolButton>(app.office(), "command4")->click();
        find<QRadioButton>(app.gig(), "location1")->click();
        find<QPushButton>(app.gig(), "command1")->click();  // APPLY
        auto* picker = find<QComboBox>(app.gig(), "Combo1");
        // The combo is activated at indexes 0, 1 and 2 in turn, the same picks the stage walk
        // makes before PLAY GIG.
        for (int pick = 0; pick < 3; ++pick) {
            emit picker->activated(pick);
        }
        find<QPushButton>(app.gig(), "command4")->click();  // PLAY GIG
        while (app.message_window()->isVisible()) {
            find<QPushButton>(app.message_window(), "command1")->click();
        }
        // The remaining pages are rendered with the game's data, and the save page is opened in
        // save mode, before their sizes are measured.
        app.newspaper()->render();
        app.chart()->render();
        app.career()->render();
        app.end_page()->render();
        app.save_screen()->open(SaveScreen::Mode::save);
        return {{"title", app.title()},   {"office", app.office()},
                {"gig", app.gig()},       {"newspaper", app.newspaper()},
                {"chart", app.chart()},   {"save", app.save_screen()},
                {"career", app.career()}, {"end", app.end_page()},
                {"help", app.help()}};
    }

    testing::TempDir dir_;
    std::filesystem::path old_;
    MersenneRandom random{5};
    testing::NamingPlayer dialogs{"The Walkers", "Sam"};
    GameApp app{random, dialogs};
};

// 1024x768 less a window frame and a panel.
const QSize kSmallest(1000, 720);

TEST_F(Layout, EveryPageFitsA1024By768Screen) {
    for (const auto& [what, page] : every_page()) {
        // Each page's minimum size hint, and then the stage's, must fit 1000x720.
        const QSize need = page->minimumSizeHint();
        EXPECT_LE(need.width(), kSmallest.width()) << what;
        EXPECT_LE(need.height(), kSmallest.height()) << what;
    }
    const QSize need = app.stage()->minimumSizeHint();
    EXPECT_LE(need.width(), kSmallest.width());
    EXPECT_LE(need.height(), kSmallest.height());
}

TEST_F(Layout, NoControlsOverlapOrStickOutFromTheSmallestToFullHd) {
    const auto pages = every_page();
    // Each page is shown at each of three sizes, and events are processed so that its layout runs
    // before it is measured.
    for (const QSize size : {kSmallest, QSize(1280, 800), QSize(1920, 1080)}) {
        app.stage()->resize(size);
        for (const auto& [what, page] : pages) {
            app.stage()->show_page(page);
            QApplication::processEvents();
            // A page that needs more room would grow the window, so the size is asserted before
            // any clash is trusted at that size.
            ASSERT_EQ(app.stage()->size(), size) << what;
            std::vector<std::string> clashes;
            find_clashes(page, clashes);
            for (const std::string& clash : clashes) {
                ADD_FAILURE() << what << " at " << size.width() << "x" << size.height() << ": "
                              << clash;
            }
        }
    }
}

}  // namespace
}  // namespace gigwright
