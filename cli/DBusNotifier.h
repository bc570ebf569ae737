// The desktop's notification service (org.freedesktop.Notifications) on a D-Bus session bus.
#pragma once

#include "reminders/Notifier.h"

#include <QDBusConnection>
#include <chrono>

class CDBusNotifier : public Reminders::CNotifier {
public:
    // How long a notification that can be clicked is waited on.
    static constexpr std::chrono::milliseconds kDefaultWait = std::chrono::minutes(10);

    // connection: the session bus, or a test's private one.
    explicit CDBusNotifier(QDBusConnection connection, std::chrono::milliseconds wait = kDefaultWait);

    Reminders::CNotifyOutcome Show(const Reminders::CNotification& notification) override;

private:
    QDBusConnection m_connection;
    std::chrono::milliseconds m_wait;
};
