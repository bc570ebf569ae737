// cyclora --upcoming N FILE.zyk: the shown members' critical days in the next N days, one line each.
#include "cli/Headless.h"

#include "cli/DateOption.h"
#include "cli/DayReports.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>

int RunUpcoming(const DayReportOptions& options)
{
    using namespace Cli;
    bool ok = false;
    const int days = options.days.toInt(&ok);
    if (!ok || days < 1 || days > Cycles::kMaxRangeDays)
        return Fail(QCoreApplication::translate("ReportCommand", "--upcoming takes a number of days from 1 to %1")
                        .arg(Cycles::kMaxRangeDays),
                    kUsageError);
    // The days from today on, which must not run past the calendar's last day.
    const auto range = RangeOption(std::nullopt, std::nullopt, options.today, 0, days);
    if (!range)
        return kUsageError;
    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    return WriteOutput(QStringLiteral("-"),
                       [&](QIODevice& out) { return DayReports::WriteUpcomingLines(out, doc, range->from, days); });
}

int Cli::RunUpcomingMode(const CCall& call)
{
    DayReportOptions options;
    options.days = call.Value();
    options.input = call.Words().front();
    options.today = call.Given("today");
    return RunUpcoming(options);
}
