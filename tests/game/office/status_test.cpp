// status_test.cpp: the office's status strip read off scripted states.
#include <gtest/gtest.h>

#include "game/office/status.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// Keeps only each figure's text, in strip order, so that a whole strip can be compared with one
// expected vector.
std::vector<std::string> texts(const StatusStrip& strip) {
    std::vector<std::string> shown;
    for (const StatusFigure& figure : strip.figures) {
        shown.push_back(figure.text);
    }
    return shown;
}

// For each scripted state, the test checks the texts in order and the cash_negative flag. It also
// checks that status_strip left the state unchanged and that every figure has a non-empty meaning
// and caption.
TEST(StatusStrip, ShowsTheFiguresThatDriveTheGame) {
    const struct {
        const char* what;
        void (*set)(GameFixture&);
        std::vector<std::string> shown;
        bool cash_negative;
    } cases[] = {
        {"a new game", [](GameFixture&) {},
         {"01/09/2001", "\xC2\xA3 3000", "Popularity 0", "No contract", "No song in progress",
          "Rested", "Members 0/4", "Singles 0"},
         false},
        {"in debt, signed, a song a week from done, tired, two singles",
         [](GameFixture& f) {
             // A full band makes the members figure read 4/4.
             f.fill_band();
             // A negative balance is shown with its minus sign and sets cash_negative. The
             // zero-or-more cases expect it clear.
             f.state.cash = -250;
             f.state.popularity = 1234;
             f.state.has_contract = kTrue;
             // One week left reads "1 week". The third case, with 7, expects the plural "weeks".
             f.state.song_weeks_left = 1;
             // Any tiredness is shown as a number, where the new game's state reads "Rested".
             f.state.band_tiredness = 3;
             // Of songs 1 to 3, only 1 and 3 are singles, so the strip counts 2.
             f.state.song_count = 3;
             f.state.song[1].song_is_single = kTrue;
             f.state.song[3].song_is_single = kTrue;
         },
         {"01/09/2001", "\xC2\xA3 -250", "Popularity 1234", "Signed to Daraveziv Avizodo",
          "Writing a song: 1 week left", "Tiredness 3", "Members 4/4", "Singles 2"},
         true},
        {"three members, a song just begun",
         [](GameFixture& f) {
             f.put_member(1, "Ann");
             f.put_member(2, "Bob");
             // Slot 3 is left empty, which gives Members 3/4.
             f.put_member(4, "Dee");
             f.state.song_weeks_left = 7;
         },
         {"01/09/2001", "\xC2\xA3 3000", "Popularity 0", "No contract",
          "Writing a song: 7 weeks left", "Rested", "Members 3/4", "Singles 0"},
         false},
    };
    for (const auto& c : cases) {
        GameFixture f;
        c.set(f);
        const GameState before = f.state;
        const StatusStrip strip = status_strip(f.state);
        EXPECT_EQ(texts(strip), c.shown) << c.what;
        EXPECT_EQ(strip.cash_negative, c.cash_negative) << c.what;
        EXPECT_TRUE(f.state == before) << c.what;
        for (const StatusFigure& figure : strip.figures) {
            EXPECT_NE(std::string(figure.meaning), "") << figure.name;
            EXPECT_NE(std::string(figure.caption), "") << figure.name;
        }
    }
}

}  // namespace
}  // namespace gigwright
