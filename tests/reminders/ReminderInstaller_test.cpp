// Switching a reminder on and off in a home of the test's own: the units systemd and the autostart entry the
// desktop read back, with paths that need every escape, and what systemctl was asked.
#include "reminders/ReminderInstaller.h"

#include "tests/support/FakeSystemctl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

using namespace Reminders;

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What a tool said, and whether it passed; none when the tool is not installed.
std::optional<std::pair<bool, QString>>
RunTool(const QString& tool, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return std::pair{process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                     QString::fromLocal8Bit(process.readAll())};
}

class ReminderInstaller : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // The team's folder has a blank, non-ASCII letters, a specifier, a variable, quotes and a backslash;
        // the program's all that systemd takes in a command's path.
        m_odd = m_home.path() + QStringLiteral("/Zyklen Ärger 100% $HOME \"q\" back\\slash");
        ASSERT_TRUE(QDir().mkpath(m_odd));
        const QString bin = m_home.path() + QStringLiteral("/Programme für $HOME");
        ASSERT_TRUE(QDir().mkpath(bin));
        m_setup.program = bin + QStringLiteral("/cyclora");
        m_setup.team = m_odd + QStringLiteral("/Familie Müller.zyk");
        m_setup.at = QTime(7, 30);
        m_setup.daysAhead = 3;
        // The program records the arguments it was started with.
        QFile program(m_setup.program);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$CYCLORA_TEST_ARGUMENTS\"\n");
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
    }

    QString Config() const { return m_home.path() + QStringLiteral("/config"); }
    QString UnitFile(const QString& name) const { return Config() + QStringLiteral("/systemd/user/") + name; }
    QString EntryFile() const { return Config() + QStringLiteral("/autostart/") + AutostartFileName(m_setup.team); }
    QStringList Left() const
    {
        QStringList left;
        for (const char* folder : {"/systemd/user", "/systemd/user/timers.target.wants", "/autostart"})
            left += QDir(Config() + QLatin1String(folder)).entryList(QDir::Files | QDir::System);
        return left;
    }

    QTemporaryDir m_home;
    QString m_odd;
    CReminderSetup m_setup;
    FakeSystemctl m_systemctl;
};

TEST_F(ReminderInstaller, WithSystemdWritesATimerAndServiceThatSystemdAccepts)
{
    CReminderInstaller installer(Config(), m_systemctl);
    const CInstallResult result = installer.TurnOn(m_setup);
    ASSERT_FALSE(result.error) << ErrorText(*result.error).toStdString();
    EXPECT_EQ(result.kind, CScheduleKind::SystemdTimer);

    const QString timer = TimerFileName(m_setup.team);
    EXPECT_EQ(m_systemctl.calls, (std::vector<QStringList>{{"daemon-reload"}, {"enable", timer}, {"restart", timer}}));
    const QString service = Read(UnitFile(ServiceFileName(m_setup.team)));
    // The program's path keeps its "$"; an argument's is doubled, as systemd expands variables only there.
    const QString expected =
        QStringLiteral("\nExecStart=\"%1/Programme für $HOME/cyclora\" \"--notify\" "
                       "\"%1/Zyklen Ärger 100%% $$HOME \\\"q\\\" back\\\\slash/Familie Müller.zyk\" "
                       "\"--days\" \"3\"\n")
            .arg(m_home.path());
    EXPECT_TRUE(service.contains(expected)) << service.toStdString();
    // Stopping the service when the run ends must not take the window its click opened with it.
    EXPECT_TRUE(service.contains(QStringLiteral("\nKillMode=process\n"))) << service.toStdString();
    const QString timerText = Read(UnitFile(timer));
    EXPECT_TRUE(timerText.contains(QStringLiteral("\nOnCalendar=*-*-* 07:30:00\nPersistent=true\n")))
        << timerText.toStdString();

    // systemd's own reading: a wrong escape of the program's path leaves a command that is not executable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime = m_home.path() + QStringLiteral("/runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const auto verified = RunTool(
        QStringLiteral("systemd-analyze"),
        {QStringLiteral("--user"), QStringLiteral("verify"), UnitFile(ServiceFileName(m_setup.team)), UnitFile(timer)},
        environment);
    if (!verified)
        GTEST_SKIP() << "systemd-analyze is not installed";
    EXPECT_TRUE(verified->first) << verified->second.toStdString();
    EXPECT_TRUE(verified->second.isEmpty()) << verified->second.toStdString();

    const auto current = installer.Current(m_setup.team);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->kind, CScheduleKind::SystemdTimer);
    EXPECT_EQ(current->setup.at, QTime(7, 30));
    EXPECT_EQ(current->setup.daysAhead, 3);
}

TEST_F(ReminderInstaller, WithoutSystemdWritesAnAutostartEntryThatStartsTheProgramWithTheTeam)
{
    m_systemctl.available = false;
    CReminderInstaller installer(Config(), m_systemctl);
    const CInstallResult result = installer.TurnOn(m_setup);
    ASSERT_FALSE(result.error) << ErrorText(*result.error).toStdString();
    EXPECT_EQ(result.kind, CScheduleKind::Autostart);
    EXPECT_TRUE(m_systemctl.calls.empty());
    EXPECT_EQ(Left(), QStringList{AutostartFileName(m_setup.team)});

    const auto valid = RunTool(QStringLiteral("desktop-file-validate"), {EntryFile()});
    if (!valid)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_TRUE(valid->first) << valid->second.toStdString();
    EXPECT_TRUE(valid->second.isEmpty()) << valid->second.toStdString();

    // GLib reads the entry as a desktop does at login: the program must get exactly these words.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString arguments = m_home.path() + QStringLiteral("/arguments");
    environment.insert(QStringLiteral("CYCLORA_TEST_ARGUMENTS"), arguments);
    const auto launched = RunTool(QStringLiteral("gio"), {QStringLiteral("launch"), EntryFile()}, environment);
    if (!launched)
        GTEST_SKIP() << "gio is not installed";
    ASSERT_TRUE(launched->first) << launched->second.toStdString();
    for (int i = 0; i < 100 && !QFile::exists(arguments); ++i)
        QThread::msleep(50);
    EXPECT_EQ(Read(arguments), NotifyArguments(m_setup).join('\n') + '\n');
}

TEST_F(ReminderInstaller, SwitchingReplacesWhatWasThereAndOffLeavesNothing)
{
    CReminderInstaller installer(Config(), m_systemctl);
    ASSERT_FALSE(installer.TurnOn(m_setup).error);
    // The link that enabling makes, as systemctl would.
    ASSERT_TRUE(QDir().mkpath(Config() + QStringLiteral("/systemd/user/timers.target.wants")));
    ASSERT_TRUE(QFile::link(UnitFile(TimerFileName(m_setup.team)),
                            UnitFile(QStringLiteral("timers.target.wants/") + TimerFileName(m_setup.team))));
    // The next start has no user manager: the entry takes the timer's place.
    m_systemctl.available = false;
    const CInstallResult result = installer.TurnOn(m_setup);
    ASSERT_FALSE(result.error) << ErrorText(*result.error).toStdString();
    EXPECT_EQ(Left(), QStringList{AutostartFileName(m_setup.team)});
    EXPECT_EQ(installer.Current(m_setup.team)->kind, CScheduleKind::Autostart);

    // Another team's reminder is its own.
    CReminderSetup other = m_setup;
    other.team = m_odd + QStringLiteral("/club.zyk");
    ASSERT_FALSE(installer.TurnOn(other).error);

    bool removed = false;
    EXPECT_FALSE(installer.TurnOff(m_setup.team, &removed));
    EXPECT_TRUE(removed);
    EXPECT_EQ(Left(), QStringList{AutostartFileName(other.team)});
    EXPECT_FALSE(installer.Current(m_setup.team));
    EXPECT_FALSE(installer.TurnOff(m_setup.team, &removed));
    EXPECT_FALSE(removed);
}

TEST_F(ReminderInstaller, FailuresNameWhatFailed)
{
    {
        m_systemctl.failing = QStringLiteral("enable");
        CReminderInstaller installer(Config(), m_systemctl);
        const CInstallResult result = installer.TurnOn(m_setup);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->kind, CInstallError::SystemctlFailed);
        EXPECT_EQ(
            ErrorText(*result.error),
            QStringLiteral("systemctl --user enable %1 failed: Unit file is masked.").arg(TimerFileName(m_setup.team)));
    }
    {
        // A configuration folder that is a file cannot take the units.
        QFile blocker(m_home.path() + QStringLiteral("/blocked"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        m_systemctl.failing.clear();
        CReminderInstaller installer(blocker.fileName(), m_systemctl);
        const CInstallResult result = installer.TurnOn(m_setup);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->kind, CInstallError::WriteFailed);
        EXPECT_EQ(result.error->what,
                  blocker.fileName() + QStringLiteral("/systemd/user/") + ServiceFileName(m_setup.team));
    }
}

} // namespace
