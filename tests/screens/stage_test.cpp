// stage_test.cpp: the game is one window: a walk through every page and back finds that window
// alone on screen at each step, with the staff messages as a box modal to it.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "tests/support/find.h"
#include "tests/support/gig_ready.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

QWidgetList visible_windows() {
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown << window;
        }
    }
    return shown;
}

class Stage : public ::testing::Test {
protected:
    Stage() : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir_.path());
        app.set_quit([this] { quit = true; });
        app.start();
    }
    ~Stage() override { std::filesystem::current_path(old_); }

    // The one window alone, with `page` in front and its caption.
    void expect_alone_with(QWidget* page, const char* caption) {
        EXPECT_EQ(visible_windows(), QWidgetList{app.stage()});
        EXPECT_TRUE(page->isVisible()) << page->objectName().toStdString();
        EXPECT_EQ(app.stage()->current(), page);
        EXPECT_EQ(app.stage()->windowTitle(), caption);
    }

    // Reads every waiting message, checking the box is the window's own and modal to it.
    void read_messages() {
        MessageWindow* box = app.message_window();
        while (box->isVisible()) {
            EXPECT_EQ(visible_windows().size(), 2);
            EXPECT_TRUE(box->isWindow());
            EXPECT_EQ(box->parentWidget(), app.stage());
            EXPECT_EQ(box->windowModality(), Qt::WindowModal);
            EXPECT_FALSE(app.office()->isEnabled());
            find<QPushButton>(box, "command1")->click();
        }
        EXPECT_TRUE(app.office()->isEnabled());
    }

    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A band that can play a gig this week.
    void ready_for_a_gig() { testing::ready_for_a_gig(app); }

    testing::TempDir dir_;
    std::filesystem::path old_;
    MersenneRandom random{5};
    testing::NamingPlayer dialogs{"The Walkers", "Sam"};
    GameApp app{random, dialogs};
    bool quit = false;
};

TEST_F(Stage, EveryPageOpensInTheOneWindowAndReturnsWhereItCameFrom) {
    expect_alone_with(app.title(), "Gigwright");

    find<QPushButton>(app.title(), "load")->click();
    expect_alone_with(app.save_screen(), "Gigwright");
    find<QPushButton>(app.save_screen(), "back")->click();
    settle();
    expect_alone_with(app.title(), "Gigwright");

    find<QPushButton>(app.title(), "famebtn")->click();
    expect_alone_with(app.hall_of_fame(), "Gigwright - Hall of Fame");
    find<QPushButton>(app.hall_of_fame(), "fameBack")->click();
    settle();
    expect_alone_with(app.title(), "Gigwright");

    find<QPushButton>(app.title(), "New")->click();
    MainScreen* office = app.office();
    expect_alone_with(office, "Gigwright");
    ready_for_a_gig();

    auto* members = find<QListWidget>(office, "members");
    emit members->itemClicked(members->item(0));
    emit members->itemDoubleClicked(members->item(0));  // Dave's report on a member
    EXPECT_TRUE(app.message_window()->isVisible());
    read_messages();
    expect_alone_with(office, "Gigwright");

    find<QToolButton>(office, "command6")->click();  // Next Week
    read_messages();
    expect_alone_with(office, "Gigwright");
    EXPECT_TRUE(find<QLabel>(office, "txtfeedback")->text().startsWith("A week went by."));

    find<QToolButton>(office, "secret")->click();  // Music Chart
    expect_alone_with(app.chart(), "Gigwright - Music Chart");
    find<QPushButton>(app.chart(), "command1")->click();
    settle();
    expect_alone_with(office, "Gigwright");

    find<QToolButton>(office, "command5")->click();  // Save Game
    expect_alone_with(app.save_screen(), "Gigwright");
    find<QPushButton>(app.save_screen(), "back")->click();
    settle();
    expect_alone_with(office, "Gigwright");

    app.state.venue[2].venue_available = kTrue;
    app.office_model.play_gig_enabled = true;
    office->render();
    find<QToolButton>(office, "command4")->click();  // Play Gig
    GigScreen* gig = app.gig();
    expect_alone_with(gig, "Gigwright - Gig");
    find<QPushButton>(gig, "Command2")->click();  // BACK
    expect_alone_with(office, "Gigwright");

    find<QToolButton>(office, "command4")->click();
    expect_alone_with(gig, "Gigwright - Gig");
    find<QRadioButton>(gig, "location1")->click();
    find<QPushButton>(gig, "command1")->click();  // APPLY
    auto* picker = find<QComboBox>(gig, "Combo1");
    for (int pick = 0; pick < 3; ++pick) {
        ASSERT_GT(picker->count(), 0);
        emit picker->activated(pick);
    }
    find<QPushButton>(gig, "command4")->click();  // PLAY GIG
    if (app.message_window()->isVisible()) {
        read_messages();
    }
    expect_alone_with(app.newspaper(), "Gigwright - Newspaper");
    find<QPushButton>(app.newspaper(), "Label2")->click();  // OK
    expect_alone_with(office, "Gigwright");
    EXPECT_FALSE(quit);
}

// A screen reader hears the game's window as a window with the game's name, whichever page it
// shows, not as a nameless filler.
TEST_F(Stage, TheWindowIsAnnouncedAsAWindowWithItsTitle) {
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(app.stage());
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Window);
    EXPECT_EQ(announced->text(QAccessible::Name), "Gigwright");
}

// A screen reader checks a radio button with its Toggle action, which does not click it: the
// venue, the slot and the promotion level must be chosen all the same, not merely shown checked.
TEST_F(Stage, AScreenReadersToggleChoosesAsAClickDoes) {
    find<QPushButton>(app.title(), "New")->click();
    testing::ready_for_a_gig(app);
    const auto toggle = [](QAbstractButton* option) {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(option);
        ASSERT_NE(heard, nullptr);
        ASSERT_NE(heard->actionInterface(), nullptr);
        heard->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(option->isChecked());
    };

    toggle(find<QRadioButton>(app.office(), "promote2"));
    EXPECT_EQ(app.state.promotion_level, 3);

    find<QToolButton>(app.office(), "command4")->click();  // Play Gig
    toggle(find<QRadioButton>(app.gig(), "location1"));
    EXPECT_EQ(app.gig_booking.gig_venue, 2);
    EXPECT_TRUE(find<QPushButton>(app.gig(), "command1")->isEnabled()) << "APPLY";
    find<QPushButton>(app.gig(), "Command2")->click();  // BACK

    find<QToolButton>(app.office(), "command5")->click();  // Save Game
    toggle(find<QRadioButton>(app.save_screen(), "saveslot2"));
    EXPECT_TRUE(find<QPushButton>(app.save_screen(), "save")->isEnabled());
}

// Tab goes round the whole office page, as it is laid out, and back to Next Week; never into the
// pages behind it.
TEST_F(Stage, TabGoesRoundTheWholeOfficeAndBackToNextWeek) {
    find<QPushButton>(app.title(), "New")->click();
    app.stage()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.stage()));
    QStringList walked;
    for (int press = 0; press < 40; ++press) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(app.office()->isAncestorOf(focus)) << focus->objectName().toStdString();
        walked << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget()->objectName() == QStringLiteral("command6")) {
            break;
        }
    }
    EXPECT_EQ(walked, (QStringList{"command6", "command1", "command3", "command4", "command5",
                                   "holiday", "label13", "weeklyAccounts", "careerbtn", "officeHelp",
                                   "exitbtn",
                                   "hire", "dismiss", "members", "songlist", "promote0"}));
}

}  // namespace
}  // namespace gigwright
