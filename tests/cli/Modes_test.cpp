// The table of modes as a script meets it through the real program: every mode's dates, team failures, pairs
// of modes and options it does not take, and output that cannot be written.
#include "model/CycloraDoc.h"
#include "tests/support/GuiApp.h"
#include "tests/support/MemberBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace {

struct CRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A mode as a call: its words, with TEAM for the team file and OUT for the output it writes, if any.
struct CModeCall {
    const char* mode;
    QStringList words;
    const char* out;        // OUT's file name, or null for a mode that writes to standard output
    const char* dateOption; // the option that takes a date, or null
};

const std::vector<CModeCall> kModeCalls = {
    {"convert", {"--convert", "TEAM", "OUT"}, "team.json", nullptr},
    {"export", {"--export", "OUT", "TEAM"}, "chart.svg", "today"},
    {"report", {"--report", "OUT", "TEAM"}, "days.json", "from"},
    {"upcoming", {"--upcoming", "3", "TEAM"}, nullptr, "today"},
    {"ics", {"--ics", "OUT", "TEAM"}, "days.ics", "from"},
    {"compat", {"--compat", "OUT", "TEAM"}, "pairs.csv", "today"},
    {"best-days", {"--best-days", "TEAM"}, nullptr, "from"},
    // Its dates are the reminder test's business: a critical day would be sent to the desktop's session bus.
    {"notify", {"--notify", "TEAM"}, nullptr, nullptr},
    {"remind", {"--remind", "TEAM"}, nullptr, nullptr},
};

class Modes : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        m_cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
        if (!QFile::exists(m_cyclora))
            GTEST_SKIP() << "no executable at " << m_cyclora.toStdString();
        CCycloraDoc doc;
        MemberBuilder(QStringLiteral("Ann")).Born(4, 7, 1970).AddTo(doc);
        MemberBuilder(QStringLiteral("Bob")).Born(29, 2, 1980).AddTo(doc);
        ASSERT_TRUE(doc.OnSaveDocument(Path("team.zyk")));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QStringList Words(const CModeCall& call, const QString& team) const
    {
        QStringList words;
        for (const QString& word : call.words)
            words << (word == QLatin1String("TEAM") ? team : word == QLatin1String("OUT") ? Path(call.out) : word);
        return words;
    }

    CRun Run(const QStringList& arguments, const QString& standardOutput = QString()) const
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        // A GUI application warns on standard error without a run-time folder of its own.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // A reminder that a faulty refusal let through is written here, not into the user's own folder.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        process.setProcessEnvironment(environment);
        if (!standardOutput.isEmpty())
            process.setStandardOutputFile(standardOutput);
        process.start(m_cyclora, arguments);
        CRun run;
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // Whatever the failure, OUT of the call was not written.
    void ExpectNoOutput(const CModeCall& call, const CRun& run, const std::string& what) const
    {
        if (call.out) {
            EXPECT_FALSE(QFile::exists(Path(call.out))) << what;
        } else {
            EXPECT_TRUE(run.out.isEmpty()) << what;
        }
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_runtime; // made 0700, as a run-time folder must be
    QString m_cyclora;
};

// Every option's date goes through the one parser: the chart's own 29 February of 1900 and 2100 is a day
// for every mode; a time or a trailing blank is one for none, with one message.
TEST_F(Modes, EveryModeTakesAndRefusesTheSameDates)
{
    const struct {
        const char* date;
        bool taken;
    } dates[] = {{"1900-02-29", true}, {"2100-02-29", true}, {"2024-02-29T10:00", false}, {"2024-02-29 ", false}};
    for (const CModeCall& call : kModeCalls) {
        if (!call.dateOption)
            continue;
        for (const auto& d : dates) {
            const std::string what = std::string(call.mode) + " --" + call.dateOption + " '" + d.date + "'";
            QFile::remove(Path(QString::fromLatin1(call.out ? call.out : "none")));
            const CRun run = Run(Words(call, Path("team.zyk"))
                                 << QStringLiteral("--") + QLatin1String(call.dateOption) << QLatin1String(d.date));
            if (d.taken) {
                EXPECT_EQ(run.status, 0) << what << ": " << run.err.constData();
                if (call.out) {
                    EXPECT_TRUE(QFile::exists(Path(call.out))) << what;
                }
            } else {
                EXPECT_EQ(run.status, 2) << what;
                EXPECT_EQ(run.err,
                          QByteArray("cyclora: --") + call.dateOption + " takes a date as YYYY-MM-DD: " + d.date + "\n")
                    << what;
                ExpectNoOutput(call, run, what);
            }
        }
    }
}

// A team that cannot be read is named in the message, whichever mode reads it; so is one past the bounds
// that keep every mode's memory small: a file larger than a mode reads (refused before a byte is read), and a
// team of more members than a mode takes, though its file is within that size.
TEST_F(Modes, EveryModeNamesTheTeamFileItCannotRead)
{
    QFile damaged(Path("damaged.zyk"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(30, '\1'));
    damaged.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.zyk")).constData(), 0644), 0);
    QFile large(Path("large.zyk"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize((qint64(8) << 20) + 1));
    large.close();
    CCycloraDoc crowd;
    for (int i = 0; i < 100001; ++i)
        MemberBuilder().Born(1, 1, 1990).AddTo(crowd);
    ASSERT_TRUE(crowd.OnSaveDocument(Path("crowd.zyk")));
    ASSERT_LT(QFileInfo(Path("crowd.zyk")).size(), qint64(8) << 20);
    const struct {
        const char* file;
        const char* message; // after the file's path
    } teams[] = {{"damaged.zyk", ": Unexpected file format.\n"},
                 {"missing.zyk", " was not found.\n"},
                 {"fifo.zyk", " is not a regular file.\n"},
                 {"large.zyk", " is larger than the command line reads (8 MB); the window opens team and contact "
                               "files of up to 256 MB.\n"},
                 {"crowd.zyk", " holds 100001 members, and the command line takes at most 100000.\n"}};
    for (const CModeCall& call : kModeCalls) {
        for (const auto& team : teams) {
            const std::string what = std::string(call.mode) + " of " + team.file;
            const CRun run = Run(Words(call, Path(team.file)));
            EXPECT_EQ(run.status, 1) << what;
            EXPECT_TRUE(run.err.endsWith("cyclora: " + Path(team.file).toUtf8() + team.message))
                << what << ": " << run.err.constData();
            ExpectNoOutput(call, run, what);
        }
    }
}

TEST_F(Modes, EveryPairOfModesIsRefused)
{
    for (const CModeCall& first : kModeCalls) {
        for (const CModeCall& second : kModeCalls) {
            if (&first == &second)
                continue;
            const std::string what = std::string(first.mode) + " with " + second.mode;
            QStringList words = Words(first, Path("team.zyk"));
            // The second mode's option and value, without its team file.
            const QStringList other = Words(second, Path("team.zyk"));
            words << other.front();
            if (other.size() > 2)
                words << other[1];
            const CRun run = Run(words);
            EXPECT_EQ(run.status, 2) << what;
            EXPECT_EQ(run.err,
                      QByteArray("cyclora: Only one of --") + first.mode + " and --" + second.mode + " can be given.\n")
                << what << ": " << run.err.constData();
            ExpectNoOutput(first, run, what);
            ExpectNoOutput(second, run, what);
        }
    }
}

TEST_F(Modes, AnOptionTheModeDoesNotTakeIsRefused)
{
    const struct {
        const char* mode;
        QStringList option;
    } cases[] = {
        {"convert", {"--today", "2024-01-01"}},  {"export", {"--from", "2024-01-01"}},
        {"report", {"--cycles", "physical"}},    {"upcoming", {"--from", "2024-01-01"}},
        {"ics", {"--curves", "physical"}},       {"compat", {"--curves", "physical"}},
        {"best-days", {"--curves", "physical"}}, {"notify", {"--at", "08:00"}},
        {"remind", {"--today", "2024-01-01"}},
    };
    for (const auto& c : cases) {
        const auto call = std::find_if(kModeCalls.begin(), kModeCalls.end(),
                                       [&](const CModeCall& m) { return qstrcmp(m.mode, c.mode) == 0; });
        ASSERT_NE(call, kModeCalls.end());
        const CRun run = Run(Words(*call, Path("team.zyk")) << c.option);
        EXPECT_EQ(run.status, 2) << c.mode;
        EXPECT_EQ(run.err, "cyclora: " + c.option.front().toUtf8() + " does not apply to --" + c.mode + ".\n")
            << c.mode;
        ExpectNoOutput(*call, run, c.mode);
    }
}

TEST_F(Modes, AnEmptyListIsRefusedWithTheNames)
{
    const struct {
        QStringList words;
        const char* names;
    } cases[] = {
        {{"--report", "-", "TEAM", "--curves", ""}, "physical,intellectual,emotional,intuitive,composite,female"},
        {{"--export", "OUT", "TEAM", "--curves", ","}, "physical,intellectual,emotional,intuitive,composite,female"},
        {{"--best-days", "TEAM", "--cycles", ","}, "physical,emotional,intellectual,intuitive"},
    };
    for (const auto& c : cases) {
        const CModeCall call{"", c.words, "chart.png", nullptr};
        const CRun run = Run(Words(call, Path("team.zyk")));
        EXPECT_EQ(run.status, 2) << c.words.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("cyclora: ") && run.err.contains(c.names)) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(Path("chart.png")));
    }
}

// Standard output that cannot take the text is a failure, for the help and the version as for a report.
TEST_F(Modes, AFullStandardOutputFails)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    for (const QStringList& words :
         {QStringList{"--help"}, QStringList{"--version"}, QStringList{"--report", "-", Path("team.zyk")},
          QStringList{"--upcoming", "366", Path("team.zyk")}}) {
        const CRun run = Run(words, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.status, 1) << words.join(' ').toStdString();
        EXPECT_EQ(run.err, "cyclora: standard output could not be written: No space left on device.\n")
            << run.err.constData();
    }
}

// A file name is its bytes, UTF-8 or not, for the team read and for the output written.
TEST_F(Modes, NamesThatAreNotUtf8NameTheirFiles)
{
    const QByteArray folder = QFile::encodeName(m_dir.path());
    ASSERT_TRUE(QFile::copy(Path("team.zyk"), QFile::decodeName(folder + "/ok.zyk")));
    ASSERT_EQ(::rename((folder + "/ok.zyk").constData(), (folder + "/bad\xff\xfe.zyk").constData()), 0);
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    // QProcess takes its arguments as text, so the bytes go through a shell.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                              QStringLiteral("\"$0\" --report \"$(printf 'out\\376.json')\" "
                                                             "\"$(printf 'bad\\377\\376.zyk')\" && "
                                                             "\"$0\" --upcoming 3 \"$(printf 'gone\\377.zyk')\""),
                                              m_cyclora});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError(), "cyclora: gone\xff.zyk was not found.\n");
    struct stat status {};
    EXPECT_EQ(::stat((folder + "/out\xfe.json").constData(), &status), 0);
    // Qt's own folder removal cannot name them.
    ::unlink((folder + "/bad\xff\xfe.zyk").constData());
    ::unlink((folder + "/out\xfe.json").constData());
}

} // namespace
