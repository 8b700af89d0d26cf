// date.h: game dates as whole days since 30 December 1899, and their short text.
#pragma once

#include <string>

namespace gigwright {

using Date = double;

// The calendar a game runs in. A save holds only dates inside it, and no command moves the date
// past its last day, so that every date the game reaches can be saved and loaded again.
constexpr Date kFirstDay = -657434;  // 01/01/0100
constexpr Date kLastDay = 2958465;   // 31/12/9999

// Whether `date` is a day of that calendar: a finite number within kFirstDay..kLastDay.
bool in_calendar(Date date);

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
