// The table of command-line modes: each row a mode's name, the options it takes, its usage and its run
// function. The parser, the checks of what a call may combine, the usage and --help all read it.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace Cli {

// What a mode's run function is given: the parsed command line, the mode option's own value and the words
// that are no options. The table has already checked that only options the mode takes were given and that
// the number of words is right.
class CCall {
public:
    CCall(const QCommandLineParser& parser, QString value, QStringList words)
        : m_parser(parser), m_strValue(std::move(value)), m_words(std::move(words))
    {
    }
    // The mode option's value: OUT of --report, N of --upcoming, IN of --convert.
    const QString& Value() const { return m_strValue; }
    const QCommandLineParser& Parser() const { return m_parser; }
    const QStringList& Words() const { return m_words; }
    bool IsSet(const char* option) const { return m_parser.isSet(QLatin1String(option)); }
    // The option's value, or its default when it was not given.
    QString Option(const char* option) const { return m_parser.value(QLatin1String(option)); }
    // The option's value only when it was given.
    std::optional<QString> Given(const char* option) const
    {
        return IsSet(option) ? std::optional(Option(option)) : std::nullopt;
    }
    // The comma-separated names of a list option, blanks trimmed; none when it was not given. A given list
    // without any name is refused with the list of names (usage), and so is ok set false.
    std::optional<QStringList> List(const char* option, const char* usage, bool& ok) const;

private:
    const QCommandLineParser& m_parser;
    QString m_strValue;
    QStringList m_words;
};

// A row of the table. The usage a wrong call is shown ("usage: cyclora --report OUT FILE.zyk [--today
// YYYY-MM-DD] ...") and the synopsis of --help are made from the name, the value, the words and the options.
struct CMode {
    const char* name;        // the option that asks for it, "report"
    const char* aliases;     // more names of the same option, comma-separated ("h,help-all"), or ""
    const char* valueName;   // what the option takes ("OUT"), or nullptr
    const char* description; // its line in --help, for translation in the "Headless" context; none for Qt's own
    const char* usage;       // the words after its value in the usage ("FILE.zyk"); its options follow them there
    const char* options;     // the options that modify it, comma-separated, in no particular order
    int words;               // how many words besides options it takes (the team file, OUT of --convert); -1 any
    int (*run)(const CCall&);
    bool paints = false; // draws text or pictures, which needs a GUI application (never a display)
};

struct COption {
    const char* name;
    const char* description;         // "Headless" context
    const char* valueName = nullptr; // the option takes a value
    const char* defaultValue = nullptr;
};

// The rows' run functions, each in the file of its mode.
int RunConvertMode(const CCall& call);
int RunExportMode(const CCall& call);
int RunReportMode(const CCall& call);
int RunUpcomingMode(const CCall& call);
int RunCalendarMode(const CCall& call);
int RunCompatMode(const CCall& call);
int RunBestDaysMode(const CCall& call);
int RunPlannerMode(const CCall& call);
int RunImportMode(const CCall& call);
int RunContactsMode(const CCall& call);
int RunNotifyMode(const CCall& call);
int RunRemindMode(const CCall& call);
int RunRemindOffMode(const CCall& call);
// --days of a reminder's mode, 1 to 14; none after saying why.
std::optional<int> DaysAheadOption(const CCall& call);
int RunHelpMode(const CCall& call);
int RunVersionMode(const CCall& call);

std::span<const CMode> Modes();
// The options that modify a mode, in the order --help lists them.
std::span<const COption> Modifiers();
// The mode that name (or one of its aliases) asks for, or none.
const CMode* FindMode(const QString& name);
// Whether name is one of the window's own options, which no mode takes.
bool IsWindowOption(const QString& name);
// Whether the mode takes the modifier.
bool Takes(const CMode& mode, const QString& option);

} // namespace Cli
