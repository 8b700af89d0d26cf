// editor_test.cpp: the editor's core: open, step, confirm, randomise, save, and the default file.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "common/rival_band.h"
#include "editor/core/default_bands.h"
#include "editor/core/editor.h"
#include "editor/core/words.h"
#include "game/state/startup.h"
#include "game/state/tables.h"
#include "tests/support/scripted.h"

namespace gigwright::editor {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedRandom;
using testing::TempDir;

// Tests the rival band editor: opening a bands file, stepping between bands, confirming typed
// boxes, Randomise, saving, and the default bands file. EditorFixture gives each test its own
// temporary folder holding bands.dat, scripted dialogs that must see each expected notice, and one
// Editor. An Editor keeps its bands in slots numbered from 1, and theCounter picks the slot whose
// texts the boxes show. The boxes change the stored band only through confirm_changes. Stepping
// with next or previous refills the boxes from the stored band, and save_changes writes only the
// stored bands.
std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Band k gets values that differ for each k and all lie within the clamps: band 3 is popularity
// 30, track popularity 3 and advertising 103, and band 50 still only reaches popularity 500 and
// track popularity 50.
RivalBand numbered_band(int k) {
    return RivalBand{"Band " + std::to_string(k), static_cast<std::int16_t>(k * 10),
                     "Track " + std::to_string(k), static_cast<std::int16_t>(k),
                     static_cast<std::int16_t>(k + 100)};
}

// Counts from 1, so band k sits at file position k - 1 and in editor slot k, and the tests can
// compare either one with numbered_band(k).
std::vector<RivalBand> numbered_bands(int count) {
    std::vector<RivalBand> bands;
    for (int k = 1; k <= count; ++k) {
        bands.push_back(numbered_band(k));
    }
    return bands;
}

// The texts the boxes show for a stored band, with every number written by std::to_string, so
// "4000" and never "4000.0".
BoxTexts boxes_of(const RivalBand& band) {
    return BoxTexts{band.rival_band_name, std::to_string(band.rival_band_popularity),
                    band.rival_track_name, std::to_string(band.rival_track_popularity),
                    std::to_string(band.rival_advertising)};
}

// An editor opened on a bands.dat of its own.
struct EditorFixture : ::testing::Test {
    // A folder for each test keeps bands.dat and the folder's lock file apart from every other
    // test.
    TempDir dir;
    std::string path = dir.file("bands.dat");
    ScriptedDialogs dialogs;
    Editor editor;

    // ASSERT_EQ in a void helper returns only from the helper, so a failed write is reported and
    // the test goes on with the editor as it was.
    void open_with(int bands) {
        ASSERT_EQ(write_rival_bands(path, numbered_bands(bands)), "");
        open(editor, dialogs, path);
    }
    // Slots are numbered from 1 and theCounter holds the shown band's number, so after opening
    // this is slot 1.
    const RivalBand& current() const {
        return editor.rival_bands[static_cast<std::size_t>(editor.theCounter)];
    }
    // One slot beyond kBands: a record past the fiftieth would fill it, while a file of exactly
    // fifty bands leaves it as RivalBand{}.
    std::vector<RivalBand> saved() const {
        std::vector<RivalBand> bands(kBands + 1);
        read_rival_bands(path, bands);
        return bands;
    }
};

TEST_F(EditorFixture, StepsThroughFiftyBandsAndStopsAtEitherEnd) {
    open_with(50);
    EXPECT_EQ(editor.txtcounter, "1");
    EXPECT_EQ(editor.boxes, boxes_of(numbered_band(1)));

    // Forty-nine steps from band 1 reach band 50.
    for (int i = 0; i < 49; ++i) {
        next(editor);
    }
    EXPECT_EQ(editor.txtcounter, "50");
    EXPECT_EQ(editor.boxes, boxes_of(numbered_band(50)));

    // A step that goes nowhere changes nothing, not even unconfirmed typing.
    editor.boxes.txtBandName = "still typing";
    // Band 50 is the last, so this step returns at once without refilling the boxes.
    next(editor);
    EXPECT_EQ(editor.theCounter, 50);
    EXPECT_EQ(editor.boxes.txtBandName, "still typing");

    for (int i = 0; i < 49; ++i) {
        previous(editor);
    }
    EXPECT_EQ(editor.txtcounter, "1");
    EXPECT_EQ(editor.boxes, boxes_of(numbered_band(1)));
    // Band 1 is the first, so stepping back stays put.
    previous(editor);
    EXPECT_EQ(editor.theCounter, 1);
    EXPECT_EQ(editor.boxes, boxes_of(numbered_band(1)));
}

TEST_F(EditorFixture, RecordsTheFileLacksKeepTheDefaults) {
    const RivalBand untouched{"< New Band >", 0, "< New Song >", 0, 0};

    open(editor, dialogs, path);  // no file: nothing read, nothing created, no message
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(editor.rival_bands[1], untouched);
    EXPECT_EQ(editor.boxes, (BoxTexts{"< New Band >", "0", "< New Song >", "0", "0"}));

    // The same editor now reads three bands, and slots 4 to 50 are still the defaults.
    open_with(3);
    EXPECT_EQ(editor.rival_bands[3], numbered_band(3));
    EXPECT_EQ(editor.rival_bands[4], untouched);
    EXPECT_EQ(editor.rival_bands[50], untouched);

    // A file that ends after the second band's band name and popularity.
    std::string bytes = read_bytes(path);
    // Records are 128 bytes and each band takes five of them, so 7 records cover band 1's five
    // records plus band 2's name and popularity.
    bytes.resize(7 * 128);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    // Band 3 was read by the previous open but now shows the defaults, so each open starts again
    // from the defaults, not from the bands it read before.
    open(editor, dialogs, path);
    EXPECT_EQ(editor.rival_bands[2].rival_band_name, "Band 2");
    EXPECT_EQ(editor.rival_bands[2].rival_band_popularity, 20);
    EXPECT_EQ(editor.rival_bands[2].rival_track_name, "< New Song >");
    EXPECT_EQ(editor.rival_bands[3], untouched);
}

TEST_F(EditorFixture, ADamagedFileIsReportedAndItsUnreadableFieldsKeepTheDefaults) {
    open_with(2);
    std::string bytes = read_bytes(path);
    // Only the first record, band 1's name, becomes unreadable. Band 1's popularity sits in its
    // own record, so it still reads as 10.
    bytes[0] = static_cast<char>(200);  // a name longer than its record
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    dialogs.expect_notice(
        "The file " + path + " is damaged. The bands that could not be read show the defaults.",
        Icon::critical);
    open(editor, dialogs, path);
    EXPECT_EQ(editor.rival_bands[1].rival_band_name, "< New Band >");
    EXPECT_EQ(editor.rival_bands[1].rival_band_popularity, 10);
    EXPECT_EQ(editor.rival_bands[2], numbered_band(2));
}

TEST_F(EditorFixture, ConfirmStoresTheBoxesWithTheClampsAndEvenRounding) {
    // Each case gives what is typed into the boxes, the band that must be stored, and the texts
    // the boxes must show afterwards.
    const struct {
        BoxTexts typed;
        RivalBand stored;
        BoxTexts shown;
    } cases[] = {
        // The clamps, and the boxes show them.
        {{"Loud", "5000", "Din", "100", "20"},
         {"Loud", 4000, "Din", 80, 20},
         {"Loud", "4000", "Din", "80", "20"}},
        // Advertising has no upper limit below the Integer range; nothing has a lower limit.
        {{"Loud", "4000", "Din", "80", "999"},
         {"Loud", 4000, "Din", 80, 999},
         {"Loud", "4000", "Din", "80", "999"}},
        {{"", "-32768", "", "-5", "32767"},
         {"", -32768, "", -5, 32767},
         {"", "-32768", "", "-5", "32767"}},
        // Halves go to the even neighbour, and every box shows what is stored.
        {{"Loud", "2.5", "Din", "3.5", "-2.5"},
         {"Loud", 2, "Din", 4, -2},
         {"Loud", "2", "Din", "4", "-2"}},
        {{"Loud", " 12 ", "Din", "+7", "1e2"},
         {"Loud", 12, "Din", 7, 100},
         {"Loud", "12", "Din", "7", "100"}},
        // A clamp comes before the range check, so a huge popularity is simply the maximum.
        {{"Loud", "1e10", "Din", "80.4", "-32768.5"},
         {"Loud", 4000, "Din", 80, -32768},
         {"Loud", "4000", "Din", "80", "-32768"}},
        {{"Bj\xC3\xB6rk", "1", std::string(126, 'x'), "1", "1"},
         {"Bj\xC3\xB6rk", 1, std::string(126, 'x'), 1, 1},
         {"Bj\xC3\xB6rk", "1", std::string(126, 'x'), "1", "1"}},
    };
    // Editing band 2 lets the loop check that its neighbours, bands 1 and 3, are never touched.
    // Every case is confirmed into the same slot.
    open_with(50);
    next(editor);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.txtbandPop + " " + c.typed.txtTrackPop + " " + c.typed.txtAdvert);
        EXPECT_TRUE(confirm_changes(editor, dialogs, c.typed));
        EXPECT_EQ(editor.rival_bands[2], c.stored);
        EXPECT_EQ(editor.boxes, c.shown);
        EXPECT_EQ(editor.rival_bands[1], numbered_band(1));
        EXPECT_EQ(editor.rival_bands[3], numbered_band(3));
    }
}

TEST_F(EditorFixture, ConfirmRefusesWhatARecordCannotHoldAndChangesNothing) {
    const BoxTexts good{"Loud", "100", "Din", "10", "50"};
    // Copies the valid boxes and replaces the one field named by the pointer to member, so each
    // case has exactly one problem.
    auto with = [&](std::string BoxTexts::*field, std::string text) {
        BoxTexts typed = good;
        typed.*field = std::move(text);
        return typed;
    };
    // Every refusal notice ends with this sentence.
    const std::string unchanged = " The band was not changed.";
    const struct {
        BoxTexts typed;
        std::string message;
    } cases[] = {
        {with(&BoxTexts::txtbandPop, "abc"), "The Band Popularity \"abc\" is not a number."},
        {with(&BoxTexts::txtTrackPop, "  "), "The Track Popularity box is empty."},
        {with(&BoxTexts::txtAdvert, ""), "The Advertising box is empty."},
        {with(&BoxTexts::txtAdvert, "12abc"), "The Advertising \"12abc\" is not a number."},
        {with(&BoxTexts::txtAdvert, "1,000"), "The Advertising \"1,000\" is not a number."},
        {with(&BoxTexts::txtAdvert, "0x10"), "The Advertising \"0x10\" is not a number."},
        {with(&BoxTexts::txtAdvert, "inf"), "The Advertising \"inf\" is not a number."},
        {with(&BoxTexts::txtAdvert, "1e"), "The Advertising \"1e\" is not a number."},
        {with(&BoxTexts::txtAdvert, "40000"),
         "The Advertising \"40000\" is out of range: it must lie between -32768 and 32767."},
        {with(&BoxTexts::txtAdvert, "32767.5"),
         "The Advertising \"32767.5\" is out of range: it must lie between -32768 and 32767."},
        {with(&BoxTexts::txtbandPop, "-40000"),
         "The Band Popularity \"-40000\" is out of range: it must lie between -32768 and 32767."},
        {with(&BoxTexts::txtTrackPop, "-1e400"),
         "The Track Popularity \"-1e400\" is out of range: it must lie between -32768 and "
         "32767."},
        {with(&BoxTexts::txtBandName, std::string(127, 'x')),
         "The Band Name is longer than 126 characters."},
        {with(&BoxTexts::txtTrackName, "\xE2\x82\xAC uro"),
         "The Track Name has a character that cannot be stored."},
    };
    open_with(50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.expect_notice(c.message + unchanged, Icon::critical);
        EXPECT_FALSE(confirm_changes(editor, dialogs, c.typed));
        EXPECT_EQ(current(), numbered_band(1));
        // A refused confirm leaves the boxes as typed: "5000" is not shown as "4000", and "abc" is
        // not cleared.
        EXPECT_EQ(editor.boxes, c.typed);  // the typing stays, unclamped, to be mended
    }

    // With several problems the first field in storing order is named, and a valid clamp
    // elsewhere is not applied either.
    BoxTexts two = with(&BoxTexts::txtAdvert, "x");
    two.txtbandPop = "5000";
    two.txtBandName = std::string(200, 'y');
    dialogs.expect_notice("The Band Name is longer than 126 characters." + unchanged,
                          Icon::critical);
    EXPECT_FALSE(confirm_changes(editor, dialogs, two));
    EXPECT_EQ(current(), numbered_band(1));
    EXPECT_EQ(editor.boxes.txtbandPop, "5000");
}

// What a number box accepts and the whole number it stores: exact decimal rounding (a binary
// fraction would round "2.5000000000000000001" down and "32766.50000000000000001" to even), the
// clamps on the exact value, and one sign at most.
TEST_F(EditorFixture, ANumberBoxTakesOneSignAndRoundsItsExactDecimalHalvesToEven) {
    // Which of the four results a typed box should give. Only stored writes the band.
    enum class Outcome { stored, not_a_number, out_of_range, empty };
    // Ties one box's text, the field it stores into and the name its notices use, so a single case
    // table covers all three number boxes.
    struct Box {
        std::string BoxTexts::*text;
        std::int16_t RivalBand::*stored;
        const char* name;
    };
    const Box band{&BoxTexts::txtbandPop, &RivalBand::rival_band_popularity, "Band Popularity"};
    const Box track{&BoxTexts::txtTrackPop, &RivalBand::rival_track_popularity, "Track Popularity"};
    const Box advert{&BoxTexts::txtAdvert, &RivalBand::rival_advertising, "Advertising"};
    const struct {
        Box box;
        std::string typed;
        Outcome outcome;
        // Read only for Outcome::stored.
        int stored = 0;
    } cases[] = {
        // The forms a number takes.
        {advert, " 12.6 ", Outcome::stored, 13},
        {advert, "\t+7\t", Outcome::stored, 7},
        {advert, "-5", Outcome::stored, -5},
        {advert, "000012", Outcome::stored, 12},
        {advert, "5.", Outcome::stored, 5},
        {advert, ".5", Outcome::stored, 0},
        {advert, "-0", Outcome::stored, 0},
        {advert, "-0.4", Outcome::stored, 0},
        {advert, "1E3", Outcome::stored, 1000},
        {advert, "+-5", Outcome::not_a_number},
        {advert, "--5", Outcome::not_a_number},
        {advert, "-+5", Outcome::not_a_number},
        {advert, "++5", Outcome::not_a_number},
        {advert, "5-", Outcome::not_a_number},
        {advert, "- 5", Outcome::not_a_number},
        {advert, ".", Outcome::not_a_number},
        {advert, "-", Outcome::not_a_number},
        {advert, "1.2.3", Outcome::not_a_number},
        {advert, "0x10", Outcome::not_a_number},
        {advert, "inf", Outcome::not_a_number},
        {advert, "nan", Outcome::not_a_number},
        {advert, "1,000", Outcome::not_a_number},
        {advert, "1 000", Outcome::not_a_number},
        {advert, "e5", Outcome::not_a_number},
        {advert, "1e+", Outcome::not_a_number},
        {advert, "1e--3", Outcome::not_a_number},
        {advert, "", Outcome::empty},
        {advert, " \t ", Outcome::empty},
        // Rounding on the decimal digits themselves, halves to even.
        {advert, "2.5", Outcome::stored, 2},
        {advert, "3.5", Outcome::stored, 4},
        {advert, "-2.5", Outcome::stored, -2},
        {advert, "-3.5", Outcome::stored, -4},
        {advert, "2.5000000000000000001", Outcome::stored, 3},
        {advert, "-2.5000000000000000001", Outcome::stored, -3},
        {advert, "0.5000000000000000001", Outcome::stored, 1},
        {advert, "0.49999999999999999999", Outcome::stored, 0},
        {advert, "32766.50000000000000001", Outcome::stored, 32767},
        {advert, "32767.4999", Outcome::stored, 32767},
        {advert, "32767.5", Outcome::out_of_range},
        {advert, "32768", Outcome::out_of_range},
        {advert, "-32768.5", Outcome::stored, -32768},
        {advert, "-32768.5000000000000000001", Outcome::out_of_range},
        {advert, "-32769", Outcome::out_of_range},
        // The exponent applies exactly.
        {advert, "2.5e0", Outcome::stored, 2},
        {advert, "25e-1", Outcome::stored, 2},
        {advert, "35e-1", Outcome::stored, 4},
        {advert, "1e3", Outcome::stored, 1000},
        {advert, "0.0325e6", Outcome::stored, 32500},
        {advert, "3276650000e-5", Outcome::stored, 32766},
        {advert, "1e400", Outcome::out_of_range},
        {advert, "1e-400", Outcome::stored, 0},
        {advert, "1e99999999999999999999999", Outcome::out_of_range},
        {advert, "5e-99999999999999999999999", Outcome::stored, 0},
        // The maximums apply to the exact value before rounding.
        {band, "4000.7", Outcome::stored, 4000},
        {band, "4000.0000000000000000001", Outcome::stored, 4000},
        {band, "3999.5", Outcome::stored, 4000},
        {band, "3999.4999999999999999999", Outcome::stored, 3999},
        {band, "1e400", Outcome::stored, 4000},
        {band, "-40000", Outcome::out_of_range},
        {band, "+-5000", Outcome::not_a_number},
        {track, "80.4", Outcome::stored, 80},
        {track, "79.5", Outcome::stored, 80},
        {track, "78.5", Outcome::stored, 78},
        {track, "-1e400", Outcome::out_of_range},
    };
    const BoxTexts good{"Loud", "100", "Din", "10", "50"};
    open_with(50);
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        BoxTexts typed = good;
        // Puts the typed text into the one box under test and leaves the other four valid.
        typed.*c.box.text = c.typed;
        // Kept so that a refusal can be shown to leave the band exactly as it was.
        const RivalBand before = current();
        std::string notice = std::string("The ") + c.box.name;
        switch (c.outcome) {
            case Outcome::stored: {
                ASSERT_TRUE(confirm_changes(editor, dialogs, typed));
                // The expected band is the valid boxes with only the tested field replaced. The
                // boxes must then show that number in canonical form, so " 12.6 " comes back as
                // "13".
                RivalBand expected{"Loud", 100, "Din", 10, 50};
                expected.*c.box.stored = static_cast<std::int16_t>(c.stored);
                EXPECT_EQ(current(), expected);
                BoxTexts shown = good;
                shown.*c.box.text = std::to_string(c.stored);
                EXPECT_EQ(editor.boxes, shown);
                // Skips the notice below, which only refusals expect.
                continue;
            }
            case Outcome::not_a_number:
                notice.append(" \"").append(c.typed).append("\" is not a number.");
                break;
            case Outcome::out_of_range:
                notice.append(" \"").append(c.typed).append(
                    "\" is out of range: it must lie between -32768 and 32767.");
                break;
            case Outcome::empty:
                notice.append(" box is empty.");
                break;
        }
        dialogs.expect_notice(notice + " The band was not changed.", Icon::critical);
        EXPECT_FALSE(confirm_changes(editor, dialogs, typed));
        EXPECT_EQ(current(), before);
        EXPECT_EQ(editor.boxes, typed);
    }
}

// The boxes show the record after every step, whatever was typed before it.
TEST_F(EditorFixture, AfterConfirmAndEachStepTheBoxesShowWhatIsStored) {
    open_with(50);
    // " 4000.7 " clamps to 4000, "+79.5" rounds to 80 (the even neighbour, and also the limit),
    // and " 1e2 " becomes 100.
    ASSERT_TRUE(confirm_changes(editor, dialogs, {"Loud", " 4000.7 ", "Din", "+79.5", " 1e2 "}));
    EXPECT_EQ(editor.boxes, (BoxTexts{"Loud", "4000", "Din", "80", "100"}));
    // Typing that is not confirmed is dropped by the step, so coming back shows the stored band
    // and not this text.
    editor.boxes.txtAdvert = "typed, not confirmed";
    next(editor);
    EXPECT_EQ(editor.boxes, boxes_of(numbered_band(2)));
    previous(editor);
    EXPECT_EQ(editor.boxes, (BoxTexts{"Loud", "4000", "Din", "80", "100"}));
}

TEST_F(EditorFixture, RandomiseDrawsNamesThenNumbersInOrderWithinTheirRanges) {
    const struct {
        std::vector<double> fractions;
        RivalBand band;
    } cases[] = {
        {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, {"Happy People", 1000, "Wild Vibes", 10, 30}},
        {std::vector<double>(7, 0.9999999), {"Southern Giants", 3999, "Shocked Feelings", 79, 149}},
        {{testing::draw(4, 1, 20), testing::draw(13, 1, 20), testing::draw(2, 1, 20),
          testing::draw(12, 1, 20), testing::draw(2500, 1000, 3999), testing::draw(42, 10, 79),
          testing::draw(77, 30, 149)},
         {"Rockin' Rappers", 2500, "Extremes of Aggression", 42, 77}},
    };
    open_with(50);
    // Six steps from band 1 make band 7 the one that Randomise replaces.
    for (int i = 1; i < 7; ++i) {
        next(editor);
    }
    for (const auto& c : cases) {
        // A fresh script for each case hands out its fractions in order: four name draws from 1 to
        // 20, then band popularity from 1000 to 3999, track popularity from 10 to 79, and
        // advertising from 30 to 149. All zeros give the lower bounds, and 0.9999999 gives the
        // upper ones.
        ScriptedRandom random;
        for (double f : c.fractions) {
            random.add(f);
        }
        randomise(editor, random);
        EXPECT_EQ(editor.rival_bands[7], c.band);
        EXPECT_EQ(editor.boxes, boxes_of(c.band));
        EXPECT_EQ(editor.txtcounter, "7");
        EXPECT_EQ(editor.rival_bands[6], numbered_band(6));
        EXPECT_EQ(editor.rival_bands[8], numbered_band(8));
    }
}

TEST(EditorWords, TrackWordsAreTheGamesSongTitleWords) {
    for (std::size_t i = 0; i < kWords; ++i) {
        EXPECT_STREQ(kTrackFirstWords[i], kTitleFirstWords[i]);
        EXPECT_STREQ(kTrackSecondWords[i], kTitleSecondWords[i]);
        // Each second word of a band name starts with a space.
        EXPECT_EQ(kBandSecondWords[i][0], ' ');
    }
}

TEST_F(EditorFixture, SaveWritesTheConfirmedRecordsOnlyAsExactly250Records) {
    open_with(50);
    // The clamps give 4000 and 80, and this is the only band confirmed before saving.
    ASSERT_TRUE(confirm_changes(editor, dialogs, {"Kept", "5000", "Tune", "100", "999"}));
    next(editor);
    // This text was typed into band 2's boxes and never confirmed, so band 2 is saved as it was
    // read.
    editor.boxes.txtBandName = "Never confirmed";  // typed, then stepped away from
    next(editor);

    dialogs.expect_notice("File Saved");
    EXPECT_TRUE(save_changes(editor, dialogs, path));
    // 32000 bytes is 250 records of 128 bytes: five records for each of fifty bands.
    EXPECT_EQ(std::filesystem::file_size(path), 32000u);
    const auto bands = saved();
    EXPECT_EQ(bands[0], (RivalBand{"Kept", 4000, "Tune", 80, 999}));
    EXPECT_EQ(bands[1], numbered_band(2));
    EXPECT_EQ(bands[49], numbered_band(50));
    EXPECT_EQ(bands[50], RivalBand{});  // nothing beyond the fiftieth band

    // A longer file made by hand is replaced by exactly fifty bands too.
    ASSERT_EQ(write_rival_bands(path, numbered_bands(60)), "");
    dialogs.expect_notice("File Saved");
    EXPECT_TRUE(save_changes(editor, dialogs, path));
    EXPECT_EQ(std::filesystem::file_size(path), 32000u);

    // From a missing file: fifty untouched records.
    open(editor, dialogs, dir.file("new.dat"));
    dialogs.expect_notice("File Saved");
    EXPECT_TRUE(save_changes(editor, dialogs, dir.file("new.dat")));
    EXPECT_EQ(std::filesystem::file_size(dir.file("new.dat")), 32000u);
}

TEST_F(EditorFixture, AFailedSaveIsReportedAndLeavesThePreviousFileWhole) {
    open_with(50);
    ASSERT_TRUE(confirm_changes(editor, dialogs, {"Lost", "1", "Lost", "1", "1"}));
    const std::string before = read_bytes(path);
    // The folder's lock cannot be taken: a link stands at its name.
    const std::string lock = std::filesystem::path(path).parent_path().string() + "/" + kLockFileName;
    std::filesystem::remove(lock);
    // A symbolic link at the lock's name stops the lock being taken. The expected notice carries
    // the system's error text for that link.
    std::filesystem::create_symlink("/nonexistent", lock);

    dialogs.expect_notice(
        "The bands were not saved. Cannot lock " + lock + ": Too many levels of symbolic links",
        Icon::critical);
    EXPECT_FALSE(save_changes(editor, dialogs, path));
    // After the refusal the old file must be byte for byte what it was.
    EXPECT_EQ(read_bytes(path), before);
}

TEST_F(EditorFixture, TheGameLoadsWhatTheEditorSaves) {
    // An empty file, so every slot starts with the defaults.
    open_with(0);
    // Band 1 clamps to popularity 4000 and track popularity 80.
    ASSERT_TRUE(confirm_changes(editor, dialogs, {"Bj\xC3\xB6rk", "5000", "Hit", "100", "12"}));
    next(editor);
    ScriptedRandom random;
    // Seven zero draws make band 2 "Happy People", as in the Randomise cases.
    for (int i = 0; i < 7; ++i) {
        random.add(0.0);
    }
    randomise(editor, random);
    // Forty-eight steps from band 2 reach band 50.
    for (int i = 0; i < 48; ++i) {
        next(editor);
    }
    ASSERT_TRUE(confirm_changes(editor, dialogs, {"Last", "3", "Song", "4", "5"}));
    dialogs.expect_notice("File Saved");
    ASSERT_TRUE(save_changes(editor, dialogs, path));

    GameState state;
    load_rival_bands(state, path);
    for (int k = 1; k <= kBands; ++k) {
        const RivalBand& band = editor.rival_bands[static_cast<std::size_t>(k)];
        // The game puts band k at chart position 19 + k: band 1 at 20, band 50 at 69.
        const ChartEntry& entry = state.chart[19 + k];
        EXPECT_EQ(entry.chart_band_name, band.rival_band_name) << k;
        EXPECT_EQ(entry.chart_band_popularity, band.rival_band_popularity) << k;
        EXPECT_EQ(entry.chart_track_name, band.rival_track_name) << k;
        EXPECT_EQ(entry.chart_track_popularity, band.rival_track_popularity) << k;
        EXPECT_EQ(entry.chart_advertising, band.rival_advertising) << k;
        EXPECT_EQ(state.band_pool_name[static_cast<std::size_t>(k - 1)], band.rival_band_name);
    }
    EXPECT_EQ(state.chart[20].chart_band_name, "Bj\xC3\xB6rk");
    EXPECT_EQ(state.chart[20].chart_track_strength, 4320);
    EXPECT_EQ(state.chart[21].chart_band_name, "Happy People");
    EXPECT_EQ(state.chart[69].chart_band_name, "Last");
    // Band 49 was never confirmed or randomised, so the game loads the default name.
    EXPECT_EQ(state.chart[68].chart_band_name, "< New Band >");
    // Nothing past the fiftieth band: chart position 70 and pool slot 50 stay empty.
    EXPECT_EQ(state.chart[70].chart_band_name, "");
    EXPECT_EQ(state.band_pool_name[50], "");
}

TEST(DefaultBands, AreFiftyRandomiseDrawsFromANeverSeededGeneratorAndTheSameEveryTime) {
    TempDir dir;
    ASSERT_EQ(write_default_bands(dir.file("first.dat")), "");
    ASSERT_EQ(write_default_bands(dir.file("second.dat")), "");
    const std::string first = read_bytes(dir.file("first.dat"));
    EXPECT_EQ(first.size(), 32000u);
    // Two separate writes give the same bytes, so the default file does not depend on when it is
    // made.
    EXPECT_EQ(first, read_bytes(dir.file("second.dat")));

    // The same bands as the editor's own Randomise, record after record.
    MersenneRandom random;
    Editor editor;
    std::vector<RivalBand> bands(kBands);
    read_rival_bands(dir.file("first.dat"), bands);
    for (int k = 1; k <= kBands; ++k) {
        randomise(editor, random);
        EXPECT_EQ(bands[static_cast<std::size_t>(k - 1)],
                  editor.rival_bands[static_cast<std::size_t>(k)])
            << k;
        next(editor);
        const RivalBand& band = bands[static_cast<std::size_t>(k - 1)];
        EXPECT_NE(band.rival_band_name, kNewBand);
        EXPECT_GE(band.rival_band_popularity, 1000);
        EXPECT_LE(band.rival_band_popularity, 3999);
        EXPECT_GE(band.rival_track_popularity, 10);
        EXPECT_LE(band.rival_track_popularity, 79);
        EXPECT_GE(band.rival_advertising, 30);
        EXPECT_LE(band.rival_advertising, 149);
    }
}

}  // namespace
}  // namespace gigwright::editor
