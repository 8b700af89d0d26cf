// feedback_test.cpp: the office's line of feedback, read off the game before and after a command.
#include <functional>

#include <gtest/gtest.h>

#include "game/office/feedback.h"
#include "platform/date.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

// Each case applies one change to a fresh fixture and expects describe_change, given snapshots
// from before and after, to report it in a single line. An empty expectation means an untouched
// game reports nothing.
TEST(Feedback, SaysWhatTheLastCommandChanged) {
    const struct {
        const char* what;
        std::function<void(GameState&, Office&)> change;
        const char* said;
    } cases[] = {
        {"nothing", [](GameState&, Office&) {}, ""},
        {"a week",
         [](GameState& s, Office&) {
             s.current_date = add_days(s.current_date, 7);
             // The fixture starts with 3000 in cash. Taking 420 leaves 2580, which the expected
             // line quotes together with the week that passed.
             s.cash -= 420;
         },
         "A week went by. Cash \xC2\xA3 3000 to \xC2\xA3 2580."},
        {"a holiday", [](GameState& s, Office&) { s.current_date = add_days(s.current_date, 14); },
         "The band is back from its holiday."},
        {"a hire", [](GameState& s, Office&) { s.member[3].member_name = "Cat Hill"; },
         "Hired Cat Hill."},
        {"a sack", [](GameState& s, Office&) { s.member[2].member_name = kNone; },
         "Anne Smith has left the band."},
        {"a dismissal", [](GameState&, Office& o) { ++o.applicants_seen; }, "Applicant sent away."},
        {"a release",
         [](GameState& s, Office&) {
             s.song[1].song_is_single = kTrue;
             // The release also costs 1500, but the expected line names only the single.
             s.cash -= 1500;
         },
         "Released as a single: Hot Metal."},
        {"a song begun", [](GameState& s, Office&) { s.song_weeks_left = 5; },
         "The band started writing a song."},
        {"a demo", [](GameState&, Office& o) { o.demo_sent = true; }, "Demo sent to the label."},
        {"an interview", [](GameState& s, Office&) { s.interview_offer = 0; }, "Interview given."},
        {"a promotion", [](GameState& s, Office&) { s.promotion_level = 3; }, "Promotion: medium."},
        {"a lesson paid", [](GameState& s, Office&) { s.cash -= 50; },
         "Cash \xC2\xA3 3000 to \xC2\xA3 2950."},
    };
    // A new fixture per case keeps one case's change out of the next case's snapshots.
    for (const auto& c : cases) {
        GameFixture f;
        f.put_member(1, "Aaron Johnson");
        f.put_member(2, "Anne Smith", "Female");
        // Song 1 is given a title so that the release case can name it.
        f.state.song_count = 1;
        f.state.song[1].song_title = "Hot Metal";
        // The offer starts at 1 so that the interview case can use it up by setting it to 0.
        f.state.interview_offer = 1;
        // Both snapshots are taken after the shared setup, so the case's change is the only
        // difference describe_change can see.
        const GameState before = f.state;
        const Office office_before = f.office;
        c.change(f.state, f.office);
        EXPECT_EQ(describe_change(before, office_before, f.state, f.office), c.said) << c.what;
    }
}

}  // namespace
}  // namespace gigwright
