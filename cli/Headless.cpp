// Parsing of the command line without a window: the modes of the table, the one mode a call, the options each
// takes, and the help and version modes.
#include "cli/Headless.h"

#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "framework/File.h"
#include "framework/Language.h"
#include "resources/DialogTemplates.h"
#include "resources/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <csignal>
#include <iterator>
#include <memory>
#include <vector>

namespace Cli {

namespace {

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

// Options the window would not know: the headless parser reports them, so that they never start a window that
// nobody asked for.
bool IsWindowedOption(const QString& name)
{
    return IsWindowOption(name) || Lists(kQtOptions, name);
}

// Whether the call asks for a mode that paints.
bool Paints(int argc, char** argv)
{
    for (int i = 1; i < argc && qstrcmp(argv[i], "--") != 0; ++i) {
        const CMode* mode = FindMode(OptionName(QString::fromLocal8Bit(argv[i])));
        if (mode && mode->paints)
            return true;
    }
    return false;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("Headless", text);
}

// "cyclora --report OUT FILE.zyk [--from YYYY-MM-DD] [--to YYYY-MM-DD] ...", made from the mode's row.
QString Synopsis(const CMode& mode)
{
    QString text = QStringLiteral("cyclora --") + QLatin1String(mode.name);
    if (mode.valueName)
        text += QLatin1Char(' ') + QLatin1String(mode.valueName);
    if (*mode.usage)
        text += QLatin1Char(' ') + QLatin1String(mode.usage);
    for (const COption& option : Modifiers()) {
        if (!Takes(mode, QLatin1String(option.name)))
            continue;
        text += QStringLiteral(" [--") + QLatin1String(option.name);
        if (option.valueName)
            text += QLatin1Char(' ') + QLatin1String(option.valueName);
        text += QLatin1Char(']');
    }
    return text;
}

QString Usage(const CMode& mode)
{
    return Tr(QT_TRANSLATE_NOOP("Headless", "usage: %1")).arg(Synopsis(mode));
}

void AddOptions(QCommandLineParser& parser)
{
    for (const CMode& mode : Modes()) {
        if (!mode.description) {
            if (qstrcmp(mode.name, "help") == 0)
                parser.addHelpOption();
            else
                parser.addVersionOption();
            continue;
        }
        QStringList names{QLatin1String(mode.name)};
        names << QString::fromLatin1(mode.aliases).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QCommandLineOption option(names, Tr(mode.description));
        if (mode.valueName)
            option.setValueName(QLatin1String(mode.valueName));
        parser.addOption(option);
    }
    for (const COption& o : Modifiers()) {
        QCommandLineOption option(QLatin1String(o.name), Tr(o.description));
        if (o.valueName)
            option.setValueName(QLatin1String(o.valueName));
        if (o.defaultValue)
            option.setDefaultValue(QLatin1String(o.defaultValue));
        parser.addOption(option);
    }
}

QString Description()
{
    QString text = Tr(QT_TRANSLATE_NOOP(
        "Headless",
        "Cyclora draws biorhythm charts for a team.\n"
        "Without these options it opens its window: cyclora [FILE.zyk], /p FILE, /pt FILE PRINTER DRIVER PORT."));
    text += QLatin1Char('\n');
    for (const CMode& mode : Modes())
        if (*mode.usage)
            text += QStringLiteral("\n  ") + Synopsis(mode);
    return text;
}

// The modes the call asks for, each once, in the order given.
std::vector<const CMode*> ModesOf(const QCommandLineParser& parser)
{
    std::vector<const CMode*> modes;
    for (const QString& name : parser.optionNames()) {
        const CMode* mode = FindMode(name);
        if (mode && std::find(modes.begin(), modes.end(), mode) == modes.end())
            modes.push_back(mode);
    }
    return modes;
}

int Run(const QCommandLineParser& parser)
{
    const std::vector<const CMode*> modes = ModesOf(parser);
    // Asking for help or the version is answered whatever else the call holds.
    for (const char* first : {"help", "version"}) {
        const auto it = std::find_if(modes.begin(), modes.end(),
                                     [&](const CMode* mode) { return qstrcmp(mode->name, first) == 0; });
        if (it != modes.end())
            return (*it)->run(CCall(parser, {}, parser.positionalArguments()));
    }
    if (modes.empty())
        return Fail(parser.helpText(), kUsageError);
    if (modes.size() > 1)
        return Fail(Tr(QT_TRANSLATE_NOOP("Headless", "Only one of --%1 and --%2 can be given."))
                        .arg(QLatin1String(modes[0]->name), QLatin1String(modes[1]->name)),
                    kUsageError);
    const CMode& mode = *modes.front();
    for (const QString& name : parser.optionNames()) {
        if (!FindMode(name) && !Takes(mode, name))
            return Fail(
                Tr(QT_TRANSLATE_NOOP("Headless", "--%1 does not apply to --%2.")).arg(name, QLatin1String(mode.name)),
                kUsageError);
    }
    const QStringList words = parser.positionalArguments();
    if (mode.words >= 0 && words.size() != mode.words)
        return Fail(Usage(mode), kUsageError);
    return mode.run(CCall(parser, mode.valueName ? parser.value(QLatin1String(mode.name)) : QString(), words));
}

} // namespace

int RunHelpMode(const CCall& call)
{
    return WriteToStandardOutput(call.Parser().helpText().toLocal8Bit());
}

int RunVersionMode(const CCall&)
{
    return WriteToStandardOutput(QStringLiteral("%1 %2\n%3\n")
                                     .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                                          QCoreApplication::translate("Dialog", g_szLicenseLine))
                                     .toLocal8Bit());
}

} // namespace Cli

bool IsHeadlessInvocation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // The window's file names follow, whatever they look like.
        if (qstrcmp(argv[i], "--") == 0)
            return false;
        const QString name = Cli::OptionName(QString::fromLocal8Bit(argv[i]));
        if (!name.isEmpty() && (Cli::FindMode(name) || !Cli::IsWindowedOption(name)))
            return true;
    }
    return false;
}

int RunHeadless(int argc, char** argv)
{
#ifdef SIGPIPE
    // A reader that went away is a failed write with its reason and exit status 1, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    AfxSetReadLimit(kMaxModeInputBytes);
    // A mode that paints text into images needs a GUI application but never a display; the other modes stay
    // with a core application, which brings up no platform and so prints no platform warnings.
    std::unique_ptr<QCoreApplication> application;
    if (Cli::Paints(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("cyclora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLORA_VERSION));
    InstallTranslations(UserLanguage());

    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::Description());
    // "-frobnicate" is one unknown option, not ten unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Cli::AddOptions(parser);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Headless", "OUT for --convert, the team file for the other modes."));
    // Decoded without loss, so that a file name that is not UTF-8 still names its file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << AfxDecodeFileName(argv[i]);
    if (!parser.parse(arguments))
        return Cli::Fail(parser.errorText() + QLatin1Char('\n') + parser.helpText(), Cli::kUsageError);
    return Cli::Run(parser);
}
