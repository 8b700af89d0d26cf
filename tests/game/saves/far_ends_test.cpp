// far_ends_test.cpp: every saved field at the far ends of what it can hold saves, loads and saves
// again to the same bytes, and the loader's calendar is the game's.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "game/saves/save_file.h"
#include "platform/text.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::read_file;

using testing::GameFixture;

// 126 characters, each byte value from `first` on, as the game holds them (UTF-8).
std::string run_of_characters(int first) {
    std::string latin1;
    for (int c = first; c < first + static_cast<int>(kMaxTextLength); ++c) {
        latin1.push_back(static_cast<char>(c));
    }
    return latin1_to_utf8(latin1);
}

struct FarEnd {
    const char* what;
    std::int16_t int16;  // every 16-bit field, the flags too
    std::int32_t int32;  // cash and the chart's sales
    std::string text;    // every text; an empty one leaves the band name "x"
    Date date;
    // The fields the loader checks, each at one end of what it accepts.
    std::int16_t song_count;
    std::int16_t applicant_instrument;
    std::int16_t promotion_level;
    std::int16_t interview_offer;
};

const FarEnd kFarEnds[] = {
    {"highest", std::numeric_limits<std::int16_t>::max(), std::numeric_limits<std::int32_t>::max(),
     latin1_to_utf8(std::string(kMaxTextLength, '\xFF')), kLastDay, kSongs, kSlots, 4, 2},
    {"lowest", std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int32_t>::min(),
     "", kFirstDay, 0, 0, 0, 0},
    {"minus one, every ASCII sign", -1, -1, run_of_characters(1), kLastDay, 3, 1, 1, 1},
    {"zero, every upper Latin-1 sign", 0, 0, run_of_characters(0x80), kLastDay, 19, 3, 3, 0},
};

// Every field a save holds, set from `end`. The rows of the member list are left as the office
// numbers them, since a load numbers them again from the members present.
void set_every_saved_field(GameState& s, const FarEnd& end) {
    s.band_name = end.text.empty() ? "x" : end.text;
    s.player_name = end.text;
    s.popularity = end.int16;
    s.has_contract = end.int16;
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = s.member[i];
        m.member_name = end.text;
        m.member_gender = end.text;
        for (std::int16_t* field : {&m.member_age, &m.member_happiness, &m.member_ill_weeks,
                                    &m.member_friction, &m.member_talent, &m.member_charisma,
                                    &m.member_attitude, &m.member_looks, &m.member_creativity}) {
            *field = end.int16;
        }
        s.member_row_slot[i] = static_cast<std::int16_t>(i);
    }
    for (int i = 1; i <= kSongs; ++i) {
        s.song[i].song_title = end.text;
        s.song[i].song_quality = end.int16;
        s.song[i].song_is_single = end.int16;
    }
    s.cash = end.int32;
    s.applicant_instrument = end.applicant_instrument;
    s.band_tiredness = end.int16;
    s.songs_written = end.int16;
    s.song_count = end.song_count;
    s.song_weeks_left = end.int16;
    s.interview_offer = end.interview_offer;
    s.current_date = end.date;
    s.promotion_level = end.promotion_level;
    for (int i = 1; i <= kChartEntries; ++i) {
        ChartEntry& c = s.chart[i];
        c.chart_band_name = end.text;
        c.chart_track_name = end.text;
        c.chart_sales = end.int32;
        c.chart_last_sales = end.int32;
        for (std::int16_t* field :
             {&c.chart_position, &c.chart_band_popularity, &c.chart_track_popularity,
              &c.chart_advertising, &c.chart_track_strength}) {
            *field = end.int16;
        }
    }
    for (int v = 1; v <= kVenues; ++v) {
        s.venue[v].venue_available = end.int16;
    }
}

TEST(FarEnds, EveryFieldAtItsEndsComesBackAndSavesToTheSameBytes) {
    for (const FarEnd& end : kFarEnds) {
        GameFixture saved;
        set_every_saved_field(saved.state, end);
        std::string error;
        const std::string image = encode_save(saved.state, error);
        ASSERT_EQ(error, "") << end.what;
        ASSERT_EQ(image.size(), kSaveBytes) << end.what;

        GameFixture loaded;
        ASSERT_TRUE(decode_save(RecordReader(image), loaded.state)) << end.what;
        EXPECT_TRUE(loaded.state == saved.state) << end.what;
        EXPECT_EQ(encode_save(loaded.state, error), image) << end.what;
        EXPECT_EQ(error, "") << end.what;
    }
}

// The whole way a player takes: save a slot, load it into a running game, save that again.
TEST(FarEnds, LoadingAndSavingAgainWritesTheSameFile) {
    for (const FarEnd& end : kFarEnds) {
        GameFixture saved;
        set_every_saved_field(saved.state, end);
        ASSERT_EQ(save_game(saved.game, 0, saved.dir.path()), "") << end.what;

        GameFixture running;
        std::filesystem::copy_file(saved.dir.file("gwsave0.gws"), running.dir.file("gwsave1.gws"));
        ASSERT_TRUE(load_game(running.game, 1, running.dir.path())) << end.what;
        ASSERT_EQ(save_game(running.game, 2, running.dir.path()), "") << end.what;
        EXPECT_EQ(read_file(running.dir.file("gwsave2.gws")),
                  read_file(saved.dir.file("gwsave0.gws")))
            << end.what;
    }
}

TEST(FarEnds, TheLoaderTakesTheWholeCalendarAndNoDayBeyondIt) {
    const struct {
        Date date;
        bool loads;
    } cases[] = {
        {kFirstDay, true},       {kLastDay, true},
        {kFirstDay - 1, false},  {kLastDay + 1, false},
        {kLastDay + 0.5, false}, {std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases) {
        GameFixture saved;
        saved.state.band_name = "Timeless";
        saved.state.current_date = c.date;
        std::string error;
        const std::string image = encode_save(saved.state, error);
        GameFixture running;
        EXPECT_EQ(decode_save(RecordReader(image), running.state), c.loads) << c.date;
    }
}

}  // namespace
}  // namespace gigwright
