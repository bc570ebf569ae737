// cyclora --best-days FILE.zyk: the best days of the shown members over a range, one line each.
#include "app/Headless.h"

#include "commands/dialogs/BestDaysDlg.h"
#include "cycles/BestDays.h"
#include "cycles/DayReading.h"
#include "framework/Clock.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int Fail(const QString& text, int status)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return status;
}

// The range a search covers unless --to says otherwise: the first day and the 89 after it.
constexpr int kDefaultDays = 90;

std::optional<Cycles::CCycleSet> ParseCycles(const QStringList& names)
{
    Cycles::CCycleSet cycles = 0;
    for (const QString& name : names) {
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
    Cycles::CCalendarDate from;
    if (options.from) {
        from = *options.from;
    } else {
        const CLocalDate today = AfxGetToday();
        from = {today.year, today.month, today.day};
    }
    // The days are counted and walked in the chart's calendar, as the report walks them.
    const std::optional<Cycles::CCalendarDate> to = options.to ? options.to : Cycles::RangeEnd(from, kDefaultDays);
    if (!to)
        return Fail(Cycles::RangeFaultText(Cycles::RangeFault::PastLastDay, from, std::nullopt), 2);
    if (const auto fault = Cycles::CheckRange(from, *to))
        return Fail(Cycles::RangeFaultText(*fault, from, to), 2);
    Cycles::CCycleSet cycles = BestDays::DefaultCycles();
    if (options.cycles) {
        const auto parsed = ParseCycles(*options.cycles);
        if (!parsed || *parsed == 0)
            return Fail(QCoreApplication::translate(
                            "BestDaysCommand",
                            "--cycles takes any of physical,emotional,intellectual,intuitive, separated by commas"),
                        2);
        cycles = *parsed;
    }
    if (options.count < 1)
        return Fail(QCoreApplication::translate("BestDaysCommand", "--count takes a whole number from 1 on"), 2);

    CCycloraDoc doc;
    if (const CFileResult read = doc.OnOpenDocument(options.input); !read)
        return Fail(ReadFailureText(options.input, read.message), 1);
    const auto members = Cycles::ShownMembers(doc);
    const auto best = BestDays::Rank(members, from, *to, cycles, options.count);
    // Nothing on standard output for a script to read, and on standard error why, as the dialog says it;
    // finding no day is no failure.
    if (best.empty()) {
        const QByteArray why =
            (CBestDaysDlg::EmptyText(BestDays::WhyEmpty(members, from, *to, cycles)) + QLatin1Char('\n')).toUtf8();
        std::fwrite(why.constData(), 1, std::size_t(why.size()), stderr);
        return 0;
    }
    QByteArray text;
    for (const BestDays::CBestDay& day : best) {
        text += QString::asprintf("%04d-%02d-%02d\t%.1f\n", day.date.year, day.date.month, day.date.day, day.score)
                    .toUtf8();
    }
    if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) != std::size_t(text.size()) ||
        std::fflush(stdout) != 0)
        return Fail(QCoreApplication::translate("BestDaysCommand", "standard output could not be written"), 1);
    return 0;
}
