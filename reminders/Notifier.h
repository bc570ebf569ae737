// Showing a notification on the desktop, behind an interface: the desktop's service is one, a test's another.
#pragma once

#include "reminders/Notification.h"

#include <QString>

namespace Reminders {

// How showing a notification ended.
struct CNotifyOutcome {
    enum Kind {
        NoSession, // there is no desktop session to show it in
        Failed,    // the session has no notification service, or it refused the notification
        Shown,     // shown; the service offers no actions, so nothing is waited for
        Opened,    // the user clicked it: the chart is to open on its first day
        Closed,    // closed by the user or the service
        TimedOut,  // nobody clicked it while the notifier waited
    };
    Kind kind = Shown;
    QString detail; // Failed: the service's words
};

class CNotifier {
public:
    virtual ~CNotifier() = default;
    // Shows it and, where the service offers actions, waits for a click or the close.
    virtual CNotifyOutcome Show(const CNotification& notification) = 0;
};

} // namespace Reminders
