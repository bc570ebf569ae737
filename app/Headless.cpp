// Parsing of the headless command line and dispatch to the convert, export and compatibility modes.
#include "app/Headless.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool IsHeadlessWord(const char* arg)
{
    for (const char* word :
         {"--convert", "--export", "--compat", "--best-days", "--help", "-h", "--help-all", "--version", "-v"}) {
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

std::optional<QDate> ParseDate(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) {
        Fail(QStringLiteral("--today takes a date as YYYY-MM-DD"));
        return std::nullopt;
    }
    return date;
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
    const QCommandLineOption compat(QStringLiteral("compat"),
                                    QStringLiteral("Write the compatibility of every pair of shown members into OUT "
                                                   "(.json, .csv, or - for JSON on standard output)."),
                                    QStringLiteral("OUT"));
    const QCommandLineOption bestDays(QStringLiteral("best-days"),
                                      QStringLiteral("List the best days of the shown members of the team file."));
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("First day of the range (--best-days)."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("Last day of the range (--best-days)."),
                                QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption cycles(
        QStringLiteral("cycles"),
        QStringLiteral("Cycles to weigh (--best-days): any of physical,emotional,intellectual,intuitive."),
        QStringLiteral("LIST"));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("How many days to list (default 10)."),
                                   QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("PNG resolution (default 200)."),
                                 QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption today(QStringLiteral("today"),
                                   QStringLiteral("Start the window five days before this date (--export), or take the "
                                                  "scores at it (--compat)."),
                                   QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption compare(QStringLiteral("compare"), QStringLiteral("Compare mode."));
    const QCommandLineOption thinPen(QStringLiteral("thin-pen"), QStringLiteral("Use the thin pen."));
    const QCommandLineOption noStretch(QStringLiteral("no-stretch"),
                                       QStringLiteral("Draw the composite with the fixed factor."));
    const QCommandLineOption curves(
        QStringLiteral("curves"),
        QStringLiteral("Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female,"
                       "aesthetic,awareness,spiritual."),
        QStringLiteral("LIST"));
    parser.addOptions({convert, exportTo, compat, bestDays, from, to, cycles, count, dpi, today, compare, thinPen,
                       noStretch, curves});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("OUT for --convert, the team file for --export and --compat."));
    parser.process(app);

    const QStringList rest = parser.positionalArguments();
    if (parser.isSet(convert)) {
        if (rest.size() != 1) {
            Fail(QStringLiteral("usage: cyclora --convert IN OUT"));
            return 2;
        }
        return RunConvert(parser.value(convert), rest.front());
    }
    if (parser.isSet(compat)) {
        if (rest.size() != 1) {
            Fail(QStringLiteral("usage: cyclora --compat OUT FILE.zyk [--today YYYY-MM-DD]"));
            return 2;
        }
        CompatOptions options;
        options.output = parser.value(compat);
        options.input = rest.front();
        if (parser.isSet(today)) {
            options.today = ParseDate(parser.value(today));
            if (!options.today)
                return 2;
        }
        return RunCompat(options);
    }
    if (parser.isSet(bestDays)) {
        if (rest.size() != 1) {
            Fail(QStringLiteral("usage: cyclora --best-days FILE.zyk [--from DATE] [--to DATE] [--cycles LIST] "
                                "[--count N]"));
            return 2;
        }
        BestDaysOptions options;
        options.input = rest.front();
        for (const auto& [option, date] : {std::pair{&from, &options.from}, std::pair{&to, &options.to}}) {
            if (!parser.isSet(*option))
                continue;
            *date = QDate::fromString(parser.value(*option), Qt::ISODate);
            if (!date->value().isValid()) {
                Fail(QStringLiteral("--%1 takes a date as YYYY-MM-DD").arg(option->names().front()));
                return 2;
            }
        }
        if (!options.from && parser.isSet(today)) {
            options.from = ParseDate(parser.value(today));
            if (!options.from)
                return 2;
        }
        if (parser.isSet(cycles))
            options.cycles = parser.value(cycles).split(QLatin1Char(','), Qt::SkipEmptyParts);
        bool ok = false;
        options.count = parser.value(count).toInt(&ok);
        if (!ok) {
            Fail(QStringLiteral("--count takes a whole number from 1 on"));
            return 2;
        }
        return RunBestDays(options);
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
    parser.showHelp(2);
}
