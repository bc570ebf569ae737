// Which command lines run without a window, and how the program answers an option it does not know.
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "tests/support/GuiApp.h"
#include "tests/support/MemberBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>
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

// --version names the licence under the version, as the About box does, for scripts and packagers.
TEST(Version, NamesTheProgramAndItsLicence)
{
    EnsureGuiApplication();
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    if (!QFile::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    for (const char* option : {"--version", "-v"}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.remove(QStringLiteral("LC_ALL"));
        process.setProcessEnvironment(environment);
        process.start(cyclora, {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardOutput().toStdString(),
                  "cyclora " CYCLORA_VERSION "\nLicense " CYCLORA_LICENSE "\n");
    }
}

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

// Every mode that takes a date takes it through the one parser: a day of the chart's calendar in the form
// YYYY-MM-DD and nothing else. TEAM, OUT and DATE stand for a team file, an output beside it and the date.
struct CDateMode {
    const char* name;
    std::vector<const char*> arguments;
};
void PrintTo(const CDateMode& c, std::ostream* os)
{
    *os << c.name;
}

struct CDateText {
    const char* name;
    const char* text;
    bool taken;
};
void PrintTo(const CDateText& c, std::ostream* os)
{
    *os << c.name;
}

class DateOption : public testing::TestWithParam<std::tuple<CDateMode, CDateText>> {};

TEST_P(DateOption, IsTakenOrRefusedAlikeByEveryMode)
{
    const auto& [mode, date] = GetParam();
    EnsureGuiApplication();
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    if (!QFile::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    QTemporaryDir dir;
    CCycloraDoc doc;
    MemberBuilder("Old").Born(3, 5, 1850).AddTo(doc);
    const QString team = dir.filePath(QStringLiteral("team.zyk"));
    ASSERT_TRUE(doc.OnSaveDocument(team));
    QStringList arguments;
    for (const char* argument : mode.arguments) {
        const QString text = QString::fromLatin1(argument);
        if (text == QLatin1String("TEAM"))
            arguments << team;
        else if (text.startsWith(QLatin1String("OUT")))
            arguments << dir.filePath(text.mid(3).prepend(QStringLiteral("out")));
        else if (text == QLatin1String("DATE"))
            arguments << QString::fromLatin1(date.text);
        else
            arguments << text;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(cyclora, arguments);
    ASSERT_TRUE(process.waitForFinished(20000)) << "the program did not end";
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), date.taken ? 0 : 2) << err.toStdString();
    // One message for every mode, echoing what it refused.
    EXPECT_EQ(err.contains(QLatin1String("takes a date as YYYY-MM-DD: ") + QString::fromLatin1(date.text)), !date.taken)
        << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    App, DateOption,
    testing::Combine(testing::Values(CDateMode{"report", {"--report", "-", "TEAM", "--from", "DATE", "--to", "DATE"}},
                                     CDateMode{"upcoming", {"--upcoming", "1", "TEAM", "--today", "DATE"}},
                                     CDateMode{"ics", {"--ics", "OUT.ics", "TEAM", "--from", "DATE", "--to", "DATE"}},
                                     CDateMode{"compat", {"--compat", "-", "TEAM", "--today", "DATE"}},
                                     CDateMode{"best_days", {"--best-days", "TEAM", "--from", "DATE", "--to", "DATE"}},
                                     CDateMode{"export",
                                               {"--export", "OUT.png", "TEAM", "--today", "DATE", "--dpi", "20"}}),
                     testing::Values(CDateText{"chart_only_1900", "1900-02-29", true},
                                     CDateText{"chart_only_2100", "2100-02-29", true},
                                     CDateText{"with_a_time", "2024-02-29T10:00", false},
                                     CDateText{"with_a_trailing_blank", "2024-02-29 ", false},
                                     CDateText{"year_zero", "0000-01-01", false})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

} // namespace
