// Reading the options' dates: the one ISO parser of the program's calendar and its one range rule.
#include "cli/DateOption.h"

#include "cli/Messages.h"
#include "framework/Clock.h"

#include <QCoreApplication>

namespace Cli {

// Turns the texts of date options into calendar dates and day ranges. Each refusal goes through
// Fail with kUsageError and comes back as an empty or false result, so callers only have to stop.
// RangeOption reads today, from and to in that order through the readers above it, fills in the
// ends that were not given, and checks the finished range last.
std::optional<Cycles::CCalendarDate> ReadDateOption(const QString& text, const char* option)
{
    const std::optional<Cycles::CCalendarDate> date = Cycles::ParseIsoDate(text);
    if (!date)
        Fail(Cycles::IsoDateFaultText(QStringLiteral("--") + QLatin1String(option), text), kUsageError);
    return date;
}

bool ReadDateOption(const std::optional<QString>& text, const char* option, std::optional<Cycles::CCalendarDate>& date)
{
    // Cleared first, so a missing option never leaves the caller's earlier date standing.
    date.reset();
    if (!text)
        return true;
    date = ReadDateOption(*text, option);
    return date.has_value();
}

std::optional<Cycles::CCalendarDate> TodayOption(const std::optional<QString>& text)
{
    if (text)
        return ReadDateOption(*text, "today");
    const CLocalDate now = AfxGetToday();
    return Cycles::CCalendarDate{now.year, now.month, now.day};
}

std::optional<DayReports::CRange> RangeOption(const std::optional<QString>& from, const std::optional<QString>& to,
                                              const std::optional<QString>& today, int lead, int days)
{
    const std::optional<Cycles::CCalendarDate> now = TodayOption(today);
    std::optional<Cycles::CCalendarDate> first;
    std::optional<Cycles::CCalendarDate> last;
    // Evaluation stops at the first refused date, so a call with several bad dates prints one
    // message.
    if (!now || !ReadDateOption(from, "from", first) || !ReadDateOption(to, "to", last))
        return std::nullopt;
    // A window that would start before 0001-01-01 starts there.
    const Cycles::CCalendarDate begin = first ? *first : Cycles::AddDays(*now, -lead).value_or(Cycles::CCalendarDate{});
    const auto end = last ? last : Cycles::RangeEnd(begin, days);
    // An empty end means the default end ran past the calendar. It becomes a fault here, which is
    // what allows *end to be read below.
    const std::optional<Cycles::RangeFault> fault =
        end ? Cycles::CheckRange(begin, *end) : std::optional(Cycles::RangeFault::PastLastDay);
    if (fault) {
        Fail(Cycles::RangeFaultText(*fault, begin, end), kUsageError);
        return std::nullopt;
    }
    return DayReports::CRange{begin, *end};
}

} // namespace Cli
