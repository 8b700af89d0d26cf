// events_test.cpp: the weekly random events, their draws in order and their arithmetic.
#include <gtest/gtest.h>

#include "game/turn/events.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// No illness for the members present, and (for a full band) a quiet press roll.
void add_quiet_rest(testing::ScriptedRandom& r, const GameState& s) {
    // Only occupied slots roll for illness; a 2 from 1..1000 misses, because the illness test
    // shows a 1 striking.
    for (int i = 1; i <= 4; ++i) {
        if (!s.slot_empty(i)) {
            r.add_draw(2, 1, 1000);
        }
    }
    // The press roll is made only for a full band, and 99 of 100 draws no event; an invitation
    // roll from 1..10 follows only above 200 popularity, and 10 draws no invitation.
    if (s.band_full()) {
        r.add_draw(99, 1, 100);
        if (s.popularity > 200) {
            r.add_draw(10, 1, 10);
        }
    }
}

TEST(Events, IncidentsByAttitudeWithTheirPopularityArithmetic) {
    const struct {
        int kind;
        int amount;  // the popularity draw of kinds 1, 3 and 5
        std::int16_t popularity_before;
        std::int16_t popularity_after;
        std::int16_t friction_after;
        const char* text;
    } cases[] = {
        {1, 9, 3, 0, 0, " was arrested for drink driving this week."},  // −5, floored
        {1, 0, 20, 21, 0, " was arrested for drink driving this week."},
        {2, -1, 20, 20, 1, " has been heard critiscising another member of the band!"},
        {3, 4, 20, 17, 1, " got into a fight with a member of the press last night."},
        {4, -1, 20, 20, 1, " refused to turn up for a band practise the other night."},
        {5, 5, 20, 16, 1, " has been spreading viscious rumours about the band."},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        f.state.member[2].member_attitude = 2;
        f.state.popularity = c.popularity_before;
        // A member with attitude 2 rolls 1..7, and a 1 starts an incident; the next draw, from
        // 1..5, picks its kind.
        f.random.add_draw(1, 1, 7);  // attitude 2: one chance in seven
        f.random.add_draw(c.kind, 1, 5);
        // Only kinds 1, 3 and 5 draw an amount: 0..9 for kinds 1 and 5, and 0..4 for kind 3.
        if (c.kind == 1 || c.kind == 5) {
            f.random.add_draw(c.amount, 0, 9);
        } else if (c.kind == 3) {
            f.random.add_draw(c.amount, 0, 4);
        }
        add_quiet_rest(f.random, f.state);
        events(f.game);
        EXPECT_EQ(f.state.popularity, c.popularity_after) << c.kind;
        EXPECT_EQ(f.state.member[2].member_friction, c.friction_after) << c.kind;
        const auto messages = f.take_messages();
        ASSERT_EQ(messages.size(), 1u);
        // The message starts with the name of the member in slot 2, and every incident message
        // comes from Mona.
        EXPECT_EQ(messages[0].text, std::string("Anne Smith") + c.text);
        EXPECT_EQ(messages[0].from, "Mona");
    }
}

TEST(Events, OnlyAttitudesOneToThreeRollAndOnlyTheFirstIncidentCounts) {
    GameFixture f;
    f.fill_band();
    // The roll ranges follow attitude + 5: attitude 1 rolls 1..6 and attitude 3 rolls 1..8;
    // attitude 0 and attitude 4 do not roll at all.
    const std::int16_t attitudes[] = {0, 0, 1, 3, 4};  // slot 1 attitude 0 is treated as absent
    for (int i = 1; i <= 4; ++i) {
        f.state.member[i].member_attitude = attitudes[i];
    }
    f.random.add_draw(2, 1, 6);  // slot 2, attitude 1: no incident
    f.random.add_draw(1, 1, 8);  // slot 3, attitude 3: an incident
    f.random.add_draw(4, 1, 5);
    add_quiet_rest(f.random, f.state);  // slot 4 never rolls
    events(f.game);
    EXPECT_EQ(f.state.member[3].member_friction, 1);
    EXPECT_EQ(f.take_messages().size(), 1u);
}

TEST(Events, IllnessStrikesAtMostOneMemberOnAOneInAThousand) {
    GameFixture f;
    f.put_member(2, "Jo");
    f.put_member(3, "Al");
    f.state.member[2].member_ill_weeks = 5;
    // Slot 2 is checked first, and its 1 strikes; slot 3 gets no illness roll in the script, so
    // the rolls end after the first illness.
    f.random.add_draw(1, 1, 1000);
    f.random.add_draw(3, 1, 10);  // the new illness replaces the old
    events(f.game);
    // The new length, 3 weeks, overwrites the 5 already left.
    EXPECT_EQ(f.state.member[2].member_ill_weeks, 3);
    EXPECT_EQ(f.state.member[3].member_ill_weeks, 0);
    const auto messages = f.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Jo has fallen ill and will be out for about 3 weeks.");
    EXPECT_EQ(messages[0].from, "Mona");
}

TEST(Events, PressAndCharityNeedAFullBand) {
    const struct {
        int roll;
        int amount;
        int lo;
        int hi;
        std::int16_t after;  // from 50
        const char* text;
    } cases[] = {
        {1, 5, 1, 5, 55, "A newspaper columnist wrote a very good piece about the band!"},
        {2, 4, 0, 4, 47, "A recent newspaper article questioned the talent of the band!"},
        {2, 0, 0, 4, 51, "A recent newspaper article questioned the talent of the band!"},
        {3, 1, 1, 3, 51, "A few members of the band were invited to do a charity event this week."},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        f.state.popularity = 50;
        // A full band takes four illness rolls, all misses, before the press roll from 1..100.
        for (int i = 0; i < 4; ++i) {
            f.random.add_draw(2, 1, 1000);
        }
        f.random.add_draw(c.roll, 1, 100);
        // A roll of 1 adds its 1..5 amount (50 + 5 = 55); a roll of 2 draws 0..4, where 4 gives 47
        // and 0 gives 51; a roll of 3 draws 1..3, and 1 gives 51.
        f.random.add_draw(c.amount, c.lo, c.hi);
        events(f.game);
        EXPECT_EQ(f.state.popularity, c.after) << c.roll;
        const auto messages = f.take_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
        // Press and charity messages come from Dave, while incidents and illness come from Mona.
        EXPECT_EQ(messages[0].from, "Dave");
    }

    GameFixture partial;  // three members: no press, charity or invitation roll at all
    partial.fill_band();
    // Setting the name to "None" and attitude to 0 empties slot 4, so only three illness rolls
    // follow; even at popularity 500 no later roll happens without a full band.
    partial.state.member[4].member_name = "None";
    partial.state.member[4].member_attitude = 0;
    partial.state.popularity = 500;
    for (int i = 0; i < 3; ++i) {
        partial.random.add_draw(2, 1, 1000);
    }
    events(partial.game);
    EXPECT_EQ(partial.state.popularity, 500);
}

TEST(Events, InvitationsNeedPopularityAbove200) {
    const struct {
        std::int16_t popularity;
        int roll;  // 0: not rolled
        std::int16_t offer;
        const char* text;
    } cases[] = {
        {200, 0, 0, nullptr},
        {201, 1, 1, "Great news, Boss. The Band has been invited for a Radio interview!"},
        {201, 2, 2, "The group has been invited onto a cable T.V music show!"},
        {201, 3, 0, nullptr},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        f.state.popularity = c.popularity;
        for (int i = 0; i < 4; ++i) {
            f.random.add_draw(2, 1, 1000);
        }
        f.random.add_draw(99, 1, 100);
        if (c.roll) {
            f.random.add_draw(c.roll, 1, 10);
        }
        events(f.game);
        EXPECT_EQ(f.state.interview_offer, c.offer);
        // The interview button is enabled exactly when an offer is set: 1 for radio, 2 for the TV
        // show, and 0 when the roll is 3.
        EXPECT_EQ(f.office.interview_enabled, c.offer != 0);
        const auto messages = f.take_messages();
        if (c.text) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.text);
            EXPECT_EQ(messages[0].from, "Dave");
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST(Events, PopularityIsFlooredAtZero) {
    GameFixture f;
    // With no members and popularity at -1 nothing is drawn; only the floor to zero applies.
    f.state.popularity = -1;
    events(f.game);
    EXPECT_EQ(f.state.popularity, 0);
}

}  // namespace
}  // namespace gigwright
