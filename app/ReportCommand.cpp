// cyclora --report, --upcoming and --ics: the shown members' days read from a team file, written for scripts
// and calendars.
#include "app/DayReports.h"
#include "app/Headless.h"

#include "framework/Clock.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

using DayReports::CRange;

namespace {

// A report covers the chart's window for today: 39 days from five days before it.
constexpr int kReportLeadDays = 5;
// With the first day counted, this runs from today - 5 to today + 33.
constexpr int kReportDays = 39;
// A calendar covers today and the 365 days after it.
constexpr int kCalendarDays = 366;

// Messages go to standard error, so a script reading the report from standard output never finds
// one mixed into it.
int Fail(const QString& text, int status)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return status;
}

// A failure to be reported: its message and exit status.
struct CFailure {
    QString message;
    // 2 marks options that cannot be used; Open and Write set 1 for a file that could not be read
    // or written.
    int status = 2;
};

// An option not given is no failure and leaves date untouched, so callers pass an empty date and
// afterwards test it to choose a default. The option name comes without its dashes, which are
// added for the message.
std::optional<CFailure> ReadDate(const std::optional<QString>& text, const char* option,
                                 std::optional<Cycles::CCalendarDate>& date)
{
    if (!text)
        return std::nullopt;
    date = Cycles::ParseIsoDate(*text);
    if (!date)
        return CFailure{Cycles::IsoDateFaultText(QStringLiteral("--") + QLatin1String(option), *text)};
    return std::nullopt;
}

// --today stands in for the clock, which lets a run be repeated for a fixed day. The result is set
// only on success.
std::optional<CFailure> Today(const DayReportOptions& options, Cycles::CCalendarDate& today)
{
    std::optional<Cycles::CCalendarDate> given;
    if (auto failure = ReadDate(options.today, "today", given))
        return failure;
    if (given) {
        today = *given;
    } else {
        const CLocalDate now = AfxGetToday();
        today = {now.year, now.month, now.day};
    }
    return std::nullopt;
}

// --from and --to, each defaulting to its end of a range of `days` days starting `lead` days before today.
std::optional<CFailure> Range(const DayReportOptions& options, int lead, int days, CRange& range)
{
    // Today is read even when --from and --to are both given, so a malformed --today still ends
    // the run.
    Cycles::CCalendarDate today;
    if (auto failure = Today(options, today))
        return failure;
    std::optional<Cycles::CCalendarDate> from;
    std::optional<Cycles::CCalendarDate> to;
    if (auto failure = ReadDate(options.from, "from", from))
        return failure;
    if (auto failure = ReadDate(options.to, "to", to))
        return failure;
    // A window that would start before 0001-01-01 starts there.
    range.from = from.value_or(Cycles::AddDays(today, -lead).value_or(Cycles::CCalendarDate{}));
    // Without --to the end is counted from the start just settled, not from today: --from
    // 2024-03-10 with 39 days ends on 2024-04-17.
    if (to) {
        range.to = *to;
    } else if (const auto end = Cycles::RangeEnd(range.from, days)) {
        range.to = *end;
    } else {
        return CFailure{Cycles::RangeFaultText(Cycles::RangeFault::PastLastDay, range.from, std::nullopt)};
    }
    // Checked only once both ends are settled, since a given end may not fit a defaulted one.
    if (const auto fault = Cycles::CheckRange(range.from, range.to))
        return CFailure{Cycles::RangeFaultText(*fault, range.from, range.to)};
    return std::nullopt;
}

std::optional<CFailure> Open(const QString& path, CCycloraDoc& doc)
{
    if (const CFileResult read = doc.OnOpenDocument(path); !read)
        return CFailure{read.message, 1};
    return std::nullopt;
}

std::optional<CFailure> Write(const QString& path, const QByteArray& bytes)
{
    if (path == QLatin1String("-")) {
        // The flush belongs to the test: fwrite may only have filled the stdio buffer, and a full
        // disk or closed pipe then shows up when it is flushed.
        const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
                             std::fflush(stdout) == 0;
        return written ? std::nullopt
                       : std::optional(CFailure{
                             QCoreApplication::translate("ReportCommand", "Failed to write to standard output."), 1});
    }
    // Written beside the file and renamed over it only when complete.
    QSaveFile file(path);
    // The order matters: commit does the renaming, so a failed open or short write leaves a file
    // already at this path as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return std::nullopt;
    return CFailure{QStringLiteral("%1: %2").arg(path, file.errorString()), 1};
}

int Finish(const std::optional<CFailure>& failure)
{
    return failure ? Fail(failure->message, failure->status) : 0;
}

// Output name, curve list and dates are checked before the team file is opened, so a run with both
// a bad option and an unreadable file reports the option, with status 2.
std::optional<CFailure> Report(const DayReportOptions& options)
{
    const QString suffix = QFileInfo(options.output).suffix().toLower();
    // The name "-" has no suffix, so it is tested by itself. Suffixes compare in lower case, so
    // week.CSV is taken as CSV.
    const bool json = options.output == QLatin1String("-") || suffix == QLatin1String("json");
    if (!json && suffix != QLatin1String("csv"))
        return CFailure{QCoreApplication::translate(
                            "ReportCommand", "%1: OUT must be a .json or .csv file, or - for JSON on standard output")
                            .arg(options.output)};
    std::optional<std::array<BOOL, 9>> curves;
    // Curves stay empty both without --curves and after a list that does not parse; only the
    // second is a failure, hence the test of the option first.
    if (options.curves && !(curves = ParseCurveList(*options.curves)))
        return CFailure{QCoreApplication::translate("Headless", kCurveListUsage)};
    CRange range;
    if (auto failure = Range(options, kReportLeadDays, kReportDays, range))
        return failure;
    CCycloraDoc doc;
    if (auto failure = Open(options.input, doc))
        return failure;
    // Without --curves the document decides which cycles are shown.
    Cycles::CCycleSet shown = Cycles::ShownCycles(doc);
    DayReports::CColumns columns = DayReports::DefaultColumns();
    if (curves) {
        const auto& c = *curves; // physical, intellectual, intuitive, emotional, female, composite, secondary
        // The arguments follow the order of the pairs below, not that of the list, which is why
        // c[3] comes before c[1].
        shown = Cycles::ShownCycles(c[0], c[3], c[1], c[2]);
        // A list names exactly the cycles reported.
        columns.clear();
        // Columns come out in this fixed order however the list was typed: with c[1] and c[3] set,
        // Emotional precedes Intellectual.
        for (const auto& [listed, cycle] : {std::pair{c[0], Cycles::Physical}, std::pair{c[3], Cycles::Emotional},
                                            std::pair{c[1], Cycles::Intellectual}, std::pair{c[2], Cycles::Intuitive},
                                            std::pair{c[6], Cycles::Aesthetic}, std::pair{c[7], Cycles::Awareness},
                                            std::pair{c[8], Cycles::Spiritual}}) {
            if (listed)
                columns.push_back(cycle);
        }
    }
    return Write(options.output, json ? DayReports::ReportJson(doc, range, shown, columns)
                                      : DayReports::ReportCsv(doc, range, shown, columns));
}

std::optional<CFailure> Upcoming(const DayReportOptions& options)
{
    // Text that is not a whole number, an empty one included, clears ok and is refused like a
    // number out of range.
    bool ok = false;
    const int days = options.days.toInt(&ok);
    if (!ok || days < 1 || days > Cycles::kMaxRangeDays)
        return CFailure{QCoreApplication::translate("ReportCommand", "--upcoming takes a number of days from 1 to %1")
                            .arg(Cycles::kMaxRangeDays)};
    Cycles::CCalendarDate today;
    if (auto failure = Today(options, today))
        return failure;
    // The count may be valid and still run past the last day the calendar can hold when today is
    // late enough.
    if (!Cycles::RangeEnd(today, days))
        return CFailure{Cycles::RangeFaultText(Cycles::RangeFault::PastLastDay, today, std::nullopt)};
    CCycloraDoc doc;
    if (auto failure = Open(options.input, doc))
        return failure;
    return Write(QStringLiteral("-"), DayReports::UpcomingLines(doc, today, days));
}

std::optional<CFailure> Calendar(const DayReportOptions& options)
{
    // This also refuses "-", which has no suffix: a calendar goes only to a file.
    if (QFileInfo(options.output).suffix().toLower() != QLatin1String("ics"))
        return CFailure{
            QCoreApplication::translate("ReportCommand", "%1: OUT must be an .ics file").arg(options.output)};
    CRange range;
    if (auto failure = Range(options, 0, kCalendarDays, range))
        return failure;
    CCycloraDoc doc;
    if (auto failure = Open(options.input, doc))
        return failure;
    // The time passed here is the real clock's, in UTC, even when --today sets the day the range
    // is counted from.
    return Write(options.output, DayReports::CalendarFile(doc, range, QDateTime::currentDateTimeUtc()));
}

} // namespace

int RunReport(const DayReportOptions& options)
{
    return Finish(Report(options));
}

int RunUpcoming(const DayReportOptions& options)
{
    return Finish(Upcoming(options));
}

// Like the other two entry points, this returns the exit status: 0 once the output is written,
// otherwise that of the first failure met.
int RunCalendar(const DayReportOptions& options)
{
    return Finish(Calendar(options));
}
