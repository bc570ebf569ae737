// Reading the options' dates: the one ISO parser of the program's calendar and its one range rule.
#include "cli/DateOption.h"

#include "cli/Messages.h"
#include "cycles/CalendarDate.h"
#include "framework/Clock.h"

#include <QCoreApplication>

namespace Cli {

namespace {

Cycles::CDate ChartDate(const Cycles::CCalendarDate& date)
{
    return {date.month, date.day, date.year};
}

Cycles::CCalendarDate CalendarDate(const Cycles::CDate& date)
{
    return {date.year, date.month, date.day};
}

} // namespace

std::optional<Cycles::CDate> ReadDateOption(const QString& text, const char* option)
{
    const std::optional<Cycles::CCalendarDate> date = Cycles::ParseIsoDate(text);
    if (!date) {
        Fail(QCoreApplication::translate("ReportCommand", "--%1 takes a date as YYYY-MM-DD: %2")
                 .arg(QLatin1String(option), text),
             kUsageError);
        return std::nullopt;
    }
    return ChartDate(*date);
}

bool ReadDateOption(const std::optional<QString>& text, const char* option, std::optional<Cycles::CDate>& date)
{
    date.reset();
    if (!text)
        return true;
    date = ReadDateOption(*text, option);
    return date.has_value();
}

std::optional<Cycles::CDate> TodayOption(const std::optional<QString>& text)
{
    if (text)
        return ReadDateOption(*text, "today");
    const CLocalDate now = AfxGetToday();
    return Cycles::CDate{now.month, now.day, now.year};
}

std::optional<DayReports::CRange> RangeOption(const std::optional<QString>& from, const std::optional<QString>& to,
                                              const std::optional<QString>& today, int lead, int days)
{
    const std::optional<Cycles::CDate> now = TodayOption(today);
    std::optional<Cycles::CDate> first;
    std::optional<Cycles::CDate> last;
    if (!now || !ReadDateOption(from, "from", first) || !ReadDateOption(to, "to", last))
        return std::nullopt;
    const auto start = first ? std::optional(CalendarDate(*first)) : Cycles::AddDays(CalendarDate(*now), -lead);
    const Cycles::CCalendarDate begin = start.value_or(Cycles::CCalendarDate{});
    const auto end = last ? std::optional(CalendarDate(*last)) : Cycles::RangeEnd(begin, days);
    std::optional<Cycles::RangeFault> fault;
    if (!end)
        fault = Cycles::RangeFault::PastLastDay;
    else
        fault = Cycles::CheckRange(begin, *end);
    if (fault) {
        Fail(Cycles::RangeFaultText(*fault, begin, end), kUsageError);
        return std::nullopt;
    }
    return DayReports::CRange{ChartDate(begin), ChartDate(*end)};
}

} // namespace Cli
