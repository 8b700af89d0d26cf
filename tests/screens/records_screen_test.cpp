// records_screen_test.cpp: the track list, Record Song and Send Demo CD on the office screen.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "game/state/startup.h"
#include "game/turn/label.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

// The office of a full band with three songs, shown without going through the title.
struct RecordsScreen : ::testing::Test {
    // The order matters: the lists and labels are brought up to date from the state before the
    // first render, and the page is shown before the stage so the office is visible and enabled
    // when a test starts.
    RecordsScreen() {
        app.set_quit([] {});
        initialise_data(app.state, dir.file("bands.dat"));
        app.state.band_name = "The Loud";
        app.state.player_name = "Sam";
        const char* names[] = {"Aaron Johnson", "Anne Smith", "Ben Jones", "Beth Hill"};
        for (int i = 1; i <= kSlots; ++i) {
            BandMember& m = app.state.member[i];
            m.member_name = names[i - 1];
            m.member_happiness = 10;
            m.member_talent = 5;
            m.member_creativity = 5;
        }
        const char* titles[] = {"Wild Terror", "Blue Velvet", "Cold Metal"};
        // Song 1's quality of 15 feeds the single's demand checked in the contract test, along
        // with the popularity of 1000 set below.
        const std::int16_t qualities[] = {15, 45, 30};
        for (int i = 1; i <= 3; ++i) {
            app.state.song[i].song_title = titles[i - 1];
            app.state.song[i].song_quality = qualities[i - 1];
        }
        app.state.song_count = 3;
        app.state.songs_written = 3;
        app.state.popularity = 1000;
        listupdate(app.game);
        updatesonglist(app.game);
        update(app.game);  // a full band: no applicant is drawn
        office()->render();
        app.stage()->show_page(office());
        app.stage()->show();
    }

    MainScreen* office() { return app.office(); }
    QListWidget* songlist() { return office()->findChild<QListWidget*>("songlist"); }
    QToolButton* command(const char* name) { return office()->findChild<QToolButton*>(name); }

    // The message on show, read and dismissed with OK.
    std::string read_message() {
        // The office is expected to be disabled while the message is up. The text is read before
        // OK is clicked, and the click is what enables the office again.
        MessageWindow* window = app.message_window();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(office()->isEnabled());
        std::string text = window->findChild<QLabel*>("thetxt")->text().toStdString();
        window->findChild<QPushButton*>("command1")->click();
        return text;
    }

    // The single click comes first, as it does with a mouse, so the row is selected before the
    // double click acts on it.
    void double_click_row(int row) {
        QListWidgetItem* item = songlist()->item(row);
        emit songlist()->itemClicked(item);
        emit songlist()->itemDoubleClicked(item);
    }

    testing::TempDir dir;
    testing::ScriptedRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app{random, dialogs};
};

TEST_F(RecordsScreen, RecordSongStartsASong) {
    ASSERT_TRUE(command("command1")->isEnabled());
    // The first scripted value, 6, is the one that shows up below as song_weeks_left.
    random.add_draw(6, 4, 7);
    command("command1")->click();
    EXPECT_EQ(read_message(), "Good news, Boss. The band has started writing a new song!");
    EXPECT_EQ(app.state.song_weeks_left, 6);
    EXPECT_TRUE(office()->isEnabled());
}

TEST_F(RecordsScreen, AClickedSongIsSentAsADemoAndCanSignTheBand) {
    ASSERT_EQ(songlist()->count(), 3);
    ASSERT_TRUE(command("command3")->isEnabled());
    // With no song selected, the button only asks for one and sends nothing.
    command("command3")->click();
    EXPECT_EQ(read_message(), "Select a song from the list to send to the record company.");

    // Row 1 is the second song: rows count from 0 while songs count from 1.
    emit songlist()->itemClicked(songlist()->item(1));
    EXPECT_EQ(app.office_model.selected_song, 2);
    command("command3")->click();
    EXPECT_EQ(read_message(), "We have sent a demo to the record company");

    // Called directly in place of ending the week.
    demo_verdict(app.game);  // the end of the week
    EXPECT_EQ(read_message(), "Daraveziv Avizodo loved the demo tape and have signed the band!");
    EXPECT_EQ(app.state.has_contract, kTrue);
}

TEST_F(RecordsScreen, ADoubleClickUnderContractReleasesASingle) {
    // Unsigned: nothing is offered.
    double_click_row(0);
    EXPECT_FALSE(app.message_window()->isVisible());

    app.state.has_contract = kTrue;
    // The question is answered yes.
    dialogs.expect_question("Do you want to release this song as a single?", true);
    double_click_row(0);
    EXPECT_EQ(app.state.song[1].song_is_single, kTrue);
    // Song 1's quality times four plus the popularity: 15 × 4 + 1000 = 1060.
    EXPECT_EQ(app.state.song[1].single_demand, 15 * 4 + 1000);
    EXPECT_EQ(office()->findChild<QLabel*>("txtcash")->text().toStdString(), "£ 1500");

    // Once the song is a single, a double click reports its sales instead of asking again.
    double_click_row(0);
    EXPECT_EQ(read_message(), "There were 0 sales of this song last week.");
}

}  // namespace
}  // namespace gigwright
