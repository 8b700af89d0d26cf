// calendar_test.cpp: the calendar ends on 31/12/9999: Next Week and the band holiday run up to
// that day, and one that would pass it is refused before it draws, pays or says anything else.
#include <gtest/gtest.h>

#include "game/roster/activities.h"
#include "game/saves/save_file.h"
#include "game/turn/turn.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

using testing::GameFixture;

const std::string kNoMoreWeeks =
    "The calendar ends on 31/12/9999, Boss. There are no more weeks to play.";
const std::string kNoHoliday =
    "The calendar ends on 31/12/9999, Boss. There is no time left for a holiday.";

struct Case {
    const char* what;
    Date date;
    bool runs;
};

// A loaded file may carry part of a day: the refusal must agree with the load's own check.
const Case kWeekCases[] = {
    {"a week ending on the last day", make_date(9999, 12, 24), true},
    {"a week ending one day past it", make_date(9999, 12, 25), false},
    {"on the last day itself", kLastDay, false},
    {"half a day too late", make_date(9999, 12, 24) + 0.5, false},
};

const Case kHolidayCases[] = {
    {"a holiday ending on the last day", make_date(9999, 12, 17), true},
    {"a holiday ending one day past it", make_date(9999, 12, 18), false},
    {"a week before the end", make_date(9999, 12, 24), false},
    {"on the last day itself", kLastDay, false},
};

// Whatever the game reached, a save holds it and the loader takes it back.
void expect_saves_and_loads(const GameState& state, const char* what) {
    std::string error;
    const std::string image = encode_save(state, error);
    ASSERT_EQ(error, "") << what;
    GameFixture other;
    EXPECT_TRUE(decode_save(RecordReader(image), other.state)) << what;
}

void expect_refused_unchanged(GameFixture& f, void (*command)(Game&), const std::string& text,
                              const char* what) {
    const GameState state_before = f.state;
    const Office office_before = f.office;
    f.dialogs.expect_notice(text, Icon::critical);
    command(f.game);
    f.dialogs.expect_done();
    EXPECT_EQ(f.random.drawn(), 0u) << what;
    EXPECT_TRUE(f.state == state_before) << what;
    EXPECT_TRUE(f.office == office_before) << what;
    EXPECT_TRUE(f.take_messages().empty()) << what;
}

TEST(CalendarEnd, NextWeekRunsUpToTheLastDayAndIsRefusedPastIt) {
    for (const Case& c : kWeekCases) {
        GameFixture f;
        f.state.band_name = "The Last Band";
        f.fill_band();
        f.state.current_date = c.date;
        if (!c.runs) {
            expect_refused_unchanged(f, next_week, kNoMoreWeeks, c.what);
            continue;
        }
        f.dialogs.expect_question("Do you want the band to practise?", false);
        for (int i = 0; i < 4; ++i) {
            f.random.add_draw(1, 1, 3);  // wages
        }
        for (int v = 0; v < 5; ++v) {
            f.random.add_draw(2, 1, 2);  // venues
        }
        for (int i = 0; i < 4; ++i) {
            f.random.add_draw(500, 1, 1000);  // nobody falls ill
        }
        f.random.add_draw(50, 1, 100);  // no press
        f.random.then_always(0.5);      // the rival chart
        next_week(f.game);
        f.dialogs.expect_done();
        EXPECT_EQ(f.state.current_date, kLastDay) << c.what;
        EXPECT_EQ(f.state.cash, 3000 - 4) << c.what;
        EXPECT_EQ(f.office.txtdate, "31/12/9999") << c.what;
        expect_saves_and_loads(f.state, c.what);
    }
}

TEST(CalendarEnd, TheHolidayRunsUpToTheLastDayAndIsRefusedPastIt) {
    for (const Case& c : kHolidayCases) {
        GameFixture f;
        f.state.band_name = "The Last Band";
        f.fill_band();
        f.state.member[1].member_happiness = 2;
        f.state.current_date = c.date;
        if (!c.runs) {
            expect_refused_unchanged(f, holiday, kNoHoliday, c.what);
            continue;
        }
        f.dialogs.expect_question("Go ahead and book a 2 week holiday?", true);
        holiday(f.game);
        f.dialogs.expect_done();
        EXPECT_EQ(f.state.current_date, kLastDay) << c.what;
        EXPECT_EQ(f.state.cash, 3000 - 300) << c.what;
        EXPECT_EQ(f.state.member[1].member_happiness, 6) << c.what;
        expect_saves_and_loads(f.state, c.what);
    }
}

// The calendar comes first: a refusal for any other reason would send the player looking for
// money or members that cannot help.
TEST(CalendarEnd, IsRefusedBeforeTheOtherReasonsToRefuse) {
    GameFixture broke;
    broke.state.current_date = kLastDay;
    broke.fill_band();
    broke.state.cash = 0;
    broke.state.promotion_level = 3;  // would hold the week back with a message of its own
    expect_refused_unchanged(broke, next_week, kNoMoreWeeks, "medium promotion without money");
    expect_refused_unchanged(broke, holiday, kNoHoliday, "a holiday without money");

    GameFixture half;
    half.state.current_date = kLastDay;
    expect_refused_unchanged(half, holiday, kNoHoliday, "a holiday without a full band");
}

TEST(CalendarEnd, RunsFrom1January100To31December9999) {
    EXPECT_EQ(kLastDay, make_date(9999, 12, 31));
    EXPECT_EQ(kFirstDay, make_date(100, 1, 1));
    EXPECT_TRUE(in_calendar(kLastDay));
    EXPECT_FALSE(in_calendar(kLastDay + 0.5));
    EXPECT_FALSE(in_calendar(make_date(10000, 1, 1)));
    EXPECT_TRUE(in_calendar(kFirstDay));
    EXPECT_FALSE(in_calendar(kFirstDay - 0.5));
}

}  // namespace
}  // namespace gigwright
