// date.cpp: conversion between day counts and calendar dates.
#include "platform/date.h"

#include <cmath>
#include <cstdio>

namespace gigwright {
namespace {

// Days from 1970-01-01 for a civil date, and back (the well-known era-based algorithms).
constexpr long long days_from_civil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate civil_from_days(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Worked out by the compiler: a date made while other files' statics are set up must not find
// the offset still zero.
constexpr long long kEpochOffset = days_from_civil(1899, 12, 30);
static_assert(kEpochOffset == -25569);

}  // namespace

Date make_date(int year, int month, int day) {
    return static_cast<Date>(days_from_civil(year, static_cast<unsigned>(month),
                                             static_cast<unsigned>(day)) -
                             kEpochOffset);
}

Date add_days(Date date, int days) { return date + days; }

bool in_calendar(Date date) { return std::isfinite(date) && date >= kFirstDay && date <= kLastDay; }

CivilDate civil_date(Date date) {
    return civil_from_days(static_cast<long long>(std::floor(date)) + kEpochOffset);
}

std::string short_date_text(Date date) {
    const CivilDate c = civil_date(date);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
    return text;
}

}  // namespace gigwright
