// status_strip_test.cpp: the office's status strip and the singles' mark, as the screen shows them.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "tests/support/find.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::find;

// The test starts a new game through scripted name prompts, checks the strip as a new game shows
// it, then edits the state by hand and checks it again.
TEST(StatusStripScreen, ShowsTheStateWithNamesMeaningsAndTheWarningColour) {
    testing::TempDir dir;
    MersenneRandom random(2);
    testing::ScriptedDialogs dialogs;
    GameApp app(random, dialogs);
    app.start(dir.file("bands.dat"));
    // Both answers are queued before New is clicked, in the order the game asks: the band's name
    // first, then the player's.
    dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "The Strips");
    dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Sam");
    find<QPushButton>(app.title(), "New")->click();
    MainScreen* office = app.office();

    auto* cash = find<QLabel>(office, "statusCash");
    // The label shows only the amount, while its accessible name puts "Cash:" in front, so a
    // screen reader hears what the strip's position tells a sighted player.
    EXPECT_EQ(cash->text().toStdString(), "\xC2\xA3 3000");
    EXPECT_EQ(cash->accessibleName().toStdString(), "Cash: \xC2\xA3 3000");
    EXPECT_FALSE(cash->toolTip().isEmpty());
    // The "warning" property is what picks the warning colour; it is off for the positive starting
    // cash.
    EXPECT_FALSE(cash->property("warning").toBool());
    EXPECT_EQ(find<QLabel>(office, "statusContract")->text(), "No contract");
    EXPECT_EQ(find<QLabel>(office, "statusMembers")->text(), "Members 0/4");

    // The state is changed directly; updatesonglist rebuilds the song list and render refreshes
    // the strip, so both are called before anything is checked.
    GameState& s = app.state;
    s.cash = -40;
    s.has_contract = kTrue;
    s.song_count = 2;
    s.songs_written = 2;
    // The songs are filled from index 1, so list items 0 and 1 hold song[1] and song[2].
    s.song[1].song_title = "First";
    s.song[2].song_title = "Second";
    s.song[2].song_is_single = kTrue;
    updatesonglist(app.game);
    office->render();
    EXPECT_EQ(cash->text().toStdString(), "\xC2\xA3 -40");
    EXPECT_TRUE(cash->property("warning").toBool());
    EXPECT_EQ(find<QLabel>(office, "statusContract")->text(), "Signed to Daraveziv Avizodo");
    // Only song[2] is marked as a single, so the count is 1.
    EXPECT_EQ(find<QLabel>(office, "statusSingles")->text(), "Singles 1");

    auto* songs = find<QListWidget>(office, "songlist");
    ASSERT_EQ(songs->count(), 2);
    // The single's mark is an icon: its icon differs from the plain song's and is not null, and a
    // screen reader hears ", single" while the visible text stays the bare title.
    EXPECT_NE(songs->item(0)->icon().cacheKey(), songs->item(1)->icon().cacheKey());
    EXPECT_FALSE(songs->item(1)->icon().isNull());
    EXPECT_EQ(songs->item(0)->data(Qt::AccessibleTextRole).toString(), "First");
    EXPECT_EQ(songs->item(1)->data(Qt::AccessibleTextRole).toString(), "Second, single");
    EXPECT_EQ(songs->item(1)->text(), "Second");  // the title itself stays as the rules give it
}

}  // namespace
}  // namespace gigwright
