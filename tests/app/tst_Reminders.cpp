// Setting > Reminders...: what the user chose reaches the reminder's files in a home of the test's own, and
// the user is told which of the two runs it.
#include "tests/app/AppTestSupport.h"
#include "tests/support/FakeSystemctl.h"

#include "app/RemindersCommand.h"
#include "resources/Resource.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

// Drives the reminders command of a running application against a fake systemctl and checks the
// message boxes and the files that the installer leaves. Before each test, init() starts a
// session, gives the application an installer that works in the session's folder, and opens a
// saved team. A chooser function takes the dialog's place, so a test decides what the user answers
// or records what was proposed. The dialog itself is tested apart, without the command. The
// declaration below lets a QtTest table carry an optional choice, where an empty one means that
// the user cancelled.
Q_DECLARE_METATYPE(std::optional<CReminderChoice>)

class TestReminders : public QObject, private CAppTestSession {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingReminders_data();
    void settingReminders();
    void dialogProposesTheCurrentReminder();
    void untitledTeamIsToBeSavedFirst();
    void dialogEnablesTheTimeOnlyWhenOn();

private:
    // Both paths lie in the session's folder, so they can be asked for only after StartSession().
    // No test here creates the program file: its path is merely looked for in what the installer
    // writes.
    QString Config() const { return m_folders->File(QStringLiteral("reminders")); }
    QString Program() const { return m_folders->File(QStringLiteral("cyclora")); }

    // The installer is built on this object, and the tests change its fields afterwards. It is
    // declared before the installer, so it is destroyed after it.
    FakeSystemctl m_systemctl;
    std::unique_ptr<Reminders::CReminderInstaller> m_installer;
    QString m_team;
};

// The session comes first because Config(), Program() and the team's path need its folder.
void TestReminders::init()
{
    QVERIFY(StartSession());
    // One test object serves all rows, so this clears what the previous row set in available and
    // failing.
    m_systemctl = FakeSystemctl();
    m_installer = std::make_unique<Reminders::CReminderInstaller>(Config(), m_systemctl);
    // The application gets a bare pointer, while m_installer stays the owner.
    m_app->app->GetReminders()->SetInstaller(m_installer.get(), Program());
    m_team = m_folders->File(QStringLiteral("family.zyk"));
    QVERIFY(WriteTeam(m_team, {"Ann", "Ben"}));
    QVERIFY(m_app->app->OpenDocumentFile(m_team));
}

// The session ends before the installer is deleted, so the application does not outlive the
// installer it points to.
void TestReminders::cleanup()
{
    EndSession();
    m_installer.reset();
}

void TestReminders::settingReminders_data()
{
    QTest::addColumn<bool>("before");    // the team had a reminder by its timer
    QTest::addColumn<bool>("available"); // a user manager answers
    // The systemctl action that is made to fail, or empty if none is.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<std::optional<CReminderChoice>>("choice");
    QTest::addColumn<QString>("box"); // empty: none
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("files"); // what is left: "timer", "entry" or ""

    const CReminderChoice on{true, QTime(7, 30), 3};
    const CReminderChoice off{false, QTime(8, 0), 1};
    const int info = MB_ICONINFORMATION;
    // clang-format off
    QTest::newRow("on, with systemd") << false << true << "" << std::optional(on)
        << "A systemd timer now reminds you of the critical days in family every day at 07:30." << info << "timer";
    QTest::newRow("on, without systemd") << false << false << "" << std::optional(on)
        << "There is no systemd user instance here, so an autostart entry now reminds you of the critical days in "
           "family each time you log in." << info << "entry";
    QTest::newRow("off removes it") << true << true << "" << std::optional(off)
        << "The reminder of family is off." << info << "";
    QTest::newRow("off when there is none: nothing to tell") << false << true << "" << std::optional(off)
        << "" << 0 << "";
    // Cancel is not the same as off: the empty optional must leave the earlier timer in place,
    // while the off row above removes it.
    QTest::newRow("cancel changes nothing") << true << true << "" << std::optional<CReminderChoice>()
        << "" << 0 << "timer";
    // The box is given only by its beginning here, as the rest of the unit's name follows. No
    // reminder may be left after the failure.
    QTest::newRow("a failure is shown") << false << true << "enable" << std::optional(on)
        << "systemctl --user enable cyclora-reminder-" << int(MB_ICONEXCLAMATION) << "";
    // clang-format on
}

void TestReminders::settingReminders()
{
    QFETCH(bool, before);
    QFETCH(bool, available);
    QFETCH(QString, failing);
    QFETCH(std::optional<CReminderChoice>, choice);
    QFETCH(QString, box);
    QFETCH(int, icon);
    QFETCH(QString, files);

    // The earlier reminder is set at 06:00 and two days ahead, unlike any choice in the table, and
    // before the row's failures are switched on.
    if (before)
        QVERIFY(!m_installer->TurnOn({Program(), m_team, QTime(6, 0), 2}).error);
    m_systemctl.available = available;
    m_systemctl.failing = failing;
    m_app->app->GetReminders()->SetChooser([&](const CReminderChoice&) { return choice; });
    m_app->Frame().OnCommand(ID_SETTING_REMINDERS);

    if (box.isEmpty()) {
        QVERIFY(m_boxes->boxes.empty());
    } else {
        QCOMPARE(m_boxes->boxes.size(), size_t(1));
        // The whole text is compared, except in the failure row, where the table holds just its
        // beginning.
        if (failing.isEmpty())
            QCOMPARE(m_boxes->boxes[0].text, box);
        else
            QVERIFY2(m_boxes->boxes[0].text.startsWith(box), qPrintable(m_boxes->boxes[0].text));
        QCOMPARE(int(m_boxes->boxes[0].icon()), icon);
    }
    const auto current = m_installer->Current(m_team);
    if (files.isEmpty()) {
        QVERIFY(!current);
        return;
    }
    QVERIFY(current);
    QCOMPARE(current->kind, files == QLatin1String("timer") ? Reminders::CScheduleKind::SystemdTimer
                                                            : Reminders::CScheduleKind::Autostart);
    // Only a reminder that this row turned on has the chosen 07:30 and 3 days. After a cancel it
    // is still the earlier one with 06:00 and 2, so the row stops at the kind.
    if (choice && choice->on && failing.isEmpty()) {
        QCOMPARE(current->setup.at, QTime(7, 30));
        QCOMPARE(current->setup.daysAhead, 3);
        // The units run the program that wrote them, on the team's absolute path.
        const QString unit = Config() + QStringLiteral("/systemd/user/") + Reminders::ServiceFileName(m_team);
        const QString entry = Config() + QStringLiteral("/autostart/") + Reminders::AutostartFileName(m_team);
        QFile file(files == QLatin1String("timer") ? unit : entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains(Program().toUtf8()));
        QVERIFY(text.contains(m_team.toUtf8()));
    }
}

void TestReminders::dialogProposesTheCurrentReminder()
{
    std::vector<CReminderChoice> proposed;
    // Records each proposal and then cancels, so the first command leaves no reminder behind.
    m_app->app->GetReminders()->SetChooser([&](const CReminderChoice& proposal) {
        proposed.push_back(proposal);
        return std::nullopt;
    });
    m_app->Frame().OnCommand(ID_SETTING_REMINDERS);
    // Turned on directly at the installer, past the command: the second proposal can show 06:45
    // and 5 days only if it is read from the installed reminder. Without one, the proposal is off,
    // 08:00 and 1 day.
    QVERIFY(!m_installer->TurnOn({Program(), m_team, QTime(6, 45), 5}).error);
    m_app->Frame().OnCommand(ID_SETTING_REMINDERS);
    QCOMPARE(proposed, (std::vector<CReminderChoice>{{false, QTime(8, 0), 1}, {true, QTime(6, 45), 5}}));
}

void TestReminders::untitledTeamIsToBeSavedFirst()
{
    // Replaces the team that init() opened with one that has no file.
    QVERIFY(m_app->app->NewDocument());
    bool asked = false;
    m_app->app->GetReminders()->SetChooser([&](const CReminderChoice&) {
        asked = true;
        return std::nullopt;
    });
    m_app->Frame().OnCommand(ID_SETTING_REMINDERS);
    // The command has to stop before the chooser is reached, with the message as its sole effect.
    QVERIFY(!asked);
    QCOMPARE(m_boxes->Texts(), QStringList{"Save the team first: the reminder reads its file every day."});
}

void TestReminders::dialogEnablesTheTimeOnlyWhenOn()
{
    // The dialog is never shown; its controls are set directly and Choice() gathers them. Starting
    // with the reminder off lets the test see the time and days become enabled by the check box.
    CRemindersDlg dialog(QStringLiteral("family"), {false, QTime(8, 0), 1}, nullptr);
    QVERIFY(!dialog.m_pAt->isEnabled());
    QVERIFY(!dialog.m_pDays->isEnabled());
    QCOMPARE(dialog.m_pDays->minimum(), 1);
    QCOMPARE(dialog.m_pDays->maximum(), 14);
    dialog.m_pOn->setChecked(true);
    QVERIFY(dialog.m_pAt->isEnabled());
    dialog.m_pAt->setTime(QTime(21, 15));
    dialog.m_pDays->setValue(14);
    QCOMPARE(dialog.Choice(), (CReminderChoice{true, QTime(21, 15), 14}));
}

QTEST_MAIN(TestReminders)
#include "tst_Reminders.moc"
