// cyclora --ics OUT.ics FILE.zyk: the shown members' critical days as an iCalendar file.
#include "cli/Headless.h"

#include "cli/DateOption.h"
#include "cli/DayReports.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A calendar covers today and the 365 days after it.
constexpr int kCalendarDays = 366;

} // namespace

int RunCalendar(const DayReportOptions& options)
{
    using namespace Cli;
    // The suffix is compared in lower case, so OUT.ICS passes. A bare "-" has no suffix and is
    // refused, so this mode has no form for standard output.
    if (QFileInfo(options.output).suffix().toLower() != QLatin1String("ics"))
        return Fail(QCoreApplication::translate("ReportCommand", "%1: OUT must be an .ics file").arg(options.output),
                    kUsageError);
    const auto range = RangeOption(options.from, options.to, options.today, 0, kCalendarDays);
    if (!range)
        return kUsageError;
    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    // Reached only once the range and the team are good, so a failure before this leaves an
    // earlier OUT as it was.
    return WriteOutput(options.output, [&](QIODevice& out) {
        // The time handed over is the real clock in UTC; options.today bears on the range alone.
        return DayReports::WriteCalendarFile(out, doc, *range, QDateTime::currentDateTimeUtc());
    });
}

int Cli::RunCalendarMode(const CCall& call)
{
    DayReportOptions options;
    options.output = call.Value();
    options.input = call.Words().front();
    TakeDates(call, options);
    return RunCalendar(options);
}
