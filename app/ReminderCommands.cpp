// The reminder's command-line modes: the notification sent and waited on, the reminder switched on or off.
#include "app/ReminderCommands.h"

#include "app/DBusNotifier.h"
#include "app/Headless.h"
#include "framework/Clock.h"
#include "model/CycloraDoc.h"
#include "reminders/Notification.h"
#include "reminders/ReminderInstaller.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <cstdio>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ReminderCommands", text);
}

int Fail(const QString& text, int status = 1)
{
    std::fprintf(stderr, "cyclora: %s\n", qPrintable(text));
    return status;
}

void Say(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

bool StartWindow(const QString& team, const Cycles::CCalendarDate& day)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--day"), Cycles::FormatIsoDate(day), team});
}

} // namespace

int RunNotify(const NotifyOptions& options)
{
    CDBusNotifier notifier(QDBusConnection::sessionBus());
    return RunNotify(options, notifier, StartWindow);
}

int RunNotify(const NotifyOptions& options, Reminders::CNotifier& notifier, const OpenChart& openChart)
{
    CCycloraDoc doc;
    if (const CFileResult read = doc.OnOpenDocument(options.input); !read)
        return Fail(ReadFailureText(options.input, read.message));
    Cycles::CCalendarDate today;
    if (options.today) {
        today = *options.today;
    } else {
        const CLocalDate now = AfxGetToday();
        today = {now.year, now.month, now.day};
    }
    const QString team = QFileInfo(options.input).absoluteFilePath();
    const std::optional<Reminders::CNotification> notification = Reminders::BuildNotification(
        Reminders::CriticalDaysAhead(doc, today, options.daysAhead), Reminders::TeamName(team), QLocale());
    if (!notification) {
        Say(Tr(QT_TRANSLATE_NOOP("ReminderCommands", "No critical days in %1 from %2 to %3."))
                .arg(Reminders::TeamName(team), Cycles::FormatIsoDate(today),
                     Cycles::FormatIsoDate(Cycles::AddDays(today, options.daysAhead)
                                               .value_or(Cycles::CCalendarDate{Cycles::kLastYear, 12, 31}))));
        return 0;
    }
    const Reminders::CNotifyOutcome outcome = notifier.Show(*notification);
    switch (outcome.kind) {
    case Reminders::CNotifyOutcome::NoSession:
        return Fail(Tr(QT_TRANSLATE_NOOP("ReminderCommands", "there is no desktop session to notify.")));
    case Reminders::CNotifyOutcome::Failed:
        return Fail(Tr(QT_TRANSLATE_NOOP("ReminderCommands", "the desktop did not show the notification: %1"))
                        .arg(outcome.detail));
    case Reminders::CNotifyOutcome::Opened:
        if (!openChart(team, notification->firstDay))
            return Fail(Tr(QT_TRANSLATE_NOOP("ReminderCommands", "the chart of %1 could not be opened.")).arg(team));
        return 0;
    case Reminders::CNotifyOutcome::Shown:
    case Reminders::CNotifyOutcome::Closed:
    case Reminders::CNotifyOutcome::TimedOut:
        return 0;
    }
    return 0;
}

int RunRemind(const RemindOptions& options)
{
    Reminders::CProcessSystemctl systemctl;
    Reminders::CReminderInstaller installer(Reminders::CReminderInstaller::UserConfigHome(), systemctl);
    return RunRemind(options, installer, QCoreApplication::applicationFilePath());
}

int RunRemind(const RemindOptions& options, Reminders::CReminderInstaller& installer, const QString& program)
{
    const QString team = QFileInfo(options.input).absoluteFilePath();
    if (options.off) {
        // The team file may be gone already: its reminder goes all the same.
        bool removed = false;
        if (const auto error = installer.TurnOff(team, &removed))
            return Fail(Reminders::ErrorText(*error));
        Say(Reminders::RemovedText(team, removed));
        return 0;
    }
    // A reminder of a file that cannot be read would fail every day without a word.
    CCycloraDoc doc;
    if (const CFileResult read = doc.OnOpenDocument(options.input); !read)
        return Fail(ReadFailureText(options.input, read.message));
    const Reminders::CReminderSetup setup{program, team, options.at, options.daysAhead};
    const Reminders::CInstallResult result = installer.TurnOn(setup);
    if (result.error)
        return Fail(Reminders::ErrorText(*result.error));
    Say(Reminders::ScheduledText(result.kind, setup));
    return 0;
}
