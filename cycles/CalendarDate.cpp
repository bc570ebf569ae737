// The chart's calendar: validity, the ISO form, day numbers, weekdays, the range bound and Qt's edge.
#include "cycles/CalendarDate.h"

#include <QCoreApplication>

#include <array>

namespace Cycles {

namespace {

// The calendar drops no century leap days, so its pattern of years repeats exactly every 1461
// days.
constexpr std::int64_t kFourYears = 4 * 365 + 1;

// C++ division cuts towards zero, so an inexact quotient of operands with opposite signs is
// lowered by one: -1 / 4 gives 0 and becomes -1. Years and day numbers before the origin depend on
// this.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The days of all years before `year`, from year 0 on (negative for earlier years). Year 0 is a leap year.
std::int64_t DaysBeforeYear(std::int64_t year)
{
    // The second term counts the leap years from 0 to year - 1: year 1 gives 365 + 1 = 366, year 5
    // gives 1825 + 2 = 1827, and year -4 gives -1460 - 1 = -1461.
    return 365 * year + FloorDivide(year + 3, 4);
}

// A day of 2000-01-01, a Saturday in both calendars.
constexpr int kSaturday = 7;
const std::int64_t kSaturdayDayNumber = DaysBeforeYear(2000) + 1;

// The caller must have checked that the text reaches from + count. The -1 for a non-digit needs no
// test of its own, as IsValid refuses it as a year, a month or a day.
int Digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

bool IsValid(const CCalendarDate& date)
{
    // The month needs no check of its own: outside 1..12 its length is 0, which no day from 1 up
    // can meet.
    return date.year >= kFirstYear && date.year <= kLastYear && date.day >= 1 &&
           date.day <= MonthLength(date.month, date.year);
}

std::optional<CCalendarDate> ParseIsoDate(QStringView text)
{
    // The length is tested first, so that the fixed positions read here and by Digits exist.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const CCalendarDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
    if (!IsValid(date))
        return std::nullopt;
    return date;
}

QString IsoDateFaultText(const QString& what, const QString& text)
{
    // Both texts go into one arg call, so a "%2" inside the first is not taken for a placeholder.
    return QCoreApplication::translate("Cycles", "%1 takes a date as YYYY-MM-DD: %2").arg(what, text);
}

QString FormatIsoDate(const CCalendarDate& date)
{
    return QString::asprintf("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::int64_t DayNumber(const CCalendarDate& date)
{
    std::int64_t n = DaysBeforeYear(date.year);
    // The bound of 12 ends the loop early for a damaged, huge month, whose further months would
    // add 0 anyway.
    for (int month = 1; month < date.month && month <= 12; ++month)
        n += MonthLength(month, date.year);
    return n + date.day;
}

CCalendarDate FromDayNumber(std::int64_t dayNumber)
{
    // Whole four-year runs from year 0 first, each opening with its leap year.
    const std::int64_t offset = dayNumber - 1;
    // Rounding down keeps the rest within 0..1460 even for day numbers below 1.
    const std::int64_t runs = FloorDivide(offset, kFourYears);
    std::int64_t rest = offset - runs * kFourYears;
    std::int64_t year = 4 * runs;
    // Past the leap year, three years of 365 days remain. Day number 367 leaves a rest of 366,
    // which becomes day 0 of year 1: 0001-01-01.
    if (rest >= 366) {
        rest -= 366;
        year += 1 + rest / 365;
        rest %= 365;
    }
    CCalendarDate date{static_cast<int>(year), 1, 1};
    // The rest is shorter than the year, so this stops by December.
    while (rest >= MonthLength(date.month, date.year)) {
        rest -= MonthLength(date.month, date.year);
        ++date.month;
    }
    date.day = static_cast<int>(rest) + 1;
    return date;
}

std::optional<CCalendarDate> AddDays(const CCalendarDate& date, std::int64_t days)
{
    const std::int64_t first = DaysBeforeYear(kFirstYear) + 1;
    // The days before year 10000 are also the day number of 9999-12-31.
    const std::int64_t last = DaysBeforeYear(kLastYear + 1);
    const std::int64_t n = DayNumber(date);
    // Compared as differences, so that no count of days can overflow.
    if (days < first - n || days > last - n)
        return std::nullopt;
    return FromDayNumber(n + days);
}

int Weekday(const CCalendarDate& date)
{
    // Adding 6 puts Saturday at 6 and Sunday at 0 before the final + 1. 1999-12-24 gives -8 + 6 =
    // -2, which is lifted to 5 and so to 6, Friday.
    const std::int64_t offset = (DayNumber(date) - kSaturdayDayNumber + kSaturday - 1) % 7;
    return static_cast<int>(offset < 0 ? offset + 7 : offset) + 1;
}

bool ExistsInGregorian(const CCalendarDate& date)
{
    return QDate::isValid(date.year, date.month, date.day);
}

std::optional<QDate> ToQDate(const CCalendarDate& date)
{
    if (!ExistsInGregorian(date))
        return std::nullopt;
    return QDate(date.year, date.month, date.day);
}

CCalendarDate FromQDate(QDate date)
{
    // An invalid QDate gives zeros for all three, which IsValid refuses.
    return {date.year(), date.month(), date.day()};
}

bool WithinMaxRange(const CCalendarDate& from, const CCalendarDate& to)
{
    // With both ends counted, a range has one day more than the difference, hence the strict
    // comparison: 2000-01-01 to 2099-12-31 differs by 36524 and passes, one day more does not.
    return DayNumber(to) - DayNumber(from) < kMaxRangeDays;
}

std::optional<RangeFault> CheckRange(const CCalendarDate& from, const CCalendarDate& to)
{
    // The order is tested first because a reversed range has a negative difference, which
    // WithinMaxRange accepts.
    if (to < from)
        return RangeFault::EndsBeforeStart;
    if (!WithinMaxRange(from, to))
        return RangeFault::LongerThanMax;
    return std::nullopt;
}

std::optional<CCalendarDate> RangeEnd(const CCalendarDate& from, std::int64_t days)
{
    // The first day counts, so a range of 1 day ends on `from` itself.
    return AddDays(from, days - 1);
}

QString RangeFaultText(RangeFault fault, const CCalendarDate& from, const std::optional<CCalendarDate>& to)
{
    const QString last = FormatIsoDate({kLastYear, 12, 31});
    switch (fault) {
    case RangeFault::EndsBeforeStart:
        return QCoreApplication::translate("Cycles", "the range ends (%1) before it starts (%2)")
            .arg(to ? FormatIsoDate(*to) : last, FormatIsoDate(from));
    case RangeFault::LongerThanMax:
        return QCoreApplication::translate("Cycles", "the range from %1 to %2 is longer than %3 years")
            .arg(FormatIsoDate(from), to ? FormatIsoDate(*to) : last)
            .arg(kMaxRangeYears);
    case RangeFault::PastLastDay:
        return QCoreApplication::translate("Cycles", "the range from %1 would run past %2, the last day there is")
            .arg(FormatIsoDate(from), last);
    }
    return {};
}

} // namespace Cycles
