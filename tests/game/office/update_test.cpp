// update_test.cpp: the office refresh, its vacancy scan and the message queue.
#include <gtest/gtest.h>

#include "game/office/update.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// Cash is shown as "£ " followed by the number, for zero and for a negative balance too. The title
// is built from the player's name.
TEST(Update, ShowsTheOfficeTitleDateAndCash) {
    const struct {
        std::int32_t cash;
        const char* text;
    } cases[] = {{3000, "£ 3000"}, {0, "£ 0"}, {12345, "£ 12345"}, {-40, "£ -40"}};
    for (const auto& c : cases) {
        GameFixture f;
        f.fill_band();
        f.state.player_name = "Sam";
        f.state.cash = c.cash;
        // Fourteen days after 1 September 2001 is 15 September, shown day first.
        f.state.current_date = add_days(make_date(2001, 9, 1), 14);
        update(f.game);
        EXPECT_EQ(f.office.txtcash, c.text);
        EXPECT_EQ(f.office.txtname, "Sam's Office");
        EXPECT_EQ(f.office.txtdate, "15/09/2001");
    }
}

// The vacancy scan offers an applicant for the lowest empty slot. With slots 1, 2 and 4 filled it
// picks 3, with 1 and 3 filled it picks 2, and with none filled it picks 1. applicant_instrument
// starts at 4 so that the full-band case can show it is left alone.
TEST(Update, OffersAnApplicantForTheLowestEmptySlot) {
    const struct {
        std::vector<int> filled;
        int offered;  // 0: none
    } cases[] = {{{1, 2, 3, 4}, 0}, {{1, 2, 4}, 3}, {{1, 3}, 2}, {{}, 1}};
    for (const auto& c : cases) {
        GameFixture f;
        f.state.applicant_instrument = 4;
        for (int slot : c.filled) {
            f.put_member(slot, "Member " + std::to_string(slot));
        }
        // Applicant draws are queued only when there is a vacancy. A full band must draw nothing.
        if (c.offered) {
            testing::add_applicant(f.random);
        }
        update(f.game);
        if (c.offered) {
            EXPECT_EQ(f.state.applicant_instrument, c.offered);
            EXPECT_TRUE(f.office.hire_enabled);
            EXPECT_TRUE(f.office.dismiss_enabled);
            EXPECT_NE(f.office.txtapplicant, "No Applicants");
        } else {
            EXPECT_EQ(f.state.applicant_instrument, 4);  // kept from the last vacancy
            EXPECT_EQ(f.office.txtapplicant, "No Applicants");
            EXPECT_FALSE(f.office.hire_enabled);
            EXPECT_FALSE(f.office.dismiss_enabled);
        }
    }
}

// Two applicants are queued that differ only in the first-name draw. Each refresh with a vacancy
// draws anew: draw 1 gives Aaron Johnson and draw 2 gives Adam Johnson.
TEST(Update, EveryRefreshWithAVacancyReplacesTheApplicant) {
    GameFixture f;
    testing::add_applicant(f.random, {.first_name = 1});
    testing::add_applicant(f.random, {.first_name = 2});
    update(f.game);
    EXPECT_EQ(f.office.applicant.applicant_name, "Aaron Johnson");
    update(f.game);
    EXPECT_EQ(f.office.applicant.applicant_name, "Adam Johnson");
}

// Each message call notifies the listener once and leaves its text and sender in the state. Every
// queued message is addressed to the player's name, in the order issued.
TEST(Messages, ArriveInTheOrderIssuedAddressedToThePlayer) {
    GameFixture f;
    f.state.player_name = "Sam";
    int told = 0;
    f.messages.set_listener([&] { ++told; });
    message(f.game, "first", "Dave");
    message(f.game, "second", "Mona");
    // An empty text is still queued and counted, and it overwrites the earlier message_text.
    message(f.game, "", "Steven");
    EXPECT_EQ(told, 3);
    EXPECT_EQ(f.state.message_text, "");
    EXPECT_EQ(f.state.message_from, "Steven");
    const std::vector<Message> expected = {
        {"first", "Dave", "Sam"}, {"second", "Mona", "Sam"}, {"", "Steven", "Sam"}};
    EXPECT_EQ(f.take_messages(), expected);
}

// The scripted reply to the question decides confirm_quit's result. Refusing leaves the state as
// it was.
TEST(Quit, AsksAndChangesNothing) {
    GameFixture f;
    f.dialogs.expect_question("Are you sure you want to quit?", false, Answer::no);
    const GameState before = f.state;
    EXPECT_FALSE(confirm_quit(f.game));
    EXPECT_EQ(f.state, before);
    f.dialogs.expect_question("Are you sure you want to quit?", true, Answer::no);
    EXPECT_TRUE(confirm_quit(f.game));
}

}  // namespace
}  // namespace gigwright
