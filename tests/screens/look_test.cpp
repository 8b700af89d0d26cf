// look_test.cpp: the shared look, the keyboard and the screen-reader names, screen by screen.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editor/window.h"
#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "game/screens/style.h"
#include "game/state/startup.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// Shows the window and makes it the active one, so that its keys reach it as a player's would.
// Puts a page in front on its window (or shows a window of its own) and waits until the window
// has the keyboard.
void bring_up(QWidget* page) {
    if (auto* stage = qobject_cast<Stage*>(page->window()); stage && stage != page) {
        stage->show_page(page);
    }
    QWidget* window = page->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << page->objectName().toStdString();
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A controller inside a drop-down belongs to the drop-down, which carries the name.
bool inside_combo(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w)) {
            return true;
        }
    }
    return false;
}

bool interactive(const QWidget* widget) {
    if (inside_combo(widget)) {
        return false;
    }
    return qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// Every control a player can reach has a name for a screen reader, both as set on the widget
// and as the accessibility layer reports it. Returns how many controls were checked.
int expect_named_controls(QWidget* screen) {
    int checked = 0;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!interactive(w)) {
            continue;
        }
        ++checked;
        const std::string who =
            screen->objectName().toStdString() + "/" + w->objectName().toStdString();
        EXPECT_FALSE(w->objectName().isEmpty()) << "a control without a name in " << who;
        EXPECT_FALSE(w->accessibleName().trimmed().isEmpty()) << who;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(a, nullptr) << who;
        if (a) {
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << who;
        }
    }
    return checked;
}

struct Look : ::testing::Test {
    Look() {
        app.set_quit([this] { quit = true; });
        app.start(dir.file("bands.dat"));
    }
    ~Look() override { settle(); }

    // A new game with a full band and three songs, the office on screen.
    void start_with_band() {
        dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "The Keys");
        dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Sam");
        find<QPushButton>(app.title(), "New")->click();
        for (int i = 0; i < kSlots; ++i) {
            find<QPushButton>(app.office(), "hire")->click();
        }
        GameState& s = app.state;
        const char* titles[] = {"", "Wild Terror", "Silent Dreams", "Broken Hearts"};
        for (int i = 1; i <= 3; ++i) {
            s.song[i].song_title = titles[i];
            s.song[i].song_quality = 20;
        }
        s.song_count = 3;
        updatesonglist(app.game);
        app.office()->render();
    }

    std::vector<QString> read_messages() {
        std::vector<QString> read;
        while (app.message_window()->isVisible()) {
            read.push_back(find<QLabel>(app.message_window(), "thetxt")->text());
            find<QPushButton>(app.message_window(), "command1")->click();
        }
        return read;
    }

    testing::TempDir dir;
    MersenneRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app{random, dialogs};
    bool quit = false;
};

TEST_F(Look, EveryControlOfEveryGameScreenHasAnAccessibleName) {
    EXPECT_GE(expect_named_controls(app.title()), 3);
    find<QPushButton>(app.title(), "famebtn")->click();
    ASSERT_TRUE(app.hall_of_fame()->isVisible());
    EXPECT_GE(expect_named_controls(app.hall_of_fame()), 2);  // BACK and the table
    find<QPushButton>(app.hall_of_fame(), "fameBack")->click();
    start_with_band();
    EXPECT_EQ(expect_named_controls(app.office()), 22);

    message(app.game, "A word from the staff.", "Dave");
    EXPECT_EQ(expect_named_controls(app.message_window()), 1);
    read_messages();

    app.state.venue[2].venue_available = kTrue;
    find<QToolButton>(app.office(), "command4")->click();
    ASSERT_TRUE(app.gig()->isVisible());
    EXPECT_GE(expect_named_controls(app.gig()), 12);  // five venues among them, named at render
    find<QPushButton>(app.gig(), "Command2")->click();

    app.newspaper()->render();
    EXPECT_EQ(expect_named_controls(app.newspaper()), 3);

    find<QToolButton>(app.office(), "command5")->click();
    ASSERT_TRUE(app.save_screen()->isVisible());
    EXPECT_EQ(expect_named_controls(app.save_screen()), 7);
    find<QPushButton>(app.save_screen(), "back")->click();

    app.office_model.music_chart_enabled = true;
    app.office()->render();
    find<QToolButton>(app.office(), "secret")->click();
    ASSERT_TRUE(app.chart()->isVisible());
    EXPECT_EQ(expect_named_controls(app.chart()), 1);
    find<QPushButton>(app.chart(), "command1")->click();

    find<QPushButton>(app.office(), "careerbtn")->click();
    ASSERT_TRUE(app.career()->isVisible());
    EXPECT_EQ(expect_named_controls(app.career()), 1);
    find<QPushButton>(app.career(), "careerBack")->click();
    EXPECT_TRUE(app.office()->isVisible());
}

TEST(LookEditor, EveryControlOfTheEditorHasAnAccessibleNameAndItsBoxesHaveTheirCaptions) {
    testing::TempDir dir;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedRandom random;
    editor::Editor editor;
    editor::EditorWindow window(editor, random, dialogs, dir.file("bands.dat"));
    EXPECT_EQ(expect_named_controls(&window), 10);
    const struct {
        const char* box;
        const char* caption;
    } boxes[] = {{"txtBandName", "Band Name:"},
                 {"txtbandPop", "Band Popularity:"},
                 {"txtTrackName", "Track Name:"},
                 {"txtTrackPop", "Track Popularity:"},
                 {"txtAdvert", "Advertising:"}};
    for (const auto& b : boxes) {
        EXPECT_EQ(find<QLineEdit>(&window, b.box)->accessibleName(), b.caption) << b.box;
    }
}

// The office's keys: each clicks its own command, and only while the command can be clicked.
TEST_F(Look, EachOfficeShortcutClicksItsCommandOnlyWhileItIsEnabled) {
    start_with_band();
    QWidget* office = app.office();
    bring_up(office);
    const struct {
        Qt::Key key;
        const char* button;
    } keys[] = {
        {Qt::Key_N, "command6"},  {Qt::Key_R, "command1"}, {Qt::Key_D, "command3"},
        {Qt::Key_G, "command4"},  {Qt::Key_S, "command5"}, {Qt::Key_M, "secret"},
        {Qt::Key_I, "interview"}, {Qt::Key_H, "holiday"},  {Qt::Key_L, "label13"},
        {Qt::Key_Q, "exitbtn"},
    };
    for (const auto& k : keys) {
        auto* button = find<QAbstractButton>(office, k.button);
        // Only the key's own effect is watched: the command behind the button is not run.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        button->setEnabled(true);
        QTest::keyClick(office, k.key, Qt::ControlModifier);
        EXPECT_EQ(clicks.count(), 1) << k.button;
        button->setEnabled(false);
        QTest::keyClick(office, k.key, Qt::ControlModifier);
        EXPECT_EQ(clicks.count(), 1) << k.button << " clicked while disabled";
        EXPECT_TRUE(button->accessibleDescription().contains(QStringLiteral("Ctrl+"))) << k.button;
    }
}

TEST_F(Look, TheKeyboardOpensAndLeavesTheSaveScreenAndTheChart) {
    start_with_band();
    bring_up(app.office());
    QTest::keyClick(app.office(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(app.save_screen()->isVisible());
    SaveScreen* save = app.save_screen();
    bring_up(save);
    QTest::keyClick(save, Qt::Key_Escape);  // Escape is BACK
    EXPECT_FALSE(app.save_screen()->isVisible());
    settle();

    // The chart waits for the first week; its key does nothing until then.
    bring_up(app.office());
    QTest::keyClick(app.office(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(app.chart()->isVisible());
    app.office_model.music_chart_enabled = true;
    app.office()->render();
    QTest::keyClick(app.office(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(app.chart()->isVisible());
    bring_up(app.chart());
    QTest::keyClick(app.chart(), Qt::Key_Escape);  // Escape is OK
    settle();
    EXPECT_FALSE(app.chart()->isVisible());
}

TEST_F(Look, EnterAndEscapeEachReadOneMessage) {
    start_with_band();
    message(app.game, "First.", "Dave");
    message(app.game, "Second.", "Mona");
    message(app.game, "Third.", "Dave");
    MessageWindow* window = app.message_window();
    bring_up(window);
    EXPECT_EQ(find<QLabel>(window, "thetxt")->text(), "First.");
    EXPECT_TRUE(find<QPushButton>(window, "command1")->hasFocus());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(find<QLabel>(window, "thetxt")->text(), "Second.");
    QTest::keyClick(window, Qt::Key_Enter);
    EXPECT_EQ(find<QLabel>(window, "thetxt")->text(), "Third.");
    EXPECT_FALSE(app.office()->isEnabled());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(app.office()->isEnabled());
}

TEST_F(Look, EscapeOnTheGigScreenIsBackAndOnTheNewspaperIsOk) {
    start_with_band();
    find<QToolButton>(app.office(), "command4")->click();
    ASSERT_TRUE(app.gig()->isVisible());
    bring_up(app.gig());
    QTest::keyClick(app.gig(), Qt::Key_Escape);
    EXPECT_FALSE(app.gig()->isVisible());
    EXPECT_TRUE(app.office()->isVisible());

    NewspaperScreen* paper = app.newspaper();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QSignalSpy closed(paper, &NewspaperScreen::closed);
        bring_up(paper);
        QTest::keyClick(paper, key);
        EXPECT_EQ(closed.count(), 1) << key;
    }
}

// Moving the current row is a click on it; Enter is a double click.
TEST_F(Look, TheListsWorkFromTheKeyboard) {
    start_with_band();
    QWidget* office = app.office();
    bring_up(office);
    auto* members = find<QListWidget>(office, "members");
    members->setFocus(Qt::TabFocusReason);  // the first row becomes current, unclicked
    EXPECT_EQ(members->currentRow(), 0);
    EXPECT_EQ(find<QLabel>(office, "txtinstrument")->text(), "...");
    QTest::keyClick(members, Qt::Key_Space);  // Space clicks the current row
    EXPECT_EQ(app.office_model.selected_member, 1);
    EXPECT_EQ(find<QLabel>(office, "txtinstrument")->text(), "Vocals");
    QTest::keyClick(members, Qt::Key_Down);
    EXPECT_EQ(app.office_model.selected_member, 2);
    EXPECT_EQ(find<QLabel>(office, "txtinstrument")->text(), "Guitar");
    QTest::keyClick(members, Qt::Key_End);
    EXPECT_EQ(find<QLabel>(office, "txtinstrument")->text(), "Drums");

    QTest::keyClick(members, Qt::Key_Return);  // Dave's report on the drummer
    const std::vector<QString> read = read_messages();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].startsWith(QString::fromStdString(app.state.member[4].member_name)));

    app.state.has_contract = kTrue;
    auto* songs = find<QListWidget>(office, "songlist");
    songs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(songs, Qt::Key_Down);
    QTest::keyClick(songs, Qt::Key_Down);
    EXPECT_EQ(app.office_model.selected_song, 3);
    QTest::keyClick(songs, Qt::Key_Up);
    EXPECT_EQ(app.office_model.selected_song, 2);
    // Under contract, a double click on a song that is not yet a single offers to release it.
    dialogs.expect_question("Do you want to release this song as a single?", false);
    QTest::keyClick(songs, Qt::Key_Return);
}

TEST_F(Look, EnterClicksTheFocusedPictureButton) {
    start_with_band();
    QWidget* office = app.office();
    bring_up(office);
    auto* save = find<QToolButton>(office, "command5");
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_TRUE(app.save_screen()->isVisible());
}

// Tab walks the office as it is laid out: the heading, the applicants, the band, the tracks,
// the promotion, then the week's commands from left to right, then the status strip's option.
TEST_F(Look, TheOfficeTabOrderFollowsTheLayout) {
    start_with_band();
    QWidget* office = app.office();
    QStringList order;
    QWidget* w = office;
    do {
        w = w->nextInFocusChain();
        if (w != office && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(office)) {
            order << w->objectName();
        }
    } while (w != office);
    const QStringList expected = {"careerbtn", "officeHelp", "exitbtn",  "hire",      "dismiss",  "members",
                                  "Command2",   "songlist", "promote0",  "promote1", "promote2",
                                  "promote3",   "command6", "command1",  "command3", "command4",
                                  "command5",   "secret",   "interview", "holiday",  "label13",
                                  "weeklyAccounts"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(office->focusWidget(), find<QWidget>(office, "command6"));  // the first key press
}

// The title's captions are buttons: Tab reaches them and Enter presses them.
TEST_F(Look, EnterOnTheTitleStartsANewGame) {
    TitleScreen* title = app.title();
    bring_up(title);
    auto* new_game = find<QPushButton>(title, "New");
    new_game->setFocus(Qt::TabFocusReason);
    dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "The Keys");
    dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Sam");
    QTest::keyClick(new_game, Qt::Key_Return);
    EXPECT_TRUE(app.office()->isVisible());
}

// The editor's tab order: the five boxes top to bottom, then the commands left to right.
TEST(LookEditor, TheTabOrderFollowsTheLayout) {
    testing::TempDir dir;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedRandom random;
    editor::Editor editor;
    editor::EditorWindow window(editor, random, dialogs, dir.file("bands.dat"));
    QStringList order;
    QWidget* w = &window;
    do {
        w = w->nextInFocusChain();
        if (w != &window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window)) {
            order << w->objectName();
        }
    } while (w != &window);
    const QStringList expected = {"txtBandName", "txtbandPop", "txtTrackName", "txtTrackPop",
                                  "txtAdvert",   "Previous",   "next",         "Command1",
                                  "Command2",    "Image1"};
    EXPECT_EQ(order, expected);
}

TEST(LookStyle, TheStyleSheetAndEveryPictureLoadFromTheSharedResources) {
    init_resources();
    QFile sheet(QStringLiteral(":/gigwright/style.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.readAll().contains("QGroupBox"));
    for (const char* name : {"title", "next-week", "record-song", "send-demo", "play-gig",
                             "save-game", "music-chart", "interview", "band-holiday",
                             "music-lessons", "save-changes", "gigwright", "gigwright-editor"}) {
        QSvgRenderer renderer(picture_path(name));
        EXPECT_TRUE(renderer.isValid()) << name;
        EXPECT_FALSE(renderer.defaultSize().isEmpty()) << name;
    }
}

TEST_F(Look, TheOfficeCommandsShowTheirPicturesAndKeepTheirTooltips) {
    const struct {
        const char* button;
        const char* tooltip;
    } pictures[] = {
        {"command6", "Next Week"},  {"command1", "Record Song"}, {"command3", "Send Demo CD"},
        {"command4", "Play Gig"},   {"command5", "Save Game"},   {"secret", "Music Chart"},
        {"interview", "Interview"}, {"holiday", "Band Holiday"}, {"label13", "Music Lessons"}};
    for (const auto& p : pictures) {
        auto* button = find<QToolButton>(app.office(), p.button);
        EXPECT_EQ(button->toolTip(), p.tooltip);
        EXPECT_EQ(button->accessibleName(), p.tooltip);
        EXPECT_FALSE(button->icon().pixmap(80, 80).isNull()) << p.button;
    }
}

// Both programs call this one function; the screens must keep working under the look it sets.
TEST(LookStyle, ApplyStyleGivesTheApplicationTheSheetTheStagePaletteAndTheIcon) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    apply_style(*application, "gigwright-editor");
    EXPECT_TRUE(application->styleSheet().contains(QStringLiteral("QGroupBox#commandPanel")));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    const QPalette palette = QApplication::palette();
    // Light text on dark walls, with a clear difference in lightness.
    EXPECT_GT(palette.color(QPalette::WindowText).lightness() -
                  palette.color(QPalette::Window).lightness(),
              150);

    testing::TempDir dir;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedRandom random;
    editor::Editor editor;
    editor::EditorWindow window(editor, random, dialogs, dir.file("bands.dat"));
    window.show();
    const QImage shot = window.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The window is painted with the walls' colour, not the platform's grey.
    EXPECT_EQ(shot.pixelColor(2, 2), palette.color(QPalette::Window));
}

}  // namespace
}  // namespace gigwright
