// load_check_test.cpp: a load checks the whole file before it sets any field: every kind of
// damage at every record is refused with the running game untouched, and a file of whole
// records that stops early keeps the running game's values for the rest.
#include <string>

#include <gtest/gtest.h>

#include "game/saves/save_file.h"
#include "platform/text.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// A played-looking game whose every text record holds a text.
std::string saved_image(GameFixture& f) {
    f.fill_band();
    f.state.band_name = "The Checked";
    f.state.player_name = "Ann";
    f.state.song_count = 2;
    f.state.songs_written = 2;
    for (int i = 1; i <= kSongs; ++i) {
        f.state.song[i].song_title = "Song " + std::to_string(i);
    }
    for (int i = 1; i <= kChartEntries; ++i) {
        f.state.chart[i].chart_band_name = "Band " + std::to_string(i);
        f.state.chart[i].chart_track_name = "Track " + std::to_string(i);
    }
    std::string error;
    std::string image = encode_save(f.state, error);
    EXPECT_EQ(error, "");
    return image;
}

// Whether record r (from 0) of the image is a text: a writer puts its length first.
bool is_text_record(const std::string& image, int r) {
    const std::size_t at = static_cast<std::size_t>(r) * kRecordSize;
    const unsigned length = static_cast<unsigned char>(image[at]);
    return length > 0 && image[at + 1] == 0 && length <= kMaxTextLength && image[at + 2] >= 'A';
}

TEST(LoadCheck, ATextLengthOverItsRecordAnywhereIsRefusedAndNothingChanges) {
    GameFixture saved;
    const std::string image = saved_image(saved);
    int texts = 0;
    for (int r = 0; r < kSaveRecords; ++r) {
        if (!is_text_record(image, r)) {
            continue;
        }
        ++texts;
        std::string bad = image;
        bad[static_cast<std::size_t>(r) * kRecordSize] = static_cast<char>(127);
        GameFixture running;
        const GameState before = running.state;
        EXPECT_FALSE(decode_save(RecordReader(bad), running.state)) << "record " << r + 1;
        EXPECT_TRUE(running.state == before) << "record " << r + 1;
    }
    EXPECT_GT(texts, 150);  // names, genders, titles and the chart's texts
}

TEST(LoadCheck, AFileEndingInsideAnyRecordIsRefusedAndNothingChanges) {
    GameFixture saved;
    const std::string image = saved_image(saved);
    for (int r = 0; r < kSaveRecords; ++r) {
        for (const std::size_t part : {std::size_t{1}, std::size_t{2}, kRecordSize - 1}) {
            const std::string cut =
                image.substr(0, static_cast<std::size_t>(r) * kRecordSize + part);
            GameFixture running;
            const GameState before = running.state;
            EXPECT_FALSE(decode_save(RecordReader(cut), running.state))
                << "cut in record " << r + 1 << " after " << part << " bytes";
            EXPECT_TRUE(running.state == before) << "record " << r + 1;
        }
    }
}

TEST(LoadCheck, WholeRecordsThatStopEarlyLoadAndTheRestKeepsTheRunningValues) {
    GameFixture saved;
    const std::string image = saved_image(saved);
    for (const int records : {1, 4, 52, 133, 137, 142, 500, 758}) {
        GameFixture running;
        running.state.player_name = "Still Here";
        running.state.chart[70].chart_track_name = "Running Track";
        ASSERT_TRUE(decode_save(
            RecordReader(image.substr(0, static_cast<std::size_t>(records) * kRecordSize)),
            running.state))
            << records << " records";
        EXPECT_EQ(running.state.band_name, "The Checked");
        EXPECT_EQ(running.state.player_name, records >= 2 ? "Ann" : "Still Here");
        // Entry 70's track name is record 697.
        EXPECT_EQ(running.state.chart[70].chart_track_name,
                  records >= 697 ? "Track 70" : "Running Track");
    }
}

TEST(LoadCheck, AValueTheGameCannotRunWithIsRefusedWhereverItComesFrom) {
    GameFixture saved;
    const std::string image = saved_image(saved);
    struct Case {
        const char* what;
        int record;  // from 1
        std::int16_t value;
    };
    const Case cases[] = {
        {"song_count above 20", 137, 21},   {"song_count below 0", 137, -1},
        {"applicant_instrument 5", 134, 5}, {"promotion_level 5", 142, 5},
        {"interview_offer 3", 140, 3},      {"no band name", 1, 0},
    };
    for (const Case& c : cases) {
        std::string bad = image;
        const std::size_t at = static_cast<std::size_t>(c.record - 1) * kRecordSize;
        bad[at] = static_cast<char>(c.value & 0xFF);
        bad[at + 1] = static_cast<char>((c.value >> 8) & 0xFF);
        GameFixture running;
        const GameState before = running.state;
        EXPECT_FALSE(decode_save(RecordReader(bad), running.state)) << c.what;
        EXPECT_TRUE(running.state == before) << c.what;
    }
    // A short file takes the running game's value instead, and that one must be playable too.
    GameFixture running;
    running.state.promotion_level = 9;
    EXPECT_FALSE(decode_save(RecordReader(image.substr(0, 100 * kRecordSize)), running.state));
    running.state.promotion_level = 2;
    EXPECT_TRUE(decode_save(RecordReader(image.substr(0, 100 * kRecordSize)), running.state));
}

}  // namespace
}  // namespace gigwright
