// cyclora --remind FILE.zyk and --remind-off FILE.zyk: the team's daily desktop reminder switched on or off.
#include "cli/Headless.h"

#include "cli/Messages.h"
#include "cli/Modes.h"
#include "cli/Output.h"
#include "cli/Team.h"
#include "model/CycloraDoc.h"
#include "reminders/ReminderInstaller.h"

#include <QCoreApplication>
#include <QFileInfo>

int RunRemind(const RemindOptions& options)
{
    Reminders::CProcessSystemctl systemctl;
    Reminders::CReminderInstaller installer(Reminders::CReminderInstaller::UserConfigHome(), systemctl);
    return RunRemind(options, installer, QCoreApplication::applicationFilePath());
}

int RunRemind(const RemindOptions& options, Reminders::CReminderInstaller& installer, const QString& program)
{
    using namespace Cli;
    const QString team = QFileInfo(options.input).absoluteFilePath();
    if (options.off) {
        // The team file may be gone already: its reminder goes all the same.
        bool removed = false;
        if (const auto error = installer.TurnOff(team, &removed))
            return Fail(Reminders::ErrorText(*error), kRunFailure);
        return WriteToStandardOutput((Reminders::RemovedText(team, removed) + QLatin1Char('\n')).toLocal8Bit());
    }
    const QTime at = QTime::fromString(options.at, QStringLiteral("HH:mm"));
    if (!at.isValid() || options.at.size() != 5)
        return Fail(QCoreApplication::translate("Headless", "--at takes a time of day as HH:MM"), kUsageError);
    // A reminder of a file that cannot be read would fail every day without a word.
    CCycloraDoc doc;
    if (!OpenTeam(options.input, doc))
        return kRunFailure;
    const Reminders::CReminderSetup setup{program, team, at, options.daysAhead};
    const Reminders::CInstallResult result = installer.TurnOn(setup);
    if (result.error)
        return Fail(Reminders::ErrorText(*result.error), kRunFailure);
    return WriteToStandardOutput((Reminders::ScheduledText(result.kind, setup) + QLatin1Char('\n')).toLocal8Bit());
}

namespace Cli {

int RunRemindMode(const CCall& call)
{
    const std::optional<int> days = DaysAheadOption(call);
    if (!days)
        return kUsageError;
    return RunRemind({call.Words().front(), false, call.Option("at"), *days});
}

int RunRemindOffMode(const CCall& call)
{
    return RunRemind({call.Words().front(), true, {}, 1});
}

} // namespace Cli
