// The calendar rules every date operation shares: month lengths, the leap-year rule, month and weekday names.
#pragma once

#include "framework/Language.h"

#include <QString>
#include <array>

namespace Calendar {

// Every year divisible by 4 is a leap year, century years included (1900 and 2100 too).
constexpr bool IsLeapYear(int year)
{
    return year % 4 == 0;
}

// Lengths of a common year, by month 1..12 (index 0 unused).
constexpr std::array<int, 13> kMonthLength = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int MonthLength(int month)
{
    return kMonthLength[month];
}
// The length with February's leap day.
constexpr int MonthLengthInYear(int month, int year)
{
    return kMonthLength[month] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// The name in the program's language; the English names stand as they are, whatever the C locale holds.
inline QString MonthName(int month)
{
    if (UiLocale().language() != QLocale::C)
        return UiLocale().standaloneMonthName(month);
    static const std::array<const char*, 13> names = {"",        "January",  "February", "March",  "April",
                                                      "May",     "June",     "July",     "August", "September",
                                                      "October", "November", "December"};
    return QString::fromLatin1(names[month]);
}

// Weekday numbers 1 Sunday .. 7 Saturday. Two letters, which is what a day's cell of the chart holds.
inline QString WeekdayName(int weekday)
{
    if (UiLocale().language() != QLocale::C)
        return UiLocale().standaloneDayName(weekday == 1 ? 7 : weekday - 1, QLocale::ShortFormat).left(2);
    static const std::array<const char*, 8> names = {"", "Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    return QString::fromLatin1(names[weekday]);
}

} // namespace Calendar
