// cyclora --report OUT FILE.zyk: every shown member's values and critical days, day by day, as JSON or CSV.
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

// A report covers the chart's window for today: 39 days from five days before it.
constexpr int kReportLeadDays = 5;
// Both ends are counted: five days before today, today itself and 33 after it. For 10 March that
// is 5 March to 12 April.
constexpr int kReportDays = 39;

} // namespace

int RunReport(const DayReportOptions& options)
{
    using namespace Cli;
    // Lower case lets OUT.JSON and OUT.Csv pass as well.
    const QString suffix = QFileInfo(options.output).suffix().toLower();
    // "-" has no suffix to go by, so it is matched by itself and always means JSON.
    const bool json = options.output == QLatin1String("-") || suffix == QLatin1String("json");
    if (!json && suffix != QLatin1String("csv"))
        return Fail(QCoreApplication::translate(
                        "ReportCommand", "%1: OUT must be a .json or .csv file, or - for JSON on standard output")
                        .arg(options.output),
                    kUsageError);
    std::optional<std::array<BOOL, 9>> curves;
    if (options.curves && !(curves = ParseCurveList(*options.curves)))
        return Fail(QCoreApplication::translate("Headless", kCurveListUsage), kUsageError);
    const auto range = RangeOption(options.from, options.to, options.today, kReportLeadDays, kReportDays);
    if (!range)
        return kUsageError;
    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    // Without a list the cycles shown in the team file and the default columns apply; a list
    // replaces both.
    Cycles::CCycleSet shown = Cycles::ShownCycles(doc);
    DayReports::CColumns columns = DayReports::DefaultColumns();
    if (curves) {
        const auto& c = *curves; // physical, intellectual, intuitive, emotional, female, composite, secondary
        shown = Cycles::ShownCycles(c[0], c[3], c[1], c[2]);
        // A list names exactly the cycles reported.
        columns.clear();
        // The columns come in the order written here, whatever order the list had, so emotional
        // and physical are reported with physical first. Entries 4 and 5, female and composite,
        // have no column, and a list of only those leaves columns empty.
        for (const auto& [listed, cycle] : {std::pair{c[0], Cycles::Physical}, std::pair{c[3], Cycles::Emotional},
                                            std::pair{c[1], Cycles::Intellectual}, std::pair{c[2], Cycles::Intuitive},
                                            std::pair{c[6], Cycles::Aesthetic}, std::pair{c[7], Cycles::Awareness},
                                            std::pair{c[8], Cycles::Spiritual}}) {
            if (listed)
                columns.push_back(cycle);
        }
    }
    // All options are checked and the team is read before the output is opened, so a refused call
    // does not touch an existing OUT. A false from the writer makes WriteOutput cancel the file.
    return WriteOutput(options.output, [&](QIODevice& out) {
        return json ? DayReports::WriteReportJson(out, doc, *range, shown, columns)
                    : DayReports::WriteReportCsv(out, doc, *range, shown, columns);
    });
}

int Cli::RunReportMode(const CCall& call)
{
    DayReportOptions options;
    options.output = call.Value();
    options.input = call.Words().front();
    TakeDates(call, options);
    bool ok = false;
    options.curves = call.List("curves", kCurveListUsage, ok);
    // A list that cannot be read ends the call here, before any file is opened.
    return ok ? RunReport(options) : kUsageError;
}
