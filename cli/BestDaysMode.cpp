// cyclora --best-days FILE.zyk: the best days of the shown members over a range, one line each.
#include "cli/Headless.h"

#include "chart/BestDays.h"
#include "cli/DateOption.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>

namespace {

// The range without --to: the first day and the 89 after it.
constexpr int kBestDaysRange = 90;

std::optional<CriticalDays::CCycleSet> ParseCycles(const QStringList& names)
{
    CriticalDays::CCycleSet cycles = 0;
    for (const QString& name : names) {
        bool known = false;
        for (const int cycle : CriticalDays::kCycles) {
            if (name.trimmed().compare(QLatin1String(CriticalDays::CycleKey(cycle)), Qt::CaseInsensitive) == 0) {
                cycles |= CriticalDays::Bit(cycle);
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return cycles;
}

} // namespace

int RunBestDays(const BestDaysOptions& options)
{
    using namespace Cli;
    // Without --from the range starts today, which --today may fix.
    const auto range = RangeOption(options.from, options.to, options.today, 0, kBestDaysRange);
    if (!range)
        return kUsageError;
    CriticalDays::CCycleSet cycles = BestDays::DefaultCycles();
    if (options.cycles) {
        const auto parsed = ParseCycles(*options.cycles);
        if (!parsed || *parsed == 0)
            return Fail(QCoreApplication::translate("Headless", kCycleListUsage), kUsageError);
        cycles = *parsed;
    }
    if (options.count < 1)
        return Fail(QCoreApplication::translate("BestDaysCommand", "--count takes a whole number from 1 on"),
                    kUsageError);

    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    const auto members = CriticalDays::ShownMembers(doc);
    // Counted in the chart's calendar, as the range is walked.
    const auto days = CriticalDays::DayNumberOf(range->to) - CriticalDays::DayNumberOf(range->from) + 1;
    const auto best = BestDays::Rank(members, range->from, int(days), cycles, options.count);
    QByteArray text;
    for (const BestDays::CBestDay& day : best)
        text += QString::asprintf("%04d-%02d-%02d\t%.1f\n", day.date.year, day.date.month, day.date.day, day.score)
                    .toUtf8();
    return WriteToStandardOutput(text);
}

int Cli::RunBestDaysMode(const CCall& call)
{
    BestDaysOptions options;
    options.input = call.Words().front();
    TakeDates(call, options);
    bool ok = false;
    options.cycles = call.List("cycles", kCycleListUsage, ok);
    if (!ok)
        return kUsageError;
    options.count = call.Option("count").toInt(&ok);
    if (!ok)
        return Fail(QCoreApplication::translate("BestDaysCommand", "--count takes a whole number from 1 on"),
                    kUsageError);
    return RunBestDays(options);
}
