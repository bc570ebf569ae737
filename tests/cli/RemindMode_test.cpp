// cyclora --remind and --remind-off: the reminder switched in a home of the test's own, what the user is told,
// and the values refused before anything is read or written.
#include "cli/Headless.h"

#include "model/CycloraDoc.h"
#include "reminders/ReminderInstaller.h"
#include "tests/support/Captured.h"
#include "tests/support/FakeSystemctl.h"
#include "tests/support/MemberBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Switches reminders on and off through RunRemind, with an installer that writes below a temporary
// config directory and talks to a fake systemctl, so the user's own timers stay untouched. SetUp
// saves the team family.zyk; Remind runs one call and hands back its status and both output
// streams. State carries over between calls of one test through the config directory and the
// installer. The last test starts the built program instead, because it checks how the command
// line is read.
class RemindMode : public testing::Test {
protected:
    void SetUp() override
    {
        CCycloraDoc doc;
        MemberBuilder(QStringLiteral("Ann")).Born(4, 7, 1970).AddTo(doc);
        // A fatal failure here makes gtest skip the test body, so no test runs without its team.
        ASSERT_TRUE(doc.OnSaveDocument(Path("family.zyk")));
    }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    CCaptured Remind(const char* team, bool off)
    {
        return Captured([&] {
            return RunRemind({Path(team), off, QStringLiteral("07:30"), 3}, m_installer, Path("bin/cyclora"));
        });
    }

    // The order matters: members are built as declared, and m_installer's initializer uses both
    // m_dir and m_systemctl.
    QTemporaryDir m_dir;
    FakeSystemctl m_systemctl;
    Reminders::CReminderInstaller m_installer{m_dir.filePath(QStringLiteral("config")), m_systemctl};
};

TEST_F(RemindMode, OnThenOffThenOffAgainSaysWhatItDid)
{
    const struct {
        bool off;
        const char* said;
    } steps[] = {
        {false, "A systemd timer now reminds you of the critical days in family every day at 07:30.\n"},
        {true, "The reminder of family is off.\n"},
        {true, "family had no reminder.\n"},
    };
    // The steps build on each other: the second finds the timer of the first, the third finds
    // nothing left. Switching off what isn't on still ends with status 0.
    for (const auto& step : steps) {
        const CCaptured run = Remind("family.zyk", step.off);
        EXPECT_EQ(run.status, 0) << run.err.constData();
        EXPECT_EQ(run.out, step.said);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("config/systemd/user/") + Reminders::TimerFileName(Path("family.zyk"))));
}

TEST_F(RemindMode, AnUnreadableFileGetsNoReminderAndAMovedOneCanBeSwitchedOff)
{
    const CCaptured on = Remind("gone.zyk", false);
    EXPECT_EQ(on.status, 1);
    EXPECT_EQ(on.err, "cyclora: " + Path("gone.zyk").toUtf8() + " was not found.\n");
    // Not even the directory was made, so the missing team was noticed before the installer wrote
    // or called systemctl.
    EXPECT_FALSE(QFileInfo::exists(Path("config")));
    EXPECT_TRUE(m_systemctl.calls.empty());

    // A team that was moved away keeps no reminder that fails every day.
    ASSERT_EQ(Remind("family.zyk", false).status, 0);
    // Switching off has to work from the path alone, as there is no longer a team to read there.
    ASSERT_TRUE(QFile::rename(Path("family.zyk"), Path("moved.zyk")));
    const CCaptured off = Remind("family.zyk", true);
    EXPECT_EQ(off.status, 0);
    EXPECT_EQ(off.out, "The reminder of family is off.\n");
}

// Refused by the real program before anything is read or written: status 2 and the reason.
TEST_F(RemindMode, BadValuesAreRefused)
{
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    // The program is looked for one directory above the test's own; a build without it skips
    // instead of failing.
    if (!QFile::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    // The values lie just outside what is allowed: 0 and 15 around 1 to 14, 24:00 after the last
    // minute of the day, 8:00 a digit short, and 29 February in a common year.
    const struct {
        QStringList words;
        const char* message;
    } cases[] = {
        {{"--remind"}, "usage: cyclora --remind FILE.zyk [--days N] [--at HH:MM]"},
        {{"--remind-off", "a.zyk", "b.zyk"}, "usage: cyclora --remind-off FILE.zyk"},
        {{"--remind-off", "a.zyk", "--days", "2"}, "--days does not apply to --remind-off."},
        {{"--remind", "a.zyk", "--at", "8:00"}, "--at takes a time of day as HH:MM"},
        {{"--remind", "a.zyk", "--at", "24:00"}, "--at takes a time of day as HH:MM"},
        {{"--remind", "a.zyk", "--days", "15"}, "--days takes a whole number from 1 to 14"},
        {{"--notify", "a.zyk", "--days", "0"}, "--days takes a whole number from 1 to 14"},
        {{"--notify", "a.zyk", "--today", "2026-02-29"}, "--today takes a date as YYYY-MM-DD: 2026-02-29"},
    };
    for (const auto& c : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps a call that is wrongly accepted out of the user's real configuration and makes it
        // show up in the check below.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        // The messages are compared word for word, so they must come in English.
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        program.setProcessEnvironment(environment);
        // There is no a.zyk in this directory, so a program that read the file before checking its
        // values would complain about the file instead.
        program.setWorkingDirectory(m_dir.path());
        program.start(cyclora, c.words);
        ASSERT_TRUE(program.waitForFinished(20000));
        const std::string what = c.words.join(' ').toStdString();
        EXPECT_EQ(program.exitCode(), 2) << what;
        EXPECT_EQ(program.readAllStandardError(), QByteArray("cyclora: ") + c.message + '\n') << what;
        EXPECT_FALSE(QFileInfo::exists(Path("config"))) << what;
    }
}

} // namespace
