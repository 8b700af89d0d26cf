// platform_test.cpp: dates, draws, 16-bit arithmetic and text conversion.
#include <gtest/gtest.h>

#include "platform/date.h"
#include "platform/int16.h"
#include "platform/text.h"
#include "tests/support/scripted.h"

namespace gigwright {
namespace {

// Day 0 is 30 December 1899, so 1 January 1900 is day 2 and the turn tests' start, 1 September
// 2001, is day 37135.
TEST(Date, CountsDaysFromTheLastDaysOf1899) {
    EXPECT_EQ(make_date(1899, 12, 30), 0);
    EXPECT_EQ(make_date(1900, 1, 1), 2);
    EXPECT_EQ(make_date(2001, 9, 1), 37135);
}

TEST(Date, ShortTextIsDayFirstWithTwoDigits) {
    const struct {
        Date date;
        const char* text;
    } cases[] = {
        {make_date(2001, 9, 1), "01/09/2001"},
        {add_days(make_date(2001, 9, 1), 7), "08/09/2001"},
        {add_days(make_date(2001, 12, 29), 7), "05/01/2002"},
        {add_days(make_date(2004, 2, 26), 7), "04/03/2004"},  // across a leap day
    };
    // The cases cross a month end, a year end (29 December + 7 = 5 January) and 29 February 2004.
    for (const auto& c : cases) {
        EXPECT_EQ(short_date_text(c.date), c.text);
    }
}

// uniform(lo, hi) is floor(f × (hi − lo + 1)) + lo. For example, 0.999999 × 6 floors to 5, giving
// 6, and 0.5 × 6 = 3 gives 17 + 3 = 20.
TEST(Random, UniformIsTheFloorOfTheFractionTimesTheSpanPlusTheLowerBound) {
    testing::ScriptedRandom r{0.0, 0.999999, 0.5, 0.2, 0.7};
    EXPECT_EQ(r.uniform(1, 6), 1);
    EXPECT_EQ(r.uniform(1, 6), 6);
    EXPECT_EQ(r.uniform(17, 22), 20);
    // scaled uses up the 0.2 even for an attribute of 0, so the last call gets 0.7 × 10 = 7.
    EXPECT_EQ(r.scaled(0), 0);  // a member's attribute of 0
    EXPECT_EQ(r.uniform(0, 9), 7);
}

TEST(Random, TheFixedSeedGivesTheSameFractionsEveryRun) {
    // Two default-built generators start from the same seed, so their fractions match draw for
    // draw and stay in [0, 1).
    MersenneRandom a, b;
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(Int16, ArithmeticSaturatesInsteadOfWrapping) {
    std::int16_t value = 32760;
    // 32760 + 100 is held at 32767, and −32760 − 100 is held at −32768.
    add16(value, 100);
    EXPECT_EQ(value, 32767);
    value = -32760;
    add16(value, -100);
    EXPECT_EQ(value, -32768);
    EXPECT_EQ(saturate16(4 * 80 + 4000), 4320);
}

TEST(Int16, RoundingTakesHalvesToTheEvenNeighbour) {
    const struct {
        double in;
        std::int16_t out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1066.6667, 1067}, {40000.0, 32767}, {-1e9, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(round_to_int16(c.in), c.out) << c.in;
    }
}

TEST(Text, NamesMustFitARecordInLatin1) {
    EXPECT_EQ(check_name("The Wild Ones"), NameProblem::none);
    EXPECT_EQ(check_name(""), NameProblem::empty);
    // 126 characters is the longest accepted name, and adding one accented letter to it makes it
    // too long.
    EXPECT_EQ(check_name(std::string(126, 'a')), NameProblem::none);
    EXPECT_EQ(check_name(std::string(127, 'a')), NameProblem::too_long);
    EXPECT_EQ(check_name("Bj\xC3\xB6rk"), NameProblem::none);  // ö is Latin-1
    EXPECT_EQ(check_name(std::string(126, 'a') + "\xC3\xB6"), NameProblem::too_long);
    EXPECT_EQ(check_name("\xE2\x82\xAC uro"), NameProblem::not_latin1);  // € is not
    // A name that passes converts to Latin-1 and back unchanged.
    EXPECT_EQ(latin1_to_utf8(*utf8_to_latin1("Bj\xC3\xB6rk")), "Bj\xC3\xB6rk");
}

}  // namespace
}  // namespace gigwright
