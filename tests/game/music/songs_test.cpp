// songs_test.cpp: Record Song's checks, the finished song's draws and the track list selection.
#include <optional>

#include <gtest/gtest.h>

#include "game/music/songs.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// Covers three calls. record_song runs its checks in a fixed order and then starts a song lasting
// four to seven weeks. makesong draws the finished song's quality, the band's new tiredness and
// its title, and select_song maps a track-list row to a song slot. The scripted random source is
// fed in the order the code draws, so a draw taken out of turn produces a wrong value. Where a
// check fails, the state is compared with its copy from before the call, ignoring the message
// fields.
const char* const kTiredQuestion =
    "The band wants a rest before starting on a new song. Make them record anyway?";

// The state as it was, apart from the last-message fields that `message` keeps.
void expect_unchanged(const GameState& before, const GameState& after) {
    GameState expected = before;
    expected.message_text = after.message_text;
    expected.message_from = after.message_from;
    EXPECT_TRUE(expected == after);
}

TEST(RecordSong, ChecksRunInOrderAndTheFirstFailureEndsIt) {
    const struct {
        const char* name;
        std::int16_t song_count;
        std::int16_t weeks_left;
        int empty_slot;  // 0: a full band
        std::int16_t tiredness;
        const char* notice;   // the OK box, or nullptr
        const char* message;  // Dave's message, or nullptr
    } cases[] = {
        // Every later check would fail too: the limit is tested first.
        {"limit", 20, 5, 3, 2, "You have reached the limit of 20 songs!", nullptr},
        // In progress wins over a member lost meanwhile and a tired band.
        {"in progress", 3, 5, 2, 2, nullptr, "The band is currently working on a song."},
        {"last week", 3, 1, 0, 0, nullptr, "The band is currently working on a song."},
        // A missing member stops it before the tired question is asked.
        {"vacancy", 0, 10, 4, 3, nullptr, "You need a full band to write a song, Boss"},
        {"first slot", 0, 10, 1, 0, nullptr, "You need a full band to write a song, Boss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        f.fill_band();
        if (c.empty_slot != 0) {
            f.state.member[c.empty_slot].member_name = kNone;
        }
        f.state.song_count = c.song_count;
        f.state.songs_written = c.song_count;
        // Weeks left of 5 and 1 count as a song in progress; these tests use 10 when no song is
        // under way.
        f.state.song_weeks_left = c.weeks_left;
        f.state.band_tiredness = c.tiredness;
        if (c.notice != nullptr) {
            f.dialogs.expect_notice(c.notice);
        }
        const GameState before = f.state;

        record_song(f.game);

        expect_unchanged(before, f.state);
        const auto messages = f.take_messages();
        if (c.message != nullptr) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].from, "Dave");
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST(RecordSong, ATiredBandIsAskedAndNoChangesNothing) {
    GameFixture f;
    f.fill_band();
    f.state.song_weeks_left = 10;
    f.state.band_tiredness = 1;
    // Answering no to the tiredness question returns with the state untouched and no message.
    f.dialogs.expect_question(kTiredQuestion, false);
    const GameState before = f.state;

    record_song(f.game);

    expect_unchanged(before, f.state);
    EXPECT_TRUE(f.take_messages().empty());
}

TEST(RecordSong, StartsFourToSevenWeeksAndYesCostsTiredMembersAHappinessPoint) {
    const struct {
        std::int16_t tiredness;
        // Only a tiredness above 0 triggers the question; for 0 and -1 nothing is scripted and the
        // song starts at once.
        std::optional<bool> asked;
        int weeks;
        std::array<std::int16_t, 5> happiness_after;  // slots 1..4
    } cases[] = {
        {0, std::nullopt, 4, {0, 10, 0, 5, 1}},
        {0, std::nullopt, 7, {0, 10, 0, 5, 1}},
        {-1, std::nullopt, 5, {0, 10, 0, 5, 1}},
        // Yes: each member loses 1, and a member at 0 stays at 0.
        {3, true, 6, {0, 9, 0, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weeks);
        GameFixture f;
        f.fill_band();
        // Moods for slots 1..4; entry 0 of happiness_after is unused.
        const std::int16_t moods[] = {10, 0, 5, 1};
        for (int i = 1; i <= kSlots; ++i) {
            f.state.member[i].member_happiness = moods[i - 1];
        }
        f.state.song_weeks_left = 10;
        f.state.band_tiredness = c.tiredness;
        if (c.asked) {
            f.dialogs.expect_question(kTiredQuestion, *c.asked);
        }
        f.random.add_draw(c.weeks, 4, 7);

        record_song(f.game);

        EXPECT_EQ(f.state.song_weeks_left, c.weeks);
        for (int i = 1; i <= kSlots; ++i) {
            EXPECT_EQ(f.state.member[i].member_happiness, c.happiness_after[i]) << "slot " << i;
        }
        EXPECT_EQ(f.state.band_tiredness, c.tiredness);  // only finishing a song rests the band
        const auto messages = f.take_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Good news, Boss. The band has started writing a new song!");
        EXPECT_EQ(messages[0].from, "Dave");
    }
}

TEST(RecordSong, TheTwentiethSongCanStillBeStartedAtNineteen) {
    GameFixture f;
    f.fill_band();
    // The limit refuses only at 20, so with 19 songs a new one can still start.
    f.state.song_count = 19;
    f.state.songs_written = 19;
    f.state.song_weeks_left = 10;
    f.random.add_draw(4, 4, 7);
    record_song(f.game);
    EXPECT_EQ(f.state.song_weeks_left, 4);
}

// A band of four with the given talents and creativities, and no songs yet.
struct SongFixture : GameFixture {
    void set_member(int slot, std::int16_t talent, std::int16_t creativity) {
        // Naming the slot fills it; the two values set next are the upper bounds of that slot's
        // quality draws.
        put_member(slot, "Member " + std::to_string(slot));
        state.member[slot].member_talent = talent;
        state.member[slot].member_creativity = creativity;
    }
    // Tiredness 3 and the title "Wild Terror".
    void script_rest_and_title() {
        // Tiredness is drawn from 2..4 first, then the two title draws from 1..20, after all the
        // quality draws.
        random.add_draw(3, 2, 4);
        random.add_draw(1, 1, 20);
        random.add_draw(5, 1, 20);
    }
};

TEST(Makesong, TakesTalentThenCreativityForEachSlotInOrder) {
    SongFixture f;
    f.set_member(1, 10, 6);
    f.set_member(2, 8, 4);
    f.set_member(3, 1, 1);
    f.set_member(4, 20, 12);
    // Each value is reachable only from its own draw, so a draw taken out of turn shows.
    f.random.add_draw(7, 1, 10);
    f.random.add_draw(6, 1, 6);
    f.random.add_draw(2, 1, 8);
    f.random.add_draw(4, 1, 4);
    // Slot 3 has talent and creativity 1, so even a draw near the top yields 1 for each.
    f.random.add(0.99);
    f.random.add(0.99);
    f.random.add_draw(19, 1, 20);
    f.random.add_draw(1, 1, 12);
    f.script_rest_and_title();
    f.state.song_weeks_left = 0;  // the turn resets it, not makesong

    makesong(f.game);

    EXPECT_EQ(f.state.song[1].song_quality, 7 + 6 + 2 + 4 + 1 + 1 + 19 + 1);
    EXPECT_EQ(f.state.song[1].song_title, "Wild Terror");
    EXPECT_EQ(f.state.band_tiredness, 3);
    EXPECT_EQ(f.state.song_count, 1);
    EXPECT_EQ(f.state.songs_written, 1);
    EXPECT_EQ(f.state.song_weeks_left, 0);
    EXPECT_EQ(f.office.songlist, std::vector<std::string>{"Wild Terror"});
    const auto messages = f.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The band has finished writing a new song!");
    EXPECT_EQ(messages[0].from, "Dave");
}

TEST(Makesong, QualityIsAtLeastTwoPerSlotWhateverTheDraws) {
    const struct {
        const char* name;
        double fraction;  // every quality draw
        int vacant_slot;  // 0: none
        std::int16_t quality;
    } cases[] = {
        {"ones, low draws", 0.0, 0, 8},
        {"ones, high draws", 0.999, 0, 8},
        // A member who left mid-song leaves 0s behind: the slot still draws, and adds 2.
        {"vacant slot, high draws", 0.999, 2, 2 + 2 + 2 + 2},
        {"vacant slot, low draws", 0.0, 4, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SongFixture f;
        for (int i = 1; i <= kSlots; ++i) {
            f.set_member(i, 1, 1);
        }
        if (c.vacant_slot != 0) {
            BandMember& m = f.state.member[c.vacant_slot];
            m.member_name = kNone;
            m.member_talent = 0;
            m.member_creativity = 0;
        }
        // Two quality draws per slot, talent then creativity, for every slot, vacant or not.
        for (int k = 0; k < 2 * kSlots; ++k) {
            f.random.add(c.fraction);
        }
        f.script_rest_and_title();
        makesong(f.game);
        // With every talent and creativity at 1, each draw gives 1, so four slots make 8 whatever
        // the fraction.
        EXPECT_EQ(f.state.song[1].song_quality, c.quality);
        f.take_messages();
    }
}

TEST(Makesong, AVacantSlotAddsExactlyTwoToAStrongBand) {
    SongFixture f;
    for (int i = 1; i <= kSlots; ++i) {
        f.set_member(i, 10, 10);
    }
    f.state.member[3].member_name = kNone;
    f.state.member[3].member_talent = 0;
    f.state.member[3].member_creativity = 0;
    for (int k = 0; k < 2 * kSlots; ++k) {
        f.random.add(0.999);
    }
    f.script_rest_and_title();
    makesong(f.game);
    // Three filled slots at 0.999 reach the top of 1..10 twice, 20 each, and the vacant slot adds
    // 2: 62.
    EXPECT_EQ(f.state.song[1].song_quality, 3 * 20 + 2);
    f.take_messages();
}

TEST(Makesong, TirednessIsRedrawnAndTheTitleJoinsBothTables) {
    const struct {
        int tiredness;
        int first;
        int second;
        const char* title;
    } cases[] = {
        {2, 1, 1, "Wild Vibes"},
        {3, 20, 20, "Shocked Feelings"},
        {4, 2, 13, "Extremes of Bliss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        SongFixture f;
        f.fill_band();
        // The old tiredness of 9 is replaced by the 2..4 draw, not added to.
        f.state.band_tiredness = 9;
        // Two songs already: the new one goes into slot 3, after them.
        f.state.song_count = 2;
        f.state.songs_written = 2;
        f.office.songlist = {"Old One", "Old Two"};
        for (int k = 0; k < 2 * kSlots; ++k) {
            f.random.add(0.0);
        }
        f.random.add_draw(c.tiredness, 2, 4);
        f.random.add_draw(c.first, 1, 20);
        f.random.add_draw(c.second, 1, 20);

        makesong(f.game);

        EXPECT_EQ(f.state.band_tiredness, c.tiredness);
        EXPECT_EQ(f.state.song[3].song_title, c.title);
        // Fractions of 0.0 give every draw its minimum of 1, so the quality is 8.
        EXPECT_EQ(f.state.song[3].song_quality, 8);
        EXPECT_EQ(f.state.song_count, 3);
        EXPECT_EQ(f.state.songs_written, 3);
        EXPECT_EQ(f.office.songlist, (std::vector<std::string>{"Old One", "Old Two", c.title}));
        f.take_messages();
    }
}

TEST(Makesong, AFullCatalogueIsNeverWrittenPast) {
    SongFixture f;
    f.fill_band();
    f.state.song_count = 20;
    f.state.songs_written = 20;
    const GameState before = f.state;
    makesong(f.game);  // no draws scripted: none may be taken
    EXPECT_TRUE(before == f.state);
    EXPECT_TRUE(f.take_messages().empty());
}

TEST(SelectSong, ARowSelectsTheSlotOneAboveItAndOtherRowsAreIgnored) {
    const struct {
        int row;
        std::int16_t selected;
    } cases[] = {{0, 1}, {2, 3}, {3, 2}, {-1, 2}};
    GameFixture f;
    f.office.songlist = {"A", "B", "C"};
    f.office.selected_song = 2;
    for (const auto& c : cases) {
        // Reset before each row so that an ignored row leaves 2. Row 2 is the last of three songs
        // and row 3 is one past it.
        f.office.selected_song = 2;
        select_song(f.game, c.row);
        EXPECT_EQ(f.office.selected_song, c.selected) << "row " << c.row;
    }
}

}  // namespace
}  // namespace gigwright
