// label_test.cpp: the contract, exposure, the demo verdict and the weekly sales of singles.
#include <gtest/gtest.h>

#include "game/turn/label.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// A signed band called "The Loud" with the given singles among five songs.
struct LabelFixture : GameFixture {
    // The fixture starts signed at popularity 950, above the 900 level the contract check drops
    // at, with five songs of quality 30 and no singles.
    LabelFixture() {
        fill_band();
        state.band_name = "The Loud";
        state.has_contract = kTrue;
        state.popularity = 950;
        for (int i = 1; i <= 5; ++i) {
            state.song[i].song_title = "Song " + std::to_string(i);
            state.song[i].song_quality = 30;
        }
        state.song_count = 5;
        state.songs_written = 5;
    }
    // single marks a slot as a single with the given exposure and demand, and returns the song so
    // a test can change it further.
    Song& single(int slot, std::int16_t exposure, std::int16_t demand) {
        Song& song = state.song[slot];
        song.song_is_single = kTrue;
        song.single_exposure = exposure;
        song.single_demand = demand;
        return song;
    }
};

TEST(ContractCheck, TheLabelDropsABandBelowNineHundredAndNoSingleSellsThatWeek) {
    const struct {
        Flag contract;
        std::int16_t popularity;
        bool dropped;
    } cases[] = {
        {kTrue, 899, true},
        {kTrue, 900, false},
        {kTrue, -1, true},
        {kFalse, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popularity);
        LabelFixture f;
        f.state.has_contract = c.contract;
        f.state.popularity = c.popularity;
        f.single(2, 50, 300);
        // Sales happen only while a contract is still held after contract_check, which runs first.
        const bool sells = c.contract == kTrue && !c.dropped;
        if (sells) {
            // Half of 300 demand is 150, and the extra draw of 5 makes 155 sales; 2 * 155 / 5
            // gives the £62 box; the 1..100 draw is the fall in demand.
            f.random.add_draw(5, 1, 20);
            f.dialogs.expect_notice("£62");
            f.random.add_draw(10, 1, 100);
        }

        contract_check(f.game);
        single_sales(f.game);

        const auto messages = f.take_messages();
        if (c.dropped) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text,
                      "Bad news, Boss. Due to the bands low popularity, Daraveziv avizodo have "
                      "terminated our contract!");
            EXPECT_EQ(messages[0].from, "Dave");
            EXPECT_EQ(f.state.has_contract, kFalse);
        } else {
            EXPECT_TRUE(messages.empty());
            // A popularity of exactly 900 keeps the contract, and an unsigned band is never
            // dropped or told anything.
            EXPECT_EQ(f.state.has_contract, c.contract);
        }
        // Losing the contract stops sales but leaves the song marked as a single.
        EXPECT_EQ(f.state.song[2].song_is_single, kTrue);  // a single stays one
        EXPECT_EQ(f.state.song[2].single_sales, sells ? 155 : 0);
    }
}

TEST(PromotionExposure, BoostAndCapApplyOnlyToSinglesAndOnlyUnderContract) {
    LabelFixture f;
    f.single(1, 98, 0);
    f.single(3, 0, 0);
    f.state.song[2].single_exposure = 40;  // not a single
    // boost_exposure adds to singles only: 98 + 7 = 105 and 0 + 7 = 7, while slot 2, not a single,
    // keeps 40; cap_exposure then brings 105 down to 100.
    boost_exposure(f.game, 7);
    EXPECT_EQ(f.state.song[1].single_exposure, 105);
    EXPECT_EQ(f.state.song[3].single_exposure, 7);
    cap_exposure(f.game);
    EXPECT_EQ(f.state.song[1].single_exposure, 100);
    EXPECT_EQ(f.state.song[3].single_exposure, 7);
    EXPECT_EQ(f.state.song[2].single_exposure, 40);

    // Unsigned: promotion does not reach the singles, and the cap waits for a new contract.
    f.state.has_contract = kFalse;
    f.state.song[1].single_exposure = 150;
    // Without a contract, neither boost nor cap touches exposure; the 150 is capped only once the
    // contract is back.
    boost_exposure(f.game, 5);
    cap_exposure(f.game);
    EXPECT_EQ(f.state.song[1].single_exposure, 150);
    EXPECT_EQ(f.state.song[3].single_exposure, 7);
    f.state.has_contract = kTrue;
    cap_exposure(f.game);
    EXPECT_EQ(f.state.song[1].single_exposure, 100);

    // 32766 + 7 stops at 32767, the largest value of the int16 field.
    f.state.song[3].single_exposure = 32766;
    boost_exposure(f.game, 7);
    EXPECT_EQ(f.state.song[3].single_exposure, 32767);
}

TEST(DemoVerdict, OneMessagePerDemoByQualityWithTheBoundariesTakingTheBandBelow) {
    const char* const rejected = "The record label rejected our demo tape.";
    const char* const ok =
        "The record label thought the song was ok but not what they are looking for.";
    const char* const liked =
        "The record label liked your song but felt it didn't meet their needs.";
    const char* const a_lot =
        "The record label liked the song a lot, they would like to hear some more of your tracks.";
    const char* const signed_up = "Daraveziv Avizodo loved the demo tape and have signed the band!";
    const char* const develop =
        "The record label loved the track, but think the band as a whole still needs to develop.";
    const struct {
        std::int16_t quality;
        std::int16_t popularity;
        Flag contract_before;
        const char* text;
        const char* from;
        // Boundaries: up to 20 is rejected, 21-25 ok, 26-30 liked, 31-40 a lot; from 41,
        // popularity of 1000 or more signs the band, and less gives the develop message.
        Flag contract_after;
    } cases[] = {
        {8, 2000, kFalse, rejected, "Mona", kFalse},
        {19, 2000, kFalse, rejected, "Mona", kFalse},
        {20, 2000, kFalse, rejected, "Mona", kFalse},
        {21, 2000, kFalse, ok, "Mona", kFalse},
        {25, 2000, kFalse, ok, "Mona", kFalse},
        {26, 2000, kFalse, liked, "Mona", kFalse},
        {30, 2000, kFalse, liked, "Mona", kFalse},
        {31, 2000, kFalse, a_lot, "Mona", kFalse},
        {40, 2000, kFalse, a_lot, "Mona", kFalse},
        {41, 1000, kFalse, signed_up, "Dave", kTrue},
        {41, 999, kFalse, develop, "Mona", kFalse},
        {90, 0, kFalse, develop, "Mona", kFalse},
        // A signed band may be signed again; a weak demo does not cost it the contract.
        {60, 1200, kTrue, signed_up, "Dave", kTrue},
        {10, 1200, kTrue, rejected, "Mona", kTrue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.quality) + " at " + std::to_string(c.popularity));
        LabelFixture f;
        f.state.has_contract = c.contract_before;
        f.state.popularity = c.popularity;
        f.state.song[4].song_quality = c.quality;
        f.office.demo_sent = true;
        f.office.demo_song = 4;
        // The verdict judges demo_song; the selected song has no effect on it.
        f.office.selected_song = 1;  // the selection plays no part

        demo_verdict(f.game);

        const auto messages = f.take_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_EQ(messages[0].from, c.from);
        EXPECT_EQ(f.state.has_contract, c.contract_after);
        // Every verdict clears demo_sent and demo_song, so the same demo is not judged twice.
        EXPECT_FALSE(f.office.demo_sent);
        EXPECT_EQ(f.office.demo_song, 0);
    }
}

TEST(DemoVerdict, NoDemoNoVerdict) {
    LabelFixture f;
    f.state.has_contract = kFalse;
    f.state.popularity = 5000;
    f.state.song[1].song_quality = 60;
    f.office.selected_song = 1;
    f.office.demo_song = 1;
    // demo_sent is false, so no verdict is given even though demo_song is set.
    demo_verdict(f.game);
    EXPECT_TRUE(f.take_messages().empty());
    EXPECT_EQ(f.state.has_contract, kFalse);
}

TEST(SingleSales, ExposureIsTheShareOfDemandSoldPlusOneToTwenty) {
    const struct {
        std::int16_t exposure;
        std::int16_t demand;
        int extra;
        std::int32_t sales;
        const char* box;
    } cases[] = {
        {50, 300, 1, 151, "£60"},
        {50, 300, 20, 170, "£68"},
        {100, 150, 10, 160, "£64"},
        // Nothing bought still sells the 1..20 extra copies.
        {0, 300, 1, 1, "£0"},
        {50, 0, 5, 5, "£2"},
        {0, 0, 10, 10, "£4"},
        {100, 32767, 20, 32787, "£13114"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sales);
        LabelFixture f;
        f.state.cash = 1000;
        f.single(3, c.exposure, c.demand);
        f.random.add_draw(c.extra, 1, 20);
        f.dialogs.expect_notice(c.box);
        f.random.add_draw(1, 1, 100);

        single_sales(f.game);

        EXPECT_EQ(f.state.song[3].single_sales, c.sales);
        EXPECT_EQ(f.state.cash, 1000 + 2 * c.sales / 5);
        EXPECT_EQ(f.state.song[3].single_exposure, c.exposure);  // only drift and promotion move it
        EXPECT_TRUE(f.take_messages().empty());
    }
}

TEST(SingleSales, DemandFallsByOneToAHundredAndNeverBelowZero) {
    const struct {
        std::int16_t demand;
        int fall;
        std::int16_t after;
    } cases[] = {
        {300, 1, 299}, {300, 100, 200}, {40, 1, 39}, {40, 40, 0}, {40, 100, 0}, {0, 57, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.demand) + " - " + std::to_string(c.fall));
        LabelFixture f;
        f.single(1, 0, c.demand);
        f.random.add_draw(1, 1, 20);
        f.dialogs.expect_notice("£0");
        f.random.add_draw(c.fall, 1, 100);
        single_sales(f.game);
        EXPECT_EQ(f.state.song[1].single_demand, c.after);
    }
}

TEST(SingleSales, EverySingleInSlotOrderTakesItsOwnChartEntry) {
    LabelFixture f;
    f.state.cash = 0;
    f.single(2, 50, 300);
    f.single(5, 10, 1000);
    ChartEntry untouched;
    untouched.chart_band_name = "Someone Else";
    untouched.chart_sales = 77;
    f.state.chart[3] = untouched;  // song 3 is no single: its entry stays as it was
    // The chart entry shares the single's slot number; its old sales of 99 must move into
    // chart_last_sales.
    f.state.chart[2].chart_sales = 99;
    f.state.song[3].single_sales = 12;

    // Slot 2: its sales, its box, its demand; then slot 5.
    f.random.add_draw(3, 1, 20);
    f.dialogs.expect_notice("£61");
    f.random.add_draw(50, 1, 100);
    f.random.add_draw(20, 1, 20);
    f.dialogs.expect_notice("£48");
    f.random.add_draw(100, 1, 100);

    single_sales(f.game);

    const ChartEntry& two = f.state.chart[2];
    // Slot 2: 150 + 3 = 153, box £61 (306 / 5), demand 300 - 50 = 250; slot 5: 10% of 1000 + 20 =
    // 120, box £48, demand 1000 - 100 = 900.
    EXPECT_EQ(two.chart_sales, 153);
    EXPECT_EQ(two.chart_last_sales, 99);
    EXPECT_EQ(two.chart_band_name, "The Loud");
    EXPECT_EQ(two.chart_track_name, "Song 2");
    const ChartEntry& five = f.state.chart[5];
    EXPECT_EQ(five.chart_sales, 120);
    EXPECT_EQ(five.chart_last_sales, 0);
    EXPECT_EQ(five.chart_track_name, "Song 5");
    EXPECT_TRUE(f.state.chart[3] == untouched);
    EXPECT_EQ(f.state.song[3].single_sales, 12);
    EXPECT_EQ(f.state.song[2].single_demand, 250);
    EXPECT_EQ(f.state.song[5].single_demand, 900);
    EXPECT_EQ(f.state.cash, 61 + 48);
}

TEST(SingleSales, NothingSellsWithoutAContract) {
    LabelFixture f;
    f.state.has_contract = kFalse;
    f.single(1, 50, 300);
    const GameState before = f.state;
    // Any draw or box would fail here because none is scripted, and comparing the whole state
    // shows that nothing moved.
    single_sales(f.game);  // no draws and no boxes scripted
    EXPECT_TRUE(before == f.state);
}

TEST(ExposureDrift, EverySingleGainsOneOrNothingWithOrWithoutAContract) {
    const struct {
        Flag contract;
        std::int16_t exposure;
        // Each single gains 1 - draw, capped at 32767, whether or not there is a contract.
        int draw;  // 0..1, taken away before adding 1
        std::int16_t after;
    } cases[] = {
        {kTrue, 10, 0, 11},    {kTrue, 10, 1, 10}, {kTrue, 100, 0, 101},
        {kFalse, 100, 0, 101}, {kFalse, 0, 1, 0},  {kFalse, 32767, 0, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exposure);
        LabelFixture f;
        f.state.has_contract = c.contract;
        f.single(4, c.exposure, 0);
        // Slot 2 is not a single, so it takes no draw, and the one scripted draw goes to slot 4.
        f.state.song[2].single_exposure = 5;  // no single: draws nothing, never moves
        f.random.add_draw(c.draw, 0, 1);
        exposure_drift(f.game);
        EXPECT_EQ(f.state.song[4].single_exposure, c.after);
        EXPECT_EQ(f.state.song[2].single_exposure, 5);
    }
}

TEST(ExposureDrift, SinglesDrawInSlotOrder) {
    LabelFixture f;
    f.single(1, 20, 0);
    f.single(5, 20, 0);
    // Slot 1 draws first and takes the 1, so it stays at 20; slot 5 takes the 0 and rises to 21.
    f.random.add_draw(1, 0, 1);
    f.random.add_draw(0, 0, 1);
    exposure_drift(f.game);
    EXPECT_EQ(f.state.song[1].single_exposure, 20);
    EXPECT_EQ(f.state.song[5].single_exposure, 21);
}

}  // namespace
}  // namespace gigwright
