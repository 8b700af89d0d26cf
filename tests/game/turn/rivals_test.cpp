// rivals_test.cpp: one rival's week with its draws in order, replacements, and entry 20.
#include <gtest/gtest.h>

#include "game/turn/rivals.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// A rival whose week is uneventful: advertising +1, popularity +1, wear 1.
void add_quiet_week(testing::ScriptedRandom& r) {
    // The five draws are taken in this order: whether advertising rises (1) or falls (2), the rise
    // of 1 to 5, whether popularity rises (1) or falls (2), the rise of 1 to 3, and the wear of 1
    // to 100 taken off the track strength.
    r.add_draw(1, 1, 2);
    r.add_draw(1, 1, 5);
    r.add_draw(1, 1, 2);
    r.add_draw(1, 1, 3);
    r.add_draw(1, 1, 100);
}

// Fills chart entry k as a rival with band popularity 1000, track popularity 40 and advertising
// 80, so that only the band name and strength differ between tests.
void put_rival(GameState& s, int k, const std::string& band, std::int16_t strength) {
    ChartEntry& e = s.chart[k];
    e.chart_band_name = band;
    e.chart_track_name = "Blue Beats";
    e.chart_band_popularity = 1000;
    e.chart_track_popularity = 40;
    e.chart_advertising = 80;
    e.chart_track_strength = strength;
}

TEST(Rivals, AdvertisingAtZeroIsLiftedToOneBeforeItMovesAndAFallStopsAtZero) {
    GameFixture f;
    put_rival(f.state, 25, "Red Velvet", 500);
    ChartEntry& e = f.state.chart[25];
    e.chart_advertising = 0;
    e.chart_band_popularity = 10;
    e.chart_sales = 77;
    f.random.add_draw(2, 1, 2);     // advertising falls:
    f.random.add_draw(4, 0, 4);     // 1 − 4 + 1 = −2, held at 0
    f.random.add_draw(1, 1, 2);     // popularity rises
    f.random.add_draw(2, 1, 3);     // by 2
    f.random.add_draw(10, 1, 100);  // wear

    move_rival(f.game, 25);

    EXPECT_EQ(e.chart_advertising, 0);
    // Last week's 77 is kept as last sales before the new sales are worked out, and with
    // advertising 0 the share of the strength is 0.
    EXPECT_EQ(e.chart_last_sales, 77);
    EXPECT_EQ(e.chart_sales, 0);
    EXPECT_EQ(e.chart_band_popularity, 12);
    // The wear draw of 10 comes off after the sales: 500 − 10 = 490.
    EXPECT_EQ(e.chart_track_strength, 490);
    EXPECT_EQ(e.chart_band_name, "Red Velvet");
}

// Sales are floor(advertising ÷ 100 × strength), using the advertising after its move and the
// strength before wear. For example, 125 ÷ 100 × 4320 = 5400, so advertising above 100 is not held
// down and sales can exceed strength.
TEST(Rivals, SalesAreTheAdvertisingShareOfTheStrengthBeforeWear) {
    const struct {
        std::int16_t advertising_before;
        int rise;  // advertising after its move = before + rise
        std::int16_t strength;
        std::int32_t sales;
    } cases[] = {
        {49, 1, 100, 50},
        {120, 5, 4320, 5400},
        {28, 1, 100, 28},  // 29 ÷ 100 × 100 is just under 29 in double precision
        {10, 2, 1000, 120},
    };
    for (const auto& c : cases) {
        GameFixture f;
        put_rival(f.state, 40, "Silver Funk", c.strength);
        ChartEntry& e = f.state.chart[40];
        e.chart_advertising = c.advertising_before;
        f.random.add_draw(1, 1, 2);
        f.random.add_draw(c.rise, 1, 5);
        f.random.add_draw(2, 1, 2);  // popularity − 9 + 1: held at 0
        f.random.add_draw(9, 0, 9);
        // Popularity is set after its draws are queued, which is fine because the draws are only
        // used when move_rival runs below.
        e.chart_band_popularity = 3;
        f.random.add_draw(1, 1, 100);
        move_rival(f.game, 40);
        EXPECT_EQ(e.chart_sales, c.sales) << "advertising " << c.advertising_before + c.rise;
        EXPECT_EQ(e.chart_band_popularity, 0);
        EXPECT_EQ(e.chart_track_strength, c.strength - 1);
    }
}

TEST(Rivals, AWornOutTrackIsReplacedWithItsDrawsInOrder) {
    GameFixture f;
    f.state.band_pool_name[0] = "Alpha";
    f.state.band_pool_name[3] = "Bravo";
    f.state.band_pool_popularity[3] = 3000;
    f.state.band_pool_name[50] = "Charlie";
    // Strength 100 meets the wear of 100 exactly, so a strength of 0 already counts as worn out.
    put_rival(f.state, 30, "Old Band", 100);
    ChartEntry& e = f.state.chart[30];
    e.chart_advertising = 49;
    f.random.add_draw(1, 1, 2);
    f.random.add_draw(1, 1, 5);  // advertising 50
    f.random.add_draw(1, 1, 2);
    f.random.add_draw(1, 1, 3);
    f.random.add_draw(100, 1, 100);  // strength 100 − 100 = 0: a new track
    f.random.add_draw(1, 0, 2);      // the second of the three named pool bands
    // The new band's advertising is drawn from 50 to 149. Two draws of 1 to 20 follow, and then
    // the track popularity from 30 to 74.
    f.random.add_draw(149, 50, 149);
    f.random.add_draw(13, 1, 20);
    f.random.add_draw(20, 1, 20);
    f.random.add_draw(74, 30, 74);

    move_rival(f.game, 30);

    // The pool draw runs over the count of named pool entries, here 0..2, and takes them in slot
    // order. So 1 lands on Bravo in slot 3, and unnamed slots are skipped.
    EXPECT_EQ(e.chart_band_name, "Bravo");
    EXPECT_EQ(e.chart_band_popularity, 3000);
    EXPECT_EQ(e.chart_advertising, 149);
    EXPECT_EQ(e.chart_track_name, "Wierd Feelings");
    EXPECT_EQ(e.chart_track_popularity, 74);
    // 4 × 74 + 3000 = 3296: the strength comes from the new track's popularity and the band
    // popularity taken from the pool.
    EXPECT_EQ(e.chart_track_strength, 4 * 74 + 3000);
    EXPECT_EQ(e.chart_sales, 0);  // it sold 50 this week, but a new track enters with none
    EXPECT_EQ(e.chart_last_sales, 0);
}

TEST(Rivals, ReplacementsAreDrawnAmongTheLoadedBandsOnly) {
    // bands.dat fills pool entries 0..50; the draw covers exactly those, both ends included.
    const struct {
        double fraction;
        const char* band;
    } cases[] = {{0.0, "Band 0"}, {0.5, "Band 25"}, {0.99999, "Band 50"}};
    for (const auto& c : cases) {
        GameFixture f;
        for (int p = 0; p <= 50; ++p) {
            f.state.band_pool_name[p] = "Band " + std::to_string(p);
        }
        // Strength 1 is worn to 0 by the quiet week's wear of 1, which forces a replacement.
        put_rival(f.state, 70, "Old Band", 1);
        add_quiet_week(f.random);
        // With 51 named bands the span is 51. So 0.5 × 51 = 25.5 floors to 25, and 0.99999 × 51 ≈
        // 50.9999 floors to 50, the last loaded band.
        f.random.add(c.fraction);
        // Four more fractions feed the replacement's remaining draws after the band is picked.
        f.random.add({0.0, 0.0, 0.0, 0.0});
        move_rival(f.game, 70);
        EXPECT_EQ(f.state.chart[70].chart_band_name, c.band);
    }
}

TEST(Rivals, WithNoBandLoadedAWornOutEntryIsLeftEmpty) {
    GameFixture f;  // no bands.dat: an empty pool
    put_rival(f.state, 22, "Ghost", 1);
    // Nonzero sales show that emptying the entry clears them as well.
    f.state.chart[22].chart_sales = 5;
    add_quiet_week(f.random);  // nothing is drawn for a replacement
    move_rival(f.game, 22);
    const ChartEntry& e = f.state.chart[22];
    EXPECT_EQ(e.chart_band_name, "");
    EXPECT_EQ(e.chart_track_name, "");
    EXPECT_EQ(e.chart_sales, 0);
    EXPECT_EQ(e.chart_track_strength, 0);

    // Next week the empty entry moves again and still sells nothing.
    add_quiet_week(f.random);
    // The entry's strength is 0, so the advertising share of it stays 0 whatever the quiet week
    // draws.
    move_rival(f.game, 22);
    EXPECT_EQ(e.chart_sales, 0);
    EXPECT_EQ(e.chart_band_name, "");
}

// Every rival from 20 to 70 gets strength 30000, far from wearing out. The player's band and song
// 20 match the names the single test puts in entry 20.
struct RivalWeek : ::testing::Test {
    RivalWeek() {
        for (int k = 20; k <= 70; ++k) {
            put_rival(f.state, k, "Rival " + std::to_string(k), 30000);
        }
        f.state.band_name = "The Wild Ones";
        f.state.song_count = 20;
        f.state.song[20].song_title = "Red Grooves";
    }
    GameFixture f;
};

TEST_F(RivalWeek, EveryRivalFrom20To70MovesInOrder) {
    for (int k = 20; k <= 70; ++k) {
        add_quiet_week(f.random);
    }
    move_rivals(f.game);
    for (int k = 20; k <= 70; ++k) {
        // Each of the 51 entries used its own five draws: advertising 80 + 1 and strength 30000 −
        // 1.
        EXPECT_EQ(f.state.chart[k].chart_advertising, 81) << k;
        EXPECT_EQ(f.state.chart[k].chart_track_strength, 29999) << k;
    }
    // Entry 19 lies below the rival range and keeps its default value.
    EXPECT_EQ(f.state.chart[19], ChartEntry{});
}

TEST_F(RivalWeek, Entry20IsLeftAloneOnceSong20HasSoldAsASingle) {
    // Song 20 is a single and entry 20 holds its band, track and 160 sales, so move_rivals skips
    // the entry and only 50 quiet weeks are queued, for 21..70.
    f.state.song[20].song_is_single = kTrue;
    ChartEntry& e = f.state.chart[20];
    e.chart_band_name = "The Wild Ones";
    e.chart_track_name = "Red Grooves";
    e.chart_sales = 160;
    e.chart_track_strength = 0;  // a rival's worn-out track would be replaced
    const ChartEntry single = e;
    for (int k = 21; k <= 70; ++k) {
        add_quiet_week(f.random);
    }
    move_rivals(f.game);
    // The whole entry is unchanged, including the strength of 0.
    EXPECT_EQ(e, single);
}

TEST_F(RivalWeek, Entry20StaysARivalUntilTheSingleHasSold) {
    f.state.song[20].song_is_single = kTrue;  // released, but no week of sales yet
    for (int k = 20; k <= 70; ++k) {
        // Entry 20 still holds a rival with no sales, so all 51 entries draw and it moves like the
        // others.
        add_quiet_week(f.random);
    }
    move_rivals(f.game);
    EXPECT_EQ(f.state.chart[20].chart_band_name, "Rival 20");
    EXPECT_EQ(f.state.chart[20].chart_advertising, 81);
}

}  // namespace
}  // namespace gigwright
