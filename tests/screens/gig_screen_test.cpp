// gig_screen_test.cpp: a whole gig through the screens, from the office's Play Gig back to the
// office.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/screens/game_app.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

// Looks a child up by its object name. A missing control is recorded as a non-fatal failure that
// names it, and null is then returned, so a caller that dereferences the result crashes only after
// that failure has been reported.
template <typename T>
T* control(QWidget* screen, const char* name) {
    T* found = screen->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A line edit by that name wins. Otherwise the name must be a label, and control reports a failure
// when there is neither.
QString text_of(QWidget* screen, const char* name) {
    if (auto* field = screen->findChild<QLineEdit*>(QString::fromLatin1(name))) {
        return field->text();
    }
    return control<QLabel>(screen, name)->text();
}

TEST(GigScreen, AWholeGigFromPlayGigThroughTheNewspaperBackToTheOffice) {
    testing::TempDir dir;
    testing::ScriptedRandom random;
    testing::ScriptedDialogs dialogs;
    GameApp app(random, dialogs);

    GameState& s = app.state;
    initialise_data(s, dir.file("bands.dat"));
    s.band_name = "The Testers";
    s.player_name = "Boss";
    s.popularity = 70;
    // Slot 0 is unused, so the names start at index 1, and the loop reads this array for slots 1
    // to kSlots.
    const char* names[] = {"", "Aaron Johnson", "Anne Smith", "Ben Jones", "Beth Hill"};
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = s.member[i];
        m.member_name = names[i];
        // Odd slots are male, so Aaron and Ben are male and Anne and Beth are female.
        m.member_gender = i % 2 ? "Male" : "Female";
        m.member_talent = 5;
        m.member_looks = 7;
        m.member_happiness = 10;
        m.member_friction = 1;
    }
    const char* titles[] = {"", "Wild Terror", "Silent Dreams", "Broken Hearts"};
    for (int i = 1; i <= 3; ++i) {
        s.song[i].song_title = titles[i];
        // Qualities come out as 20, 25 and 30 for songs 1, 2 and 3.
        s.song[i].song_quality = static_cast<std::int16_t>(15 + 5 * i);
    }
    s.song_count = 3;
    s.venue[2].venue_available = kTrue;
    // These three run before render so that the office is drawn from the state set up above.
    update(app.game);
    listupdate(app.game);
    updatesonglist(app.game);
    MainScreen* office = app.office();
    office->render();
    app.stage()->show_page(office);
    app.stage()->show();
    GigScreen* gig = app.gig();
    NewspaperScreen* paper = app.newspaper();

    // A first visit goes BACK: nothing is played and Play Gig stays on.
    auto* play_gig_button = control<QToolButton>(office, "command4");
    ASSERT_TRUE(play_gig_button->isEnabled());
    play_gig_button->click();
    ASSERT_TRUE(gig->isVisible());
    EXPECT_FALSE(office->isVisible());
    // Command2 with a capital C is the gig page's BACK, not command1 (APPLY).
    control<QPushButton>(gig, "Command2")->click();
    EXPECT_FALSE(gig->isVisible());
    ASSERT_TRUE(office->isVisible());
    EXPECT_TRUE(play_gig_button->isEnabled());

    play_gig_button->click();
    ASSERT_TRUE(gig->isVisible());
    EXPECT_FALSE(control<QRadioButton>(gig, "location0")->isEnabled());
    auto* queens_head = control<QRadioButton>(gig, "location1");
    EXPECT_EQ(queens_head->text(), QStringLiteral("The Queens Head"));
    // APPLY, the song picker and PLAY GIG all start off and open up one at a time: APPLY once a
    // venue is chosen, then the picker once the venue accepts.
    EXPECT_FALSE(control<QPushButton>(gig, "command1")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(gig, "Combo1")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(gig, "command4")->isEnabled());

    queens_head->click();
    // Capacity 240 and a £3 ticket; the hire of £240 is the cost the profit below is measured
    // against.
    EXPECT_EQ(text_of(gig, "txtcapacity"), QStringLiteral("240"));
    EXPECT_EQ(text_of(gig, "txtticket"), QStringLiteral("£3"));
    EXPECT_EQ(text_of(gig, "txthire"), QStringLiteral("£240"));

    // The notice is queued before the click so that the scripted dialogs can answer the venue's
    // reply when it comes.
    dialogs.expect_notice("We would be delighted for you to come and play!");
    control<QPushButton>(gig, "command1")->click();
    auto* combo = control<QComboBox>(gig, "Combo1");
    ASSERT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 3);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand as a
    // player's pick would be. Picking entries 2, 0 and 1 sets the order Broken Hearts, Wild
    // Terror, Silent Dreams.
    for (int entry : {2, 0, 1}) {
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }
    EXPECT_EQ(text_of(gig, "tracks0"), QStringLiteral("1. Broken Hearts"));
    EXPECT_EQ(text_of(gig, "tracks1"), QStringLiteral("2. Wild Terror"));
    EXPECT_EQ(text_of(gig, "tracks2"), QStringLiteral("3. Silent Dreams"));

    // Score 139: popularity 70 + 34, 26 people at £3, less £240 hire.
    random.add_draw(1, 1, 2);
    // Both draws are queued before PLAY GIG, because the gig takes them while it is played.
    random.add_draw(1, 1, 5);
    control<QPushButton>(gig, "command4")->click();
    EXPECT_FALSE(gig->isVisible());
    EXPECT_FALSE(office->isVisible());
    ASSERT_TRUE(paper->isVisible());
    EXPECT_EQ(text_of(paper, "txtnews"),
              QStringLiteral("The Testers played a poor gig last night although there were "
                             "flashes of promise from certain individuals. The best song of the "
                             "gig was Broken Hearts which went down a storm!"));
    EXPECT_EQ(text_of(paper, "txtattend"), QStringLiteral("26"));
    // Profit: 26 people at £3 is £78, less £240 hire, gives £-162.
    EXPECT_EQ(text_of(paper, "txtprofit"), QStringLiteral("£-162"));

    // Label2 is the newspaper's button back to the office.
    control<QPushButton>(paper, "Label2")->click();
    EXPECT_FALSE(paper->isVisible());
    ASSERT_TRUE(office->isVisible());
    EXPECT_EQ(text_of(office, "txtcash"), QStringLiteral("£ 2838"));
    EXPECT_EQ(s.popularity, 104);
    // Unlike leaving by BACK, a gig that has been played turns Play Gig off.
    EXPECT_FALSE(play_gig_button->isEnabled());
}

}  // namespace
}  // namespace gigwright
