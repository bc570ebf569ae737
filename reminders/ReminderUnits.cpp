// The reminder's unit files and autostart entry, and the quoting each format asks of a path.
#include "reminders/ReminderUnits.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>

namespace Reminders {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Reminders", text);
}

QString Description(const CReminderSetup& setup)
{
    return OneLine(Tr(QT_TRANSLATE_NOOP("Reminders", "Cyclora: the critical days in %1")).arg(TeamName(setup.team)));
}

// Specifiers are expanded in Description= too.
QString SystemdText(const QString& text)
{
    return QString(text).replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString SystemdExecLine(const CReminderSetup& setup)
{
    QStringList words{SystemdExecWord(setup.program, CExecWord::Program)};
    for (const QString& argument : NotifyArguments(setup))
        words << SystemdExecWord(argument, CExecWord::Argument);
    return words.join(QLatin1Char(' '));
}

QString DesktopExecLine(const CReminderSetup& setup)
{
    QStringList words{DesktopExecWord(setup.program)};
    for (const QString& argument : NotifyArguments(setup))
        words << DesktopExecWord(argument);
    return words.join(QLatin1Char(' '));
}

} // namespace

QString OneLine(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString TeamName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

QStringList NotifyArguments(const CReminderSetup& setup)
{
    return {QStringLiteral("--notify"), setup.team, QStringLiteral("--days"), QString::number(setup.daysAhead)};
}

QString SystemdExecWord(const QString& word, CExecWord kind)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
            quoted += QLatin1Char('\\') + c;
        else if (u == u'%')
            quoted += QStringLiteral("%%");
        else if (u == u'$' && kind == CExecWord::Argument)
            quoted += QStringLiteral("$$");
        else if (u < 0x20 || u == 0x7f)
            quoted += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString DesktopExecWord(const QString& word)
{
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument;
    const bool quote =
        word.isEmpty() || std::any_of(word.begin(), word.end(), [](QChar c) { return kReserved.contains(c); });
    for (const QChar c : word) {
        if (quote &&
            (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            argument += QLatin1Char('\\');
        argument += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    if (quote)
        argument = QLatin1Char('"') + argument + QLatin1Char('"');
    // The string escapes of every value are read before the quotes.
    QString value;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QString UnitBaseName(const QString& team)
{
    const QByteArray hash = QCryptographicHash::hash(team.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return QStringLiteral("cyclora-reminder-") + QString::fromLatin1(hash);
}

QString ServiceFileName(const QString& team)
{
    return UnitBaseName(team) + QStringLiteral(".service");
}

QString TimerFileName(const QString& team)
{
    return UnitBaseName(team) + QStringLiteral(".timer");
}

QString AutostartFileName(const QString& team)
{
    return UnitBaseName(team) + QStringLiteral(".desktop");
}

QString ServiceUnit(const CReminderSetup& setup)
{
    // The run waits up to ten minutes for a click on the notification: a plain service, not a oneshot one,
    // so that nothing waits for it. The window a click opens outlives the run, so that only the run itself
    // is stopped with the service, not everything it started.
    return QStringLiteral("[Unit]\n"
                          "Description=%1\n"
                          "\n"
                          "[Service]\n"
                          "Type=exec\n"
                          "ExecStart=%2\n"
                          "KillMode=process\n")
        .arg(SystemdText(Description(setup)), SystemdExecLine(setup));
}

QString TimerUnit(const CReminderSetup& setup)
{
    // Persistent: a time missed while the machine was off runs at the next start.
    return QStringLiteral("[Unit]\n"
                          "Description=%1\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* %2\n"
                          "Persistent=true\n"
                          "Unit=%3\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(SystemdText(Description(setup)), setup.at.toString(QStringLiteral("HH:mm:00")),
             ServiceFileName(setup.team));
}

QString AutostartEntry(const CReminderSetup& setup)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Icon=" CYCLORA_APP_ID "\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(QString(Description(setup)).replace(QLatin1Char('\\'), QStringLiteral("\\\\")), DesktopExecLine(setup));
}

} // namespace Reminders
