// members_test.cpp: hiring, the member list, details, the report, sacking and removal.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/roster/members.h"
#include "game/state/startup.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// The member details in screen order: gender, age, instrument, talent, charisma, attitude, looks.
std::vector<std::string> details(const Office& o) {
    return {o.txtsex,      o.txtage,      o.txtinstrument, o.txttalent,
            o.txtcharisma, o.txtattitude, o.txtlooks};
}
// The seven detail texts shown when no member is selected.
const std::vector<std::string> kNobody(7, "...");

// The hire copies the applicant's drawn values and starts the member at happiness 10 with friction
// 0. It clears the ill weeks and training points left in the slot. It costs no cash and counts one
// applicant. The next vacancy, slot 2, becomes the applicant's instrument.
TEST(Hire, CopiesTheApplicantIntoTheSlotFitAndUntrained) {
    GameFixture f;
    f.state.member[1].member_ill_weeks = 3;  // left behind by a previous member
    f.state.member[1].member_training_points = 2;
    // A female draw with first name 1 and surname 3 gives Anne Smith.
    testing::add_applicant(f.random, {.age = 19, .male = false, .first_name = 1, .surname = 3,
                                      .talent = 4, .charisma = 6, .attitude = 2, .looks = 9,
                                      .creativity = 3});
    update(f.game);
    // Hiring refreshes the office, and slot 2 is still empty, so another applicant is drawn.
    testing::add_applicant(f.random);  // the refresh offers one for slot 2
    hire(f.game);

    const BandMember& m = f.state.member[1];
    EXPECT_EQ(m.member_name, "Anne Smith");
    EXPECT_EQ(m.member_gender, "Female");
    EXPECT_EQ(m.member_age, 19);
    EXPECT_EQ(m.member_talent, 4);
    EXPECT_EQ(m.member_charisma, 6);
    EXPECT_EQ(m.member_attitude, 2);
    EXPECT_EQ(m.member_looks, 9);
    EXPECT_EQ(m.member_creativity, 3);
    EXPECT_EQ(m.member_happiness, 10);
    EXPECT_EQ(m.member_friction, 0);
    EXPECT_EQ(m.member_ill_weeks, 0);
    EXPECT_EQ(m.member_training_points, 0);
    EXPECT_EQ(f.state.cash, 3000);
    EXPECT_EQ(f.office.applicants_seen, 1);
    EXPECT_EQ(f.office.members, std::vector<std::string>{"Anne Smith"});
    EXPECT_EQ(f.state.applicant_instrument, 2);
}

// Rows list the occupied slots in slot order: rows 1 to 3 map to slots 1, 3 and 4. The 9s show
// which entries listupdate rewrites, and row 4, past the last member, keeps its 9.
TEST(MemberList, RowsFollowTheOccupiedSlotsInSlotOrder) {
    GameFixture f;
    f.put_member(1, "Vic");
    f.put_member(3, "Bea");
    f.put_member(4, "Dru");
    f.state.member_row_slot = {0, 9, 9, 9, 9};
    listupdate(f.game);
    EXPECT_EQ(f.office.members, (std::vector<std::string>{"Vic", "Bea", "Dru"}));
    EXPECT_EQ(f.state.member_row_slot[1], 1);
    EXPECT_EQ(f.state.member_row_slot[2], 3);
    EXPECT_EQ(f.state.member_row_slot[3], 4);
    EXPECT_EQ(f.state.member_row_slot[4], 9);  // beyond the last row: kept

    // Rows are counted from 0 here, so row 1 is the second row, which holds slot 3. put_member's
    // defaults show as a 20-year-old male with 3 talent and 5 for the rest.
    click_member(f.game, 1);
    EXPECT_EQ(f.office.selected_member, 3);
    EXPECT_TRUE(f.office.sack_enabled);
    EXPECT_EQ(f.office.txtinstrument, "Bass");
    EXPECT_EQ(f.office.txtage, "20");
    EXPECT_EQ(f.office.txtsex, "Male");
    EXPECT_EQ(f.office.txttalent, "3");
    EXPECT_EQ(f.office.txtcharisma, "5");
    EXPECT_EQ(f.office.txtattitude, "5");
    EXPECT_EQ(f.office.txtlooks, "5");
}

// The member's worth is looks+talent+charisma+creativity=6+3+7+2=18, and popularity falls by twice
// that, 36. From 100 this leaves 64 and from 37 it leaves 1. 36 and 30 both end at 0.
TEST(DeleteMember, LowersPopularityByTwiceTheMembersWorthNeverBelowZero) {
    const struct {
        std::int16_t before;
        std::int16_t after;
    } cases[] = {{30, 0}, {100, 64}, {36, 0}, {37, 1}};
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        BandMember& m = f.state.member[2];
        m.member_looks = 6;
        m.member_talent = 3;
        m.member_charisma = 7;
        m.member_creativity = 2;
        f.state.popularity = c.before;
        f.office.selected_member = 2;
        testing::add_applicant(f.random);
        delete_member(f.game);
        EXPECT_EQ(f.state.popularity, c.after);
    }
}

// With friction 0 or −2, every mood falls by 4 with a floor of 0, the leaver's slot included, so 3
// becomes 0. With friction 3, only the others gain 3, capped at 10: 8 and 9 become 10 and the
// leaver keeps 3.
TEST(DeleteMember, ClearsTheSlotAndMovesTheOthersMoodsByTheLeaversFriction) {
    const struct {
        std::int16_t friction;
        std::array<std::int16_t, 5> moods_before;
        std::array<std::int16_t, 5> moods_after;
    } cases[] = {
        {0, {0, 10, 3, 6, 2}, {0, 6, 0, 2, 0}},   // everyone loses 4, the leaver's slot too
        {3, {0, 10, 3, 8, 9}, {0, 10, 3, 10, 10}}, // the others gain 3, at most 10
        {-2, {0, 5, 5, 5, 5}, {0, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        for (int i = 1; i <= 4; ++i) {
            f.state.member[i].member_happiness = c.moods_before[static_cast<std::size_t>(i)];
        }
        f.state.member[2].member_friction = c.friction;
        f.state.member[2].member_ill_weeks = 2;
        f.state.member[2].member_age = 21;
        f.office.selected_member = 2;
        f.office.sack_enabled = true;
        testing::add_applicant(f.random);
        delete_member(f.game);

        // The cleared slot reads name "None" and gender "0", with all attributes 0. Age, ill weeks
        // and friction stay as they were.
        const BandMember& gone = f.state.member[2];
        EXPECT_EQ(gone.member_name, "None");
        EXPECT_EQ(gone.member_gender, "0");
        EXPECT_EQ(gone.member_talent, 0);
        EXPECT_EQ(gone.member_looks, 0);
        EXPECT_EQ(gone.member_attitude, 0);
        EXPECT_EQ(gone.member_creativity, 0);
        EXPECT_EQ(gone.member_charisma, 0);
        EXPECT_EQ(gone.member_age, 21);
        EXPECT_EQ(gone.member_ill_weeks, 2);
        EXPECT_EQ(gone.member_friction, c.friction);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(f.state.member[i].member_happiness,
                      c.moods_after[static_cast<std::size_t>(i)])
                << "friction " << c.friction << ", slot " << i;
        }
        EXPECT_EQ(f.office.selected_member, 0);
        EXPECT_FALSE(f.office.sack_enabled);
        EXPECT_EQ(f.office.members.size(), 3u);
        // The emptied slot 2 becomes the applicant's instrument.
        EXPECT_EQ(f.state.applicant_instrument, 2);
    }
}

// In these cases a mood of 10 reads very happy, 8 quite happy, 4 and 6 content, and 0 and 3
// unhappy. Friction 0 reads very well, 3 and 4 OK, 5 and 6 tolerate, and 7 really don't get on. An
// illness sentence follows only when ill weeks are above 0. Gender "0" reads as her.
TEST(MemberReport, TellsMoodRelationsAndIllness) {
    const struct {
        const char* name;
        const char* gender;
        std::int16_t mood;
        std::int16_t friction;
        std::int16_t ill;
        const char* text;
    } cases[] = {
        {"Aaron Johnson", "Male", 10, 0, 0,
         "Aaron Johnson is very happy.  The other members of the band get on with him very "
         "well."},
        {"Anne Smith", "Female", 0, 7, 2,
         "Anne Smith is unhappy. The rest of the band really don't get on with her. Anne Smith "
         "is ill at the moment. She should be fit again in 2 weeks."},
        {"Ben Jones", "Male", 3, 3, 0,
         "Ben Jones is unhappy. The other band members seem to get on OK with him."},
        {"Ben Jones", "Male", 4, 4, 0,
         "Ben Jones is content.  The other band members seem to get on OK with him."},
        {"Beth Hill", "Female", 8, 5, 1,
         "Beth Hill is quite happy.  The other band members just about tolerate her. Beth Hill "
         "is ill at the moment. She should be fit again in 1 weeks."},
        {"Sid", "0", 6, 6, 0, "Sid is content.  The other band members just about tolerate her."},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.put_member(3, c.name, c.gender);
        f.state.member[3].member_happiness = c.mood;
        f.state.member[3].member_friction = c.friction;
        f.state.member[3].member_ill_weeks = c.ill;
        f.office.selected_member = 3;
        member_report(f.game);
        const auto messages = f.take_messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.text);
        EXPECT_EQ(messages[0].from, "Dave");
    }
}

TEST(MemberChoice, ReportLessonAndSackRefuseWhenNoOccupiedSlotIsSelected) {
    // Both 0 and an empty slot are refused the same way: a notice, SACK disabled, no message and
    // no one removed.
    for (int selected : {0, 2}) {  // nothing clicked yet; a slot emptied since
        GameFixture f;
        f.put_member(1, "Vic");
        f.office.selected_member = static_cast<std::int16_t>(selected);
        f.office.sack_enabled = true;
        f.dialogs.expect_notice("Please select a band member");
        member_report(f.game);
        f.dialogs.expect_notice("Please select a band member");
        sack(f.game);
        EXPECT_FALSE(f.office.sack_enabled);
        EXPECT_TRUE(f.take_messages().empty());
        EXPECT_EQ(f.state.member[1].member_name, "Vic");
    }
}

// Whatever rebuilds the member list leaves no member picked: the details read "..." and SACK
// waits for a click, so that neither can speak of a member who is gone or on another row.
TEST(MemberChoice, HireRemovalAndNewGameLeaveNobodySelected) {
    const struct {
        const char* command;
        std::function<void(GameFixture&)> run;
    } cases[] = {
        {"hire",
         [](GameFixture& f) {
             testing::add_applicant(f.random);
             update(f.game);  // a vocalist on offer
             // Slots 2 to 4 were already filled, so the vocalist's hire fills the band.
             hire(f.game);    // the band is full: nobody else is offered
         }},
        {"sack",
         [](GameFixture& f) {
             // Row 1 of slots 2, 3 and 4 is slot 3, Ben Jones.
             f.dialogs.expect_question("Are you sure you want to sack Ben Jones?", true);
             testing::add_applicant(f.random);
             sack(f.game);
         }},
        {"another member leaving",  // as the weekly turn removes one
         [](GameFixture& f) {
             // Slot 4 is removed while slot 3 stays picked, so another member's removal must clear
             // the pick too.
             f.office.selected_member = 4;
             testing::add_applicant(f.random);
             delete_member(f.game);
         }},
        {"new game",
         [](GameFixture& f) {
             f.dialogs.expect_input("Please enter the name of the Band:", "NEW BAND", "Loud");
             f.dialogs.expect_input("Please enter your name:", "PLAYER NAME", "Sam");
             testing::add_applicant(f.random);
             ASSERT_TRUE(new_game(f.game));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        GameFixture f;
        f.put_member(2, "Anne Smith", "Female");
        f.put_member(3, "Ben Jones");
        f.put_member(4, "Beth Hill", "Female");
        listupdate(f.game);
        // Row 1 is slot 3, whose details are checked before each command runs.
        click_member(f.game, 1);
        ASSERT_EQ(details(f.office),
                  (std::vector<std::string>{"Male", "20", "Bass", "3", "5", "5", "5"}));
        c.run(f);
        EXPECT_EQ(f.office.selected_member, 0);
        EXPECT_FALSE(f.office.sack_enabled);
        EXPECT_EQ(details(f.office), kNobody);
    }
}

// Between a click and the next rebuild the details follow the member's values.
TEST(MemberChoice, EveryRefreshShowsTheSelectedMemberAsHeIsNow) {
    GameFixture f;
    f.fill_band();
    listupdate(f.game);
    // In a full band, row 2 is slot 3. Its changed talent and attitude show after the refresh with
    // no new click, a negative attitude included.
    click_member(f.game, 2);
    f.state.member[3].member_talent = 9;
    f.state.member[3].member_attitude = -2;
    update(f.game);
    EXPECT_EQ(f.office.selected_member, 3);
    EXPECT_EQ(details(f.office),
              (std::vector<std::string>{"Male", "20", "Bass", "9", "5", "-2", "5"}));
    EXPECT_TRUE(f.office.sack_enabled);
}

TEST(Sack, AsksFirstAndRemovesOnlyOnYes) {
    GameFixture f;
    f.fill_band();
    f.state.popularity = 100;
    listupdate(f.game);
    // Row 0 is slot 1, Aaron Johnson, the vocalist.
    click_member(f.game, 0);

    f.dialogs.expect_question("Are you sure you want to sack Aaron Johnson?", false);
    sack(f.game);
    EXPECT_EQ(f.state.member[1].member_name, "Aaron Johnson");
    EXPECT_FALSE(f.office.sack_enabled);
    EXPECT_EQ(f.state.popularity, 100);
    // No removes nobody: the member stays picked and shown, SACK waits for the next click.
    EXPECT_EQ(f.office.selected_member, 1);
    EXPECT_EQ(f.office.txtinstrument, "Vocals");

    click_member(f.game, 0);
    f.dialogs.expect_question("Are you sure you want to sack Aaron Johnson?", true);
    testing::add_applicant(f.random);
    sack(f.game);
    EXPECT_TRUE(f.state.slot_empty(1));
    // His worth is 5+3+5+2=15, so popularity falls by 30, from 100 to 70.
    EXPECT_EQ(f.state.popularity, 100 - 2 * (5 + 3 + 5 + 2));
    EXPECT_EQ(f.office.members.size(), 3u);
}

}  // namespace
}  // namespace gigwright
