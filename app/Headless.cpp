// Parsing of the headless command line and dispatch to the convert, export, report, upcoming and calendar modes.
#include "app/Headless.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool IsHeadlessWord(const char* arg)
{
    for (const char* word : {"--convert", "--export", "--report", "--upcoming", "--ics", "--help", "-h", "--help-all",
                             "--version", "-v"}) {
        if (std::strcmp(arg, word) == 0)
            return true;
    }
    return false;
}

void Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool AsksForExport(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--export") == 0 || std::strncmp(argv[i], "--export=", 9) == 0)
            return true;
    }
    return false;
}

} // namespace

bool IsHeadlessInvocation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (IsHeadlessWord(argv[i]))
            return true;
    }
    return false;
}

int RunHeadless(int argc, char** argv)
{
    // Export paints text into images, which needs a GUI application but never a display; the other modes
    // stay with a core application, which brings up no platform and so prints no platform warnings.
    std::unique_ptr<QCoreApplication> application;
    if (AsksForExport(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("cyclora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLORA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Cyclora draws biorhythm charts for a team.\n"
        "Without these options it opens its window: cyclora [FILE.zyk], /p FILE, /pt FILE PRINTER DRIVER PORT."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption convert(QStringLiteral("convert"),
                                     QStringLiteral("Convert team file or JSON IN to OUT (.zyk, .json, or - for JSON "
                                                    "on standard output)."),
                                     QStringLiteral("IN"));
    const QCommandLineOption exportTo(QStringLiteral("export"),
                                      QStringLiteral("Draw the chart of the team file into OUT (.png, .pdf, .svg)."),
                                      QStringLiteral("OUT"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("PNG resolution (default 200)."),
                                 QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption today(QStringLiteral("today"),
                                   QStringLiteral("Start the window five days before this date."),
                                   QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption compare(QStringLiteral("compare"), QStringLiteral("Compare mode."));
    const QCommandLineOption thinPen(QStringLiteral("thin-pen"), QStringLiteral("Use the thin pen."));
    const QCommandLineOption noStretch(QStringLiteral("no-stretch"),
                                       QStringLiteral("Draw the composite with the fixed factor."));
    const QCommandLineOption curves(
        QStringLiteral("curves"),
        QStringLiteral("Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female."),
        QStringLiteral("LIST"));
    const QCommandLineOption report(QStringLiteral("report"),
                                    QStringLiteral("Write every shown member's values and critical days into OUT "
                                                   "(.json, .csv, or - for JSON on standard output)."),
                                    QStringLiteral("OUT"));
    const QCommandLineOption upcoming(QStringLiteral("upcoming"),
                                      QStringLiteral("List the shown members' critical days in the next N days."),
                                      QStringLiteral("N"));
    const QCommandLineOption ics(QStringLiteral("ics"),
                                 QStringLiteral("Write the shown members' critical days into an iCalendar file."),
                                 QStringLiteral("OUT.ics"));
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("First day of the report or calendar."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("Last day of the report or calendar."),
                                QStringLiteral("YYYY-MM-DD"));
    parser.addOptions(
        {convert, exportTo, dpi, today, compare, thinPen, noStretch, curves, report, upcoming, ics, from, to});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("OUT for --convert, the team file for the other modes."));
    parser.process(app);

    const QStringList rest = parser.positionalArguments();
    if (parser.isSet(convert)) {
        if (rest.size() != 1) {
            Fail(QStringLiteral("usage: cyclora --convert IN OUT"));
            return 2;
        }
        return RunConvert(parser.value(convert), rest.front());
    }
    if (parser.isSet(exportTo)) {
        if (rest.size() != 1) {
            Fail(QStringLiteral("usage: cyclora --export OUT FILE.zyk"));
            return 2;
        }
        ExportOptions options;
        options.output = parser.value(exportTo);
        options.input = rest.front();
        bool ok = false;
        options.dpi = parser.value(dpi).toInt(&ok);
        if (!ok || options.dpi <= 0 || options.dpi > 2400) {
            Fail(QStringLiteral("--dpi takes a whole number from 1 to 2400"));
            return 2;
        }
        if (parser.isSet(today)) {
            const QDate date = QDate::fromString(parser.value(today), Qt::ISODate);
            if (!date.isValid()) {
                Fail(QStringLiteral("--today takes a date as YYYY-MM-DD"));
                return 2;
            }
            options.today = date;
        }
        options.compare = parser.isSet(compare);
        options.thinPen = parser.isSet(thinPen);
        options.noStretch = parser.isSet(noStretch);
        if (parser.isSet(curves))
            options.curves = parser.value(curves).split(QLatin1Char(','), Qt::SkipEmptyParts);
        return RunExport(options);
    }
    const auto dayReport = [&](const QCommandLineOption& mode, const char* usage, int (*run)(const DayReportOptions&)) {
        if (rest.size() != 1) {
            Fail(QString::fromLatin1(usage));
            return 2;
        }
        DayReportOptions options;
        options.output = parser.value(mode);
        options.days = parser.value(mode);
        options.input = rest.front();
        const auto optional = [&](const QCommandLineOption& option) {
            return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
        };
        options.from = optional(from);
        options.to = optional(to);
        options.today = optional(today);
        if (parser.isSet(curves))
            options.curves = parser.value(curves).split(QLatin1Char(','), Qt::SkipEmptyParts);
        return run(options);
    };
    if (parser.isSet(report))
        return dayReport(report, "usage: cyclora --report OUT FILE.zyk [--from DATE] [--to DATE] [--curves LIST]",
                         RunReport);
    if (parser.isSet(upcoming))
        return dayReport(upcoming, "usage: cyclora --upcoming N FILE.zyk [--today DATE]", RunUpcoming);
    if (parser.isSet(ics))
        return dayReport(ics, "usage: cyclora --ics OUT.ics FILE.zyk [--from DATE] [--to DATE]", RunCalendar);
    parser.showHelp(2);
}
