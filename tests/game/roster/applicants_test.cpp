// applicants_test.cpp: applicants' draws and descriptions, Dismiss and the weekly count.
#include <gtest/gtest.h>

#include "game/office/update.h"
#include "game/roster/applicants.h"
#include "game/roster/members.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::ApplicantDraws;
using testing::GameFixture;

// The name comes from the first-name and surname draws, with the first-name list depending on
// gender, which also sets he or she. Instrument 1 reads "Vocalist" and the others "<instrument>
// player". Talent 1 is terrible, 2 and 3 poor, and 4 and 5 reasonable. Looks of 8 replace "looks
// ..." with "is gorgeous!!".
TEST(NewApplicant, DrawsInOrderAndDescribesTheApplicantInOneSentence) {
    const struct {
        int instrument;
        ApplicantDraws draws;
        const char* name;
        const char* text;
    } cases[] = {
        {3, {.male = true, .first_name = 1, .surname = 1, .talent = 2, .looks = 5},
         "Aaron Johnson",
         "Aaron Johnson wants to join the band, he is a poor Bass player, and looks o.k. "},
        {1, {.male = false, .first_name = 1, .surname = 5, .talent = 1, .looks = 1},
         "Anne Del Ray",
         "Anne Del Ray wants to join the band, she is a terrible Vocalist, and looks very ugly!"},
        {2, {.male = true, .first_name = 30, .surname = 30, .talent = 4, .looks = 3},
         "John Lee",
         "John Lee wants to join the band, he is a reasonable Guitar player, and looks quite "
         "ugly. "},
        {4, {.male = false, .first_name = 30, .surname = 2, .talent = 5, .looks = 7},
         "Nicole Carpenter",
         "Nicole Carpenter wants to join the band, she is a reasonable Drums player, and looks "
         "pretty good! "},
        {2, {.male = true, .first_name = 10, .surname = 3, .talent = 3, .looks = 8},
         "Steven Smith",
         "Steven Smith wants to join the band, he is a poor Guitar player, and is gorgeous!! "},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.state.applicant_instrument = static_cast<std::int16_t>(c.instrument);
        testing::add_applicant(f.random, c.draws);
        newapplicant(f.game);
        const Applicant& a = f.office.applicant;
        EXPECT_EQ(a.applicant_name, c.name);
        EXPECT_EQ(f.office.txtapplicant, c.text);
        // Fields a case leaves unset are compared with ApplicantDraws' own defaults. So the draws
        // queued and the values expected both come from the same struct.
        EXPECT_EQ(a.applicant_age, c.draws.age);
        EXPECT_EQ(a.applicant_gender, c.draws.male ? "Male" : "Female");
        EXPECT_EQ(a.applicant_talent, c.draws.talent);
        EXPECT_EQ(a.applicant_charisma, c.draws.charisma);
        EXPECT_EQ(a.applicant_attitude, c.draws.attitude);
        EXPECT_EQ(a.applicant_looks, c.draws.looks);
        EXPECT_EQ(a.applicant_creativity, c.draws.creativity);
    }
}

// Nine fractions are drawn per applicant. All 0 give the first entry of each list and the youngest
// age, 17. All just below 1 give the last entries: age 22, talent 5, charisma 10 and creativity 3.
TEST(NewApplicant, TheExtremeFractionsStayInsideEveryRange) {
    GameFixture f;
    f.random.add({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    newapplicant(f.game);
    EXPECT_EQ(f.office.applicant.applicant_name, "Aaron Johnson");
    EXPECT_EQ(f.office.applicant.applicant_age, 17);
    const double top = 0.9999999999;
    f.random.add({top, top, top, top, top, top, top, top, top});
    newapplicant(f.game);
    const Applicant& a = f.office.applicant;
    EXPECT_EQ(a.applicant_name, "Nicole Lee");
    EXPECT_EQ(a.applicant_age, 22);
    EXPECT_EQ(a.applicant_talent, 5);
    EXPECT_EQ(a.applicant_charisma, 10);
    EXPECT_EQ(a.applicant_creativity, 3);
}

// The refresh offers the first applicant without counting it. Each of three dismissals then draws
// a new one and raises the count, the third being first-name draw 4. A fourth dismissal draws
// nothing and clears the applicant text. It also disables both buttons, and Dave says the week is
// used up.
TEST(Dismiss, ThreeMoreApplicantsAWeekThenTheRefusal) {
    GameFixture f;
    testing::add_applicant(f.random);
    update(f.game);
    for (int i = 1; i <= 3; ++i) {
        testing::add_applicant(f.random, {.first_name = i + 1});
        dismiss(f.game);
        EXPECT_EQ(f.office.applicants_seen, i);
    }
    EXPECT_EQ(f.office.applicant.applicant_name, "Bryan Johnson");
    dismiss(f.game);  // no draw: the week's applicants are used up
    EXPECT_EQ(f.office.applicants_seen, 3);
    EXPECT_EQ(f.office.txtapplicant, "");
    EXPECT_FALSE(f.office.hire_enabled);
    EXPECT_FALSE(f.office.dismiss_enabled);
    const auto messages = f.take_messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "There are no more applicants this week, Boss.");
    EXPECT_EQ(messages[0].from, "Dave");
}

TEST(WeeklyCount, TheFifthHireWarnsAndBeyondFiveTheVacancyGetsNoStaleApplicant) {
    GameFixture f;
    testing::add_applicant(f.random);
    update(f.game);
    // Hire four, sack one, hire again: the fifth hire of the week brings Dave's warning.
    for (int slot = 1; slot <= 4; ++slot) {
        // The fourth hire fills the band, so no applicant is drawn after it, and only three are
        // queued here.
        if (slot < 4) {
            testing::add_applicant(f.random);
        }
        hire(f.game);
    }
    // Each hire counts one applicant for the week.
    EXPECT_EQ(f.office.applicants_seen, 4);
    EXPECT_TRUE(f.take_messages().empty());

    f.office.selected_member = 2;
    testing::add_applicant(f.random);  // the count is 4: a fresh applicant for slot 2
    delete_member(f.game);
    EXPECT_TRUE(f.office.hire_enabled);
    hire(f.game);  // the band is full again: no applicant is drawn
    // The fifth hire of the week raises the count to 5 and brings Dave's warning.
    EXPECT_EQ(f.office.applicants_seen, 5);
    const auto warned = f.take_messages();
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].text, "Sorry Boss, no more applicants this week");

    f.office.selected_member = 3;
    testing::add_applicant(f.random);  // at a count of 5 a vacancy still gets an applicant
    delete_member(f.game);
    hire(f.game);  // the sixth: the count passes 5 and nothing is drawn
    EXPECT_EQ(f.office.applicants_seen, 6);
    f.office.selected_member = 3;
    // With the count past 5, the new vacancy gets no applicant. The applicant text is blank and
    // Hire and Dismiss stay disabled.
    delete_member(f.game);
    EXPECT_TRUE(f.state.slot_empty(3));
    EXPECT_EQ(f.office.txtapplicant, "");
    EXPECT_FALSE(f.office.hire_enabled);
    EXPECT_FALSE(f.office.dismiss_enabled);
    const BandMember before = f.state.member[3];
    hire(f.game);  // refused: the last applicant cannot join a second slot
    EXPECT_EQ(f.state.member[3], before);
}

}  // namespace
}  // namespace gigwright
