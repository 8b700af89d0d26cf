// rival_bands_test.cpp: the game's reading of bands.dat into the chart and the band pool.
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "common/record_file.h"
#include "common/rival_band.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

std::vector<RivalBand> numbered_bands(int count) {
    std::vector<RivalBand> bands;
    for (int k = 1; k <= count; ++k) {
        bands.push_back({"Band " + std::to_string(k), static_cast<std::int16_t>(1000 + k),
                         "Track " + std::to_string(k), static_cast<std::int16_t>(10 + k),
                         static_cast<std::int16_t>(30 + k)});
    }
    return bands;
}

TEST(RivalBandsFile, FiftyBandsFillEntries20To69AndThePool) {
    testing::TempDir dir;
    const std::string path = dir.file("bands.dat");
    ASSERT_EQ(write_rival_bands(path, numbered_bands(50)), "");
    ASSERT_EQ(std::filesystem::file_size(path), 32000u);

    GameState state;
    load_rival_bands(state, path);
    for (int i = 20; i <= 69; ++i) {
        const int k = i - 19;
        const ChartEntry& e = state.chart[i];
        EXPECT_EQ(e.chart_band_name, "Band " + std::to_string(k));
        EXPECT_EQ(e.chart_track_name, "Track " + std::to_string(k));
        EXPECT_EQ(e.chart_band_popularity, 1000 + k);
        EXPECT_EQ(e.chart_track_popularity, 10 + k);
        EXPECT_EQ(e.chart_advertising, 30 + k);
        EXPECT_EQ(e.chart_track_strength, 4 * (10 + k) + 1000 + k);
        EXPECT_EQ(e.chart_sales, 0);
    }
    EXPECT_EQ(state.chart[70], ChartEntry{});
    EXPECT_EQ(state.band_pool_name[0], "Band 1");
    EXPECT_EQ(state.band_pool_popularity[49], 1050);
    EXPECT_EQ(state.band_pool_name[50], "");
}

TEST(RivalBandsFile, TheSecondBandsNameStartsAtByte640) {
    testing::TempDir dir;
    const std::string path = dir.file("bands.dat");
    ASSERT_EQ(write_rival_bands(path, numbered_bands(2)), "");
    const std::string bytes = testing::read_file(path);
    ASSERT_EQ(bytes.size(), 10u * 128u);
    EXPECT_EQ(bytes.substr(640, 8), std::string("\x06\x00" "Band 2", 8));
    EXPECT_EQ(bytes.substr(128, 2), std::string("\xE9\x03", 2));  // 1001, little-endian
}

TEST(RivalBandsFile, AMissingFileLeavesEmptyEntriesSilentlyAndCreatesNothing) {
    testing::TempDir dir;
    const std::string path = dir.file("bands.dat");
    GameState state;
    EXPECT_EQ(load_rival_bands(state, path), "");
    for (int i = 20; i <= 70; ++i) {
        EXPECT_EQ(state.chart[i], ChartEntry{}) << i;
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RivalBandsFile, AShortFileFillsTheBandsItHasAndAFieldCutShortStaysEmpty) {
    testing::TempDir dir;
    const std::string path = dir.file("bands.dat");
    ASSERT_EQ(write_rival_bands(path, numbered_bands(3)), "");
    // Cut the third band inside its track name record.
    std::filesystem::resize_file(path, 12 * 128 + 5);
    GameState state;
    load_rival_bands(state, path);
    EXPECT_EQ(state.chart[21].chart_band_name, "Band 2");
    EXPECT_EQ(state.chart[22].chart_band_name, "Band 3");
    EXPECT_EQ(state.chart[22].chart_band_popularity, 1003);
    EXPECT_EQ(state.chart[22].chart_track_name, "");
    EXPECT_EQ(state.chart[22].chart_track_strength, 1003);
    EXPECT_EQ(state.chart[23], ChartEntry{});
}

TEST(RivalBandsFile, TrackStrengthIsFourTimesTrackPopularityPlusBandPopularity) {
    const struct {
        std::int16_t band_popularity;
        std::int16_t track_popularity;
        std::int16_t strength;
    } cases[] = {
        {4000, 80, 4320},
        {0, 0, 0},
        {32600, 80, 32767},    // a hand-made file: saturates instead of wrapping
        {-32000, -800, -32768},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        const std::string path = dir.file("bands.dat");
        ASSERT_EQ(write_rival_bands(path, {{"A", c.band_popularity, "T", c.track_popularity, 0}}),
                  "");
        GameState state;
        load_rival_bands(state, path);
        EXPECT_EQ(state.chart[20].chart_track_strength, c.strength) << c.band_popularity;
    }
}

TEST(RivalBandsFile, ADamagedTextLengthIsIgnoredNotReadPastItsRecord) {
    testing::TempDir dir;
    const std::string path = dir.file("bands.dat");
    ASSERT_EQ(write_rival_bands(path, numbered_bands(2)), "");
    std::string bytes = testing::read_file(path);
    bytes[640] = '\x7F';  // a length of 127 cannot fit in a record
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    GameState state;
    load_rival_bands(state, path);
    EXPECT_EQ(state.chart[20].chart_band_name, "Band 1");
    EXPECT_EQ(state.chart[21].chart_band_name, "");
    EXPECT_EQ(state.chart[21].chart_band_popularity, 1002);
}

TEST(RecordFile, WritingRefusesTextsThatARecordCannotHold) {
    RecordWriter writer;
    writer.text(std::string(126, 'x'));
    EXPECT_TRUE(writer.ok());
    writer.text(std::string(127, 'x'));
    EXPECT_FALSE(writer.ok());
    EXPECT_NE(writer.error().find("longer than 126"), std::string::npos);

    RecordWriter euro;
    euro.text("\xE2\x82\xAC");
    EXPECT_FALSE(euro.ok());
}

TEST(RecordFile, ValuesRoundTripLittleEndian) {
    RecordWriter writer;
    writer.text("Bj\xC3\xB6rk");
    writer.int16(-1);
    writer.int32(-123456);
    writer.real(37135.0);
    writer.reserved();
    ASSERT_EQ(writer.bytes().size(), 5u * 128u);
    EXPECT_EQ(writer.bytes().substr(0, 7), std::string("\x05\x00" "Bj\xF6rk", 7));
    EXPECT_EQ(writer.bytes().substr(128, 2), "\xFF\xFF");

    RecordReader reader(writer.bytes());
    EXPECT_EQ(reader.next_text(), "Bj\xC3\xB6rk");
    EXPECT_EQ(reader.next_int16(), -1);
    EXPECT_EQ(reader.next_int32(), -123456);
    EXPECT_EQ(reader.next_double(), 37135.0);
    EXPECT_EQ(reader.next_int16(), 0);
    EXPECT_EQ(reader.next_int16(), std::nullopt);
    EXPECT_EQ(reader.last_status(), ReadStatus::past_end);
    EXPECT_FALSE(reader.damaged());
}

TEST(RecordFile, AnAtomicWriteReplacesTheFileWholeOrNotAtAll) {
    testing::TempDir dir;
    const std::string path = dir.file("slot.gws");
    const auto names = [&dir] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            found.insert(entry.path().filename().string());
        }
        return found;
    };
    ASSERT_EQ(write_file_atomically(path, "old"), "");
    ASSERT_EQ(write_file_atomically(path, "new"), "");
    EXPECT_EQ(testing::read_file(path), "new");
    EXPECT_EQ(names(), (std::set<std::string>{"slot.gws", kLockFileName}));

    // What a writer killed inside a write left is cleared by the next write; another file's
    // temporary files are not touched.
    std::ofstream(dir.file(".slot.gws.k1ll3d.tmp")) << "half";
    std::filesystem::create_symlink("/nonexistent", dir.file(".slot.gws.l1nk.tmp"));
    std::ofstream(dir.file(".other.gws.k1ll3d.tmp")) << "other";
    ASSERT_EQ(write_file_atomically(path, "newer"), "");
    EXPECT_EQ(names(),
              (std::set<std::string>{"slot.gws", kLockFileName, ".other.gws.k1ll3d.tmp"}));

    // A folder in the file's place: the write fails and says so, and leaves nothing behind.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(write_file_atomically(path, "newest"),
              "Cannot replace " + path + ": Is a directory");
    EXPECT_EQ(names(),
              (std::set<std::string>{"slot.gws", kLockFileName, ".other.gws.k1ll3d.tmp"}));
}

// Several files written together: all or none before the renames; in order after.
TEST(RecordFile, FilesWrittenTogetherAreAllReplacedOrNoneWhenOneCannotBeWritten) {
    testing::TempDir dir;
    const std::string first = dir.file("one.history");
    const std::string second = dir.file("one.gws");
    ASSERT_EQ(write_files_atomically({{first, "old history"}, {second, "old slot"}}), "");
    ASSERT_EQ(write_files_atomically({{first, "new history"}, {second, "new slot"}}), "");
    EXPECT_EQ(testing::read_file(first), "new history");
    EXPECT_EQ(testing::read_file(second), "new slot");

    // The second file's temporary names are all taken: the first is left as it was, and neither
    // leaves a temporary file behind.
    WriteOptions options;
    options.temporary_suffix = [] { return std::string("taken"); };
    std::ofstream(dir.file(".one.gws.taken.tmp")) << "someone else's";
    const std::string said =
        write_files_atomically({{first, "newer history"}, {second, "newer slot"}}, options);
    EXPECT_EQ(said, "Cannot create a temporary file beside " + second +
                        ": every name tried was taken.");
    EXPECT_EQ(testing::read_file(first), "new history");
    EXPECT_EQ(testing::read_file(second), "new slot");
    EXPECT_FALSE(std::filesystem::exists(dir.file(".one.history.taken.tmp")));

    // A folder in the second's place: the first is renamed, the second stays, nothing is left.
    std::filesystem::remove(dir.file(".one.gws.taken.tmp"));
    std::filesystem::remove(second);
    std::filesystem::create_directory(second);
    EXPECT_EQ(write_files_atomically({{first, "newest history"}, {second, "newest slot"}}),
              "Cannot replace " + second + ": Is a directory");
    EXPECT_EQ(testing::read_file(first), "newest history");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp"))
            << entry.path().filename().string();
    }

    EXPECT_EQ(write_files_atomically({{first, "a"}, {dir.file("elsewhere/b"), "b"}}),
              "Cannot write " + dir.file("elsewhere/b") + " with " + first +
                  ": they are not in the same folder.");
}

}  // namespace
}  // namespace gigwright
