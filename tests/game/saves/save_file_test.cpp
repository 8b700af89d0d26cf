// save_file_test.cpp: the save file's bytes, the round trip, failed loads and safe saving.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/roster/members.h"
#include "game/saves/save_file.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::read_file;

using testing::GameFixture;

// Writes `bytes` as the whole content of `path` in binary mode. The truncate flag means a shorter
// image leaves no tail of an earlier file behind. If the open fails, the stream is in a failed
// state and nothing is written or reported.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The bytes of record r (from 1).
std::string record(const std::string& image, int r) {
    // Records sit end to end with no header, so record r starts at byte (r - 1) * kRecordSize;
    // with 128-byte records, record 2 starts at byte 128. On a short image substr returns fewer
    // bytes, and it throws if the start lies past the end.
    return image.substr(static_cast<std::size_t>(r - 1) * kRecordSize, kRecordSize);
}

// Reads the record's first two bytes as a little-endian signed 16-bit number, so bytes FF FF give
// -1 and bytes 11 00 give 17. Casting each byte through unsigned char stops a high low byte from
// sign-extending into the upper bits.
std::int16_t int16_at(const std::string& image, int r) {
    const std::string rec = record(image, r);
    return static_cast<std::int16_t>(static_cast<unsigned char>(rec[0]) |
                                     static_cast<unsigned char>(rec[1]) << 8);
}

// Gives every field a save holds a value of its own, different from a fresh start.
void fill_every_saved_field(GameState& s) {
    // The counter starts at 100 and rises by one on each call, so every 16-bit field filled below
    // gets a value no other field shares, and two swapped records show up as a mismatch.
    int n = 100;
    auto next = [&n] { return static_cast<std::int16_t>(n++); };
    s.band_name = "Mötley Crüe Tribute";  // Latin-1 letters survive the file
    s.player_name = "Sam";
    s.popularity = next();
    s.has_contract = kTrue;
    for (int i = 1; i <= kSlots; ++i) {
        BandMember& m = s.member[i];
        m.member_name = "Member " + std::to_string(i);
        m.member_age = next();
        m.member_gender = i % 2 ? "Male" : "Female";
        m.member_happiness = next();
        m.member_ill_weeks = next();
        m.member_friction = next();
        m.member_talent = next();
        m.member_charisma = next();
        m.member_attitude = next();
        m.member_looks = next();
        m.member_creativity = next();
        s.member_row_slot[i] = next();
    }
    for (int i = 1; i <= kSongs; ++i) {
        s.song[i].song_title = "Song " + std::to_string(i);
        s.song[i].song_quality = next();
        s.song[i].song_is_single = i % 3 ? kFalse : kTrue;
    }
    // Negative cash and negative last sales check that the 32-bit fields keep their sign through
    // the file.
    s.cash = -123456;
    s.applicant_instrument = 3;
    s.band_tiredness = next();
    s.songs_written = next();
    s.song_count = 17;
    s.song_weeks_left = next();
    s.interview_offer = 2;
    s.current_date = make_date(2003, 2, 14);
    s.promotion_level = 4;
    for (int i = 1; i <= kChartEntries; ++i) {
        ChartEntry& c = s.chart[i];
        c.chart_band_name = "Band " + std::to_string(i);
        c.chart_track_name = "Track " + std::to_string(i);
        c.chart_sales = 100000 + i;
        c.chart_last_sales = -200000 - i;
        c.chart_position = next();
        c.chart_band_popularity = next();
        c.chart_track_popularity = next();
        c.chart_advertising = next();
        // Negated so the track strengths are the 16-bit fields that carry a negative value through
        // the file.
        c.chart_track_strength = static_cast<std::int16_t>(-next());
    }
    for (int v = 1; v <= kVenues; ++v) {
        s.venue[v].venue_available = v % 2 ? kTrue : kFalse;
    }
}

// 759 records in 97152 bytes makes each record 128 bytes. A text record holds a two-byte
// little-endian length and then the characters, so 126 is the most it takes. Layout as checked:
// members at 5-52 in blocks of twelve; songs at 53-132 in blocks of four (title, quality, single
// flag, then the track strength of the chart entry with the song's number); cash 133; date 141;
// seventy chart entries of eight records at 144-703; strengths of entries 20-70 at 704-754; venues
// 755-759.
TEST(SaveFile, TheImageHas759RecordsInTheFixedOrder) {
    GameFixture f;
    fill_every_saved_field(f.state);
    // 126 characters plus the two length bytes is exactly 128, the whole record with no padding.
    f.state.band_name = std::string(126, 'x');
    std::string error;
    const std::string image = encode_save(f.state, error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(image.size(), 97152u);

    // A 126-character name fills record 1 exactly.
    const std::string name = record(image, 1);
    EXPECT_EQ(static_cast<unsigned char>(name[0]), 126);
    EXPECT_EQ(name[1], 0);
    EXPECT_EQ(name.substr(2), std::string(126, 'x'));

    // kTrue is stored as -1, both bytes 0xFF.
    EXPECT_EQ(int16_at(image, 4), -1);  // has_contract
    // Member 1's block opens at record 5 with its name: length 8 as two bytes, then the letters.
    EXPECT_EQ(record(image, 5).substr(0, 10), std::string("\x08\x00", 2) + "Member 1");
    // The row slot is the twelfth record of a member's block: 5 + 11 = 16 for member 1, and 16 + 3
    // * 12 = 52 for member 4.
    EXPECT_EQ(int16_at(image, 16), f.state.member_row_slot[1]);
    EXPECT_EQ(int16_at(image, 52), f.state.member_row_slot[4]);
    // Song n's single flag is record 53 + 4 * (n - 1) + 2. That is 55 for song 1, and 63 for song
    // 3, the first song whose number divides by three.
    EXPECT_EQ(int16_at(image, 55), kFalse);  // song 1 is not a single; song 3 is
    EXPECT_EQ(int16_at(image, 63), kTrue);
    // For entries 1 to 20, the track strength follows song n's flag: 56 for entry 1, and 53 + 4 *
    // 19 + 3 = 132 for entry 20.
    EXPECT_EQ(int16_at(image, 56), f.state.chart[1].chart_track_strength);
    EXPECT_EQ(int16_at(image, 132), f.state.chart[20].chart_track_strength);
    // The 4-byte cash and the 8-byte date below are copied raw, so they are read in the machine's
    // own byte order.
    std::int32_t cash;
    std::memcpy(&cash, record(image, 133).data(), 4);
    EXPECT_EQ(cash, -123456);
    EXPECT_EQ(int16_at(image, 137), 17);
    // Records 138 and 143 are written as 128 zero bytes. Pinning them catches any field that lands
    // there by mistake.
    EXPECT_EQ(record(image, 138), std::string(128, '\0'));
    double date;
    std::memcpy(&date, record(image, 141).data(), 8);
    EXPECT_EQ(date, make_date(2003, 2, 14));
    EXPECT_EQ(int16_at(image, 142), 4);
    EXPECT_EQ(record(image, 143), std::string(128, '\0'));
    // Chart entry n begins at record 144 + 8 * (n - 1) with the band name; the track name, sales
    // and last sales follow at +1, +2 and +3. Entry 70 therefore begins at 696.
    EXPECT_EQ(record(image, 144).substr(0, 8), std::string("\x06\x00", 2) + "Band 1");
    EXPECT_EQ(record(image, 144 + 8 * 69 + 1).substr(0, 10),
              std::string("\x08\x00", 2) + "Track 70");
    std::int32_t sales;
    std::memcpy(&sales, record(image, 144 + 8 * 69 + 2).data(), 4);
    EXPECT_EQ(sales, 100070);
    EXPECT_EQ(int16_at(image, 703), f.state.chart[70].chart_advertising);
    // After the chart entries, the strengths of entries 20 to 70 follow: 704 for entry 20 up to
    // 754 for entry 70. Entry 20's strength is written both at 132 and at 704.
    for (int k = 20; k <= 70; ++k) {
        EXPECT_EQ(int16_at(image, 704 + k - 20), f.state.chart[k].chart_track_strength) << k;
    }
    // One member slot, one song and one chart entry field by field.
    const BandMember& m = f.state.member[2];
    // Index k sits at record 17 + 1 + k, since member 2's block starts at 17 with the name. The 0
    // at index 1 holds the place of the gender, which is text and is compared separately.
    const std::int16_t member_2[] = {m.member_age,
                                     0,
                                     m.member_happiness,
                                     m.member_ill_weeks,
                                     m.member_friction,
                                     m.member_talent,
                                     m.member_charisma,
                                     m.member_attitude,
                                     m.member_looks,
                                     m.member_creativity,
                                     f.state.member_row_slot[2]};
    for (int k = 0; k < 11; ++k) {
        if (k != 1) {  // the gender, a text
            EXPECT_EQ(int16_at(image, 17 + 1 + k), member_2[k]) << "member record " << k + 2;
        }
    }
    // k = 1 falls on record 19, the gender, which fill_every_saved_field sets to "Female" for even
    // slots.
    EXPECT_EQ(record(image, 19).substr(0, 8), std::string("\x06\x00", 2) + "Female");
    // Song 5's block starts at 53 + 4 * 4 = 69, so its quality is record 70.
    EXPECT_EQ(int16_at(image, 53 + 16 + 1), f.state.song[5].song_quality);
    const ChartEntry& c = f.state.chart[37];
    // Entry 37 begins at 144 + 8 * 36 = 432; its fields are checked by offset from there.
    const int r = 144 + 8 * 36;
    EXPECT_EQ(record(image, r + 1).substr(0, 10), std::string("\x08\x00", 2) + "Track 37");
    EXPECT_EQ(int16_at(image, r + 4), c.chart_position);
    EXPECT_EQ(int16_at(image, r + 5), c.chart_band_popularity);
    EXPECT_EQ(int16_at(image, r + 6), c.chart_track_popularity);
    EXPECT_EQ(int16_at(image, r + 7), c.chart_advertising);
    std::memcpy(&sales, record(image, r + 3).data(), 4);
    EXPECT_EQ(sales, c.chart_last_sales);

    // Venue v is at record 754 + v; odd venues were set true, so 755 and 759 read kTrue and 756
    // reads kFalse.
    EXPECT_EQ(int16_at(image, 755), kTrue);
    EXPECT_EQ(int16_at(image, 756), kFalse);
    EXPECT_EQ(int16_at(image, 759), kTrue);
}

// Decoding into a second, untouched fixture and comparing whole states shows that each field set
// by fill_every_saved_field survives encoding and decoding, the Latin-1 band name included.
TEST(SaveFile, EverySavedFieldComesBack) {
    GameFixture saved;
    fill_every_saved_field(saved.state);
    std::string error;
    const std::string image = encode_save(saved.state, error);
    ASSERT_EQ(error, "");

    GameFixture fresh;
    ASSERT_TRUE(decode_save(RecordReader(image), fresh.state));
    EXPECT_EQ(fresh.state, saved.state);
}

// A first good save puts known bytes in slot 1. A member name of 127 characters, one more than a
// record holds, must stop the next save with a critical notice that quotes the text.
TEST(SaveFile, ATextOverItsRecordIsReportedAndTheOldSaveStays) {
    GameFixture f;
    f.fill_band();
    f.state.band_name = "The Wild Ones";
    ASSERT_EQ(save_game(f.game, 1, f.dir.path()), "");
    const std::string old = read_file(f.dir.file("gwsave1.gws"));

    f.state.member[2].member_name = std::string(127, 'y');
    f.dialogs.expect_notice("The game was not saved. The text \"" + std::string(127, 'y') +
                                "\" is longer than 126 characters.",
                            Icon::critical);
    bool closed = false;
    EXPECT_FALSE(save_command(
        f.game, 1, [&closed] { closed = true; }, f.dir.path()));
    EXPECT_FALSE(closed);
    // Byte-for-byte equality shows the refused save neither truncated nor rewrote the earlier
    // file.
    EXPECT_EQ(read_file(f.dir.file("gwsave1.gws")), old);
}

// Each case puts something in the save's way: a symlink to a missing target where the lock file
// goes, or a folder where the slot file goes. DIR in the expected reason stands for the fixture's
// directory and is replaced before the notice is expected.
TEST(SaveFile, AFailedWriteLeavesTheOldSaveWhole) {
    const struct {
        const char* in_the_way;
        const char* reason;
    } cases[] = {
        {kLockFileName, "Cannot lock DIR/.gigwright.lock: Too many levels of symbolic links"},
        {"gwsave0.gws", "Cannot replace DIR/gwsave0.gws: Is a directory"},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        f.state.band_name = "The Wild Ones";
        std::string old;
        // A folder named like the slot means nothing was saved before, so `old` stays empty and
        // the content check below is skipped.
        if (std::string(c.in_the_way) == "gwsave0.gws") {
            std::filesystem::create_directory(f.dir.file(c.in_the_way));
        } else {
            // A real first save gives bytes to protect. The lock file's path is then cleared and a
            // dangling symlink is put in its place.
            ASSERT_EQ(save_game(f.game, 0, f.dir.path()), "");
            old = read_file(f.dir.file("gwsave0.gws"));
            std::filesystem::remove(f.dir.file(c.in_the_way));
            std::filesystem::create_symlink("/nonexistent", f.dir.file(c.in_the_way));
        }
        // Changing cash makes any new image differ from `old`, so a partial overwrite could not go
        // unnoticed.
        f.state.cash = 1;
        std::string reason = c.reason;
        reason.replace(reason.find("DIR"), 3, f.dir.path());
        f.dialogs.expect_notice("The game was not saved. " + reason, Icon::critical);
        EXPECT_FALSE(save_command(
            f.game, 0, [] { ADD_FAILURE() << "screen closed"; }, f.dir.path()));
        if (!old.empty()) {
            EXPECT_EQ(read_file(f.dir.file("gwsave0.gws")), old);
        }
    }
}

// Cash is changed without refreshing the office, so the "£ 4321" checked afterwards can only come
// from the refresh the save does. The close callback finds no notice yet, which shows the screen
// closes before "Game Saved" is shown.
TEST(SaveFile, SaveRefreshesTheOfficeAndClosesTheScreenBeforeGameSaved) {
    GameFixture f;
    f.fill_band();
    f.state.band_name = "The Wild Ones";
    f.state.cash = 4321;  // changed without a refresh
    bool closed = false;
    f.dialogs.expect_notice("Game Saved");
    EXPECT_TRUE(save_command(
        f.game, 2,
        [&] {
            closed = true;
            EXPECT_TRUE(f.dialogs.seen().empty()) << "a box came before the screen closed";
        },
        f.dir.path()));
    EXPECT_TRUE(closed);
    EXPECT_EQ(f.office.txtcash, "£ 4321");
    EXPECT_EQ(f.office.members.size(), 4u);
    // The written slot is the full save size, kSaveBytes.
    EXPECT_EQ(read_file(f.dir.file("gwsave2.gws")).size(), kSaveBytes);
}

// A running game with values of its own, saved or not, to load over.
struct Loading : ::testing::Test {
    // Gives the running game session-only values (gig results, training points, office picks and
    // texts) that a load must reset. It then runs the office refreshes so the office matches the
    // running game before any load.
    Loading() {
        running.fill_band();
        running.state.band_name = "Running Band";
        running.state.player_name = "Pat";
        running.state.song_count = 2;
        running.state.song[1].song_title = "Cold Vibes";
        running.state.song[1].song_is_single = kTrue;
        running.state.song[1].single_demand = 300;
        running.state.song[1].single_exposure = 50;
        running.state.song[1].single_sales = 160;
        running.state.member[2].member_training_points = 7;
        running.state.gig_attendance = 200;
        running.state.gig_profit = 90;
        running.state.gig_best_song = 2;
        running.state.gig_hire_cost = 40;
        running.state.newspaper_review = "A triumph.";
        running.state.gig_setlist = {0, 1, 2, 1, 0, 0, 0};
        running.state.current_date = make_date(2002, 3, 2);
        Office& o = running.office;
        o.applicants_seen = 4;
        o.selected_member = 2;
        o.selected_song = 1;
        o.demo_sent = true;
        o.demo_song = 1;
        o.txtsex = "Female";
        o.txttalent = "3";
        o.sack_enabled = true;
        o.play_gig_enabled = false;
        update(running.game);
        listupdate(running.game);
        updatesonglist(running.game);
    }

    // Writes a slot file of `records` records (all of them by default) from `saved`.
    void write_slot(int slot, int records = kSaveRecords, const std::string& tail = "") {
        std::string error;
        std::string image = encode_save(saved.state, error);
        ASSERT_EQ(error, "");
        // Cuts the image to `records` whole records; the default count leaves it whole. `tail`
        // then adds stray bytes after the last whole record.
        image.resize(static_cast<std::size_t>(records) * kRecordSize);
        write_file(running.dir.file(slot_file_name(slot)), image + tail);
    }

    GameFixture saved;
    GameFixture running;
};

// Slot 3 holds every saved field filled in, with two songs.
TEST_F(Loading, ALoadReplacesTheSavedFieldsAndStartsTheRestAfresh) {
    fill_every_saved_field(saved.state);
    saved.state.song_count = 2;
    write_slot(3);
    bool closed = false;
    running.dialogs.expect_notice("Game Loaded");
    ASSERT_TRUE(load_command(
        running.game, 3,
        [&] {
            closed = true;
            EXPECT_TRUE(running.dialogs.seen().empty());
        },
        running.dir.path()));
    EXPECT_TRUE(closed);

    GameState expected = saved.state;
    // The slot captions are not in the save, so the running game's captions stay as they were.
    expected.slot_band_name = running.state.slot_band_name;
    // listupdate numbers the rows again from the members present.
    expected.member_row_slot = {0, 1, 2, 3, 4};
    EXPECT_EQ(running.state, expected);

    const Office& o = running.office;
    EXPECT_EQ(o.applicants_seen, 0);
    EXPECT_EQ(o.selected_member, 0);
    EXPECT_EQ(o.selected_song, 0);
    EXPECT_FALSE(o.demo_sent);
    EXPECT_EQ(o.demo_song, 0);
    EXPECT_EQ(o.txtsex, "...");
    EXPECT_EQ(o.txttalent, "...");
    EXPECT_FALSE(o.sack_enabled);
    EXPECT_FALSE(o.play_gig_enabled);     // the gig this session played this week
    EXPECT_TRUE(o.interview_enabled);     // the saved TV invitation stands
    EXPECT_FALSE(o.music_chart_enabled);  // this session has not had its first week
    // The office title comes from the loaded player name, and cash and date are shown from the
    // loaded values.
    EXPECT_EQ(o.txtname, "Sam's Office");
    EXPECT_EQ(o.txtcash, "£ -123456");
    EXPECT_EQ(o.txtdate, "14/02/2003");
    EXPECT_EQ(o.txtapplicant, "No Applicants");
    EXPECT_EQ(o.members,
              (std::vector<std::string>{"Member 1", "Member 2", "Member 3", "Member 4"}));
    EXPECT_EQ(o.songlist, (std::vector<std::string>{"Song 1", "Song 2"}));
}

// A load never gives a second gig in a week nor opens the chart before the session's first week;
// the Interview button follows the loaded game's invitation, and no member of the game left
// behind stays picked.
TEST(LoadingOffice, CommandsKeepTheSessionsStateAndInterviewFollowsTheLoadedInvitation) {
    // Each row gives the running game's situation before the load, the saved invitation, and the
    // three button states expected after loading.
    const struct {
        const char* situation;
        bool from_title;  // a fresh start-up; otherwise a week played, a member picked
        bool gig_played;
        bool running_invited;
        std::int16_t saved_offer;
        bool play_gig, music_chart, interview;  // afterwards
    } cases[] = {
        {"from the title", true, false, false, 0, true, false, false},
        {"from the title, radio invitation", true, false, false, 1, true, false, true},
        {"gig played", false, true, false, 0, false, true, false},
        {"gig played, TV invitation", false, true, false, 2, false, true, true},
        {"gig to come, invitation left behind", false, false, true, 0, true, true, false},
        {"gig to come, invitations in both", false, false, true, 1, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        GameFixture saved;
        saved.state.band_name = "Saved Band";
        saved.fill_band();
        saved.state.interview_offer = c.saved_offer;

        GameFixture running;
        ASSERT_EQ(save_game(saved.game, 0, running.dir.path()), "");
        // A start from the title runs start_up with one scripted applicant. The other cases build
        // a running band whose member 2 is renamed so it can be told apart.
        if (c.from_title) {
            testing::add_applicant(running.random);
            ASSERT_EQ(start_up(running.game, running.dir.file("bands.dat")), "");
        } else {
            running.fill_band();
            running.state.member[2].member_name = "Picked Player";
            running.state.interview_offer = c.running_invited ? 1 : 0;
            running.office.interview_enabled = c.running_invited;
            running.office.play_gig_enabled = !c.gig_played;
            running.office.music_chart_enabled = true;
            listupdate(running.game);
            click_member(running.game, 1);
            // Clicking member 1 fills the picked-member texts, so the checks below show the load
            // cleared them.
            ASSERT_EQ(running.office.txtinstrument, "Guitar");
        }
        running.dialogs.expect_notice("Game Loaded");
        // A null close callback is passed here; the load still succeeds.
        ASSERT_TRUE(load_command(running.game, 0, nullptr, running.dir.path()));

        const Office& o = running.office;
        EXPECT_EQ(o.play_gig_enabled, c.play_gig);
        EXPECT_EQ(o.music_chart_enabled, c.music_chart);
        EXPECT_EQ(o.interview_enabled, c.interview);
        EXPECT_EQ(o.selected_member, 0);
        EXPECT_FALSE(o.sack_enabled);
        EXPECT_EQ((std::vector<std::string>{o.txtsex, o.txtage, o.txtinstrument, o.txttalent,
                                            o.txtcharisma, o.txtattitude, o.txtlooks}),
                  std::vector<std::string>(7, kUnfilled));
        // The second row shows the saved band's member, not the running game's "Picked Player".
        EXPECT_EQ(o.members[1], "Anne Smith");
    }
}

// Only slots 1 and 2 are filled in the saved band. The running game has its scripted applicant
// ready for the load to draw.
TEST_F(Loading, AGameWithAVacancyGetsAFreshApplicant) {
    saved.state.band_name = "Half A Band";
    saved.state.player_name = "Jo";
    saved.put_member(1, "Aaron Johnson");
    saved.put_member(2, "Anne Smith", "Female");
    write_slot(0);
    testing::add_applicant(running.random, {.age = 19, .male = false, .first_name = 12});
    running.dialogs.expect_notice("Game Loaded");
    ASSERT_TRUE(load_command(running.game, 0, nullptr, running.dir.path()));
    // The applicant is for instrument 3, and slot 3 in the loaded band reads "None".
    EXPECT_EQ(running.state.applicant_instrument, 3);
    EXPECT_EQ(running.office.applicant.applicant_name, "Charlotte Johnson");
    EXPECT_TRUE(running.office.hire_enabled);
    EXPECT_EQ(running.office.members.size(), 2u);
    EXPECT_EQ(running.state.member[3].member_name, "None");
}

TEST_F(Loading, AFileEndingBetweenRecordsLoadsWhatItHas) {
    fill_every_saved_field(saved.state);
    // 133 whole records end right after the cash record, so the file stops on a record boundary.
    write_slot(1, 133);  // up to the cash
    running.dialogs.expect_notice("Game Loaded");
    // A copy taken before the load shows which fields the short file left untouched.
    const GameState before = running.state;
    ASSERT_TRUE(load_command(running.game, 1, nullptr, running.dir.path()));
    EXPECT_EQ(running.state.band_name, saved.state.band_name);
    EXPECT_EQ(running.state.member[4], saved.state.member[4]);
    EXPECT_EQ(running.state.song[20], saved.state.song[20]);
    EXPECT_EQ(running.state.chart[20].chart_track_strength,
              saved.state.chart[20].chart_track_strength);
    EXPECT_EQ(running.state.cash, -123456);
    // Records 134 onwards are missing: those fields keep their values.
    EXPECT_EQ(running.state.current_date, before.current_date);
    EXPECT_EQ(running.state.song_count, before.song_count);
    EXPECT_EQ(running.state.chart[21], before.chart[21]);
    EXPECT_EQ(running.state.chart[3].chart_band_name, before.chart[3].chart_band_name);
}

// Each case makes slot 2 unusable in one way. The load must show kNotValidSave, the file's path
// and the reason in a critical notice, return false, never close the screen, and leave the state
// and the office equal to before.
TEST_F(Loading, AFileThatCannotBeUsedChangesNothing) {
    // A first record claiming a length of 200, more than the 126 a record can hold; the case below
    // puts it in record 2.
    const std::string bad_length = std::string("\xC8\x00", 2) + std::string(126, 'z');
    const struct {
        const char* what;
        std::function<void(Loading&)> make;
        const char* reason;  // after the file's name
    } cases[] = {
        {"missing", [](Loading&) {}, "does not exist."},
        {"empty", [](Loading& t) { write_file(t.running.dir.file("gwsave2.gws"), ""); },
         "is empty."},
        {"empty band name", [](Loading& t) { t.write_slot(2); }, "holds no band name."},
        {"cut inside the first record",
         [](Loading& t) {
             write_file(t.running.dir.file("gwsave2.gws"), std::string("\x04\x00", 2) + "Band");
         },
         "is damaged: it ends inside a record."},
        {"cut inside a later record",
         [](Loading& t) { t.write_slot(2, 700, std::string("\x05\x00", 2)); },
         "is damaged: it ends inside a record."},
        {"a text longer than its record",
         [bad_length](Loading& t) {
             std::string error;
             std::string image = encode_save(t.saved.state, error);
             image.replace(kRecordSize, kRecordSize, bad_length);  // player_name
             write_file(t.running.dir.file("gwsave2.gws"), image);
         },
         "is damaged: record 2 holds a text longer than a record can."},
        {"too many songs",
         [](Loading& t) {
             // 21 songs, one more than the twenty song blocks the file holds.
             t.saved.state.song_count = 21;
             t.write_slot(2);
         },
         "holds a value the game cannot use: the number of songs."},
        {"no calendar date",
         [](Loading& t) {
             // A NaN date is not a calendar date.
             t.saved.state.current_date = std::nan("");
             t.write_slot(2);
         },
         "holds a value the game cannot use: the date."},
        {"a slot file that is a folder",
         [](Loading& t) { std::filesystem::create_directory(t.running.dir.file("gwsave2.gws")); },
         "is a folder, not a file."},
    };
    const std::string slot = running.dir.file("gwsave2.gws");
    for (const auto& c : cases) {
        Loading& t = *this;
        // Clears whatever the previous case left at the slot's path, file or folder alike.
        std::filesystem::remove_all(slot);
        // Resets the saved game so one case's change does not carry into the next.
        saved.state = GameFixture().state;
        // Every case except one names the band, so only the fault that case is about is reached.
        saved.state.band_name = std::string(c.what) == "empty band name" ? "" : "Saved Band";
        c.make(t);
        const GameState state_before = running.state;
        const Office office_before = running.office;
        std::string refusal = kNotValidSave + " ";
        refusal += slot;
        refusal += " ";
        refusal += c.reason;
        running.dialogs.expect_notice(refusal, Icon::critical);
        EXPECT_FALSE(load_command(
            running.game, 2, [] { ADD_FAILURE() << "screen closed"; }, running.dir.path()))
            << c.what;
        // The whole state and office are compared with ==, so any field changed by a refused load
        // fails the case.
        EXPECT_TRUE(running.state == state_before) << c.what;
        EXPECT_TRUE(running.office == office_before) << c.what;
        // A missing slot must still be missing afterwards: a failed load must not create the file.
        if (std::string(c.what) == "missing") {
            EXPECT_FALSE(std::filesystem::exists(slot)) << "looking created the slot";
        }
    }
}

// read_slot_band_names reads each slot file's band name into the state, and the captions are built
// from those names. A slot with no file, such as 3, gets the default caption.
TEST(SaveSlots, CaptionsShowTheBandNamesFoundAtStartUp) {
    GameFixture f;
    f.fill_band();
    f.state.band_name = "The Wild Ones";
    ASSERT_EQ(save_game(f.game, 2, f.dir.path()), "");
    read_slot_band_names(f.state, f.dir.path());
    EXPECT_EQ(slot_caption(f.state, 0), "GAME SLOT 1");
    EXPECT_EQ(slot_caption(f.state, 2), "The Wild Ones");
    EXPECT_EQ(slot_caption(f.state, 3), "GAME SLOT 1");

    // A folder in a slot's place reads as an empty slot.
    std::filesystem::remove(f.dir.file("gwsave1.gws"));
    // The band-name read treats a folder in a slot's place as an empty slot.
    std::filesystem::create_directory(f.dir.file("gwsave1.gws"));
    read_slot_band_names(f.state, f.dir.path());
    EXPECT_EQ(slot_caption(f.state, 1), "GAME SLOT 1");

    // A save during the run does not change them until the next start.
    ASSERT_EQ(save_game(f.game, 0, f.dir.path()), "");
    EXPECT_EQ(slot_caption(f.state, 0), "GAME SLOT 1");
}

// What a slot holds, read without loading it, for each kind of slot file; the running game is left
// alone.
TEST(SaveSlots, EachSlotsDetailSaysWhatItsFileHoldsNow) {
    GameFixture f;
    f.fill_band();
    f.state.band_name = "The Wild Ones";
    f.state.cash = -75;
    ASSERT_EQ(save_game(f.game, 0, f.dir.path()), "");
    std::string error;
    std::string damaged = encode_save(f.state, error);
    // Sets the first length byte of record 2 to 200, past the 126 a record holds.
    damaged[kRecordSize] = static_cast<char>(200);  // the player's name longer than its record
    std::ofstream(f.dir.file("gwsave1.gws"), std::ios::binary) << damaged;
    std::filesystem::create_directory(f.dir.file("gwsave3.gws"));
    // The copy shows that reading the slot details leaves the running game unchanged.
    const GameState before = f.state;

    EXPECT_EQ(slot_detail(0, f.dir.path()), "Slot 1: The Wild Ones, 01/09/2001, \xC2\xA3 -75");
    EXPECT_EQ(slot_detail(1, f.dir.path()),
              "Slot 2: cannot be loaded. " + f.dir.file("gwsave1.gws") +
                  " is damaged: record 2 holds a text longer than a record can.");
    // No file named gwsave2.gws exists, so slot 3 reads as empty.
    EXPECT_EQ(slot_detail(2, f.dir.path()), "Slot 3: empty");
    EXPECT_EQ(slot_detail(3, f.dir.path()),
              "Slot 4: cannot be loaded. " + f.dir.file("gwsave3.gws") + " is a folder, not a file.");
    EXPECT_TRUE(f.state == before);

    // After a save the detail shows the new game at once.
    f.state.cash = 5000;
    ASSERT_EQ(save_game(f.game, 2, f.dir.path()), "");
    // slot_detail reads the file again on each call, so the new save shows at once.
    EXPECT_EQ(slot_detail(2, f.dir.path()), "Slot 3: The Wild Ones, 01/09/2001, \xC2\xA3 5000");
}

}  // namespace
}  // namespace gigwright
