// activities_test.cpp: practice, lessons, holidays, interviews and the promotion choice.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "game/roster/activities.h"
#include "game/saves/save_file.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// The gain is added to the member's training points. Once the sum reaches 4, talent rises from 3
// to 4 and the points go back to 0, so the surplus is dropped: 3+2 and 2+2 both end at 0. Below 4
// the points are kept: 2+1 gives 3 and 0+1 gives 1.
TEST(Practise, TrainingPointsRaiseTalentAtFourAndTheSurplusIsLost) {
    const struct {
        std::int16_t points_before;
        int gain;
        std::int16_t points_after;
        std::int16_t talent_after;
    } cases[] = {{3, 2, 0, 4}, {2, 2, 0, 4}, {2, 1, 3, 3}, {0, 1, 1, 3}};
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        f.state.member[4].member_training_points = c.points_before;
        f.state.band_tiredness = 1;
        // The first draw, from 1 to 4, picks the member. A value of 4 chooses slot 4, the member
        // named in the expected message.
        f.random.add_draw(4, 1, 4);
        // The second draw, from 1 to 2, is the number of points gained.
        f.random.add_draw(c.gain, 1, 2);
        practise(f.game);
        EXPECT_EQ(f.state.member[4].member_training_points, c.points_after);
        EXPECT_EQ(f.state.member[4].member_talent, c.talent_after);
        // Tiredness goes from 1 to 3, so practising adds 2.
        EXPECT_EQ(f.state.band_tiredness, 3);
        const auto messages = f.take_messages();
        // A message is sent only when talent actually rose.
        EXPECT_EQ(messages.size(), c.talent_after > 3 ? 1u : 0u);
        if (!messages.empty()) {
            EXPECT_EQ(messages[0].text,
                      "Good news, Boss. Thanks to practising, Beth Hill has become more "
                      "talented!");
        }
    }
}

// Slot 1 is taught singing, slots 2 and 3 guitar, and slot 4 drums. Declining the question charges
// nothing.
TEST(MusicLesson, AsksWithTheLessonOfTheSlotAndChargesOnlyWhenPaid) {
    const struct {
        int slot;
        const char* lesson;
    } kinds[] = {{1, "Singing"}, {2, "Guitar"}, {3, "Guitar"}, {4, "Drums"}};
    for (const auto& k : kinds) {
        GameFixture f;
        f.fill_band();
        // The slot is renamed so that every question names the same member.
        f.state.member[k.slot].member_name = "Aaron Johnson";
        f.office.selected_member = static_cast<std::int16_t>(k.slot);
        f.dialogs.expect_question(std::string("It will cost £75 to give Aaron Johnson a ") +
                                      k.lesson + " lesson. Go ahead?",
                                  false);
        music_lesson(f.game);
        EXPECT_EQ(f.state.cash, 3000);
    }

    // When the lesson is paid for, it adds one training point. Starting at 3, the fourth point
    // raises talent to 4 and resets the points, and Mona reports it. With 75 in cash the lesson
    // leaves 0. With 74 it is refused by Accounting, and cash, points and talent stay put.
    const struct {
        std::int32_t cash;
        std::int16_t points;
        std::int32_t cash_after;
        std::int16_t points_after;
        std::int16_t talent_after;
        const char* text;
        const char* from;
    } cases[] = {
        {75, 0, 0, 1, 3, nullptr, nullptr},
        {75, 3, 0, 0, 4, "Thanks to the lesson, Ben Jones has become more talented!", "Mona"},
        {74, 3, 74, 3, 3, "You don't have enough money for this lesson!", "Accounting"},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        f.state.cash = c.cash;
        // Slot 3 holds Ben Jones in a full band, as the question text shows.
        f.state.member[3].member_training_points = c.points;
        f.office.selected_member = 3;
        f.dialogs.expect_question("It will cost £75 to give Ben Jones a Guitar lesson. Go ahead?",
                                  true);
        music_lesson(f.game);
        EXPECT_EQ(f.state.cash, c.cash_after);
        EXPECT_EQ(f.state.member[3].member_training_points, c.points_after);
        EXPECT_EQ(f.state.member[3].member_talent, c.talent_after);
        const auto messages = f.take_messages();
        if (c.text) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.text);
            EXPECT_EQ(messages[0].from, c.from);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        // The cash and talent texts are checked only when a charge was made.
        if (c.cash_after != c.cash) {
            EXPECT_EQ(f.office.txtcash, "£ " + std::to_string(c.cash_after));
            // The details of the member taught show the talent as it now is.
            EXPECT_EQ(f.office.txttalent, std::to_string(c.talent_after));
        }
    }
}

// Slot 2 is empty, so the lesson is refused with a notice and nothing is charged.
TEST(MusicLesson, NeedsAnOccupiedSlotSelected) {
    GameFixture f;
    f.put_member(1, "Vic");
    f.office.selected_member = 2;
    f.dialogs.expect_notice("Please select a band member");
    music_lesson(f.game);
    EXPECT_EQ(f.state.cash, 3000);
}

// The gates are checked in order: a full band, at least 300 in cash, then a yes to the question.
// The 300-cash fixture ends at 0, so the holiday costs exactly 300.
TEST(Holiday, NeedsAFullBandAndTheMoneyThenLiftsMoodsAndMovesTheDate) {
    GameFixture partial;
    partial.put_member(1, "Vic");
    holiday(partial.game);
    auto refused = partial.take_messages();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, "We need a full band before we can book a holiday, boss!");

    GameFixture poor;
    poor.fill_band();
    poor.state.cash = 299;
    holiday(poor.game);
    refused = poor.take_messages();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, "We can't afford to book a holiday at this time.");
    EXPECT_EQ(poor.state.cash, 299);

    GameFixture no;
    no.fill_band();
    no.dialogs.expect_question("Go ahead and book a 2 week holiday?", false);
    holiday(no.game);
    EXPECT_EQ(no.state.cash, 3000);

    GameFixture f;
    f.fill_band();
    f.state.cash = 300;
    f.state.band_tiredness = 3;
    f.state.song_weeks_left = 5;
    // Index 0 is unused, and slots run from 1 to 4.
    const std::int16_t moods[] = {0, 7, 10, 2, 6};
    for (int i = 1; i <= 4; ++i) {
        f.state.member[i].member_happiness = moods[i];
    }
    f.dialogs.expect_question("Go ahead and book a 2 week holiday?", true);
    holiday(f.game);
    // Each mood gains 4 and is capped at 10: 7 becomes 10, 2 becomes 6 and 6 becomes 10.
    const std::int16_t after[] = {0, 10, 10, 6, 10};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f.state.member[i].member_happiness, after[i]) << i;
    }
    EXPECT_EQ(f.state.cash, 0);
    // Two weeks from 1 September 2001 is 15 September, and the office date text is refreshed to
    // match.
    EXPECT_EQ(f.state.current_date, make_date(2001, 9, 15));
    EXPECT_EQ(f.office.txtdate, "15/09/2001");
    // The holiday does not touch tiredness or the song in progress.
    EXPECT_EQ(f.state.band_tiredness, 3);
    EXPECT_EQ(f.state.song_weeks_left, 5);
}

// On radio (offer 1), each member scores Int(r×charisma)+11−attitude, and a bonus from 5 to 24 is
// added. On television (offer 2), each member scores Int(r×charisma)+Int(r×looks)+12−attitude,
// with no bonus. For example, four radio members at 8+11−5 each, plus a bonus of 16, make 72.
// Radio scores of 20 and 21 fall either side of the first message band.
TEST(Interview, ScoresTheBandAndReportsByBand) {
    const struct {
        std::int16_t offer;
        std::int16_t charisma;
        std::int16_t looks;
        std::int16_t attitude;
        int draw;  // the value of every Int(r × attribute)
        int bonus;
        long score;
        const char* text;
    } table[] = {
        {1, 1, 0, 10, 0, 5, 9, "The band interview went less well than expected"},
        {1, 1, 0, 10, 0, 16, 20, "The band interview went less well than expected"},
        {1, 1, 0, 10, 0, 17, 21,
         "The band interview went OK, but i think we could do better next time."},
        {1, 10, 0, 5, 8, 16, 72, "The Interview went really well, the band seem very pleased!"},
        {2, 2, 2, 9, 1, 0, 20, "The bands appearance on a cable music show was quite poor."},
        {2, 9, 9, 10, 6, 0, 56, "The band interview on a cable T.V show went o.k"},
        {2, 10, 10, 9, 6, 0, 60, "The band interview on a cable T.V show went o.k"},
        {2, 10, 10, 10, 7, 0, 64, "The bands appearance on a cable T.V show was fantastic!"},
    };
    for (const auto& c : table) {
        GameFixture f;
        f.fill_band();
        f.state.popularity = 10;
        f.state.interview_offer = c.offer;
        f.office.interview_enabled = true;
        for (int i = 1; i <= 4; ++i) {
            f.state.member[i].member_charisma = c.charisma;
            f.state.member[i].member_looks = c.looks;
            f.state.member[i].member_attitude = c.attitude;
            // For each member the charisma draw comes first, then, on television only, the looks
            // draw, each in the range 0 to attribute−1.
            f.random.add_draw(c.draw, 0, c.charisma - 1);
            if (c.offer == 2) {
                f.random.add_draw(c.draw, 0, c.looks - 1);
            }
        }
        if (c.offer == 1) {
            // The radio bonus is drawn once, after all the members.
            f.random.add_draw(c.bonus, 5, 24);
        }
        interview(f.game);
        // Popularity rises by the score divided by 4, rounded down: 72 adds 18, and 21 adds 5.
        EXPECT_EQ(f.state.popularity, 10 + c.score / 4) << c.score;
        EXPECT_FALSE(f.office.interview_enabled);
        EXPECT_EQ(f.state.interview_offer, 0);  // used up
        const auto messages = f.take_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text) << c.score;
        EXPECT_EQ(messages[0].from, "Mona");
    }
}

// With no members, each slot scores 0+11−0 on radio or 0+0+12−0 on television. That gives 44+5=49,
// which adds 12, and 48, which also adds 12.
TEST(Interview, EmptySlotsCountAsElevenOnRadioAndTwelveOnTelevision) {
    for (std::int16_t offer : {1, 2}) {
        GameFixture f;
        f.office.interview_enabled = true;
        f.state.interview_offer = offer;
        for (int i = 0; i < (offer == 1 ? 4 : 8); ++i) {
            f.random.add(0.5);  // Int(r × 0) = 0 whatever the fraction
        }
        if (offer == 1) {
            f.random.add_draw(5, 5, 24);
        }
        interview(f.game);
        EXPECT_EQ(f.state.popularity, offer == 1 ? (44 + 5) / 4 : 48 / 4);
    }
}

// Once used, the invitation is gone from both the state and the button. A second click draws
// nothing, a save records the offer as zero, and loading that save clears an invitation left on
// the office.
TEST(Interview, UsesUpTheInvitationSoThatASaveTakenAfterItHoldsNone) {
    GameFixture f;
    f.fill_band();
    f.state.band_name = "The Testers";
    f.state.interview_offer = 2;
    f.office.interview_enabled = true;
    for (int i = 0; i < 8; ++i) {
        f.random.add(0.5);  // charisma and looks of each member
    }
    interview(f.game);
    f.take_messages();
    EXPECT_EQ(f.state.interview_offer, 0);
    EXPECT_FALSE(f.office.interview_enabled);
    interview(f.game);  // a second click draws nothing and changes nothing
    // Only the first interview's eight fractions were drawn.
    EXPECT_EQ(f.random.drawn(), 8u);

    // An empty string from save_game means the save succeeded.
    ASSERT_EQ(save_game(f.game, 1, f.dir.path()), "");
    std::ifstream in(f.dir.file("gwsave1.gws"), std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(bytes.size(), kSaveBytes);
    EXPECT_EQ(bytes.substr(139 * kRecordSize, 2), std::string(2, '\0'));  // interview_offer

    GameFixture later;
    later.office.interview_enabled = true;  // an invitation of the game played before
    later.dialogs.expect_notice("Game Loaded");
    // The loaded game replaces the state of a fixture whose office still has the interview button
    // enabled.
    ASSERT_TRUE(load_command(later.game, 1, nullptr, f.dir.path()));
    EXPECT_EQ(later.state.interview_offer, 0);
    EXPECT_FALSE(later.office.interview_enabled);
}

// The option index starts at 0, and the level stored is one more: option 3 gives level 4 and
// option 0 gives level 1. Choosing costs nothing.
TEST(Promotion, TheLastOptionClickedIsTheLevelInForce) {
    GameFixture f;
    choose_promotion(f.game, 3);
    EXPECT_EQ(f.state.promotion_level, 4);
    choose_promotion(f.game, 0);
    EXPECT_EQ(f.state.promotion_level, 1);
    EXPECT_EQ(f.state.cash, 3000);
}

}  // namespace
}  // namespace gigwright
