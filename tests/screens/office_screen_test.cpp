// office_screen_test.cpp: the title, the new-game dialogue and the office, clicked as a player would.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "game/screens/game_app.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// Finds the label by its object name and returns its text, so each check below reads what the
// player would see on the screen.
QString text_of(QWidget* screen, const char* name) { return find<QLabel>(screen, name)->text(); }

// Each test gets a fresh GameApp on a bands.dat file in its own temporary folder. Members are
// built in the order they are declared, so dir, random and dialogs all exist before app is built
// from them.
struct OfficeScreen : ::testing::Test {
    OfficeScreen() {
        // The quit callback only raises a flag, so a test can check that the program would end
        // without the process ending.
        app.set_quit([this] { quit = true; });
        app.start(dir.file("bands.dat"));
    }

    // Both answers are queued before the click, in the order the prompts come: band name first,
    // then player name.
    void start_new_game(const std::string& band = "The Wild Ones",
                        const std::string& player = "Sam") {
        dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", band);
        dialogs.expect_input("Please enter your name:", "PLAYER NAME", player);
        find<QPushButton>(app.title(), "New")->click();
    }

    // Reads every waiting message, as the player clicks OK on each.
    std::vector<QString> read_messages() {
        std::vector<QString> read;
        // Each OK click moves to the next waiting message. The loop stops once the window hides
        // after the last one, so the result keeps the messages in the order they were shown.
        while (app.message_window()->isVisible()) {
            read.push_back(text_of(app.message_window(), "thetxt"));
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

TEST_F(OfficeScreen, NewGameOpensTheOffice) {
    EXPECT_TRUE(app.title()->isVisible());
    EXPECT_FALSE(app.office()->isVisible());
    start_new_game();
    EXPECT_FALSE(app.title()->isVisible());
    ASSERT_TRUE(app.office()->isVisible());
    QWidget* office = app.office();
    EXPECT_EQ(text_of(office, "txtname"), "Sam's Office");
    // A new game opens on the first day of play with 3000 in cash and an empty band.
    EXPECT_EQ(text_of(office, "txtdate"), "01/09/2001");
    EXPECT_EQ(text_of(office, "txtcash"), "£ 3000");
    EXPECT_TRUE(text_of(office, "txtapplicant").contains("Vocalist, and "));
    EXPECT_EQ(find<QListWidget>(office, "members")->count(), 0);
    // The sack command stays off while no member is selected; there are none to select yet.
    EXPECT_FALSE(find<QPushButton>(office, "Command2")->isEnabled());
    for (const char* picture : {"command6", "command1", "command3", "command4", "command5",
                                "secret", "interview", "holiday", "label13"}) {
        EXPECT_FALSE(find<QToolButton>(office, picture)->toolTip().isEmpty()) << picture;
    }
    EXPECT_TRUE(find<QToolButton>(office, "command6")->isEnabled());
    EXPECT_FALSE(find<QToolButton>(office, "secret")->isEnabled());  // after the first week
    EXPECT_FALSE(find<QToolButton>(office, "interview")->isEnabled());  // needs an invitation
}

TEST_F(OfficeScreen, BadNamesKeepTheTitleScreen) {
    // An empty band name is refused with a critical notice before the player's name is ever asked.
    // The second attempt fails on the player's name instead.
    dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "");
    dialogs.expect_notice("Invalid Band Name.", Icon::critical);
    find<QPushButton>(app.title(), "New")->click();
    EXPECT_TRUE(app.title()->isVisible());

    dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "Band");
    dialogs.expect_input("Please enter your name:", "PLAYER NAME", "");
    dialogs.expect_notice("Invalid Player Name.", Icon::critical);
    find<QPushButton>(app.title(), "New")->click();
    EXPECT_TRUE(app.title()->isVisible());
    EXPECT_FALSE(app.office()->isVisible());

    start_new_game("Band", "Kim");
    EXPECT_TRUE(app.office()->isVisible());
    EXPECT_EQ(text_of(app.office(), "txtname"), "Kim's Office");
}

TEST_F(OfficeScreen, HiringFourApplicantsFillsTheBandThenSackingOneOpensAVacancy) {
    start_new_game();
    QWidget* office = app.office();
    auto* hire = find<QPushButton>(office, "hire");
    auto* members = find<QListWidget>(office, "members");
    // Each hire adds one row. After the fourth the applicants run out: the label reads No
    // Applicants and both hire and dismiss turn off.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(hire->isEnabled());
        hire->click();
        EXPECT_EQ(members->count(), i);
    }
    EXPECT_EQ(text_of(office, "txtapplicant"), "No Applicants");
    EXPECT_FALSE(hire->isEnabled());
    EXPECT_FALSE(find<QPushButton>(office, "dismiss")->isEnabled());
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(members->item(slot - 1)->text().toStdString(),
                  app.state.member[slot].member_name);
    }

    // Click the guitarist: details show; sack asks, then removes.
    const std::string guitarist = app.state.member[2].member_name;
    // setCurrentRow does not emit itemClicked, so the signal is emitted by hand to run the
    // office's click handler as a mouse click would.
    members->setCurrentRow(1);
    emit members->itemClicked(members->item(1));
    EXPECT_EQ(text_of(office, "txtinstrument"), "Guitar");
    auto* sack = find<QPushButton>(office, "Command2");
    ASSERT_TRUE(sack->isEnabled());
    // The name is read before the sack, because the question quotes the member being sacked.
    dialogs.expect_question("Are you sure you want to sack " + guitarist + "?", true);
    sack->click();
    EXPECT_EQ(members->count(), 3);
    EXPECT_FALSE(sack->isEnabled());
    EXPECT_TRUE(hire->isEnabled());
    // The empty slot is the guitarist's, so the next applicant offered plays guitar.
    EXPECT_TRUE(text_of(office, "txtapplicant").contains("Guitar player, and "));
}

TEST_F(OfficeScreen, MessagesDisableTheOfficeUntilTheLastIsRead) {
    start_new_game();
    QWidget* office = app.office();
    auto* dismiss = find<QPushButton>(office, "dismiss");
    // The first three dismissals turn away applicants silently; only the fourth, with none left,
    // sends Dave's message.
    for (int i = 0; i < 3; ++i) {
        dismiss->click();
    }
    dismiss->click();  // the fourth: no more applicants this week
    EXPECT_FALSE(office->isEnabled());
    EXPECT_EQ(text_of(app.message_window(), "txtFrom"), "Dave");
    EXPECT_EQ(text_of(app.message_window(), "txtTo"), "Sam");
    const auto read = read_messages();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], "There are no more applicants this week, Boss.");
    EXPECT_TRUE(office->isEnabled());
    EXPECT_FALSE(quit);
}

TEST_F(OfficeScreen, NextWeekAsksMovesTheDateAndTheOfficeWaitsForTheMessages) {
    start_new_game();
    QWidget* office = app.office();
    for (int i = 0; i < 4; ++i) {
        find<QPushButton>(office, "hire")->click();
    }
    for (int slot = 1; slot <= 4; ++slot) {
        app.state.member[slot].member_happiness = 1;  // each is reported as unhappy
        app.state.member[slot].member_attitude = 5;
    }
    // Answering no to practice keeps the week to its plain events.
    dialogs.expect_question("Do you want the band to practise?", false);
    find<QToolButton>(office, "command6")->click();
    EXPECT_FALSE(office->isEnabled());
    // One week on: 01/09/2001 plus seven days is 08/09/2001, shown while the office is still
    // disabled behind the messages.
    EXPECT_EQ(text_of(office, "txtdate"), "08/09/2001");
    const auto read = read_messages();
    // Other reports may follow, but the first four are the unhappy members in slot order.
    ASSERT_GE(read.size(), 4u);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(read[static_cast<std::size_t>(slot - 1)].toStdString(),
                  app.state.member[slot].member_name + " is unhappy.");
    }
    EXPECT_TRUE(office->isEnabled());
    EXPECT_TRUE(find<QToolButton>(office, "secret")->isEnabled() ||
                find<QToolButton>(office, "secret")->toolTip() == "Music Chart");
}

// A game over is told on the end page once the message is read: the final date, the weeks, the
// best chart position, the singles and the plot. NEW GAME starts afresh; EXIT ends the program.
TEST_F(OfficeScreen, RunningOutOfCashBringsTheEndPageOnceTheMessageIsRead) {
    // Sets up a broke band twenty weeks in: 01/09/2001 plus 140 days is 19/01/2002. The next-week
    // click adds seven days, giving 26/01/2002 and 147/7 = 21 weeks. Song 2 being a single gives
    // one single, and the one recorded week supplies the 12 shown as the best position.
    const auto go_broke = [this] {
        find<QPushButton>(app.office(), "hire")->click();
        app.state.cash = 0;
        app.state.current_date = add_days(first_day_of_play(), 7 * 20);
        app.state.song_count = 2;
        app.state.song[2].song_is_single = kTrue;
        app.state.career.weeks = {{first_day_of_play() + 7, 300, 5, 12}};
        find<QToolButton>(app.office(), "command6")->click();
        // The end page waits: the stage keeps the office until the out-of-cash message is read.
        EXPECT_EQ(app.stage()->current(), app.office()) << "not before the message is read";
        const auto read = read_messages();
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0],
                  "Bad new, Boss. We're out of cash, and that means we're out of a job!");
        EXPECT_FALSE(quit);
        EndScreen* end = app.end_page();
        ASSERT_EQ(app.stage()->current(), end);
        EXPECT_EQ(text_of(end, "endDate"), "26/01/2002");
        EXPECT_EQ(text_of(end, "endWeeks"), "21");
        EXPECT_EQ(text_of(end, "endBest"), "12");
        EXPECT_EQ(text_of(end, "endSingles"), "1");
        EXPECT_EQ(app.state.career.weeks.size(), 2u) << "the last week is on the plot";
        EXPECT_TRUE(find<QWidget>(end, "careerPlot")->isVisible());
    };

    start_new_game();
    go_broke();
    // NEW GAME on the end page asks the same two questions as the title screen's New.
    dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "Second Wind");
    dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Robin");
    find<QPushButton>(app.end_page(), "endNewGame")->click();
    EXPECT_FALSE(quit);
    EXPECT_EQ(app.stage()->current(), app.office());
    EXPECT_EQ(text_of(app.office(), "txtdate"), "01/09/2001");
    EXPECT_EQ(text_of(app.office(), "txtcash"), "£ 3000");
    EXPECT_EQ(app.state.band_name, "Second Wind");
    // A restart clears the recorded weeks and the game-over flag, so the second go_broke starts
    // from the same state as the first.
    EXPECT_TRUE(app.state.career.weeks.empty());
    EXPECT_FALSE(app.office_model.game_over);
    EXPECT_TRUE(app.office()->isEnabled());

    go_broke();
    // Closing the window on the end page ends the program without asking.
    app.stage()->close();
    EXPECT_TRUE(quit);
    // The flag is cleared so that EXIT is shown to set it on its own.
    quit = false;
    find<QPushButton>(app.end_page(), "endExit")->click();
    EXPECT_TRUE(quit);
}

TEST_F(OfficeScreen, ThePromotionOptionsShowTheLevelInForce) {
    start_new_game();
    QWidget* office = app.office();
    // No promotion option is checked at the start of a game.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(find<QRadioButton>(office, ("promote" + std::to_string(k)).c_str())
                         ->isChecked());
    }
    // Option promoteK sets promotion level K+1: promote3 gives 4 and promote0 gives 1.
    find<QRadioButton>(office, "promote3")->click();
    EXPECT_EQ(app.state.promotion_level, 4);
    find<QRadioButton>(office, "promote0")->click();
    EXPECT_EQ(app.state.promotion_level, 1);
    EXPECT_TRUE(find<QRadioButton>(office, "promote0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(office, "promote3")->isChecked());
}

TEST_F(OfficeScreen, WriteASongSendADemoGetSignedReleaseASingleAndSeeItSell) {
    start_new_game();
    QWidget* office = app.office();
    for (int i = 0; i < 4; ++i) {
        find<QPushButton>(office, "hire")->click();
    }
    find<QToolButton>(office, "command1")->click();
    EXPECT_EQ(read_messages(),
              std::vector<QString>{"Good news, Boss. The band has started writing a new song!"});
    auto* songs = find<QListWidget>(office, "songlist");
    // Writing takes some weeks. Each pass answers no to practice and reads the week's messages,
    // for at most seven weeks or until the song shows in the list.
    for (int week = 1; week <= 7 && songs->count() == 0; ++week) {
        dialogs.expect_question("Do you want the band to practise?", false);
        find<QToolButton>(office, "command6")->click();
        read_messages();
    }
    ASSERT_EQ(songs->count(), 1);

    // The song must be selected before Send Demo, which sends the current song.
    songs->setCurrentRow(0);
    emit songs->itemClicked(songs->item(0));
    find<QToolButton>(office, "command3")->click();
    EXPECT_EQ(read_messages(), std::vector<QString>{"We have sent a demo to the record company"});

    // Popularity and quality are raised so that the next week's verdict on the demo is a signing.
    app.state.popularity = 1000;  // a famous band with a fine song
    app.state.song[1].song_quality = 41;
    dialogs.expect_question("Do you want the band to practise?", false);
    find<QToolButton>(office, "command6")->click();
    const auto verdict = read_messages();
    ASSERT_FALSE(verdict.empty());
    EXPECT_EQ(verdict[0], "Daraveziv Avizodo loved the demo tape and have signed the band!");
    ASSERT_EQ(app.state.has_contract, kTrue);

    // Cash is taken before the release; the label afterwards must show exactly 1500 less.
    const std::int32_t cash = app.state.cash;
    dialogs.expect_question("Do you want to release this song as a single?", true);
    // The click selects the song. The double click, under contract and on a song that is not yet a
    // single, asks to release it, and the scripted yes pays for it.
    emit songs->itemClicked(songs->item(0));
    emit songs->itemDoubleClicked(songs->item(0));
    EXPECT_EQ(text_of(office, "txtcash").toStdString(), "£ " + std::to_string(cash - 1500));

    dialogs.expect_question("Do you want the band to practise?", false);
    // The week ends with a notice whose text starts with the currency sign, scripted so the dialog
    // does not block.
    dialogs.expect_notice_starting("£");
    find<QToolButton>(office, "command6")->click();
    read_messages();
    const std::int32_t sold = app.state.song[1].single_sales;
    EXPECT_GE(sold, 1);  // a new single has no exposure yet: it sells only its 1..20
    EXPECT_LE(sold, 20);
    // Now that the song is a single, the same double click reports last week's sales instead of
    // offering a release.
    emit songs->itemClicked(songs->item(0));
    emit songs->itemDoubleClicked(songs->item(0));
    EXPECT_EQ(read_messages(),
              std::vector<QString>{QString("There were %1 sales of this song last week.").arg(sold)});
}

TEST_F(OfficeScreen, TheQuitQuestionEndsTheProgramOnlyOnYes) {
    start_new_game();
    auto* exit = find<QPushButton>(app.office(), "exitbtn");
    // Answering no leaves the office open. Only the yes answer below raises the quit flag.
    dialogs.expect_question("Are you sure you want to quit?", false, Answer::no);
    exit->click();
    EXPECT_FALSE(quit);
    EXPECT_TRUE(app.office()->isVisible());
    dialogs.expect_question("Are you sure you want to quit?", true, Answer::no);
    exit->click();
    EXPECT_TRUE(quit);
}

TEST_F(OfficeScreen, ExitAndClosingTheTitleEndTheProgram) {
    // Label4 is the title's exit command: it ends the program and hides the title.
    find<QPushButton>(app.title(), "Label4")->click();
    EXPECT_TRUE(quit);
    EXPECT_FALSE(app.title()->isVisible());
}

TEST_F(OfficeScreen, ClosingTheWindowOnTheTitleEndsTheProgram) {
    // No question is scripted, so closing the window on the title must end the program without
    // one.
    app.stage()->close();
    EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace gigwright
