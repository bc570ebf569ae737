// The reminder's files written and removed, and the timer switched with systemctl --user.
#include "reminders/ReminderInstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace Reminders {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Reminders", text);
}

// systemctl answers at once or not at all; a hung bus must not hang the program.
constexpr int kSystemctlTimeoutMs = 30000;

// TurnOn, TurnOff and Current build a team's settings group from this prefix and UnitBaseName.
// They must agree, or a reminder's time and days would not be found or removed again.
const QString kGroup = QStringLiteral("Reminders/");

// systemd refuses a command whose path holds these, however it is quoted; an argument may hold anything.
bool IsSystemdSafeProgram(const QString& path)
{
    return std::none_of(path.begin(), path.end(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\') ||
               c.category() == QChar::Other_Control;
    });
}

// Returns nothing on success and the reason as text on failure, so a result that holds a value
// means an error. The callers pass the arguments without "--user", which is put in front here.
std::optional<QString> RunProcess(const QStringList& arguments)
{
    QProcess process;
    // systemctl writes its complaints to standard error; merging the channels lets readAll below
    // pick them up.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    if (!process.waitForStarted(kSystemctlTimeoutMs))
        return process.errorString();
    if (!process.waitForFinished(kSystemctlTimeoutMs)) {
        process.kill();
        // kill only asks for the end, so the process is waited for again before its QProcess goes
        // out of scope.
        process.waitForFinished();
        return process.errorString();
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return std::nullopt;
    // What systemctl printed is the better reason; the exit status stands in only when it printed
    // nothing.
    const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
    return said.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Reminders", "exit status %1")).arg(process.exitCode()) : said;
}

} // namespace

bool CProcessSystemctl::IsAvailable()
{
    // The version is asked of the running user manager, so this fails when systemctl is not
    // installed as well as when no manager answers. The negation turns "no error" into true.
    return !RunProcess({QStringLiteral("show"), QStringLiteral("--property=Version")});
}

std::optional<QString> CProcessSystemctl::Run(const QStringList& arguments)
{
    return RunProcess(arguments);
}

QString ErrorText(const CInstallError& error)
{
    // What error.what holds depends on the kind: a path for a file that could not be written or
    // removed, the joined arguments for systemctl, and the program's path for a refusal, which has
    // no reason of its own.
    switch (error.kind) {
    case CInstallError::WriteFailed:
        return Tr(QT_TRANSLATE_NOOP("Reminders", "%1 could not be written: %2")).arg(error.what, error.reason);
    case CInstallError::RemoveFailed:
        return Tr(QT_TRANSLATE_NOOP("Reminders", "%1 could not be removed: %2")).arg(error.what, error.reason);
    case CInstallError::SystemctlFailed:
        return Tr(QT_TRANSLATE_NOOP("Reminders", "systemctl --user %1 failed: %2")).arg(error.what, error.reason);
    case CInstallError::ProgramRefused:
        return Tr(QT_TRANSLATE_NOOP("Reminders", "systemd starts no program whose path holds a quote, a backslash or "
                                                 "a control character: %1"))
            .arg(error.what);
    }
    return error.reason;
}

QString ScheduledText(CScheduleKind kind, const CReminderSetup& setup)
{
    const QString team = TeamName(setup.team);
    if (kind == CScheduleKind::Autostart)
        return Tr(QT_TRANSLATE_NOOP("Reminders", "There is no systemd user instance here, so an autostart entry "
                                                 "now reminds you of the critical days in %1 each time you log in."))
            .arg(team);
    return Tr(QT_TRANSLATE_NOOP("Reminders",
                                "A systemd timer now reminds you of the critical days in %1 every day at %2."))
        .arg(team, setup.at.toString(QStringLiteral("HH:mm")));
}

QString RemovedText(const QString& team, bool removed)
{
    return removed ? Tr(QT_TRANSLATE_NOOP("Reminders", "The reminder of %1 is off.")).arg(TeamName(team))
                   : Tr(QT_TRANSLATE_NOOP("Reminders", "%1 had no reminder.")).arg(TeamName(team));
}

// Only a pointer to systemctl is kept, so the object passed in must outlive the installer.
CReminderInstaller::CReminderInstaller(QString configHome, CSystemctl& systemctl)
    : m_configHome(std::move(configHome)), m_pSystemctl(&systemctl)
{
}

QString CReminderInstaller::UserConfigHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString CReminderInstaller::UnitFolder() const
{
    return m_configHome + QStringLiteral("/systemd/user");
}

QString CReminderInstaller::AutostartFolder() const
{
    return m_configHome + QStringLiteral("/autostart");
}

// The file the window keeps its settings in, whichever front switches the reminder.
QString CReminderInstaller::SettingsFile() const
{
    return m_configHome + QStringLiteral("/Loomwork/Cyclora.conf");
}

std::optional<CInstallError> CReminderInstaller::Write(const QString& folder, const QString& name,
                                                       const QString& text) const
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder))
        return CInstallError{CInstallError::WriteFailed, path,
                             Tr(QT_TRANSLATE_NOOP("Reminders", "its folder could not be made"))};
    // QSaveFile writes to a temporary file and puts it in place on commit. When opening, writing
    // or committing fails, an earlier file of that name keeps its old text. The byte count is
    // compared because a short write is a failure too.
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return std::nullopt;
    return CInstallError{CInstallError::WriteFailed, path, file.errorString()};
}

// A file that is not there counts as removed. RemoveUnits, TurnOn and TurnOff can therefore name
// files that may never have been made.
std::optional<CInstallError> CReminderInstaller::Remove(const QString& path) const
{
    QFile file(path);
    // A link is removed as a link, even when what it names is gone.
    if (!QFileInfo(path).isSymLink() && !file.exists())
        return std::nullopt;
    if (file.remove())
        return std::nullopt;
    return CInstallError{CInstallError::RemoveFailed, path, file.errorString()};
}

std::optional<CInstallError> CReminderInstaller::Systemctl(const QStringList& arguments)
{
    if (const std::optional<QString> failure = m_pSystemctl->Run(arguments))
        return CInstallError{CInstallError::SystemctlFailed, arguments.join(QLatin1Char(' ')), *failure};
    return std::nullopt;
}

// Sets *removed to true when it finds a unit but never to false, so a caller that wants an answer
// sets it to false beforehand, as TurnOff does. When neither unit file exists, systemctl is not
// called at all.
std::optional<CInstallError> CReminderInstaller::RemoveUnits(const QString& team, bool* removed)
{
    const QString timer = UnitFolder() + QLatin1Char('/') + TimerFileName(team);
    const QString service = UnitFolder() + QLatin1Char('/') + ServiceFileName(team);
    if (!QFileInfo::exists(timer) && !QFileInfo::exists(service))
        return std::nullopt;
    if (removed)
        *removed = true;
    const bool manager = m_pSystemctl->IsAvailable();
    if (manager) {
        // The timer is disabled while its unit file still exists, since systemctl looks the unit
        // up by that file. When this fails the files stay, and the reminder can be turned off
        // again later.
        if (auto error = Systemctl({QStringLiteral("disable"), QStringLiteral("--now"), TimerFileName(team)}))
            return error;
    }
    // Without a manager nobody removes the link that enabling made.
    for (const QString& path :
         {UnitFolder() + QStringLiteral("/timers.target.wants/") + TimerFileName(team), timer, service}) {
        if (auto error = Remove(path))
            return error;
    }
    // The manager keeps units it has loaded in memory, so it is told to read the folder again
    // after the files have gone.
    return manager ? Systemctl({QStringLiteral("daemon-reload")}) : std::nullopt;
}

// The manager's presence picks the kind, and the files of the other kind are removed before the
// new ones are written, so a team is not reminded twice after the system has changed. The steps
// stop at the first error, and the settings are written only after the last of them succeeded.
CInstallResult CReminderInstaller::TurnOn(const CReminderSetup& setup)
{
    CInstallResult result;
    result.kind = m_pSystemctl->IsAvailable() ? CScheduleKind::SystemdTimer : CScheduleKind::Autostart;
    const auto fail = [&result](std::optional<CInstallError> error) {
        result.error = std::move(error);
        return result;
    };
    if (result.kind == CScheduleKind::SystemdTimer) {
        // Checked before any file is touched, so a refused program leaves an existing reminder as
        // it was.
        if (!IsSystemdSafeProgram(setup.program))
            return fail(CInstallError{CInstallError::ProgramRefused, setup.program, {}});
        if (auto error = Remove(AutostartFolder() + QLatin1Char('/') + AutostartFileName(setup.team)))
            return fail(error);
        // A timer that cannot be enabled leaves no unit behind that would look like a reminder.
        const auto undo = [&](std::optional<CInstallError> error) {
            // The results of these removals are dropped on purpose: the user is told the error
            // that started the undoing, not one that follows from it.
            for (const QString& name : {QStringLiteral("timers.target.wants/") + TimerFileName(setup.team),
                                        TimerFileName(setup.team), ServiceFileName(setup.team)})
                Remove(UnitFolder() + QLatin1Char('/') + name);
            return fail(std::move(error));
        };
        if (auto error = Write(UnitFolder(), ServiceFileName(setup.team), ServiceUnit(setup)))
            return undo(error);
        if (auto error = Write(UnitFolder(), TimerFileName(setup.team), TimerUnit(setup)))
            return undo(error);
        // systemd must read the new files before it can act on them; without this, enable and
        // restart could still work with the units loaded earlier.
        if (auto error = Systemctl({QStringLiteral("daemon-reload")}))
            return undo(error);
        // A timer that ran before starts again, with its new time.
        if (auto error = Systemctl({QStringLiteral("enable"), TimerFileName(setup.team)}))
            return undo(error);
        if (auto error = Systemctl({QStringLiteral("restart"), TimerFileName(setup.team)}))
            return undo(error);
    } else {
        if (auto error = RemoveUnits(setup.team, nullptr))
            return fail(error);
        if (auto error = Write(AutostartFolder(), AutostartFileName(setup.team), AutostartEntry(setup)))
            return fail(error);
    }
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    // These values are what Current reads back. The time is stored as HH:mm, so seconds are lost:
    // 08:30:45 comes back as 08:30.
    settings.beginGroup(kGroup + UnitBaseName(setup.team));
    settings.setValue(QStringLiteral("team"), setup.team);
    settings.setValue(QStringLiteral("at"), setup.at.toString(QStringLiteral("HH:mm")));
    settings.setValue(QStringLiteral("days"), setup.daysAhead);
    return result;
}

// Removes the files of both kinds without asking which one is in use, then the team's settings. On
// an error the settings stay.
std::optional<CInstallError> CReminderInstaller::TurnOff(const QString& team, bool* removed)
{
    if (removed)
        *removed = false;
    if (auto error = RemoveUnits(team, removed))
        return error;
    // The entry is looked for before Remove, because Remove reports the same success for a file it
    // deleted and for one that was never there.
    const QString entry = AutostartFolder() + QLatin1Char('/') + AutostartFileName(team);
    if (QFileInfo::exists(entry) && removed)
        *removed = true;
    if (auto error = Remove(entry))
        return error;
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.remove(kGroup + UnitBaseName(team));
    return std::nullopt;
}

// The files decide whether there is a reminder, and the settings only supply its time and days. An
// autostart entry is looked for first and wins if a timer file exists too. The program in the
// returned setup is not filled in.
std::optional<CCurrentReminder> CReminderInstaller::Current(const QString& team) const
{
    CCurrentReminder current{{}, CScheduleKind::SystemdTimer};
    if (QFileInfo::exists(AutostartFolder() + QLatin1Char('/') + AutostartFileName(team)))
        current.kind = CScheduleKind::Autostart;
    else if (!QFileInfo::exists(UnitFolder() + QLatin1Char('/') + TimerFileName(team)))
        return std::nullopt;
    current.setup.team = team;
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.beginGroup(kGroup + UnitBaseName(team));
    const QTime at = QTime::fromString(settings.value(QStringLiteral("at")).toString(), QStringLiteral("HH:mm"));
    // A missing or unreadable time leaves the one a new CReminderSetup starts with.
    if (at.isValid())
        current.setup.at = at;
    // A missing number takes the default, and text that is not a number reads as 0. The clamp then
    // brings whatever a hand-edited file holds into the allowed range.
    current.setup.daysAhead =
        std::clamp(settings.value(QStringLiteral("days"), kDefaultDaysAhead).toInt(), kMinDaysAhead, kMaxDaysAhead);
    return current;
}

} // namespace Reminders
