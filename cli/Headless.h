// The command line without a window: whether a call is one, its entry, and each mode's options and run function
// (cli/Modes.cpp reads the call into these).
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "framework/Types.h"

// True when the arguments ask for one of the modes below, or hold an option the window does not know; then no
// window is made. After "--" every word is the window's file name.
bool IsHeadlessInvocation(int argc, char** argv);
// Parses the arguments and runs the mode; returns the exit status.
int RunHeadless(int argc, char** argv);

// cyclora --convert IN OUT: team file or JSON to team file or JSON ("-" writes JSON to standard output).
int RunConvert(const QString& in, const QString& out);

struct ExportOptions {
    QString output;               // .png, .pdf or .svg by its ending
    QString input;                // the team file
    int dpi = 200;                // for PNG
    std::optional<QString> today; // YYYY-MM-DD; the window starts five days before it; default the real date
    bool compare = false;
    bool thinPen = false;
    bool noStretch = false;
    bool colorBlind = false; // the colour-blind-safe palette
    bool critical = false;   // the critical-day marks
    std::optional<QStringList>
        curves; // physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual
};
// Bounds of what --export writes: a PDF page and an SVG at most 200 inches high (14 400 points, where PDF
// viewers stop; a longer chart's PDF takes as many pages as it needs, up to kMaxPdfPages), a PNG at most a
// million rows (where PNG readers stop) and 2^30 pixels.
inline constexpr int kMaxExportPageUnits = 20000;
inline constexpr int kMaxPngRows = 1000000;
inline constexpr qint64 kMaxPngPixels = qint64(1) << 30;
inline bool ExceedsPngBounds(const QSize& pixels)
{
    return pixels.height() > kMaxPngRows || qint64(pixels.width()) * pixels.height() > kMaxPngPixels;
}
// A PDF of more pages (10 800 stacked members) takes minutes and gigabytes for a picture nobody can read;
// the planner shows such a team on a page.
inline constexpr int kMaxPdfPages = 100;

// What a mode reads and holds, so that every mode stays within 256 MB of memory for any input. A mode takes
// about three times its team file's bytes, and up to eighteen times where it writes JSON or draws one long
// name, so files of the 256 MB that the window reads are refused up front beyond kMaxModeInputBytes (a team
// file of 8 MB holds some 90 000 members); an import refuses to grow a team beyond kMaxModeMembers.
inline constexpr qint64 kMaxModeInputBytes = qint64(8) << 20;
inline constexpr int kMaxModeMembers = 100000;

class CCycloraView;
class QIODevice;
// The PNG of view's printed page at dpi, drawn and written bandRows pixel rows at a time, so that memory stays
// flat however long the chart is.
bool WriteChartPng(CCycloraView& view, QIODevice& file, int dpi, int bandRows);

// The picture a file name's ending asks for.
enum class PictureFormat { Unknown, Png, Pdf, Svg };
PictureFormat PictureFormatOf(const QString& path);

// cyclora --export OUT FILE.zyk: draws what printing draws into a picture or PDF.
int RunExport(const ExportOptions& options);

// The --curves names in the document's order of its six settings (physical, intellectual, intuitive,
// emotional, female, composite), then the secondary cycles (aesthetic, awareness, spiritual), or none when a
// name is unknown.
std::optional<std::array<BOOL, 9>> ParseCurveList(const QStringList& names);
inline constexpr const char* kCurveListUsage =
    QT_TRANSLATE_NOOP("Headless", "--curves takes any of physical,intellectual,emotional,intuitive,"
                                  "composite,female,aesthetic,awareness,"
                                  "spiritual, separated by commas");
inline constexpr const char* kCycleListUsage = QT_TRANSLATE_NOOP(
    "Headless", "--cycles takes any of physical,emotional,intellectual,intuitive, separated by commas");

struct DayReportOptions {
    QString output;              // --report: .json, .csv or -; --ics: .ics
    QString input;               // the team file
    std::optional<QString> from; // YYYY-MM-DD
    std::optional<QString> to;
    std::optional<QString> today;      // default the real date
    std::optional<QStringList> curves; // --report: the cycles the composite averages
    QString days;                      // --upcoming N
};
// cyclora --report OUT FILE.zyk: every shown member's values and critical days, day by day.
int RunReport(const DayReportOptions& options);
// cyclora --upcoming N FILE.zyk: the shown members' critical days in the next N days, one line each.
int RunUpcoming(const DayReportOptions& options);
// cyclora --ics OUT.ics FILE.zyk: the shown members' critical days as an iCalendar file.
int RunCalendar(const DayReportOptions& options);

struct PlannerOptions {
    QString output;                    // .png, .pdf or .svg by its ending
    QString input;                     // the team file
    std::optional<QString> from;       // YYYY-MM-DD; default today
    std::optional<QString> to;         // default the 13 weeks from the first day
    std::optional<QString> today;      // outlined; default the real date
    std::optional<QStringList> curves; // the cycles the composite averages
    bool colorBlind = false;
    int dpi = 100; // for PNG
};
// cyclora --planner OUT FILE.zyk: the shown members' composites and critical days, a cell a member and day.
int RunPlanner(const PlannerOptions& options);

struct CompatOptions {
    QString output;               // .json or .csv by its ending, or - for JSON on standard output
    QString input;                // the team file
    std::optional<QString> today; // YYYY-MM-DD, the date the scores are taken at; default the real date
};
// cyclora --compat OUT FILE.zyk: the compatibility of every pair of shown members in each cycle and overall.
int RunCompat(const CompatOptions& options);

struct BestDaysOptions {
    QString input;                     // the team file
    std::optional<QString> from;       // YYYY-MM-DD; default today
    std::optional<QString> to;         // default the 89 days after from
    std::optional<QString> today;      // stands in for today
    std::optional<QStringList> cycles; // physical,emotional,intellectual,intuitive; default physical,emotional
    int count = 10;
};
// cyclora --best-days FILE.zyk: the best days of the range, best first, "YYYY-MM-DD<TAB>score" each.
int RunBestDays(const BestDaysOptions& options);

struct ImportOptions {
    QString input;     // a vCard (.vcf) or CSV file
    QString team;      // the team file, created if missing; - for JSON on standard output
    QString dateOrder; // dmy, mdy or ymd for slashed CSV dates; empty: the locale's
};
// cyclora --import IN TEAM.zyk: the people of IN added to the team, one line each on what became of them.
int RunImport(const ImportOptions& options);
// cyclora --contacts OUT TEAM.zyk: the shown members as vCard 4.0 (.vcf, or - for standard output) or CSV.
int RunContacts(const QString& output, const QString& team);

namespace Reminders {
class CNotifier;
class CReminderInstaller;
} // namespace Reminders

struct NotifyOptions {
    QString input;                // the team file
    int daysAhead = 1;            // today and this many days after it
    std::optional<QString> today; // YYYY-MM-DD; default the real date
};
// Opens the window on the team with the day (YYYY-MM-DD) as its reference day; false when it could not start.
using OpenChart = std::function<bool(const QString& team, const QString& day)>;
// cyclora --notify FILE.zyk: one desktop notification of the shown members' critical days on the session bus,
// waited on for a click that opens the window.
int RunNotify(const NotifyOptions& options);
int RunNotify(const NotifyOptions& options, Reminders::CNotifier& notifier, const OpenChart& openChart);

struct RemindOptions {
    QString input;     // the team file
    bool off = false;  // --remind-off
    QString at;        // --at HH:MM
    int daysAhead = 1; // --days
};
// cyclora --remind FILE.zyk / --remind-off FILE.zyk, in the user's own configuration folder and systemd.
int RunRemind(const RemindOptions& options);
int RunRemind(const RemindOptions& options, Reminders::CReminderInstaller& installer, const QString& program);
