// Notify, GetCapabilities and the ActionInvoked / NotificationClosed signals of the desktop's notification
// service.
#include "cli/DBusNotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QEventLoop>
#include <QTimer>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The key of the action a click on the notification's body invokes.
const QString kDefaultAction = QStringLiteral("default");

QDBusMessage Call(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    return message;
}

} // namespace

// Receives the service's signals, which may come before the reply that names the notification they are about.
class CNotificationSignals : public QObject {
    Q_OBJECT
public:
    struct CSignal {
        uint id;
        Reminders::CNotifyOutcome::Kind kind;
    };
    std::vector<CSignal> received;

signals:
    void arrived();

public slots:
    void OnActionInvoked(uint id, const QString& action)
    {
        // Other actions (none are offered) and the activation token's signal are not a click on the body.
        if (action == kDefaultAction)
            Add(id, Reminders::CNotifyOutcome::Opened);
    }
    void OnNotificationClosed(uint id, uint /*reason*/) { Add(id, Reminders::CNotifyOutcome::Closed); }

private:
    void Add(uint id, Reminders::CNotifyOutcome::Kind kind)
    {
        received.push_back({id, kind});
        emit arrived();
    }
};

CDBusNotifier::CDBusNotifier(QDBusConnection connection, std::chrono::milliseconds wait)
    : m_connection(std::move(connection)), m_wait(wait)
{
}

Reminders::CNotifyOutcome CDBusNotifier::Show(const Reminders::CNotification& notification)
{
    using Reminders::CNotifyOutcome;
    if (!m_connection.isConnected())
        return {CNotifyOutcome::NoSession, {}};
    const QDBusMessage capabilities = m_connection.call(Call(QStringLiteral("GetCapabilities")));
    if (capabilities.type() != QDBusMessage::ReplyMessage)
        return {CNotifyOutcome::Failed, capabilities.errorMessage()};
    const QStringList offered = capabilities.arguments().value(0).toStringList();
    const bool actions = offered.contains(QStringLiteral("actions"));

    // Listening starts before the notification is shown, so that a quick click is not missed.
    CNotificationSignals signalled;
    if (actions) {
        m_connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), &signalled,
                             SLOT(OnActionInvoked(uint, QString)));
        m_connection.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), &signalled,
                             SLOT(OnNotificationClosed(uint, uint)));
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(notification.urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(CYCLORA_APP_ID));
    QStringList actionList;
    if (actions)
        actionList << kDefaultAction << QCoreApplication::translate("DBusNotifier", "Open the chart");
    const QDBusMessage shown = m_connection.call(
        Call(QStringLiteral("Notify"),
             {QStringLiteral("Cyclora"), uint(0), QStringLiteral(CYCLORA_APP_ID), notification.summary,
              notification.Body(offered.contains(QStringLiteral("body-markup"))), actionList, hints, int(-1)}));
    if (shown.type() != QDBusMessage::ReplyMessage)
        return {CNotifyOutcome::Failed, shown.errorMessage()};
    if (!actions)
        return {CNotifyOutcome::Shown, {}};
    const uint id = shown.arguments().value(0).toUInt();

    std::optional<CNotifyOutcome::Kind> outcome;
    const auto check = [&] {
        for (const auto& signal : signalled.received) {
            if (signal.id == id && !outcome)
                outcome = signal.kind;
        }
        signalled.received.clear();
    };
    check();
    if (!outcome) {
        QEventLoop loop;
        QTimer::singleShot(m_wait, &loop, &QEventLoop::quit);
        QObject::connect(&signalled, &CNotificationSignals::arrived, &loop, [&] {
            check();
            if (outcome)
                loop.quit();
        });
        loop.exec();
    }
    if (!outcome) {
        // Nobody waits for a click any more, so the notification should not offer one.
        m_connection.call(Call(QStringLiteral("CloseNotification"), {id}));
        return {CNotifyOutcome::TimedOut, {}};
    }
    return {*outcome, {}};
}

#include "DBusNotifier.moc"
