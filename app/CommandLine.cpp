// Reading the windowed program's command line.
#include "app/CommandLine.h"

#include "cli/Modes.h"

#include <QStringView>

namespace {

void ParseFlag(CCommandLineInfo& info, const QString& flag)
{
    const auto is = [&flag](const char* name) { return flag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (flag == QLatin1String("p"))
        info.m_nShellCommand = CCommandLineInfo::FilePrint;
    else if (flag == QLatin1String("pt"))
        info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    else if (flag == QLatin1String("dde"))
        info.m_nShellCommand = CCommandLineInfo::FileDDE;
    else if (is("Unregister") || is("Unregserver"))
        info.m_nShellCommand = CCommandLineInfo::AppUnregister;
    else if (is("Embedding"))
        info.m_bRunEmbedded = true;
    else if (is("Automation"))
        info.m_bRunAutomated = true;
}

void ParseParam(CCommandLineInfo& info, const QString& param)
{
    if (info.m_strFileName.isEmpty())
        info.m_strFileName = param;
    else if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo && info.m_strPrinterName.isEmpty())
        info.m_strPrinterName = param;
    else if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo && info.m_strDriverName.isEmpty())
        info.m_strDriverName = param;
    else if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo && info.m_strPortName.isEmpty())
        info.m_strPortName = param;
}

// Here "/" also begins every absolute path, so a slash form counts as an option only when it names one;
// "/home/ann/family.zyk" stays a file name.
bool IsFlag(const QString& argument)
{
    if (argument.size() < 2)
        return false;
    if (argument.front() == QLatin1Char('-'))
        return true;
    return argument.front() == QLatin1Char('/') && Cli::IsWindowOption(argument.mid(1));
}

// "--day", "-day" or "/day", with "=DATE" or without; the value when it is one. Read by hand: a regular
// expression here would load and compile the expression engine on every start.
bool IsReferenceDay(const QString& argument, QString& value)
{
    QStringView rest(argument);
    if (rest.startsWith(QLatin1String("--")))
        rest = rest.sliced(2);
    else if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('/')))
        rest = rest.sliced(1);
    else
        return false;
    if (!rest.startsWith(QLatin1String("day")))
        return false;
    rest = rest.sliced(3);
    if (rest.isEmpty())
        return true;
    if (!rest.startsWith(QLatin1Char('=')))
        return false;
    value = rest.sliced(1).toString();
    return true;
}

} // namespace

CCommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    CCommandLineInfo info;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" a word is a file name, whatever it begins with ("cyclora -- -dash.zyk").
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (QString value; !optionsEnded && IsReferenceDay(argument, value)) {
            info.m_bReferenceDay = true;
            if (!argument.contains(QLatin1Char('=')) && i + 1 < arguments.size())
                value = arguments[++i];
            info.m_strReferenceDay = value;
        } else if (!optionsEnded && IsFlag(argument))
            ParseFlag(info, argument.mid(1));
        else if (!argument.isEmpty())
            ParseParam(info, argument);
    }
    // A file name alone opens it; the print forms and /dde keep their own meaning.
    if (info.m_nShellCommand == CCommandLineInfo::FileNew && !info.m_strFileName.isEmpty())
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
    return info;
}
