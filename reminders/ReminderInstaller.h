// Switching a team's reminder on and off: its units or autostart entry written into the user's
// configuration folder, the timer enabled through systemctl, the choice kept in the user's settings.
#pragma once

#include "reminders/ReminderUnits.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Reminders {

// systemctl --user, behind an interface so that tests need no user manager.
class CSystemctl {
public:
    virtual ~CSystemctl() = default;
    // Whether a user instance of systemd answers.
    virtual bool IsAvailable() = 0;
    // Runs systemctl --user with the arguments: none when it succeeded, else what it said.
    virtual std::optional<QString> Run(const QStringList& arguments) = 0;
};

// The real systemctl on the path.
class CProcessSystemctl : public CSystemctl {
public:
    bool IsAvailable() override;
    std::optional<QString> Run(const QStringList& arguments) override;
};

// What runs the reminder.
enum class CScheduleKind { SystemdTimer, Autostart };

struct CInstallError {
    enum Kind { WriteFailed, RemoveFailed, SystemctlFailed, ProgramRefused };
    Kind kind;
    QString what;   // the file, the systemctl arguments, or the program
    QString reason; // the system's words
};
QString ErrorText(const CInstallError& error);

struct CInstallResult {
    CScheduleKind kind = CScheduleKind::SystemdTimer;
    std::optional<CInstallError> error;
};

// What the user is told once it is on: which of the two runs it, when.
QString ScheduledText(CScheduleKind kind, const CReminderSetup& setup);

// What the user is told once it is off: removed, or there was none.
QString RemovedText(const QString& team, bool removed);

struct CCurrentReminder {
    CReminderSetup setup;
    CScheduleKind kind;
};

class CReminderInstaller {
public:
    // configHome is the user's configuration folder ($XDG_CONFIG_HOME, normally ~/.config); systemctl (not
    // owned) must outlive the installer.
    CReminderInstaller(QString configHome, CSystemctl& systemctl);
    // The real user's folder and systemctl.
    static QString UserConfigHome();

    // A timer where the user has a systemd instance, else an autostart entry; whatever the team had before
    // is replaced.
    CInstallResult TurnOn(const CReminderSetup& setup);
    // Removes what TurnOn made for the team; `removed` tells whether there was anything.
    std::optional<CInstallError> TurnOff(const QString& team, bool* removed = nullptr);
    // The team's reminder as it was switched on, or none when it is off.
    std::optional<CCurrentReminder> Current(const QString& team) const;

    QString UnitFolder() const;
    QString AutostartFolder() const;

private:
    std::optional<CInstallError> Write(const QString& folder, const QString& name, const QString& text) const;
    std::optional<CInstallError> Remove(const QString& path) const;
    std::optional<CInstallError> RemoveUnits(const QString& team, bool* removed);
    std::optional<CInstallError> Systemctl(const QStringList& arguments);
    QString SettingsFile() const;

    QString m_configHome;
    CSystemctl* m_pSystemctl;
};

} // namespace Reminders
