// The rows of the command line: every mode and every option that modifies one. A new mode is one row here
// and one file with its run function.
#include "cli/Modes.h"

#include "cli/Messages.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace Cli {

namespace {

// The parser, the usage texts and the checks of a call all read these rows, so a row alone decides
// how its mode is called. A null description is no mere gap: AddOptions then registers Qt's help
// option for "help" and Qt's version option for any other name. The usage is dereferenced, so a
// row without one holds "" and not nullptr, which also keeps it out of the synopses. Each name
// among a row's options has to be spelled as in kModifiers, or Run refuses that modifier for the
// mode.
constexpr CMode kModes[] = {
    {"convert", "", "IN",
     QT_TRANSLATE_NOOP("Headless",
                       "Convert team file or JSON IN to OUT (.zyk, .json, or - for JSON on standard output)."),
     "OUT", "", 1, RunConvertMode},
    {"export", "", "OUT", QT_TRANSLATE_NOOP("Headless", "Draw the chart of the team file into OUT (.png, .pdf, .svg)."),
     "FILE.zyk", "today,dpi,compare,thin-pen,no-stretch,palette,critical,curves", 1, RunExportMode, true},
    {"report", "", "OUT",
     QT_TRANSLATE_NOOP(
         "Headless",
         "Write every shown member's values and critical days into OUT (.json, .csv, or - for JSON on standard "
         "output)."),
     "FILE.zyk", "from,to,today,curves", 1, RunReportMode},
    {"upcoming", "", "N", QT_TRANSLATE_NOOP("Headless", "List the shown members' critical days in the next N days."),
     "FILE.zyk", "today", 1, RunUpcomingMode},
    {"ics", "", "OUT.ics",
     QT_TRANSLATE_NOOP("Headless", "Write the shown members' critical days into an iCalendar file."), "FILE.zyk",
     "from,to,today", 1, RunCalendarMode},
    {"compat", "", "OUT",
     QT_TRANSLATE_NOOP(
         "Headless",
         "Write the compatibility of every pair of shown members into OUT (.json, .csv, or - for JSON on standard "
         "output)."),
     "FILE.zyk", "today", 1, RunCompatMode},
    {"best-days", "", nullptr,
     QT_TRANSLATE_NOOP("Headless", "List the best days of the shown members of the team file."), "FILE.zyk",
     "from,to,today,cycles,count", 1, RunBestDaysMode},
    {"planner", "", "OUT",
     QT_TRANSLATE_NOOP("Headless",
                       "Draw the planner of the team file into OUT (.png, .pdf, .svg): a cell for each shown member "
                       "and day, at 100 dpi unless --dpi says otherwise."),
     "FILE.zyk", "from,to,today,curves,palette,dpi", 1, RunPlannerMode, true},
    {"import", "", "IN",
     QT_TRANSLATE_NOOP("Headless",
                       "Add the people of a vCard or CSV file IN to the team file (created if missing; - for JSON on "
                       "standard output)."),
     "TEAM.zyk", "date-order", 1, RunImportMode},
    {"contacts", "", "OUT",
     QT_TRANSLATE_NOOP("Headless", "Write the shown members of the team file into OUT (.vcf, .csv)."), "TEAM.zyk", "",
     1, RunContactsMode},
    {"notify", "", nullptr,
     QT_TRANSLATE_NOOP("Headless", "Show a desktop notification of the shown members' coming critical days."),
     "FILE.zyk", "days,today", 1, RunNotifyMode},
    {"remind", "", nullptr,
     QT_TRANSLATE_NOOP("Headless", "Remind of the team's critical days every day: a systemd user timer, or an "
                                   "autostart entry where there is no systemd user instance."),
     "FILE.zyk", "at,days", 1, RunRemindMode},
    {"remind-off", "", nullptr, QT_TRANSLATE_NOOP("Headless", "Remove the team's reminder."), "FILE.zyk", "", 1,
     RunRemindOffMode},
    // Qt's own options, described in Qt's words and translations.
    {"help", "h,help-all", nullptr, nullptr, "", "", -1, RunHelpMode},
    {"version", "v", nullptr, nullptr, "", "", -1, RunVersionMode},
};

// The order here is also the order in a synopsis: --report lists its options as
// from,to,today,curves, yet its usage shows --today first. A row without a value name is a plain
// switch. A default is what Option() returns when the option is absent, so "200" comes back for
// --dpi even then; a mode with another default, such as the planner's 100, has to ask IsSet() or
// Given(). No name may repeat a mode's name or alias, since Run looks for a mode first.
constexpr COption kModifiers[] = {
    {"today",
     QT_TRANSLATE_NOOP("Headless", "Stand in for today's date; --export starts its window five days before it."),
     "YYYY-MM-DD"},
    {"from", QT_TRANSLATE_NOOP("Headless", "First day of the report, calendar, planner or best days."), "YYYY-MM-DD"},
    {"to", QT_TRANSLATE_NOOP("Headless", "Last day of the report, calendar, planner or best days."), "YYYY-MM-DD"},
    {"dpi", QT_TRANSLATE_NOOP("Headless", "PNG resolution (default 200)."), "N", "200"},
    {"cycles",
     QT_TRANSLATE_NOOP("Headless", "Cycles to weigh (--best-days): any of physical,emotional,intellectual,intuitive."),
     "LIST"},
    {"count", QT_TRANSLATE_NOOP("Headless", "How many days to list (--best-days, default 10)."), "N", "10"},
    {"date-order", QT_TRANSLATE_NOOP("Headless", "Order of slashed dates in a CSV file (--import): dmy, mdy or ymd."),
     "dmy|mdy|ymd"},
    {"days", QT_TRANSLATE_NOOP("Headless", "How many days after today a reminder looks ahead (1 to 14, default 1)."),
     "N", "1"},
    {"at", QT_TRANSLATE_NOOP("Headless", "When the reminder comes each day (default 08:00)."), "HH:MM", "08:00"},
    {"compare", QT_TRANSLATE_NOOP("Headless", "Compare mode.")},
    {"thin-pen", QT_TRANSLATE_NOOP("Headless", "Use the thin pen.")},
    {"no-stretch", QT_TRANSLATE_NOOP("Headless", "Draw the composite with the fixed factor.")},
    {"palette",
     QT_TRANSLATE_NOOP(
         "Headless",
         "Curve colours: standard, or colorblind for a colour-blind-safe palette with a pattern for each curve."),
     "NAME", "standard"},
    {"critical", QT_TRANSLATE_NOOP("Headless", "Mark the critical days.")},
    {"curves",
     QT_TRANSLATE_NOOP(
         "Headless",
         "Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,"
         "spiritual."),
     "LIST"},
};

// The window's own options (any case, after "/" or "-"), which start the window rather than a mode; a new one
// is one more name here, and its reading is the window's (app/CommandLine.cpp).
constexpr const char* kWindowOptions[] = {"p",           "pt",        "dde",        "Unregister",
                                          "Unregserver", "Embedding", "Automation", "day"};

// Compares whole names with their case, so "day" is not found in "at,days". Blanks are not
// trimmed: a list written "from, to" would hold " to" and never match "to".
bool InList(const char* list, const QString& name)
{
    // Skipping empty parts makes "" a list of no names. Otherwise FindMode, which Paints also
    // calls with the empty name of a plain word, would match the first row without aliases.
    const QStringList names = QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return names.contains(name);
}

} // namespace

// None has two meanings, told apart by ok: true when the option was not given, false when it was
// refused. The names are not checked against the known cycles here, and duplicates stay in.
std::optional<QStringList> CCall::List(const char* option, const char* usage, bool& ok) const
{
    ok = true;
    if (!IsSet(option))
        return std::nullopt;
    // " physical,,emotional " becomes physical and emotional, while "," leaves no name and is
    // refused below.
    QStringList names;
    for (const QString& name : Option(option).split(QLatin1Char(',')))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    if (names.isEmpty()) {
        ok = false;
        // The status Fail returns is dropped here, so the caller has to end the run itself when ok
        // is false.
        Fail(QCoreApplication::translate("Headless", usage), kUsageError);
        return std::nullopt;
    }
    return names;
}

std::span<const CMode> Modes()
{
    return kModes;
}

std::span<const COption> Modifiers()
{
    return kModifiers;
}

// The result points into the static table, so it stays valid, and ModesOf can compare pointers to
// count -h and --help as one mode. Case matters: "Report" finds nothing.
const CMode* FindMode(const QString& name)
{
    const auto it = std::find_if(std::begin(kModes), std::end(kModes), [&](const CMode& mode) {
        return name == QLatin1String(mode.name) || InList(mode.aliases, name);
    });
    return it == std::end(kModes) ? nullptr : &*it;
}

bool IsWindowOption(const QString& name)
{
    // Only the whole name counts: "DAY" is the window's, but "days" is not and so leads to the
    // headless parser.
    return std::any_of(std::begin(kWindowOptions), std::end(kWindowOptions),
                       [&](const char* known) { return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; });
}

bool Takes(const CMode& mode, const QString& option)
{
    // For --report, "curves" is found and "dpi" is not, which Run turns into a usage error. A
    // mode's own name is not in its list either, so Run rules out mode names before asking.
    return InList(mode.options, option);
}

} // namespace Cli
