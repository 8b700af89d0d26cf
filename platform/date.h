// date.h: game dates as whole days since 30 December 1899, and their short text.
#pragma once

#include <string>

namespace gigwright {

using Date = double;

// The day count of a calendar date (proleptic Gregorian).
Date make_date(int year, int month, int day);

Date add_days(Date date, int days);

struct CivilDate {
    int year;
    int month;
    int day;
};
CivilDate civil_date(Date date);

// Day first, two digits for day and month: "01/09/2001".
std::string short_date_text(Date date);

}  // namespace gigwright
