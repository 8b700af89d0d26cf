// startup_test.cpp: start values, the slot names the title reads and the new-game dialogue.
#include <gtest/gtest.h>

#include "common/record_file.h"
#include "game/office/update.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::ApplicantDraws;
using testing::GameFixture;

TEST(StartUp, AFreshStartHasTheStartValuesAndAnApplicantForVocals) {
    GameFixture f;
    testing::add_applicant(f.random);
    // add_applicant scripts the draws that produce the opening applicant; start_up returns an
    // empty string when it succeeds, with bands.dat kept in the fixture's temporary directory.
    EXPECT_EQ(start_up(f.game, f.dir.file("bands.dat")), "");

    const GameState& s = f.state;
    EXPECT_EQ(s.popularity, 0);
    EXPECT_EQ(s.cash, 3000);
    EXPECT_EQ(s.current_date, make_date(2001, 9, 1));
    for (int i = 1; i <= 4; ++i) {
        // The string "None" marks an empty member slot; all four slots start that way.
        EXPECT_EQ(s.member[i].member_name, "None");
    }
    EXPECT_EQ(s.song_weeks_left, 10);
    EXPECT_EQ(s.song_count, 0);
    EXPECT_EQ(s.applicant_instrument, 1);
    EXPECT_EQ(s.has_contract, kFalse);
    EXPECT_EQ(s.promotion_level, 0);
    EXPECT_EQ(s.venue[3].venue_name, "Town Hall");
    EXPECT_EQ(s.venue[5].venue_capacity, 310);
    EXPECT_EQ(s.venue[4].venue_ticket_price, 6);
    EXPECT_EQ(s.venue[1].venue_available, kFalse);
    EXPECT_EQ(s.instrument_names[3], "Bass");
    // The first-name tables keep a trailing space and the second title words a leading space, and
    // the test checks those spaces exactly.
    EXPECT_EQ(s.male_first_names[30], "John ");
    EXPECT_EQ(s.female_first_names[12], "Charlotte ");
    EXPECT_EQ(s.surnames[26], "De Bourg");
    EXPECT_EQ(s.title_first_words[13], "Wierd");
    EXPECT_EQ(s.title_second_words[20], " Feelings");
    // The office text boxes are filled from the state: cash as "£ 3000", with a space after the
    // pound sign, and the date as dd/mm/yyyy.
    EXPECT_EQ(f.office.txtcash, "£ 3000");
    EXPECT_EQ(f.office.txtdate, "01/09/2001");
    EXPECT_NE(f.office.txtapplicant.find("Vocalist, and "), std::string::npos);
    EXPECT_TRUE(f.office.hire_enabled);
    EXPECT_TRUE(f.office.play_gig_enabled);
    // The music chart and the interview buttons start disabled, while hiring and playing a gig
    // start enabled.
    EXPECT_FALSE(f.office.music_chart_enabled);
    EXPECT_FALSE(f.office.interview_enabled);
}

TEST(StartUp, TheTitleReadsTheBandNameOfEachSaveSlot) {
    testing::TempDir dir;
    // Only slot 1 gets a file, holding the band name and then the player name as records;
    // read_slot_band_names takes the first record of each file it finds.
    RecordWriter slot1;
    slot1.text("The Wild Ones");
    slot1.text("Sam");
    ASSERT_EQ(write_file_atomically(dir.file("gwsave1.gws"), slot1.bytes()), "");
    GameState state;
    read_slot_band_names(state, dir.path());
    // Index 0 and slots 2 and 3 have no file, so their names stay empty.
    EXPECT_EQ(state.slot_band_name[0], "");
    EXPECT_EQ(state.slot_band_name[1], "The Wild Ones");
    EXPECT_EQ(state.slot_band_name[2], "");
    EXPECT_EQ(state.slot_band_name[3], "");
}

struct NameCase {
    const char* label;
    std::string band;
    // asks_player is false for cases where the band name is refused, because the dialogue stops
    // before it asks for the player.
    bool asks_player;
    std::string player;
    std::string refusal;  // empty when the office opens
};

// gtest calls PrintTo to show a parameter, so a failing case is reported by its label and not by
// its raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class NewGame : public ::testing::TestWithParam<NameCase> {};

TEST_P(NewGame, RefusesBadNamesWithTheReasonAndOpensTheOfficeOtherwise) {
    const NameCase& c = GetParam();
    GameFixture f;
    f.dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", c.band);
    if (c.asks_player) {
        f.dialogs.expect_input("Please enter your name:", "PLAYER NAME", c.player);
    }
    // A refusal is a single critical notice; an accepted name opens the office, which draws an
    // applicant, so those draws must be scripted.
    if (!c.refusal.empty()) {
        f.dialogs.expect_notice(c.refusal, Icon::critical);
    } else {
        testing::add_applicant(f.random);
    }
    const GameState before = f.state;
    const bool opened = new_game(f.game);

    EXPECT_EQ(opened, c.refusal.empty());
    if (opened) {
        EXPECT_EQ(f.state.band_name, c.band);
        EXPECT_EQ(f.state.player_name, c.player);
        EXPECT_EQ(f.office.txtname, c.player + "'s Office");
        EXPECT_TRUE(f.office.members.empty());
    } else {
        // A refused dialogue must leave the stored player name as it was before the call.
        EXPECT_EQ(f.state.player_name, before.player_name);
    }
}

// The long cases use 127 characters, one more than the stated limit of 126; the non-ASCII cases
// show that Latin-1 letters pass and other characters are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, NewGame,
    ::testing::Values(
        NameCase{"valid", "The Wild Ones", true, "Sam", ""},
        NameCase{"latin1", "Bj\xC3\xB6rk's Band", true, "Ren\xC3\xA9", ""},
        NameCase{"empty band", "", false, "", "Invalid Band Name."},
        NameCase{"empty player", "The Wild Ones", true, "", "Invalid Player Name."},
        NameCase{"long band", std::string(127, 'b'), false, "",
                 "Invalid Band Name. A name can have at most 126 characters."},
        NameCase{"long player", "Band", true, std::string(127, 'p'),
                 "Invalid Player Name. A name can have at most 126 characters."},
        NameCase{"band outside Latin-1", "\xE2\x82\xAC Band", false, "",
                 "Invalid Band Name. A name can only use Western European (Latin-1) letters "
                 "and signs."}),
    [](const auto& info) {
        // Test names may only hold letters, digits and underscores, so a label such as "empty
        // band" becomes "empty_band".
        std::string name = info.param.label;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

}  // namespace
}  // namespace gigwright
