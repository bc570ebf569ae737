// A run from cron or a timer, without XDG_RUNTIME_DIR: the real program, as an export and as a window, says
// nothing about the missing folder and leaves a private one where Qt looks.
#include "tests/support/GuiApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

struct ScheduledRun {
    // Also becomes the test's name suffix, so it may hold only letters, digits and underscores.
    const char* what;
    // %2 stands for the example team file.
    QStringList arguments; // %1 stands for the test's folder
    const char* platform;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const ScheduledRun& run, std::ostream* os)
{
    *os << run.what;
}

class WithoutRuntimeDirectory : public testing::TestWithParam<ScheduledRun> {};

TEST_P(WithoutRuntimeDirectory, PrintsNoWarningAndMakesAPrivateFolder)
{
    // applicationDirPath() needs an application object to exist.
    EnsureGuiApplication();
    // The program is expected one folder above the test's own executable; a build without it skips
    // the test.
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    if (!QFileInfo::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    QTemporaryDir dir;
    const QString team = qEnvironmentVariable("CYCLORA_SOURCE_DIR") + QStringLiteral("/examples/family.zyk");
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments << QString(argument).replace(QStringLiteral("%1"), dir.path()).replace(QStringLiteral("%2"), team);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without XDG_RUNTIME_DIR, Qt falls back to "runtime-" and the user's name in the temporary
    // folder. TMPDIR moves that into the test's folder, so a folder left in the system's own by an
    // earlier run cannot satisfy the check.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    // Home, settings and data move as well, so the run neither reads nor changes the user's own.
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(GetParam().platform));
    environment.insert(QStringLiteral("CYCLORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(cyclora, arguments);
    // Waits at most 30 seconds; a program that failed to start also gives false.
    const bool ended = process.waitForFinished(30000);
    if (!ended) {
        // Stopped before the assertion, which returns at once, so no child outlives the test's
        // folder.
        process.kill();
        process.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program did not end";
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    // Qt's own warning names both the class and the variable, so either word gives it away.
    EXPECT_FALSE(err.contains(QLatin1String("XDG_RUNTIME_DIR"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QLatin1String("QStandardPaths"))) << err.toStdString();

    // The name comes from the user database by effective id, as in Qt's fallback, and not from an
    // environment variable that a scheduled run may lack.
    const passwd* user = getpwuid(geteuid());
    ASSERT_TRUE(user);
    const QFileInfo folder(dir.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name)));
    ASSERT_TRUE(folder.isDir());
    // Nobody else may enter it.
    EXPECT_FALSE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther));
}

// The export writes its picture into the test's folder, so it disappears with it.
INSTANTIATE_TEST_SUITE_P(App, WithoutRuntimeDirectory,
                         testing::Values(ScheduledRun{"export",
                                                      {QStringLiteral("--export"), QStringLiteral("%1/chart.png"),
                                                       QStringLiteral("%2")},
                                                      ""},
                                         ScheduledRun{"window", {QStringLiteral("%2")}, "offscreen"}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
