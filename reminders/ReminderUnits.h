// The files that run a reminder: a systemd user timer and its service, or an XDG autostart entry, with the
// program's and the team's paths quoted as each format requires.
#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

namespace Reminders {

// How many days after today a reminder looks ahead, at least and at most.
constexpr int kMinDaysAhead = 1;
constexpr int kMaxDaysAhead = 14;
constexpr int kDefaultDaysAhead = 1;

struct CReminderSetup {
    QString program; // the absolute path of the program the units run
    QString team;    // the absolute path of the team file
    QTime at{8, 0};  // when the timer fires each day
    int daysAhead = kDefaultDaysAhead;
};

// A text from a file on one line, whatever it holds: every control character (line breaks, ESC) becomes
// U+FFFD, as in every text the program writes.
QString OneLine(QString text);

// The team's name as reminders show it: the file's name without its folder and ending.
QString TeamName(const QString& path);

// The arguments of the run a reminder starts: cyclora --notify TEAM --days N.
QStringList NotifyArguments(const CReminderSetup& setup);

// One word of an ExecStart= line: in double quotes with C-style escapes and every "%" doubled (systemd expands
// specifiers in the whole line). In an argument every "$" is doubled too, since environment variables are
// expanded there; the program's own path is taken as it stands.
enum class CExecWord { Program, Argument };
QString SystemdExecWord(const QString& word, CExecWord kind);
// A desktop entry Exec= argument: quoted when it holds a reserved character, "%" doubled for the field
// codes, then escaped once more as the entry's string values are.
QString DesktopExecWord(const QString& word);

// The file names, the same for a team however often it is switched on: "cyclora-reminder-" and a short hash
// of the team's absolute path, so that every team has a reminder of its own.
QString UnitBaseName(const QString& team);
QString ServiceFileName(const QString& team); // ...service
QString TimerFileName(const QString& team);   // ...timer
QString AutostartFileName(const QString& team);

QString ServiceUnit(const CReminderSetup& setup);
QString TimerUnit(const CReminderSetup& setup);
QString AutostartEntry(const CReminderSetup& setup);

} // namespace Reminders
