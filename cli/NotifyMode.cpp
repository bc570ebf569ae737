// cyclora --notify FILE.zyk: the shown members' coming critical days as one desktop notification; a click on
// it opens the window on the first of them.
#include "cli/Headless.h"

#include "cli/DBusNotifier.h"
#include "cli/DateOption.h"
#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "cycles/CalendarDate.h"
#include "model/CycloraDoc.h"
#include "reminders/Notification.h"
#include "reminders/ReminderUnits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

namespace {

// Turns a team file into at most one desktop notification and an exit status. RunNotifyMode checks
// the day count and passes the call on; the RunNotify that takes only options supplies the session
// bus and StartWindow, and the other does the work with whatever notifier and opener it is given.
// It settles the date before it reads the team, so a bad option costs no file access, and then
// turns the notifier's outcome into the status.
QString Tr(const char* text)
{
    return QCoreApplication::translate("NotifyMode", text);
}

// Starts this same program again as a detached process, so the window outlives the notifying run.
// True means only that the process started, not that it could read the team.
bool StartWindow(const QString& team, const QString& day)
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("--day"), day, team});
}

} // namespace

int RunNotify(const NotifyOptions& options)
{
    CDBusNotifier notifier(QDBusConnection::sessionBus());
    return RunNotify(options, notifier, StartWindow);
}

int RunNotify(const NotifyOptions& options, Reminders::CNotifier& notifier, const OpenChart& openChart)
{
    using namespace Cli;
    const std::optional<Cycles::CCalendarDate> given = TodayOption(options.today);
    if (!given)
        return kUsageError;
    const Cycles::CCalendarDate today = *given;
    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    // The path is made absolute because it is handed to another process and should not depend on a
    // working directory.
    const QString team = QFileInfo(options.input).absoluteFilePath();
    const std::optional<Reminders::CNotification> notification = Reminders::BuildNotification(
        Reminders::CriticalDaysAhead(doc, today, options.daysAhead), Reminders::TeamName(team), QLocale());
    if (!notification) {
        // When AddDays has no date to give, the message names 31 December of kLastYear as the end
        // of the span.
        const Cycles::CCalendarDate last =
            Cycles::AddDays(today, options.daysAhead).value_or(Cycles::CCalendarDate{Cycles::kLastYear, 12, 31});
        const QString none =
            Tr(QT_TRANSLATE_NOOP("NotifyMode", "No critical days in %1 from %2 to %3."))
                .arg(Reminders::TeamName(team), Cycles::FormatIsoDate(today), Cycles::FormatIsoDate(last));
        return WriteToStandardOutput((none + QLatin1Char('\n')).toLocal8Bit());
    }
    const Reminders::CNotifyOutcome outcome = notifier.Show(*notification);
    switch (outcome.kind) {
    case Reminders::CNotifyOutcome::NoSession:
        return Fail(Tr(QT_TRANSLATE_NOOP("NotifyMode", "there is no desktop session to notify.")), kRunFailure);
    case Reminders::CNotifyOutcome::Failed:
        return Fail(
            Tr(QT_TRANSLATE_NOOP("NotifyMode", "the desktop did not show the notification: %1")).arg(outcome.detail),
            kRunFailure);
    // Only a click opens the chart. If that fails the run fails too, although the notification
    // itself was shown.
    case Reminders::CNotifyOutcome::Opened:
        if (!openChart(team, Cycles::FormatIsoDate(notification->firstDay)))
            return Fail(Tr(QT_TRANSLATE_NOOP("NotifyMode", "the chart of %1 could not be opened.")).arg(team),
                        kRunFailure);
        return 0;
    // Without a click there is nothing more to do, and a notification that was closed or ran out
    // still counts as delivered.
    case Reminders::CNotifyOutcome::Shown:
    case Reminders::CNotifyOutcome::Closed:
    case Reminders::CNotifyOutcome::TimedOut:
        break;
    }
    return 0;
}

namespace Cli {

std::optional<int> DaysAheadOption(const CCall& call)
{
    bool ok = false;
    const int days = call.Option("days").toInt(&ok);
    // toInt gives 0 for text that is no number, so ok is tested as well as the range. The status
    // Fail returns is dropped here; callers see the empty result and return kUsageError
    // themselves.
    if (ok && days >= Reminders::kMinDaysAhead && days <= Reminders::kMaxDaysAhead)
        return days;
    Fail(QCoreApplication::translate("Headless", "--days takes a whole number from %1 to %2")
             .arg(Reminders::kMinDaysAhead)
             .arg(Reminders::kMaxDaysAhead),
         kUsageError);
    return std::nullopt;
}

int RunNotifyMode(const CCall& call)
{
    const std::optional<int> days = DaysAheadOption(call);
    if (!days)
        return kUsageError;
    return RunNotify({call.Words().front(), *days, call.Given("today")});
}

} // namespace Cli
