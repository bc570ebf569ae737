// cyclora --best-days FILE.zyk: the best days of the shown members over a range, one line each.
#include "cli/Headless.h"

#include "cli/DateOption.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "cycles/BestDays.h"
#include "cycles/DayReading.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>

namespace {

// The range without --to: the first day and the 89 after it.
constexpr int kBestDaysRange = 90;

std::optional<Cycles::CCycleSet> ParseCycles(const QStringList& names)
{
    Cycles::CCycleSet cycles = 0;
    for (const QString& name : names) {
        // The secondary cycles have no critical days to leave out, and are not weighed.
        const int cycle = Cycles::CycleOfKey(name);
        if (cycle == 0 || Cycles::IsSecondary(cycle))
            return std::nullopt;
        cycles |= Cycles::Bit(cycle);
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
    Cycles::CCycleSet cycles = BestDays::DefaultCycles();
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
    const auto members = Cycles::ShownMembers(doc);
    const auto best = BestDays::Rank(members, range->from, range->to, cycles, options.count);
    // Nothing on standard output for a script to read, and on standard error why, as the dialog says it;
    // finding no day is no failure.
    if (best.empty())
        return Fail(BestDays::EmptyText(BestDays::WhyEmpty(members, range->from, range->to, cycles)), 0);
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
