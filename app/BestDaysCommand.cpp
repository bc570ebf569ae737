// cyclora --best-days FILE.zyk: the best days of the shown members over a range, one line each.
#include "app/Headless.h"

#include "chart/BestDays.h"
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

// Ranges longer than this are refused rather than ground through.
constexpr int kMaxYears = 100;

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
    QDate from = options.from.value_or(QDate());
    if (!options.from) {
        const CLocalDate today = AfxGetToday();
        from = QDate(today.year, today.month, today.day);
    }
    const QDate to = options.to.value_or(from.addDays(89));
    if (to < from)
        return Fail(QCoreApplication::translate("BestDaysCommand", "--to %1 is before --from %2")
                        .arg(to.toString(Qt::ISODate), from.toString(Qt::ISODate)),
                    2);
    if (to > from.addYears(kMaxYears))
        return Fail(
            QCoreApplication::translate("BestDaysCommand", "the range may span at most %1 years").arg(kMaxYears), 2);
    CriticalDays::CCycleSet cycles = BestDays::DefaultCycles();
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
    const auto members = CriticalDays::ShownMembers(doc);
    const auto best = BestDays::Rank(members, Cycles::CDate{from.month(), from.day(), from.year()},
                                     static_cast<int>(from.daysTo(to)) + 1, cycles, options.count);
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
