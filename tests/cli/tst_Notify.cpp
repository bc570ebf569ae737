// cyclora --notify against a notification service of the test's own, on the private session bus that
// dbus-run-session gives this test: what the service receives for a table of teams and days, how a click,
// a close or nobody's answer ends the run, and the run without any session bus.
#include "cli/DBusNotifier.h"
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "tests/support/Captured.h"
#include "tests/support/MemberBuilder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDate>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Plays the desktop's notification service on a session bus and runs cyclora's notify mode against
// it, in process through RunNotify and as the built program. FakeNotifications lives on its own
// thread with its own bus connection, records what arrives and answers by signals; TestNotify sets
// the answer with Expect, runs the notifier and then compares the records. Expect has to come
// before the run, since it also clears what the last one left. initTestCase puts the service on
// the bus for all tests, and cleanupTestCase takes it down on the same thread.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// Tuesday 22 December 2026 stands for today.
constexpr Cycles::CCalendarDate kToday{2026, 12, 22};
// The same day as kToday, in the form the command line takes. WriteTeam counts ages back from
// kToday, so the two must change together.
const QString kTodayText = QStringLiteral("2026-12-22");

} // namespace

// The service's side of the freedesktop interface: records every call and answers a shown notification as
// the case says. It lives in a thread of its own, since the notifier's calls block the test's thread.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Click sends the action and then the close, Close the close alone, and Nothing leaves the
    // notification standing.
    enum Answer { Click, Close, Nothing };
    // The fields stand in the order of Notify's parameters, because Notify fills them by position.
    struct CCall {
        QString app;
        uint replaces;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };

    // Called on the test's thread while the slots run on the service's, hence the lock. Clearing
    // m_calls also restarts the ids, so the first notification after it gets 41.
    void Expect(const QStringList& capabilities, Answer answer)
    {
        QMutexLocker lock(&m_mutex);
        m_capabilities = capabilities;
        m_answer = answer;
        m_calls.clear();
        m_closed.clear();
    }
    // Returns a copy made under the lock, so the test can go through it while the service goes on
    // recording.
    std::vector<CCall> Calls()
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    QList<uint> Closed()
    {
        QMutexLocker lock(&m_mutex);
        return m_closed;
    }

public slots:
    QStringList GetCapabilities()
    {
        QMutexLocker lock(&m_mutex);
        return m_capabilities;
    }
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.push_back({app, replaces, icon, summary, body, actions, hints, timeout});
        // Counted after the push: 40 + 1 = 41 for the first one.
        const uint id = 40 + uint(m_calls.size());
        // The answer follows the reply, as from a user.
        const Answer answer = m_answer;
        // Queued, so the lambda runs from the event loop after this slot has returned its id.
        // Signals sent straight from here could reach the notifier before it knows which id is its
        // own. The lambda takes copies of id and answer and needs no lock.
        QMetaObject::invokeMethod(
            this,
            [this, id, answer] {
                // Another notification's signals come first and must not end the run.
                emit NotificationClosed(id + 100, 1);
                if (answer == Click)
                    emit ActionInvoked(id, QStringLiteral("default"));
                if (answer != Nothing)
                    emit NotificationClosed(id, 2);
            },
            Qt::QueuedConnection);
        return id;
    }
    // Records the request and sends no signal back.
    void CloseNotification(uint id)
    {
        QMutexLocker lock(&m_mutex);
        m_closed << id;
    }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    // Guards all the fields below, which both threads use.
    QMutex m_mutex;
    QStringList m_capabilities;
    Answer m_answer = Close;
    std::vector<CCall> m_calls;
    QList<uint> m_closed;
};

// Qt Test runs initTestCase first, then the private slots in the order declared, and
// cleanupTestCase last. The tests share one service, so a test that changes its registration has
// to restore it.
class TestNotify : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void notificationReachesTheService_data();
    void notificationReachesTheService();
    void nothingCriticalSendsNothing();
    void unansweredNotificationIsClosedAfterTheWait();
    void missingServiceFails();
    void programNotifiesOnTheSessionBus();
    void noSessionBusEndsWithTheMessage();

private:
    // Runs work on the service's thread and waits until it is done, so lambdas may capture locals
    // by reference. It needs that thread's event loop running, and calling it from the service's
    // thread itself would deadlock.
    void OnServiceThread(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(m_service, work, Qt::BlockingQueuedConnection);
    }
    // Writes a team of members born `age` days before today.
    QString WriteTeam(const QString& name, const QList<QPair<QString, int>>& members);

    QTemporaryDir m_dir;
    QThread m_thread;
    // Has no parent, as a QObject with a parent can't move to another thread; cleanupTestCase
    // deletes it. It stays null when initTestCase skips.
    FakeNotifications* m_service = nullptr;
    // The service's own connection, separate from the sessionBus() that the notifier uses, so
    // calls and signals really cross the bus. initTestCase assigns it.
    QDBusConnection m_serviceBus{QString()};
};

void TestNotify::initTestCase()
{
    // A skip here skips all the tests.
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus: the test runs under dbus-run-session");
    // The expected bodies write dates the British way, such as "Friday, 25 December 2026".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_service = new FakeNotifications;
    m_service->moveToThread(&m_thread);
    m_thread.start();
    bool registered = false;
    OnServiceThread([&] {
        m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications"));
        // The object goes up before the name, so whoever finds the name also finds something that
        // answers. The result is checked outside the lambda, where QVERIFY can leave the test
        // function.
        registered = m_serviceBus.registerObject(kPath, m_service,
                                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
                     m_serviceBus.registerService(kService);
    });
    QVERIFY(registered);
}

void TestNotify::cleanupTestCase()
{
    // Reached with no service when initTestCase skipped; there is then no running thread to stop.
    if (!m_service)
        return;
    // The object leaves the bus before it is deleted, so no call can arrive for it any more, and
    // it is deleted on the thread it lives in.
    OnServiceThread([this] {
        m_serviceBus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
        delete m_service;
    });
    m_service = nullptr;
    m_thread.quit();
    // A QThread must not be destroyed while it still runs.
    m_thread.wait();
}

// An age of 14 gives a birth on 8 December 2026, 14 days before kToday. A failed save returns an
// empty string.
QString TestNotify::WriteTeam(const QString& name, const QList<QPair<QString, int>>& members)
{
    CCycloraDoc doc;
    for (const auto& [member, age] : members) {
        const QDate birth = QDate(kToday.year, kToday.month, kToday.day).addDays(-age);
        MemberBuilder(member).Born(birth.day(), birth.month(), birth.year()).AddTo(doc);
    }
    const QString path = m_dir.filePath(name);
    return doc.OnSaveDocument(path) ? path : QString();
}

using Members = QList<QPair<QString, int>>;

void TestNotify::notificationReachesTheService_data()
{
    QTest::addColumn<Members>("members");
    QTest::addColumn<int>("daysAhead");
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("urgency");
    QTest::addColumn<QString>("opened"); // the day the chart opens on; empty: none

    const QStringList actions{"actions", "body"};
    // Ages with critical days: 11 physical, 13 emotional tomorrow, 14 emotional, 57 physical and intuitive.
    // clang-format off
    QTest::newRow("one member, clicked: the chart opens on today")
        << Members{{"Ben", 14}} << 1 << actions << int(FakeNotifications::Click)
        << "Today: Ben (emotional)" << 1 << "2026-12-22";
    // Urgency 2 takes two critical cycles of one member on one day. The next row has two members
    // with one cycle each on the same day and stays at 1.
    QTest::newRow("a double is critical; closed, nothing opens")
        << Members{{"Anna", 57}} << 1 << actions << int(FakeNotifications::Close)
        << "Today: Anna (physical, intuitive)" << 2 << "";
    // Dora is 11 days old on the 25th (8 + 3). Ben is 14 on the 23rd and 16 on the 25th, so he
    // appears on both lines; the 24th has nothing and gets no line. The service offers
    // body-markup, so the ampersand arrives escaped.
    QTest::newRow("several days, escaped for markup, clicked: the chart opens on the first")
        << Members{{"Dora & Co", 8}, {"Ben", 13}} << 3 << QStringList{"actions", "body", "body-markup"}
        << int(FakeNotifications::Click)
        << "Tomorrow: Ben (emotional)\nFriday, 25 December 2026: Dora &amp; Co (physical), Ben (intellectual)" << 1
        << "2026-12-23";
    // No signal for this notification will come, so a wait would last the notifier's full 20
    // seconds.
    QTest::newRow("a service without actions: shown, nothing waited for")
        << Members{{"Eve", 11}} << 1 << QStringList{"body"} << int(FakeNotifications::Nothing)
        << "Today: Eve (physical)" << 1 << "";
    // clang-format on
}

void TestNotify::notificationReachesTheService()
{
    // The alias keeps the comma in the type's template arguments away from the macro, which would
    // split there.
    QFETCH(Members, members);
    QFETCH(int, daysAhead);
    QFETCH(QStringList, capabilities);
    QFETCH(int, answer);
    QFETCH(QString, body);
    QFETCH(int, urgency);
    QFETCH(QString, opened);

    const QString team = WriteTeam(QStringLiteral("family.zyk"), members);
    QVERIFY(!team.isEmpty());
    m_service->Expect(capabilities, FakeNotifications::Answer(answer));
    // Upper limit for the wait; a click or a close ends it much sooner.
    CDBusNotifier notifier(QDBusConnection::sessionBus(), std::chrono::seconds(20));
    QStringList openedOn;
    const CCaptured run = Captured([&] {
        // Stands in for opening the chart and notes path and day. Two entries per call mean that a
        // second opening would show in the comparison below.
        return RunNotify({team, daysAhead, kTodayText}, notifier, [&](const QString& path, const QString& day) {
            openedOn << path << day;
            return true;
        });
    });
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());

    const std::vector<FakeNotifications::CCall> calls = m_service->Calls();
    // One notification covers the whole range, however many days it lists.
    QCOMPARE(calls.size(), size_t(1));
    const FakeNotifications::CCall& call = calls.front();
    QCOMPARE(call.app, QStringLiteral("Cyclora"));
    QCOMPARE(call.replaces, 0u);
    QCOMPARE(call.icon, QStringLiteral(CYCLORA_APP_ID));
    QCOMPARE(call.summary, QStringLiteral("Critical days in family"));
    QCOMPARE(call.body, body);
    // The type is checked apart from the value, because value<uchar>() would also convert an int,
    // while the interface asks for a byte.
    QCOMPARE(call.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(int(call.hints.value(QStringLiteral("urgency")).value<uchar>()), urgency);
    QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral(CYCLORA_APP_ID));
    QCOMPARE(call.timeout, -1);
    const bool offersActions = capabilities.contains(QStringLiteral("actions"));
    // Pairs of key and label. "default" is the key the fake sends back on a click.
    const QStringList offered = offersActions ? QStringList{"default", "Open the chart"} : QStringList();
    QCOMPARE(call.actions, offered);
    const QStringList openedWith = opened.isEmpty() ? QStringList() : QStringList{team, opened};
    QCOMPARE(openedOn, openedWith);
}

void TestNotify::nothingCriticalSendsNothing()
{
    const QString team = WriteTeam(QStringLiteral("calm.zyk"), {{"Cleo", 1}});
    // Set to click, so a notification sent by mistake would be both recorded and answered.
    m_service->Expect({"actions"}, FakeNotifications::Click);
    CDBusNotifier notifier(QDBusConnection::sessionBus());
    const CCaptured run = Captured([&] {
        return RunNotify({team, 1, kTodayText}, notifier, [](const QString&, const QString&) { return true; });
    });
    QCOMPARE(run.status, 0);
    // One day ahead means two days looked at: Cleo is 1 and then 2 days old, and neither age is
    // critical.
    QCOMPARE(run.out, QByteArray("No critical days in calm from 2026-12-22 to 2026-12-23.\n"));
    QVERIFY(m_service->Calls().empty());
}

void TestNotify::unansweredNotificationIsClosedAfterTheWait()
{
    const QString team = WriteTeam(QStringLiteral("family.zyk"), {{"Ben", 14}});
    m_service->Expect({"actions"}, FakeNotifications::Nothing);
    // Short, because this test has to sit the wait out. The close request is then polled for, with
    // the id 41 that the first notification after Expect gets.
    CDBusNotifier notifier(QDBusConnection::sessionBus(), std::chrono::milliseconds(300));
    bool opened = false;
    const CCaptured run = Captured([&] {
        return RunNotify({team, 1, kTodayText}, notifier, [&](const QString&, const QString&) {
            opened = true;
            return true;
        });
    });
    QCOMPARE(run.status, 0);
    QVERIFY(!opened);
    // Nobody waits for its click any more, so it must not stay on offer.
    QTRY_COMPARE(m_service->Closed(), QList<uint>{41});
}

void TestNotify::missingServiceFails()
{
    const QString team = WriteTeam(QStringLiteral("family.zyk"), {{"Ben", 14}});
    bool unregistered = false;
    // Takes away the name and leaves the object registered, so the notifier finds nobody under it.
    OnServiceThread([&] { unregistered = m_serviceBus.unregisterService(kService); });
    QVERIFY(unregistered);
    CDBusNotifier notifier(QDBusConnection::sessionBus());
    const CCaptured run = Captured([&] {
        return RunNotify({team, 1, kTodayText}, notifier, [](const QString&, const QString&) { return true; });
    });
    bool registered = false;
    // Back before the run is judged: a failed comparison leaves the function at once, and the
    // later tests need the service.
    OnServiceThread([&] { registered = m_serviceBus.registerService(kService); });
    QVERIFY(registered);
    QCOMPARE(run.status, 1);
    // Compares the start alone, as the rest of the line is the detail of the failure.
    QVERIFY2(run.err.startsWith("cyclora: the desktop did not show the notification: "), run.err.constData());
}

void TestNotify::programNotifiesOnTheSessionBus()
{
    const QString team = WriteTeam(QStringLiteral("family.zyk"), {{"Ben", 14}, {"Eve", 11}});
    // A close lets the program end by itself without opening a chart.
    m_service->Expect({"actions", "body"}, FakeNotifications::Close);
    QProcess program;
    // Today is the 21st here, a day before kToday, so the ages of 14 and 11 fall on tomorrow. Ben
    // is 16 on the 24th, the last of the three days ahead. The program inherits the environment
    // and so finds the same bus.
    program.start(QStringLiteral(CYCLORA_BINARY),
                  {QStringLiteral("--notify"), team, QStringLiteral("--today"), QStringLiteral("2026-12-21"),
                   QStringLiteral("--days"), QStringLiteral("3")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const std::vector<FakeNotifications::CCall> calls = m_service->Calls();
    QCOMPARE(calls.size(), size_t(1));
    QCOMPARE(calls.front().body, QStringLiteral("Tomorrow: Ben (emotional), Eve (physical)\n"
                                                "Thursday, 24 December 2026: Ben (intellectual)"));
}

void TestNotify::noSessionBusEndsWithTheMessage()
{
    const QString team = WriteTeam(QStringLiteral("family.zyk"), {{"Ben", 14}});
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Names a socket that doesn't exist. Just removing the variable might not do, since D-Bus can
    // look for a session bus in other ways.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_dir.filePath("no-bus"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CYCLORA_BINARY),
                  {QStringLiteral("--notify"), team, QStringLiteral("--today"), QStringLiteral("2026-12-22")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(), QByteArray("cyclora: there is no desktop session to notify.\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// Gives the test a QCoreApplication with its event loop but needs no display.
QTEST_GUILESS_MAIN(TestNotify)
#include "tst_Notify.moc"
