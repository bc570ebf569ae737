// The dates of the command line's options, all read by the one parser and refused with one message.
#pragma once

#include "cli/DayReports.h"
#include "cli/Modes.h"
#include "cycles/CalendarDate.h"

#include <QString>
#include <optional>

namespace Cli {

// The date text of --option as a date of the chart's calendar; when it is none, says so ("--from takes a date
// as YYYY-MM-DD: 2024-02-30") and returns none.
std::optional<Cycles::CCalendarDate> ReadDateOption(const QString& text, const char* option);
// The same for an option that may be missing: true with date empty when text is none, false after a refusal.
bool ReadDateOption(const std::optional<QString>& text, const char* option, std::optional<Cycles::CCalendarDate>& date);
// The --from, --to and --today texts of the call, as given, into a mode's options.
template <class Options> void TakeDates(const CCall& call, Options& options)
{
    options.from = call.Given("from");
    options.to = call.Given("to");
    options.today = call.Given("today");
}
// Today's date, or --today's when given; none after a refusal.
std::optional<Cycles::CCalendarDate> TodayOption(const std::optional<QString>& text);
// --from and --to, each defaulting to its end of a range of `days` days that starts `lead` days before today
// (--today's when given); none after a refusal of a date or of the range (ending before it starts, longer than
// 100 years, running past 9999-12-31).
std::optional<DayReports::CRange> RangeOption(const std::optional<QString>& from, const std::optional<QString>& to,
                                              const std::optional<QString>& today, int lead, int days);

} // namespace Cli
