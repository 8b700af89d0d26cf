// turn_test.cpp: Next Week: the order of its steps and draws, and each step's rule.
#include <gtest/gtest.h>

#include "game/music/songs.h"
#include "game/office/update.h"
#include "game/roster/members.h"
#include "game/turn/turn.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// The draws of a week in which nothing happens to calm members (attitude 4 or more): a wage
// for each member, five venues, an illness roll for each member, the press roll and, above
// popularity 200, the invitation roll for a full band, and an applicant when a slot is free.
void add_quiet_week(testing::ScriptedRandom& r, const GameState& s, int wage = 1) {
    for (int i = 1; i <= 4; ++i) {
        if (!s.slot_empty(i)) {
            r.add_draw(wage, 1, 3);
        }
    }
    for (int v = 0; v < 5; ++v) {
        r.add_draw(2, 1, 2);
    }
    for (int i = 1; i <= 4; ++i) {
        if (!s.slot_empty(i)) {
            r.add_draw(500, 1, 1000);
        }
    }
    if (s.band_full()) {
        r.add_draw(50, 1, 100);
        if (s.popularity > 200) {
            r.add_draw(10, 1, 10);
        }
    } else {
        testing::add_applicant(r);
    }
}

struct Turn : ::testing::Test {
    GameFixture f;
    void SetUp() override {
        f.state.player_name = "Sam";
        f.random.then_always(0.5);  // the rival chart moves last; its draws are tested apart
    }
    std::vector<std::string> message_texts() {
        std::vector<std::string> texts;
        for (const Message& m : f.take_messages()) {
            texts.push_back(m.from + ": " + m.text);
        }
        return texts;
    }
};

TEST_F(Turn, RunsItsStepsInOrderWithTheirDraws) {
    f.fill_band();
    f.state.member[2].member_training_points = 2;
    f.state.member[3].member_ill_weeks = 2;
    f.office.applicants_seen = 3;
    f.office.play_gig_enabled = false;
    f.dialogs.expect_question("Do you want the band to practise?", true);
    f.random.add_draw(2, 1, 4);  // practice: the guitarist...
    f.random.add_draw(2, 1, 2);  // ...gains 2 points and improves
    f.random.add({testing::draw(1, 1, 3), testing::draw(2, 1, 3), testing::draw(3, 1, 3),
                  testing::draw(3, 1, 3)});
    for (int v : {1, 2, 1, 2, 1}) {
        f.random.add_draw(v, 1, 2);
    }
    for (int i = 0; i < 4; ++i) {
        f.random.add_draw(2, 1, 1000);
    }
    f.random.add_draw(3, 1, 100);  // charity
    f.random.add_draw(2, 1, 3);

    next_week(f.game);

    EXPECT_EQ(f.state.member[2].member_talent, 4);
    EXPECT_EQ(f.state.member[2].member_training_points, 0);
    EXPECT_EQ(f.state.band_tiredness, 1);  // +2 for the practice, −1 for the week
    EXPECT_EQ(f.state.member[3].member_ill_weeks, 1);
    EXPECT_EQ(f.state.current_date, add_days(make_date(2001, 9, 1), 7));
    EXPECT_EQ(f.state.cash, 3000 - 9);
    const Flag expected_venues[] = {kTrue, kFalse, kTrue, kFalse, kTrue};
    for (int v = 1; v <= 5; ++v) {
        EXPECT_EQ(f.state.venue[v].venue_available, expected_venues[v - 1]) << v;
    }
    EXPECT_EQ(f.state.popularity, 0 + 2 - 1);
    EXPECT_EQ(f.office.txtcash, "£ 2991");  // the refresh sees wages, not the weekly loss
    EXPECT_EQ(f.office.txtdate, "08/09/2001");
    EXPECT_EQ(f.office.applicants_seen, 0);
    EXPECT_TRUE(f.office.play_gig_enabled);
    EXPECT_TRUE(f.office.music_chart_enabled);
    EXPECT_EQ(message_texts(),
              (std::vector<std::string>{
                  "Dave: Good news, Boss. Thanks to practising, Anne Smith has become more "
                  "talented!",
                  "Dave: A few members of the band were invited to do a charity event this week."}));
}

TEST_F(Turn, AsksThePracticeQuestionOnlyOfAFullBandAndTwiceWhenItIsTired) {
    const struct {
        bool full;
        std::int16_t tiredness;
        std::vector<bool> answers;  // the questions asked, and the answers given
        bool practises;
    } cases[] = {
        {false, 0, {}, false},
        {true, 0, {true}, true},
        {true, 0, {false}, false},
        {true, 2, {true, true}, true},
        {true, 2, {true, false}, false},
        {true, 2, {false}, false},
    };
    for (const auto& c : cases) {
        GameFixture g;
        g.random.then_always(0.5);
        if (c.full) {
            g.fill_band();
        } else {
            g.put_member(1, "Solo");
        }
        g.state.band_tiredness = c.tiredness;
        const char* questions[] = {"Do you want the band to practise?",
                                   "The band is tired, make them practise anyway?"};
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            g.dialogs.expect_question(questions[i], c.answers[i]);
        }
        if (c.practises) {
            g.random.add_draw(1, 1, 4);
            g.random.add_draw(1, 1, 2);
        }
        add_quiet_week(g.random, g.state);
        next_week(g.game);
        const int expected = (c.practises ? c.tiredness + 2 : c.tiredness) - 1;
        EXPECT_EQ(g.state.band_tiredness, std::max(0, expected))
            << c.full << " " << c.tiredness << " " << c.answers.size();
        EXPECT_EQ(g.state.member[1].member_training_points, c.practises ? 1 : 0);
    }
}

TEST_F(Turn, PromotionIsChargedByLevelAndMediumUnpaidHoldsTheWeekBack) {
    const struct {
        std::int16_t level;
        std::int32_t cash;
        std::int32_t cash_after;
        std::int16_t popularity_after;  // after the weekly loss of 1
        const char* message;            // from Dave, or none
        bool week_passes;
    } cases[] = {
        {0, 50, 50, -1, nullptr, true},
        {1, 50, 50, -1, nullptr, true},
        {2, 99, 99, -1,
         "Sorry, Boss. Cash is a bit tight this week so we can't afford any promotion.", true},
        {2, 100, 0, 2, nullptr, true},
        {3, 249, 249, 0, "We can't afford any promotion this week.", false},
        {3, 250, 0, 3, nullptr, true},
        {4, 399, 399, -1,
         "Sorry, Boss. Cash is a bit tight this week so we can't afford any promotion.", true},
        {4, 400, 0, 4, nullptr, true},
    };
    for (const auto& c : cases) {
        GameFixture g;
        g.state.promotion_level = c.level;
        g.state.cash = c.cash;
        if (c.week_passes) {
            g.random.then_always(0.5);
            add_quiet_week(g.random, g.state);
        }
        next_week(g.game);
        EXPECT_EQ(g.state.cash, c.cash_after) << c.level << "/" << c.cash;
        EXPECT_EQ(g.state.popularity, c.popularity_after) << c.level << "/" << c.cash;
        EXPECT_EQ(g.state.current_date,
                  add_days(make_date(2001, 9, 1), c.week_passes ? 7 : 0));
        EXPECT_EQ(g.office.music_chart_enabled, c.week_passes);
        const auto messages = g.take_messages();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].from, "Dave");
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(Turn, AWeekHeldBackByPromotionAsksNothingAndDrawsNothing) {
    f.fill_band();
    f.state.promotion_level = 3;
    f.state.cash = 249;
    next_week(f.game);
    next_week(f.game);
    EXPECT_EQ(f.random.drawn(), 0u);
    EXPECT_EQ(f.state.member[1].member_training_points, 0);
    EXPECT_EQ(message_texts().size(), 2u);
}

TEST_F(Turn, UnhappyMembersAreReportedOnceAndMembersAtZeroMayLeave) {
    f.fill_band();
    f.state.member[1].member_happiness = 0;  // leaves on a 1 in 5
    f.state.member[2].member_happiness = 4;  // falls to 0 when slot 1 leaves, then rolls too
    f.state.member[3].member_happiness = 1;
    f.state.member[4].member_happiness = 0;  // stays on a 2
    f.dialogs.expect_question("Do you want the band to practise?", false);
    f.random.add_draw(1, 1, 5);
    testing::add_applicant(f.random);  // the removal's refresh offers a vocalist
    f.random.add_draw(1, 1, 5);       // slot 2 leaves as well
    testing::add_applicant(f.random);
    f.random.add_draw(2, 1, 5);  // slot 3, now at mood 0, stays
    f.random.add_draw(2, 1, 5);  // and so does slot 4
    listupdate(f.game);
    click_member(f.game, 2);  // Ben Jones, slot 3, is picked in the list

    next_week(f.game);
    EXPECT_TRUE(f.state.slot_empty(1));
    EXPECT_TRUE(f.state.slot_empty(2));
    EXPECT_EQ(f.state.member[3].member_name, "Ben Jones");
    EXPECT_EQ(f.state.member[4].member_name, "Beth Hill");
    // The list has been rebuilt under the player: nobody is picked any more.
    EXPECT_EQ(f.office.selected_member, 0);
    EXPECT_FALSE(f.office.sack_enabled);
    EXPECT_EQ(f.office.txtinstrument, "...");
    EXPECT_EQ(f.office.txttalent, "...");
    const auto texts = message_texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "Mona: Aaron Johnson has decided to leave the band! The rest of the band is in a "
              "state of shock.");
    EXPECT_EQ(texts[1],
              "Mona: Anne Smith has decided to leave the band! The rest of the band is in a "
              "state of shock.");
    // Slot 3 had mood 1, then lost 4 twice: it is 0 by the time it is examined, so it is
    // not reported as unhappy but may leave.
    EXPECT_EQ(f.state.member[3].member_happiness, 0);
}

TEST_F(Turn, AMoodOfOneIsReportedExactlyOnceAWeek) {
    f.fill_band();
    f.state.member[3].member_happiness = 1;
    f.dialogs.expect_question("Do you want the band to practise?", false);
    add_quiet_week(f.random, f.state);
    next_week(f.game);
    EXPECT_EQ(message_texts(), std::vector<std::string>{"Steven: Ben Jones is unhappy."});
    EXPECT_EQ(f.state.member[3].member_name, "Ben Jones");
}

TEST_F(Turn, WagesOfOneToThreeAMemberAndTheGameOverBoundary) {
    const struct {
        std::int32_t cash;
        bool over;
    } cases[] = {{8, false}, {5, true}};
    for (const auto& c : cases) {
        GameFixture g;
        g.random.then_always(0.5);
        g.fill_band();
        g.state.cash = c.cash;
        g.dialogs.expect_question("Do you want the band to practise?", false);
        if (c.over) {
            for (int w : {1, 2, 2, 1}) {
                g.random.add_draw(w, 1, 3);
            }
        } else {
            add_quiet_week(g.random, g.state, 2);  // 4 × 2 = 8 in wages
        }
        next_week(g.game);
        EXPECT_EQ(g.office.game_over, c.over);
        EXPECT_EQ(g.state.current_date, add_days(make_date(2001, 9, 1), 7));
        EXPECT_EQ(g.office.txtdate, "08/09/2001");  // also in the week that ends the game
        // The career's plot gains the week either way: the end page shows the last one too.
        const CareerWeek week{g.state.current_date, g.state.cash, g.state.popularity, 0};
        EXPECT_EQ(g.state.career.weeks, std::vector<CareerWeek>{week});
        const auto messages = g.take_messages();
        if (c.over) {
            EXPECT_EQ(g.state.cash, 5);
            EXPECT_EQ(g.random.drawn(), 4u);  // nothing after the wages
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text,
                      "Bad new, Boss. We're out of cash, and that means we're out of a job!");
            EXPECT_FALSE(g.office.music_chart_enabled);
        } else {
            EXPECT_EQ(g.state.cash, 0);
        }
    }
}

TEST_F(Turn, ASongUnderWayIsNotTouchedWhenNoneIsWrittenAndIllnessCountsDown) {
    f.put_member(1, "Solo");
    f.state.member[1].member_ill_weeks = 1;
    f.state.member[2].member_ill_weeks = 3;  // left behind in an empty slot
    add_quiet_week(f.random, f.state, 3);
    next_week(f.game);
    EXPECT_EQ(f.state.song_weeks_left, 10);
    EXPECT_EQ(f.state.member[1].member_ill_weeks, 0);
    EXPECT_EQ(f.state.member[2].member_ill_weeks, 2);
    EXPECT_EQ(f.state.cash, 2997);
    EXPECT_EQ(f.state.applicant_instrument, 2);
}

}  // namespace
}  // namespace gigwright

namespace gigwright {
namespace {

TEST(TurnWithRecords, ASongOfFourWeeksIsFinishedByTheFourthTurn) {
    testing::GameFixture f;
    f.fill_band();
    f.random.then_always(0.1);  // a quiet week every week: no incident, illness or news
    f.random.add_draw(4, 4, 7);
    record_song(f.game);
    for (int week = 1; week <= 4; ++week) {
        f.dialogs.expect_question("Do you want the band to practise?", false);
        next_week(f.game);
        EXPECT_EQ(f.state.song_count, week == 4 ? 1 : 0) << week;
    }
    EXPECT_EQ(f.state.song_weeks_left, 10);
    EXPECT_EQ(f.office.songlist.size(), 1u);
    EXPECT_GE(f.state.band_tiredness, 1);  // 2..4 from the song, less the week's rest
}

// A loaded file may hold any count of weeks; the lowest must not wrap round to the highest and
// leave the song unfinished for ever.
TEST(TurnWithRecords, ASongDueOrOverdueIsFinishedThisTurn) {
    for (const std::int16_t weeks : {std::int16_t{1}, std::int16_t{0}, std::int16_t{-32768}}) {
        testing::GameFixture f;
        f.fill_band();
        f.random.then_always(0.1);
        f.state.song_weeks_left = weeks;
        f.dialogs.expect_question("Do you want the band to practise?", false);
        next_week(f.game);
        EXPECT_EQ(f.state.song_count, 1) << weeks;
        EXPECT_EQ(f.state.song_weeks_left, 10) << weeks;
    }
}

TEST(TurnWithRecords, PromotionBoostsExposureWithAContractAndTheCapHoldsItAt100) {
    const struct {
        Flag contract;
        std::int16_t exposure_after;
    } cases[] = {{kTrue, 100}, {kFalse, 98}};
    for (const auto& c : cases) {
        testing::GameFixture f;
        f.fill_band();
        f.state.popularity = 1000;
        f.state.has_contract = c.contract;
        f.state.promotion_level = 4;
        f.state.cash = 400;
        f.state.song_count = 1;
        f.state.songs_written = 1;
        f.state.song[1] = {"Wild Terror", 30, kTrue, 300, 98, 0};
        f.dialogs.expect_question("Do you want the band to practise?", false);
        for (int i = 0; i < 4; ++i) {
            f.random.add_draw(1, 1, 3);
        }
        next_week(f.game);
        // Cash is 0 before wages: the band is out of cash before its single sells.
        EXPECT_TRUE(f.office.game_over);
        EXPECT_EQ(f.state.song[1].single_exposure, c.exposure_after);
        EXPECT_EQ(f.state.popularity, 1005);
    }
}

TEST(TurnWithRecords, TheContractIsLostBelow900AndNothingSellsThatWeek) {
    for (std::int16_t popularity : {899, 900}) {
        testing::GameFixture f;
        f.random.then_always(0.1);
        f.state.popularity = popularity;
        f.state.has_contract = kTrue;
        f.state.song_count = 1;
        f.state.songs_written = 1;
        f.state.song[1] = {"Wild Terror", 30, kTrue, 300, 50, 0};
        if (popularity == 900) {
            f.dialogs.expect_notice_starting("£");
        }
        next_week(f.game);
        EXPECT_EQ(f.state.has_contract, popularity == 900 ? kTrue : kFalse);
        EXPECT_EQ(f.state.chart[1].chart_sales > 0, popularity == 900);
        const auto messages = f.take_messages();
        if (popularity == 899) {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages[0].text,
                      "Bad news, Boss. Due to the bands low popularity, Daraveziv avizodo have "
                      "terminated our contract!");
        }
    }
}

TEST(TurnWithRecords, TheDemoVerdictComesAfterTheWagesAndBeforeTheSales) {
    testing::GameFixture f;
    f.random.then_always(0.1);
    f.state.popularity = 1000;
    f.state.song_count = 1;
    f.state.songs_written = 1;
    f.state.song[1] = {"Wild Terror", 41, kFalse, 0, 0, 0};
    f.office.demo_sent = true;
    f.office.demo_song = 1;
    next_week(f.game);
    EXPECT_EQ(f.state.has_contract, kTrue);
    EXPECT_FALSE(f.office.demo_sent);
    const auto messages = f.take_messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].text, "Daraveziv Avizodo loved the demo tape and have signed the band!");
}

}  // namespace
}  // namespace gigwright
