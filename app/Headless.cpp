// Parsing of the headless command line and dispatch to the convert and export modes.
#include "app/Headless.h"

#include "resources/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool IsHeadlessWord(const char* arg)
{
    for (const char* word : {"--convert", "--export", "--help", "-h", "--help-all", "--version", "-v"}) {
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
    InstallTranslations(QLocale::system());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Headless",
        "Cyclora draws biorhythm charts for a team.\n"
        "Without these options it opens its window: cyclora [FILE.zyk], /p FILE, /pt FILE PRINTER DRIVER PORT."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        QCoreApplication::translate("Headless", "Convert team file or JSON IN to OUT (.zyk, .json, or - for JSON "
                                                "on standard output)."),
        QStringLiteral("IN"));
    const QCommandLineOption exportTo(
        QStringLiteral("export"),
        QCoreApplication::translate("Headless", "Draw the chart of the team file into OUT (.png, .pdf, .svg)."),
        QStringLiteral("OUT"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 QCoreApplication::translate("Headless", "PNG resolution (default 200)."),
                                 QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption today(
        QStringLiteral("today"),
        QCoreApplication::translate("Headless", "Start the window five days before this date."),
        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption compare(QStringLiteral("compare"),
                                     QCoreApplication::translate("Headless", "Compare mode."));
    const QCommandLineOption thinPen(QStringLiteral("thin-pen"),
                                     QCoreApplication::translate("Headless", "Use the thin pen."));
    const QCommandLineOption noStretch(
        QStringLiteral("no-stretch"),
        QCoreApplication::translate("Headless", "Draw the composite with the fixed factor."));
    const QCommandLineOption curves(
        QStringLiteral("curves"),
        QCoreApplication::translate(
            "Headless", "Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female."),
        QStringLiteral("LIST"));
    parser.addOptions({convert, exportTo, dpi, today, compare, thinPen, noStretch, curves});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Headless", "OUT for --convert, the team file for --export."));
    parser.process(app);

    const QStringList rest = parser.positionalArguments();
    if (parser.isSet(convert)) {
        if (rest.size() != 1) {
            Fail(QCoreApplication::translate("Headless", "usage: cyclora --convert IN OUT"));
            return 2;
        }
        return RunConvert(parser.value(convert), rest.front());
    }
    if (parser.isSet(exportTo)) {
        if (rest.size() != 1) {
            Fail(QCoreApplication::translate("Headless", "usage: cyclora --export OUT FILE.zyk"));
            return 2;
        }
        ExportOptions options;
        options.output = parser.value(exportTo);
        options.input = rest.front();
        bool ok = false;
        options.dpi = parser.value(dpi).toInt(&ok);
        if (!ok || options.dpi <= 0 || options.dpi > 2400) {
            Fail(QCoreApplication::translate("Headless", "--dpi takes a whole number from 1 to 2400"));
            return 2;
        }
        if (parser.isSet(today)) {
            const QDate date = QDate::fromString(parser.value(today), Qt::ISODate);
            if (!date.isValid()) {
                Fail(QCoreApplication::translate("Headless", "--today takes a date as YYYY-MM-DD"));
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
