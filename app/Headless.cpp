// Parsing of the headless command line and dispatch to its modes: convert, export, report, upcoming, calendar,
// compatibility and best days.
#include "app/Headless.h"

#include "app/ReminderCommands.h"
#include "reminders/ReminderUnits.h"
#include "resources/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Every option of the headless command line, in the order the usage lists them. A mode makes the program run
// without a window; the other options only modify a mode. A new mode or option is one more row here.
struct HeadlessOption {
    enum Kind { Mode, Modifier };
    const char* name;
    Kind kind;
    const char* description;
    const char* valueName = nullptr; // the option takes a value
    const char* defaultValue = nullptr;
};

constexpr HeadlessOption kHeadlessOptions[] = {
    {"convert", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP("Headless",
                       "Convert team file or JSON IN to OUT (.zyk, .json, or - for JSON on standard output)."),
     "IN"},
    {"export", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP("Headless", "Draw the chart of the team file into OUT (.png, .pdf, .svg)."), "OUT"},
    {"report", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP(
         "Headless",
         "Write every shown member's values and critical days into OUT (.json, .csv, or - for JSON on standard "
         "output)."),
     "OUT"},
    {"upcoming", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP("Headless", "List the shown members' critical days in the next N days."), "N"},
    {"ics", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP("Headless", "Write the shown members' critical days into an iCalendar file."), "OUT.ics"},
    {"compat", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP(
         "Headless",
         "Write the compatibility of every pair of shown members into OUT (.json, .csv, or - for JSON on standard "
         "output)."),
     "OUT"},
    {"best-days", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP("Headless", "List the best days of the shown members of the team file.")},
    {"notify", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP("Headless", "Show a desktop notification of the shown members' coming critical days.")},
    {"remind", HeadlessOption::Mode,
     QT_TRANSLATE_NOOP("Headless", "Remind of the team's critical days every day: a systemd user timer, or an "
                                   "autostart entry where there is no systemd user instance.")},
    {"remind-off", HeadlessOption::Mode, QT_TRANSLATE_NOOP("Headless", "Remove the team's reminder.")},
    {"dpi", HeadlessOption::Modifier, QT_TRANSLATE_NOOP("Headless", "PNG resolution (default 200)."), "N", "200"},
    {"today", HeadlessOption::Modifier,
     QT_TRANSLATE_NOOP("Headless", "Stand in for today's date; --export starts its window five days before it."),
     "YYYY-MM-DD"},
    {"from", HeadlessOption::Modifier, QT_TRANSLATE_NOOP("Headless", "First day of the report, calendar or best days."),
     "YYYY-MM-DD"},
    {"to", HeadlessOption::Modifier, QT_TRANSLATE_NOOP("Headless", "Last day of the report, calendar or best days."),
     "YYYY-MM-DD"},
    {"cycles", HeadlessOption::Modifier,
     QT_TRANSLATE_NOOP("Headless", "Cycles to weigh (--best-days): any of physical,emotional,intellectual,intuitive."),
     "LIST"},
    {"count", HeadlessOption::Modifier,
     QT_TRANSLATE_NOOP("Headless", "How many days to list (--best-days, default 10)."), "N", "10"},
    {"days", HeadlessOption::Modifier,
     QT_TRANSLATE_NOOP("Headless", "How many days after today a reminder looks ahead (1 to 14, default 1)."), "N", "1"},
    {"at", HeadlessOption::Modifier, QT_TRANSLATE_NOOP("Headless", "When the reminder comes each day (default 08:00)."),
     "HH:MM", "08:00"},
    {"compare", HeadlessOption::Modifier, QT_TRANSLATE_NOOP("Headless", "Compare mode.")},
    {"thin-pen", HeadlessOption::Modifier, QT_TRANSLATE_NOOP("Headless", "Use the thin pen.")},
    {"no-stretch", HeadlessOption::Modifier,
     QT_TRANSLATE_NOOP("Headless", "Draw the composite with the fixed factor.")},
    {"palette", HeadlessOption::Modifier,
     QT_TRANSLATE_NOOP(
         "Headless",
         "Curve colours: standard, or colorblind for a colour-blind-safe palette with a pattern for each curve."),
     "NAME", "standard"},
    {"critical", HeadlessOption::Modifier, QT_TRANSLATE_NOOP("Headless", "Mark the critical days.")},
    {"curves", HeadlessOption::Modifier,
     QT_TRANSLATE_NOOP(
         "Headless",
         "Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,"
         "spiritual."),
     "LIST"},
};

// The parser's own help and version options, which are modes too.
constexpr const char* kBuiltinModes[] = {"help", "h", "help-all", "version", "v"};

// The windowed program's options (any case, after "/" or "-"), which stay its business.
constexpr const char* kWindowedOptions[] = {"p",           "pt",        "dde",        "Unregister",
                                            "Unregserver", "Embedding", "Automation", "day"};

// Qt's own options for a windowed application, which QApplication takes off the command line itself.
constexpr const char* kQtOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "geometry",
                                      "title",
                                      "name",
                                      "display",
                                      "style",
                                      "stylesheet",
                                      "session",
                                      "reverse",
                                      "widgetcount",
                                      "nograb",
                                      "dograb",
                                      "sync",
                                      "qmljsdebugger",
                                      "testability",
                                      "fontengine"};

template <class List> bool Lists(const List& names, const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* known) { return name.compare(QLatin1String(known), cs) == 0; });
}

// The option name of a word such as "--export", "-v" or "--dpi=300"; empty when the word is no option at all
// ("-" alone stands for standard output).
QString OptionName(const QString& word)
{
    if (word.size() < 2 || word.front() != QLatin1Char('-'))
        return {};
    const QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

bool IsHeadlessMode(const QString& name)
{
    if (Lists(kBuiltinModes, name))
        return true;
    return std::any_of(std::begin(kHeadlessOptions), std::end(kHeadlessOptions), [&](const HeadlessOption& o) {
        return o.kind == HeadlessOption::Mode && name == QLatin1String(o.name);
    });
}

// Options the window would not know: the headless parser reports them, so that they never start a window that
// nobody asked for.
bool IsWindowedOption(const QString& name)
{
    return Lists(kWindowedOptions, name, Qt::CaseInsensitive) || Lists(kQtOptions, name);
}

void Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool AsksFor(int argc, char** argv, const char* mode)
{
    for (int i = 1; i < argc; ++i) {
        if (OptionName(QString::fromLocal8Bit(argv[i])) == QLatin1String(mode))
            return true;
    }
    return false;
}

std::optional<QDate> ParseDate(const QCommandLineParser& parser, const char* option)
{
    const QDate date = QDate::fromString(parser.value(QString::fromLatin1(option)), Qt::ISODate);
    if (!date.isValid()) {
        Fail(QCoreApplication::translate("Headless", "--%1 takes a date as YYYY-MM-DD").arg(QLatin1String(option)));
        return std::nullopt;
    }
    return date;
}

int RunCompatMode(const QCommandLineParser& parser, const QStringList& rest)
{
    if (rest.size() != 1) {
        Fail(QCoreApplication::translate("Headless", "usage: cyclora --compat OUT FILE.zyk [--today YYYY-MM-DD]"));
        return 2;
    }
    CompatOptions options;
    options.output = parser.value(QStringLiteral("compat"));
    options.input = rest.front();
    if (parser.isSet(QStringLiteral("today"))) {
        options.today = ParseDate(parser, "today");
        if (!options.today)
            return 2;
    }
    return RunCompat(options);
}

int RunBestDaysMode(const QCommandLineParser& parser, const QStringList& rest)
{
    if (rest.size() != 1) {
        Fail(QCoreApplication::translate("Headless", "usage: cyclora --best-days FILE.zyk [--from DATE] [--to DATE] "
                                                     "[--cycles LIST] [--count N]"));
        return 2;
    }
    BestDaysOptions options;
    options.input = rest.front();
    // Without --from the range starts today, which --today may fix.
    for (const auto& [option, date] :
         {std::pair{"today", &options.from}, std::pair{"from", &options.from}, std::pair{"to", &options.to}}) {
        if (!parser.isSet(QString::fromLatin1(option)))
            continue;
        *date = ParseDate(parser, option);
        if (!*date)
            return 2;
    }
    if (parser.isSet(QStringLiteral("cycles")))
        options.cycles = parser.value(QStringLiteral("cycles")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    bool ok = false;
    options.count = parser.value(QStringLiteral("count")).toInt(&ok);
    if (!ok) {
        Fail(QCoreApplication::translate("Headless", "--count takes a whole number from 1 on"));
        return 2;
    }
    return RunBestDays(options);
}

// --notify, --remind and --remind-off, which take the team file alone.
int RunReminderMode(const QCommandLineParser& parser, const QStringList& rest)
{
    const bool notify = parser.isSet(QStringLiteral("notify"));
    const bool off = parser.isSet(QStringLiteral("remind-off"));
    if (rest.size() != 1) {
        const char* usage =
            notify ? QT_TRANSLATE_NOOP("Headless", "usage: cyclora --notify FILE.zyk [--days N] [--today DATE]")
            : off  ? QT_TRANSLATE_NOOP("Headless", "usage: cyclora --remind-off FILE.zyk")
                   : QT_TRANSLATE_NOOP("Headless", "usage: cyclora --remind FILE.zyk [--at HH:MM] [--days N]");
        Fail(QCoreApplication::translate("Headless", usage));
        return 2;
    }
    bool ok = false;
    const int days = parser.value(QStringLiteral("days")).toInt(&ok);
    if (!ok || days < Reminders::kMinDaysAhead || days > Reminders::kMaxDaysAhead) {
        Fail(QCoreApplication::translate("Headless", "--days takes a whole number from %1 to %2")
                 .arg(Reminders::kMinDaysAhead)
                 .arg(Reminders::kMaxDaysAhead));
        return 2;
    }
    if (notify) {
        NotifyOptions options{rest.front(), days, std::nullopt};
        if (parser.isSet(QStringLiteral("today"))) {
            options.today = Cycles::ParseIsoDate(parser.value(QStringLiteral("today")));
            if (!options.today) {
                Fail(QCoreApplication::translate("Headless", "--%1 takes a date as YYYY-MM-DD")
                         .arg(QLatin1String("today")));
                return 2;
            }
        }
        return RunNotify(options);
    }
    const QString atText = parser.value(QStringLiteral("at"));
    const QTime at = QTime::fromString(atText, QStringLiteral("HH:mm"));
    if (!at.isValid() || atText.size() != 5) {
        Fail(QCoreApplication::translate("Headless", "--at takes a time of day as HH:MM"));
        return 2;
    }
    return RunRemind({rest.front(), off, at, days});
}

void AddHeadlessOptions(QCommandLineParser& parser)
{
    parser.addHelpOption();
    parser.addVersionOption();
    for (const HeadlessOption& o : kHeadlessOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name), QCoreApplication::translate("Headless", o.description));
        if (o.valueName)
            option.setValueName(QString::fromLatin1(o.valueName));
        if (o.defaultValue)
            option.setDefaultValue(QString::fromLatin1(o.defaultValue));
        parser.addOption(option);
    }
}

struct CDayReportMode {
    const char* name;
    const char* usage;
    int (*run)(const DayReportOptions&);
};

constexpr CDayReportMode kDayReportModes[] = {
    {"report",
     QT_TRANSLATE_NOOP("Headless", "usage: cyclora --report OUT FILE.zyk [--from DATE] [--to DATE] [--curves LIST]"),
     RunReport},
    {"upcoming", QT_TRANSLATE_NOOP("Headless", "usage: cyclora --upcoming N FILE.zyk [--today DATE]"), RunUpcoming},
    {"ics", QT_TRANSLATE_NOOP("Headless", "usage: cyclora --ics OUT.ics FILE.zyk [--from DATE] [--to DATE]"),
     RunCalendar},
};

int RunDayReport(const QCommandLineParser& parser, const char* mode, const char* usage,
                 int (*run)(const DayReportOptions&))
{
    const QStringList rest = parser.positionalArguments();
    if (rest.size() != 1) {
        Fail(QCoreApplication::translate("Headless", usage));
        return 2;
    }
    const auto optional = [&](const char* name) {
        return parser.isSet(QLatin1String(name)) ? std::optional(parser.value(QLatin1String(name))) : std::nullopt;
    };
    DayReportOptions options;
    options.output = parser.value(QLatin1String(mode));
    options.days = options.output;
    options.input = rest.front();
    options.from = optional("from");
    options.to = optional("to");
    options.today = optional("today");
    if (const auto curves = optional("curves"))
        options.curves = curves->split(QLatin1Char(','), Qt::SkipEmptyParts);
    return run(options);
}

} // namespace

QString ReadFailureText(const QString& path, const QString& message)
{
    for (const char* unnamed : {QT_TRANSLATE_NOOP("CDocument", "Unexpected file format."),
                                QT_TRANSLATE_NOOP("CDocument", "Failed to open document.")}) {
        if (message == QCoreApplication::translate("CDocument", unnamed))
            return path + QStringLiteral(": ") + message;
    }
    return message;
}

bool IsHeadlessInvocation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString name = OptionName(QString::fromLocal8Bit(argv[i]));
        if (!name.isEmpty() && (IsHeadlessMode(name) || !IsWindowedOption(name)))
            return true;
    }
    return false;
}

int RunHeadless(int argc, char** argv)
{
    // Export paints text into images, which needs a GUI application but never a display; the other modes
    // stay with a core application, which brings up no platform and so prints no platform warnings.
    std::unique_ptr<QCoreApplication> application;
    if (AsksFor(argc, argv, "export")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("cyclora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLORA_VERSION));
    InstallTranslations(QLocale::system());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Headless",
        "Cyclora draws biorhythm charts for a team.\n"
        "Without these options it opens its window: cyclora [FILE.zyk], /p FILE, /pt FILE PRINTER DRIVER PORT."));
    // "-frobnicate" is one unknown option, not ten unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddHeadlessOptions(parser);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Headless", "OUT for --convert, the team file for the other modes."));
    if (!parser.parse(app.arguments())) {
        Fail(parser.errorText() + QLatin1Char('\n') + parser.helpText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    const QStringList rest = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("convert"))) {
        if (rest.size() != 1) {
            Fail(QCoreApplication::translate("Headless", "usage: cyclora --convert IN OUT"));
            return 2;
        }
        return RunConvert(parser.value(QStringLiteral("convert")), rest.front());
    }
    if (parser.isSet(QStringLiteral("compat")))
        return RunCompatMode(parser, rest);
    if (parser.isSet(QStringLiteral("best-days")))
        return RunBestDaysMode(parser, rest);
    if (parser.isSet(QStringLiteral("notify")) || parser.isSet(QStringLiteral("remind")) ||
        parser.isSet(QStringLiteral("remind-off")))
        return RunReminderMode(parser, rest);
    if (parser.isSet(QStringLiteral("export"))) {
        if (rest.size() != 1) {
            Fail(QCoreApplication::translate("Headless", "usage: cyclora --export OUT FILE.zyk"));
            return 2;
        }
        ExportOptions options;
        options.output = parser.value(QStringLiteral("export"));
        options.input = rest.front();
        bool ok = false;
        options.dpi = parser.value(QStringLiteral("dpi")).toInt(&ok);
        if (!ok || options.dpi <= 0 || options.dpi > 2400) {
            Fail(QCoreApplication::translate("Headless", "--dpi takes a whole number from 1 to 2400"));
            return 2;
        }
        if (parser.isSet(QStringLiteral("today"))) {
            const QDate date = QDate::fromString(parser.value(QStringLiteral("today")), Qt::ISODate);
            if (!date.isValid()) {
                Fail(QCoreApplication::translate("Headless", "--today takes a date as YYYY-MM-DD"));
                return 2;
            }
            options.today = date;
        }
        options.compare = parser.isSet(QStringLiteral("compare"));
        options.thinPen = parser.isSet(QStringLiteral("thin-pen"));
        options.noStretch = parser.isSet(QStringLiteral("no-stretch"));
        const QString palette = parser.value(QStringLiteral("palette"));
        if (palette != QLatin1String("standard") && palette != QLatin1String("colorblind")) {
            Fail(QCoreApplication::translate("Headless", "--palette takes standard or colorblind"));
            return 2;
        }
        options.colorBlind = palette == QLatin1String("colorblind");
        options.critical = parser.isSet(QStringLiteral("critical"));
        if (parser.isSet(QStringLiteral("curves")))
            options.curves = parser.value(QStringLiteral("curves")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        return RunExport(options);
    }
    for (const auto& [mode, usage, run] : kDayReportModes) {
        if (parser.isSet(QLatin1String(mode)))
            return RunDayReport(parser, mode, usage, run);
    }
    // Only modifiers, without a mode to modify.
    Fail(parser.helpText());
    return 2;
}
