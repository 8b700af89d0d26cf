// save_screen_test.cpp: saving from the office, loading from the title of a fresh program, and
// the music chart, clicked as a player would.
#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// Reads the label with the given object name on the given screen.
QString text_of(QWidget* screen, const char* name) {
    return find<QLabel>(screen, name)->text();
}

// The rows are kept in list order, so comparing two results checks the order as well.
QStringList rows_of(QWidget* screen, const char* name) {
    QStringList rows;
    auto* list = find<QListWidget>(screen, name);
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

// Closed screens go once the event loop would have had its turn.
void settle() {
    // Deletes the objects waiting on deleteLater at once, without running the event loop, so a
    // closed screen is really gone before the checks that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The slot files live in the working directory: each test gets its own.
struct InFolder {
    // The members are built in declaration order, so the temporary folder exists before the body
    // moves into it. The destructor returns to the old folder before the folder is destroyed.
    InFolder() : old(std::filesystem::current_path()) { std::filesystem::current_path(dir.path()); }
    ~InFolder() { std::filesystem::current_path(old); }
    testing::TempDir dir;
    std::filesystem::path old;
};

// One run of the program.
struct Program {
    Program() {
        // Quitting only records that it happened, so a test can check it and the test binary keeps
        // running.
        app.set_quit([this] { quit = true; });
        app.start();
    }
    // Runs before the members are destroyed, so screens waiting for deletion go while the app
    // still exists.
    ~Program() { settle(); }

    void new_game(const std::string& band, const std::string& player) {
        // The answers are queued in the order the New button asks for them: the band name first,
        // then the player's name.
        dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", band);
        dialogs.expect_input("Please enter your name:", "PLAYER NAME", player);
        find<QPushButton>(app.title(), "New")->click();
    }

    MersenneRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app{random, dialogs};
    bool quit = false;
};

struct OfficeView {
    QString name, date, cash;
    QStringList members, songs;
};

// Takes a copy of what the office shows, so it can be compared after the program that showed it
// has gone.
OfficeView office_of(GameApp& app) {
    QWidget* o = app.office();
    return {text_of(o, "txtname"), text_of(o, "txtdate"), text_of(o, "txtcash"),
            rows_of(o, "members"), rows_of(o, "songlist")};
}

TEST(SaveScreen, AGameSavedFromTheOfficeLoadsFromTheTitleOfAFreshProgram) {
    InFolder folder;
    OfficeView before;
    {
        // This run is scoped so it is destroyed before the second Program starts. The second run
        // then learns of the game only through the slot file in the folder.
        Program run;
        run.new_game("The Wild Ones", "Sam");
        // Two hires, so the office lists two members, as checked below.
        find<QPushButton>(run.app.office(), "hire")->click();
        find<QPushButton>(run.app.office(), "hire")->click();
        GameState& s = run.app.state;
        s.cash = 4321;
        // Moves the date 21 days past the new game's date, so matching dates after loading shows
        // the date was saved.
        s.current_date = add_days(s.current_date, 21);
        s.song_count = 2;
        s.song[1].song_title = "Hot Metal";
        s.song[1].song_is_single = kTrue;
        s.song[2].song_title = "Blue Bliss";
        // The chart's top entry is the player's band with its own single, which the chart below
        // shows in yellow.
        s.chart[1].chart_band_name = "The Wild Ones";
        s.chart[1].chart_track_name = "Hot Metal";
        s.chart[1].chart_sales = 1000;
        // Brings the song list up to date with the edited songs before saving and before the
        // snapshot is taken.
        updatesonglist(run.app.game);

        auto* save_game = find<QToolButton>(run.app.office(), "command5");
        ASSERT_TRUE(save_game->isEnabled());
        save_game->click();
        SaveScreen* screen = run.app.save_screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(text_of(screen, "Label2"), "FILE OPTIONS");
        auto* save = find<QPushButton>(screen, "save");
        EXPECT_TRUE(save->isVisible());
        EXPECT_FALSE(save->isEnabled());  // no slot chosen yet
        EXPECT_FALSE(find<QPushButton>(screen, "load")->isEnabled());
        for (const char* slot : {"saveslot0", "saveslot1", "saveslot2", "saveslot3"}) {
            EXPECT_EQ(find<QRadioButton>(screen, slot)->text(), "GAME SLOT 1");
        }
        find<QRadioButton>(screen, "saveslot2")->click();
        ASSERT_TRUE(save->isEnabled());
        // The notice is expected before the click because the save shows it during the click.
        run.dialogs.expect_notice("Game Saved");
        save->click();
        EXPECT_FALSE(run.app.save_screen()->isVisible());
        EXPECT_FALSE(screen->isVisible());
        EXPECT_TRUE(run.app.office()->isVisible());
        before = office_of(run.app);
        EXPECT_EQ(before.members.size(), 2);
        EXPECT_EQ(before.songs, QStringList({"Hot Metal", "Blue Bliss"}));
    }

    // A fresh program in the same folder, starting at the title.
    Program run;
    EXPECT_TRUE(run.app.title()->isVisible());
    find<QPushButton>(run.app.title(), "load")->click();
    SaveScreen* screen = run.app.save_screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(find<QPushButton>(screen, "save")->isVisible());
    // On the load page, the slot that was saved shows its band name, while an unused slot keeps
    // its caption.
    EXPECT_EQ(find<QRadioButton>(screen, "saveslot2")->text(), "The Wild Ones");
    EXPECT_EQ(find<QRadioButton>(screen, "saveslot3")->text(), "GAME SLOT 1");
    auto* load = find<QPushButton>(screen, "load");
    EXPECT_FALSE(load->isEnabled());
    find<QRadioButton>(screen, "saveslot2")->click();
    run.dialogs.expect_notice("Game Loaded");
    load->click();

    EXPECT_FALSE(run.app.save_screen()->isVisible());
    EXPECT_FALSE(run.app.title()->isVisible());
    ASSERT_TRUE(run.app.office()->isVisible());
    const OfficeView after = office_of(run.app);
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.date, before.date);
    // Checked against the literal too, so two empty values could not pass by matching each other.
    EXPECT_EQ(after.cash, "£ 4321");
    EXPECT_EQ(after.cash, before.cash);
    EXPECT_EQ(after.members, before.members);
    EXPECT_EQ(after.songs, before.songs);

    // The chart the game was saved with, the band's single on top in yellow. Loaded from the
    // title, the chart opens once the session has had its first week, as after a new game.
    auto* music_chart = find<QToolButton>(run.app.office(), "secret");
    // Straight after loading, the chart is disabled.
    EXPECT_FALSE(music_chart->isEnabled());
    // The flag is set by hand and the office rendered again to stand in for the first week having
    // passed.
    run.app.office_model.music_chart_enabled = true;  // as after the first week
    run.app.office()->render();
    music_chart->click();
    ChartScreen* chart = run.app.chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(text_of(chart, "track1"), "The Wild Ones with Hot Metal");
    EXPECT_TRUE(find<QLabel>(chart, "track1")->property("players").toBool());
    EXPECT_TRUE(find<QLabel>(chart, "track1")->styleSheet().contains("#ffff00"));
    EXPECT_EQ(find<QLabel>(chart, "track1")->accessibleName(),
              "The Wild Ones with Hot Metal, your single")
        << "a screen reader cannot see the yellow";
    EXPECT_EQ(text_of(chart, "track2"), "...");  // no bands.dat: no rivals
    EXPECT_FALSE(run.quit);
}

// The detail labels count slots from 1 while their object names count from 0, so slotdetail1 reads
// "Slot 2".
TEST(SaveScreen, EachSlotShowsWhatItHoldsBesideItsCaptionRefreshedAfterASave) {
    InFolder folder;
    Program run;
    run.new_game("The Wild Ones", "Sam");
    find<QToolButton>(run.app.office(), "command5")->click();
    SaveScreen* screen = run.app.save_screen();
    EXPECT_EQ(find<QLabel>(screen, "slotdetail1")->text(), "Slot 2: empty");
    find<QRadioButton>(screen, "saveslot1")->click();
    run.dialogs.expect_notice("Game Saved");
    find<QPushButton>(screen, "save")->click();

    find<QToolButton>(run.app.office(), "command5")->click();
    EXPECT_EQ(find<QRadioButton>(screen, "saveslot1")->text(), "GAME SLOT 1");  // as at start-up
    EXPECT_EQ(find<QLabel>(screen, "slotdetail1")->text().toStdString(),
              "Slot 2: The Wild Ones, 01/09/2001, \xC2\xA3 3000");
    EXPECT_EQ(find<QLabel>(screen, "slotdetail0")->text(), "Slot 1: empty");
}

TEST(SaveScreen, BackReturnsToTheTitleAsItWas) {
    InFolder folder;
    Program run;
    // Done twice, so returning to the title also works after a previous visit to the page.
    for (int visit = 0; visit < 2; ++visit) {
        find<QPushButton>(run.app.title(), "load")->click();
        SaveScreen* screen = run.app.save_screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(run.app.title()->isVisible());
        find<QPushButton>(screen, "back")->click();
        // The save page is deleted later, so pending deletions are processed before checking what
        // is visible.
        settle();
        EXPECT_FALSE(run.app.save_screen()->isVisible());
        EXPECT_TRUE(run.app.title()->isVisible());
        EXPECT_FALSE(run.app.office()->isVisible());  // never an office without a band
        EXPECT_FALSE(run.quit);
    }
}

// Before a game has begun there is nothing to lose: the window's close control ends the program
// from the save page as from the title. During a game it asks first, as "X" does.
TEST(SaveScreen, TheWindowsCloseControlEndsTheProgramBeforeAGameAndAsksDuringOne) {
    InFolder folder;
    {
        Program run;
        find<QPushButton>(run.app.title(), "load")->click();
        run.app.stage()->close();
        EXPECT_TRUE(run.quit);
    }
    Program run;
    run.new_game("The Wild Ones", "Sam");
    find<QToolButton>(run.app.office(), "command5")->click();
    ASSERT_TRUE(run.app.save_screen()->isVisible());
    // The first refusal keeps both the game and the save page. The second question is answered
    // yes, and the program quits.
    run.dialogs.expect_question("Are you sure you want to quit?", false, Answer::no);
    run.app.stage()->close();
    EXPECT_FALSE(run.quit);
    EXPECT_TRUE(run.app.save_screen()->isVisible());
    run.dialogs.expect_question("Are you sure you want to quit?", true, Answer::no);
    run.app.stage()->close();
    EXPECT_TRUE(run.quit);
}

TEST(SaveScreen, AnEmptySlotIsRefusedAndTheScreenStays) {
    InFolder folder;
    Program run;
    find<QPushButton>(run.app.title(), "load")->click();
    SaveScreen* screen = run.app.save_screen();
    ASSERT_NE(screen, nullptr);
    // Slot 0 was never saved, so its file, gwsave0.gws, is missing from the folder.
    find<QRadioButton>(screen, "saveslot0")->click();
    run.dialogs.expect_notice(
        "This file is not valid or does not exist. gwsave0.gws does not exist.", Icon::critical);
    find<QPushButton>(screen, "load")->click();
    // After the refusal the same screen object is still the save screen, not a new one.
    EXPECT_EQ(run.app.save_screen(), screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(run.app.office()->isVisible());
    find<QPushButton>(screen, "back")->click();
    EXPECT_TRUE(run.app.title()->isVisible());
}

TEST(ChartScreen, TheChartIsRankedAsItsPageOpensAndOkReturnsToTheOffice) {
    InFolder folder;
    Program run;
    run.new_game("The Wild Ones", "Sam");
    GameState& s = run.app.state;
    // Sales of 100 × k rank the higher k first: Rival 31 with 3100 is first, and Rival 22 is
    // tenth. The labels track0 and track19 hold the place numbers 1 and 10.
    for (int k = 20; k <= 31; ++k) {
        s.chart[k].chart_band_name = "Rival " + std::to_string(k);
        s.chart[k].chart_track_name = "Cold Love";
        s.chart[k].chart_sales = 100 * k;
    }
    run.app.office_model.music_chart_enabled = true;  // as after the first week
    run.app.office()->render();
    auto* music_chart = find<QToolButton>(run.app.office(), "secret");
    music_chart->click();
    ChartScreen* chart = run.app.chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(text_of(chart, "Label2"), "MUSIC CHART");
    EXPECT_EQ(text_of(chart, "track0"), "1");
    EXPECT_EQ(text_of(chart, "track19"), "10");
    EXPECT_EQ(text_of(chart, "track1"), "Rival 31 with Cold Love");
    EXPECT_EQ(text_of(chart, "track10"), "Rival 22 with Cold Love");
    // A rival's entry is white, where the player's single is yellow.
    EXPECT_TRUE(find<QLabel>(chart, "track1")->styleSheet().contains("#ffffff"));
    EXPECT_EQ(find<QLabel>(chart, "track1")->accessibleName(), "Rival 31 with Cold Love");

    // The chart's page stands in front of the office: its button cannot be reached.
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(music_chart->isVisible());
    EXPECT_EQ(run.app.stage()->windowTitle(), "Gigwright - Music Chart");

    // The sales change while the chart is open. After the chart is reopened, Rival 20 with 99999
    // is first, showing that ranking happens at each opening.
    s.chart[20].chart_sales = 99999;
    find<QPushButton>(chart, "command1")->click();
    settle();
    EXPECT_FALSE(run.app.chart()->isVisible());
    EXPECT_TRUE(run.app.office()->isVisible());
    // Leaving the chart brings the window title back to the plain one.
    EXPECT_EQ(run.app.stage()->windowTitle(), "Gigwright");
    music_chart->click();  // each opening ranks again
    ASSERT_TRUE(run.app.chart()->isVisible());
    EXPECT_EQ(text_of(run.app.chart(), "track1"), "Rival 20 with Cold Love");
}

}  // namespace
}  // namespace gigwright
