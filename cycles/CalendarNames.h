// The names of the chart's calendar: month names and the weekdays' two letters, in the program's language.
#pragma once

#include "framework/Language.h"

#include <QString>
#include <array>

namespace Calendar {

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
