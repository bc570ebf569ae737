// Reading the options' dates.
#include "cli/DateOption.h"

#include "cli/DayReports.h"
#include "cli/Messages.h"
#include "framework/Clock.h"

#include <QCoreApplication>

namespace Cli {

std::optional<Cycles::CDate> ReadDateOption(const QString& text, const char* option)
{
    const std::optional<Cycles::CDate> date = DayReports::ParseDate(text);
    if (!date)
        Fail(QCoreApplication::translate("ReportCommand", "--%1 takes a date as YYYY-MM-DD: %2")
                 .arg(QLatin1String(option), text),
             kUsageError);
    return date;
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
    DayReports::CRange range;
    range.from = first.value_or(CriticalDays::AddDays(*now, -lead));
    range.to = last.value_or(CriticalDays::AddDays(range.from, days - 1));
    if (const QString problem = DayReports::RangeProblem(range); !problem.isEmpty()) {
        Fail(problem, kUsageError);
        return std::nullopt;
    }
    return range;
}

} // namespace Cli
