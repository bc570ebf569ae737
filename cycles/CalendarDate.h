// The program's one calendar date: the chart's calendar (every fourth year a leap year), its ISO text form,
// its day count and weekday, the one bound on a range, and the conversion to Qt's Gregorian dates.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

namespace Cycles {

// The chart has always counted every year divisible by 4 as a leap year, century years included, so that
// 1900-02-29 and 2100-02-29 are days here though the Gregorian calendar lacks them. Dates the program
// takes and writes lie in the years 1 to 9999, which keeps every written year four digits long.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

struct CCalendarDate {
    int year = kFirstYear;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const CCalendarDate&, const CCalendarDate&) = default;
};

constexpr bool IsLeapYear(int year)
{
    return year % 4 == 0;
}
// A common year's month, 1..12: February has 28 days.
constexpr int CommonMonthLength(int month)
{
    constexpr std::array<int, 13> kLength = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? kLength[static_cast<size_t>(month)] : 0;
}
// February has its 29th in every leap year; a month outside 1..12 has no days.
constexpr int MonthLength(int month, int year)
{
    return CommonMonthLength(month) + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// A real day of the chart's calendar within the years 1 to 9999.
bool IsValid(const CCalendarDate& date);

// Exactly YYYY-MM-DD with ASCII digits and a valid date: no time, no blanks, no sign, no short fields.
std::optional<CCalendarDate> ParseIsoDate(QStringView text);
// The one sentence for a text ParseIsoDate refuses, naming what it was given for ("--from") and echoing it.
QString IsoDateFaultText(const QString& what, const QString& text);
// YYYY-MM-DD, the year always four digits (dates the program writes never leave 1..9999).
QString FormatIsoDate(const CCalendarDate& date);

// Days since a fixed origin (1 January of year 0 is day 1); only differences mean anything. A day past the
// month's end counts on and months past December add nothing, so that a damaged member record still has an
// age; for the negative years such a record may hold, consecutive days still differ by exactly one.
std::int64_t DayNumber(const CCalendarDate& date);
// The date of a day number, for every year (not only 1..9999): the inverse of DayNumber on real days.
CCalendarDate FromDayNumber(std::int64_t dayNumber);
// None when the day lands before 0001-01-01 or after 9999-12-31.
std::optional<CCalendarDate> AddDays(const CCalendarDate& date, std::int64_t days);

// 1 Sunday .. 7 Saturday. The chart carries today's weekday along its own calendar; between 1900-03-01 and
// 2100-02-28 the two calendars count the same days, so this agrees with the real weekday there.
int Weekday(const CCalendarDate& date);

// Qt knows only the Gregorian calendar. A date keeps its year, month and day across the edge; the chart-only
// 29 February of century years such as 1900 and 2100 has no Gregorian counterpart and gives none, so that
// nothing is ever written for a day other calendars lack.
bool ExistsInGregorian(const CCalendarDate& date);
std::optional<QDate> ToQDate(const CCalendarDate& date);
CCalendarDate FromQDate(QDate date);

// The longest range any mode or dialog takes, both ends counted: 100 years of days, from a day up to the day
// before the same day 100 years on (every fourth year being a leap year, always 36525 days).
constexpr int kMaxRangeYears = 100;
constexpr std::int64_t kMaxRangeDays = kMaxRangeYears * 365 + kMaxRangeYears / 4;
bool WithinMaxRange(const CCalendarDate& from, const CCalendarDate& to);

// What is wrong with a range of days, for the front that shows it to word.
enum class RangeFault { EndsBeforeStart, LongerThanMax, PastLastDay };
// The range from `from` to `to`, both days included.
std::optional<RangeFault> CheckRange(const CCalendarDate& from, const CCalendarDate& to);
// The last day of a range of `days` days (at least 1) from `from`; none past 9999-12-31.
std::optional<CCalendarDate> RangeEnd(const CCalendarDate& from, std::int64_t days);
// The sentence for a fault, naming the range's ends (`to` may be absent when it would run past 9999).
QString RangeFaultText(RangeFault fault, const CCalendarDate& from, const std::optional<CCalendarDate>& to);

} // namespace Cycles
