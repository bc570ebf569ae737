// CCycloraView::ShiftDate and ShowReferenceDay: the 39-day window's first day, set from today or a chosen day, or
// moved by a month or a year.
#include "chart/CycloraView.h"

#include "chart/Cycles.h"
#include "cycles/DayReading.h"

#include "cycles/CalendarDate.h"
#include "framework/Clock.h"
#include "framework/MessageService.h"

#include <algorithm>
#include <optional>

namespace {

// The first day shown and its weekday, 1 Sunday .. 7 Saturday.
struct StartDate {
    int day;
    int month;
    int year;
    int weekday;
};

constexpr int kFirstYear = 0;
constexpr int kLastYear = 9999;

// The stored weekday is carried along by the days moved, never recomputed from the date.
int WeekdayAfter(int weekday, int days)
{
    const int w = weekday + days % 7;
    return w > 7 ? w - 7 : w;
}

int WeekdayBefore(int weekday, int days)
{
    const int w = weekday - days % 7;
    return w < 1 ? w + 7 : w;
}

// A day beyond the new month's end becomes its last day; February counts 28 here.
int ClampToMonth(int day, int month)
{
    return std::min(day, Cycles::CommonMonthLength(month));
}

// Today is the sixth day shown.
StartDate FiveDaysBeforeToday()
{
    const CLocalDate today = AfxGetToday();
    StartDate start{today.day - 5, today.month, today.year, 0};
    if (today.day <= 5) {
        start.month = today.month == 1 ? 12 : today.month - 1;
        start.year = today.month == 1 ? today.year - 1 : today.year;
        start.day = Cycles::CommonMonthLength(start.month) + today.day - 5;
        if (Cycles::IsLeapYear(today.year) && today.month == 3)
            ++start.day;
    }
    // today.weekday counts Sunday 0; five days earlier in the Sunday-1 count is weekday + 1 - 5
    start.weekday = today.weekday - 4;
    if (start.weekday <= 0)
        start.weekday += 7;
    return start;
}

std::optional<StartDate> MonthForward(const StartDate& s)
{
    if (s.month == 12 && s.year == kLastYear)
        return std::nullopt;
    StartDate n = s;
    n.month = s.month == 12 ? 1 : s.month + 1;
    n.year = s.month == 12 ? s.year + 1 : s.year;
    n.day = ClampToMonth(s.day, n.month);
    // The month left behind counts with its leap day, so that the weekday stays true when a leap February
    // moves to the same day of March, 29 days later.
    const int moved = Cycles::MonthLength(s.month, s.year) + n.day - s.day;
    n.weekday = WeekdayAfter(s.weekday, moved);
    return n;
}

std::optional<StartDate> MonthBack(const StartDate& s)
{
    if (s.month == 1 && s.year == kFirstYear)
        return std::nullopt;
    StartDate n = s;
    n.month = s.month == 1 ? 12 : s.month - 1;
    n.year = s.month == 1 ? s.year - 1 : s.year;
    n.day = ClampToMonth(s.day, n.month);
    const int moved = Cycles::CommonMonthLength(n.month) - n.day + s.day;
    // Counted with a 28-day February, the move lands one day early in a leap February.
    if (s.month == 3 && Cycles::IsLeapYear(n.year))
        ++n.day;
    n.weekday = WeekdayBefore(s.weekday, moved);
    return n;
}

// Whether the year after the start date holds a 29 February.
bool NextYearSpansLeapDay(const StartDate& s)
{
    return (Cycles::IsLeapYear(s.year) && (s.month == 1 || (s.month == 2 && s.day <= 28))) ||
           (Cycles::IsLeapYear(s.year + 1) && s.month >= 3);
}

// Whether the year before the start date holds a 29 February.
bool PreviousYearSpansLeapDay(const StartDate& s)
{
    return (Cycles::IsLeapYear(s.year) && (s.month >= 3 || (s.month == 2 && s.day == 29))) ||
           (Cycles::IsLeapYear(s.year - 1) && (s.month == 1 || (s.month == 2 && s.day <= 28)));
}

std::optional<StartDate> YearForward(const StartDate& s)
{
    if (s.year == kLastYear)
        return std::nullopt;
    StartDate n = s;
    n.year = s.year + 1;
    n.day = ClampToMonth(s.day, n.month);
    n.weekday = WeekdayAfter(s.weekday, NextYearSpansLeapDay(s) ? 366 : 365);
    return n;
}

std::optional<StartDate> YearBack(const StartDate& s)
{
    if (s.year == kFirstYear)
        return std::nullopt;
    StartDate n = s;
    n.year = s.year - 1;
    n.day = ClampToMonth(s.day, n.month);
    n.weekday = WeekdayBefore(s.weekday, PreviousYearSpansLeapDay(s) ? 366 : 365);
    return n;
}

std::optional<StartDate> Moved(const StartDate& s, int step)
{
    switch (step) {
    case 1:
        return MonthForward(s);
    case -1:
        return MonthBack(s);
    case 2:
        return YearForward(s);
    case -2:
        return YearBack(s);
    default:
        return s;
    }
}

} // namespace

void CCycloraView::ShiftDate(int step)
{
    const StartDate current{m_nStartDay, m_nStartMonth, m_nStartYear, m_nStartWeekday};
    const std::optional<StartDate> start = step == 0 ? FiveDaysBeforeToday() : Moved(current, step);
    if (!start) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    m_nStartDay = start->day;
    m_nStartMonth = start->month;
    m_nStartYear = start->year;
    m_nStartWeekday = start->weekday;
}

void CCycloraView::ShowReferenceDay(const Cycles::CCalendarDate& day)
{
    // The weekday is today's carried over the days between, in the chart's own calendar.
    // Five days before 0001-01-01 lies in year 0, which the window still shows.
    const CLocalDate today = AfxGetToday();
    const Cycles::CCalendarDate start = Cycles::FromDayNumber(Cycles::DayNumber(day) - 5);
    const std::int64_t days = Cycles::DayNumber(start) - Cycles::DayNumber({today.year, today.month, today.day});
    const int todaySundayOne = today.weekday + 1;
    m_nStartDay = start.day;
    m_nStartMonth = start.month;
    m_nStartYear = start.year;
    m_nStartWeekday = static_cast<int>(((todaySundayOne - 1 + days) % 7 + 7) % 7) + 1;
}
