// Which command lines run without a window, and how the program answers an option it does not know.
#include "cli/Headless.h"
#include "tests/support/GuiApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct RouteCase {
    const char* what;
    std::vector<const char*> arguments;
    bool headless;
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.what;
}

class Route : public testing::TestWithParam<RouteCase> {};

TEST_P(Route, SendsOnlyTheWindowsOwnCommandLinesToTheWindow)
{
    const RouteCase& c = GetParam();
    std::vector<char*> argv{const_cast<char*>("cyclora")};
    for (const char* argument : c.arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    EXPECT_EQ(IsHeadlessInvocation(int(argv.size()) - 1, argv.data()), c.headless);
}

INSTANTIATE_TEST_SUITE_P(
    App, Route,
    testing::Values(RouteCase{"nothing", {}, false}, RouteCase{"a team file", {"team.zyk"}, false},
                    RouteCase{"print", {"/p", "team.zyk"}, false},
                    RouteCase{"print with a dash", {"-p", "team.zyk"}, false},
                    // the window ignores its own options in the wrong case, with a slash or a dash alike
                    RouteCase{"upper-case print", {"-P", "team.zyk"}, false},
                    RouteCase{"unregister", {"-UNREGISTER"}, false},
                    // an unknown slash word is an absolute path
                    RouteCase{"unknown slash word", {"/frobnicate"}, false},
                    RouteCase{"Qt's own option", {"-platform", "offscreen", "team.zyk"}, false},
                    RouteCase{"Qt's own option with a value", {"--style=fusion"}, false},
                    RouteCase{"export", {"--export=chart.png", "team.zyk"}, true},
                    RouteCase{"convert", {"--convert", "a.zyk", "-"}, true}, RouteCase{"version", {"-v"}, true},
                    RouteCase{"unknown long option", {"--frobnicate"}, true},
                    RouteCase{"unknown option before a file", {"-x", "team.zyk"}, true},
                    RouteCase{"report", {"--report", "-", "team.zyk"}, true},
                    RouteCase{"calendar", {"--ics=c.ics", "team.zyk"}, true},
                    // after "--" a word is the window's file, whatever it looks like
                    RouteCase{"a dash file after the end of options", {"--", "-dash.zyk"}, false},
                    RouteCase{"a mode's name after the end of options", {"--", "--report"}, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The real program, which would otherwise open its window and wait for a user who is not there.
class UnknownOption : public testing::TestWithParam<std::vector<const char*>> {};

TEST_P(UnknownOption, IsReportedWithTheUsageAndEndsTheProgram)
{
    EnsureGuiApplication();
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    if (!QFile::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    QTemporaryDir dir;
    QStringList arguments;
    for (const char* argument : GetParam())
        arguments << QString::fromLatin1(argument);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(cyclora, arguments);
    const bool ended = process.waitForFinished(10000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Qt may warn first about the run-time folder of the export's GUI application.
    const QRegularExpression unknown(QStringLiteral("^cyclora: Unknown option '"), QRegularExpression::MultilineOption);
    EXPECT_TRUE(err.contains(unknown)) << err.toStdString();
    EXPECT_TRUE(err.contains(QLatin1String("Usage: "))) << err.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    // A word that is no option never becomes a team file that a later save would write.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(App, UnknownOption,
                         testing::Values(std::vector<const char*>{"--frobnicate"},
                                         std::vector<const char*>{"--report", "-", "team.zyk", "--frobnicate"},
                                         std::vector<const char*>{"-frobnicate", "team.zyk"},
                                         std::vector<const char*>{"--export", "chart.png", "team.zyk",
                                                                  "--frobnicate"}));

} // namespace
