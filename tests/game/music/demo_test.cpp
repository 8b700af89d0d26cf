// demo_test.cpp: sending a demo tape, the track list's double click and releasing a single.
#include <gtest/gtest.h>

#include "game/music/demo.h"
#include "game/music/songs.h"
#include "game/turn/label.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// Tests the record-company actions: sending a demo tape, double-clicking the track list, and
// releasing a single. RecordsFixture builds a full band with three songs, held in song slots 1 to
// 3 and shown in the office track list. Each action is called on f.game, and the test then reads
// the state, the office fields and the messages taken from the fixture. A question the code will
// ask must be scripted on f.dialogs before the call. Several tests copy the message fields into a
// saved GameState and compare the whole state, which shows that an action changed nothing but the
// message.
const char* const kReleaseQuestion = "Do you want to release this song as a single?";

// A full band (so that a refresh offers no applicant) with three songs on the track list.
struct RecordsFixture : GameFixture {
    // The band is filled so that a refresh offers no applicant. Song i sits in state slot i and at
    // list row i - 1, with quality 15, 30 or 45.
    RecordsFixture() {
        fill_band();
        state.player_name = "Sam";
        const char* titles[] = {"Wild Terror", "Blue Velvet", "Cold Metal"};
        const std::int16_t qualities[] = {15, 30, 45};
        for (int i = 1; i <= 3; ++i) {
            state.song[i].song_title = titles[i - 1];
            state.song[i].song_quality = qualities[i - 1];
            office.songlist.emplace_back(titles[i - 1]);
        }
        state.song_count = 3;
        state.songs_written = 3;
    }
};

// Fails if the action left anything other than exactly one message.
void expect_one_message(GameFixture& f, const std::string& text, const std::string& from) {
    const auto messages = f.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, text);
    EXPECT_EQ(messages[0].from, from);
}

TEST(SendDemo, SendsTheSelectedSongOnceAndNeedsASongOfTheCatalogue) {
    const struct {
        const char* name;
        bool already_sent;
        std::int16_t selected;
        const char* text;
        const char* from;
        bool sent_after;
        std::int16_t demo_song_after;
    } cases[] = {
        {"selected", false, 2, "We have sent a demo to the record company", "Dave", true, 2},
        {"last song", false, 3, "We have sent a demo to the record company", "Dave", true, 3},
        {"second press", true, 2, "We have already sent a Demo Tape, Boss.", "Dave", true, 1},
        {"nothing clicked", false, 0, "Select a song from the list to send to the record company.",
         "Mona", false, 0},
        // Kept from before a load into a game with fewer songs: no such song to send.
        {"stale selection", false, 4, "Select a song from the list to send to the record company.",
         "Mona", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsFixture f;
        f.office.demo_sent = c.already_sent;
        // A demo already sent is recorded as song 1, so the "second press" case can show that
        // demo_song keeps 1 and does not take the new selection.
        f.office.demo_song = c.already_sent ? 1 : 0;
        f.office.selected_song = c.selected;
        const GameState before = f.state;

        send_demo(f.game);

        expect_one_message(f, c.text, c.from);
        EXPECT_EQ(f.office.demo_sent, c.sent_after);
        EXPECT_EQ(f.office.demo_song, c.demo_song_after);
        EXPECT_EQ(f.office.selected_song, c.selected);
        GameState expected = before;
        expected.message_text = f.state.message_text;
        expected.message_from = f.state.message_from;
        // Only the message fields may differ from the state before, so sending a demo neither
        // costs cash nor changes anything else.
        EXPECT_TRUE(expected == f.state);  // sending costs nothing
    }
}

TEST(SendDemo, TheLabelHearsTheSongThatWasSentNotTheOneClickedSince) {
    RecordsFixture f;
    f.state.popularity = 1000;
    // Row 0 is song slot 1, with quality 15. The later selection of row 2 is stored as
    // selected_song 3.
    select_song(f.game, 0);  // quality 15
    send_demo(f.game);
    select_song(f.game, 2);  // quality 45 would sign the band
    // The verdict judges the song recorded when the demo was sent (quality 15), not the current
    // selection. It then clears demo_sent, so another demo can be sent.
    demo_verdict(f.game);

    const auto messages = f.take_messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, "The record label rejected our demo tape.");
    EXPECT_EQ(f.state.has_contract, kFalse);
    EXPECT_FALSE(f.office.demo_sent);
    EXPECT_EQ(f.office.selected_song, 3);
}

TEST(SongDoubleClick, OnlyASignedBandHearsSalesOrIsOfferedARelease) {
    const struct {
        const char* name;
        Flag contract;
        Flag single;
        int row;
        const char* sales_message;  // from Mona, or nullptr
        bool asked;
        bool answer;
        bool released;
    } cases[] = {
        {"unsigned, song", kFalse, kFalse, 1, nullptr, false, false, false},
        {"unsigned, single", kFalse, kTrue, 1, nullptr, false, false, false},
        {"signed, single", kTrue, kTrue, 1, "There were 37 sales of this song last week.", false,
         false, false},
        {"signed, song, No", kTrue, kFalse, 1, nullptr, true, false, false},
        {"signed, song, Yes", kTrue, kFalse, 1, nullptr, true, true, true},
        {"no row", kTrue, kFalse, -1, nullptr, false, false, false},
        {"past the list", kTrue, kFalse, 3, nullptr, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsFixture f;
        f.state.has_contract = c.contract;
        // Row 1 is song slot 2, the song each case double-clicks.
        f.state.song[2].song_is_single = c.single;
        f.state.song[2].single_sales = 37;
        // Slot 4 has a quality but is not in the three-row list, so the "past the list" row 3 must
        // not release it.
        f.state.song[4].song_quality = 50;  // beyond the list: never released
        if (c.asked) {
            f.dialogs.expect_question(kReleaseQuestion, c.answer);
        }

        song_double_click(f.game, c.row);

        const auto messages = f.take_messages();
        if (c.sales_message != nullptr) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.sales_message);
            EXPECT_EQ(messages[0].from, "Mona");
        } else {
            EXPECT_TRUE(messages.empty());
        }
        // The fixture starts with 3000, and a release costs 1500, so 1500 remains only when the
        // answer was Yes.
        EXPECT_EQ(f.state.cash, c.released ? 1500 : 3000);
        EXPECT_EQ(f.state.song[2].song_is_single, c.released ? kTrue : c.single);
        EXPECT_EQ(f.state.song[4].song_is_single, kFalse);
    }
}

TEST(SongDoubleClick, AJustReleasedSingleReportsNoSalesAndIsNotOfferedAgain) {
    RecordsFixture f;
    f.state.has_contract = kTrue;
    f.dialogs.expect_question(kReleaseQuestion, true);
    song_double_click(f.game, 0);
    // The first click releases the single. The second finds a single and reports its sales, 0 so
    // far, without asking again.
    song_double_click(f.game, 0);
    expect_one_message(f, "There were 0 sales of this song last week.", "Mona");
    EXPECT_EQ(f.state.cash, 1500);
}

TEST(ReleaseSingle, CostsFifteenHundredAndSetsDemandFromQualityAndPopularity) {
    const struct {
        std::int32_t cash;
        std::int16_t quality;
        std::int16_t popularity;
        bool released;
        std::int16_t demand;
    } cases[] = {
        {1500, 30, 250, true, 30 * 4 + 250},
        {5000, 8, 0, true, 32},
        {1500, 30, -1, true, 119},
        {1499, 30, 250, false, 0},
        // Beyond 16 bits the demand holds at the largest value instead of wrapping negative.
        {3000, 8000, 1000, true, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        RecordsFixture f;
        f.state.has_contract = kTrue;
        f.state.cash = c.cash;
        f.state.popularity = c.popularity;
        f.state.song[2].song_quality = c.quality;
        const GameState before = f.state;

        release_single(f.game, 2);

        if (c.released) {
            EXPECT_EQ(f.state.cash, c.cash - 1500);
            EXPECT_EQ(f.state.song[2].song_is_single, kTrue);
            EXPECT_EQ(f.state.song[2].single_demand, c.demand);
            EXPECT_EQ(f.state.song[2].single_exposure, 0);
            // The office cash text is refreshed after paying, and it is prefixed with "£ ".
            EXPECT_EQ(f.office.txtcash, "£ " + std::to_string(c.cash - 1500));  // refreshed
            EXPECT_TRUE(f.take_messages().empty());
        } else {
            expect_one_message(f, "We don't have enough funds to release a single", "Dave");
            GameState expected = before;
            expected.message_text = f.state.message_text;
            expected.message_from = f.state.message_from;
            // A refused release changes nothing but the message: no cash is taken and the song's
            // flags stay as they were.
            EXPECT_TRUE(expected == f.state);
        }
    }
}

TEST(ReleaseSingle, SlotsOutsideTheCatalogueTableAreIgnored) {
    RecordsFixture f;
    const GameState before = f.state;
    // Slots 0 and 21 are outside the catalogue table, so neither call may change the state, not
    // even to leave a message.
    release_single(f.game, 0);
    release_single(f.game, 21);
    EXPECT_TRUE(before == f.state);
}

}  // namespace
}  // namespace gigwright
