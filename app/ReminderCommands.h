// cyclora --notify, --remind and --remind-off: the desktop reminder of a team's critical days.
#pragma once

#include "cycles/CalendarDate.h"

#include <QString>
#include <QTime>
#include <functional>
#include <optional>

namespace Reminders {
class CNotifier;
class CReminderInstaller;
} // namespace Reminders

struct NotifyOptions {
    QString input;                              // the team file
    int daysAhead = 1;                          // today and this many days after it
    std::optional<Cycles::CCalendarDate> today; // default the real date
};
// Opens the window on the team with the day as its reference day; false when it could not be started.
using OpenChart = std::function<bool(const QString& team, const Cycles::CCalendarDate& day)>;
// cyclora --notify FILE.zyk: one desktop notification of the shown members' critical days, on the session bus.
int RunNotify(const NotifyOptions& options);
int RunNotify(const NotifyOptions& options, Reminders::CNotifier& notifier, const OpenChart& openChart);

struct RemindOptions {
    QString input;     // the team file
    bool off = false;  // --remind-off
    QTime at{8, 0};    // --at
    int daysAhead = 1; // --days
};
// cyclora --remind FILE.zyk / --remind-off FILE.zyk, for the user's own configuration folder and systemd.
int RunRemind(const RemindOptions& options);
int RunRemind(const RemindOptions& options, Reminders::CReminderInstaller& installer, const QString& program);
