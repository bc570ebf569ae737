// cyclora --convert: both directions, JSON on standard output, the shipped example, and failures that leave
// OUT as it was.
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "model/Password.h"
#include "tests/support/Captured.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Example(const char* name)
{
    return QDir(qEnvironmentVariable("CYCLORA_SOURCE_DIR")).filePath(QStringLiteral("examples/") + name);
}

// Runs the command with standard output and standard error going to files, and keeps what they received.
using ConvertRun = CCaptured;

ConvertRun Convert(const QString& in, const QString& out)
{
    return Captured([&] { return RunConvert(in, out); });
}

class ConvertCommand : public testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(ConvertCommand, ExampleTeamFileIsTheConversionOfItsJson)
{
    // Through JSON and back gives the same bytes, the stored hash included.
    ASSERT_EQ(Convert(Example("family.zyk"), Path("family.json")).status, 0);
    ASSERT_EQ(Convert(Path("family.json"), Path("again.zyk")).status, 0);
    EXPECT_EQ(ReadFile(Path("again.zyk")), ReadFile(Example("family.zyk")));

    // The shipped JSON holds the plain password "demo"; apart from the new salt it makes the same team.
    ASSERT_EQ(Convert(Example("family.json"), Path("fresh.zyk")).status, 0);
    CCycloraDoc shipped, fresh;
    ASSERT_TRUE(shipped.OnOpenDocument(Example("family.zyk")));
    ASSERT_TRUE(fresh.OnOpenDocument(Path("fresh.zyk")));
    ASSERT_EQ(shipped.m_memberList.GetCount(), 4);
    ASSERT_EQ(fresh.m_memberList.GetCount(), 4);
    int protectedMembers = 0;
    for (std::ptrdiff_t i = 0; i < 4; ++i) {
        CBeing* a = shipped.m_memberList.GetAt(i);
        CBeing* b = fresh.m_memberList.GetAt(i);
        if (!a->m_strPassword.isEmpty()) {
            ++protectedMembers;
            EXPECT_TRUE(VerifyPassword(QStringLiteral("demo"), a->m_strPassword));
            EXPECT_TRUE(VerifyPassword(QStringLiteral("demo"), b->m_strPassword));
            EXPECT_GT(a->m_nMenstrualCycle, 0);
            b->m_strPassword = a->m_strPassword;
        }
    }
    EXPECT_EQ(protectedMembers, 1);
    ASSERT_TRUE(fresh.OnSaveDocument(Path("fresh.zyk")));
    EXPECT_EQ(ReadFile(Path("fresh.zyk")), ReadFile(Example("family.zyk")));
}

TEST_F(ConvertCommand, DashWritesTheJsonToStandardOutput)
{
    ASSERT_EQ(Convert(Example("family.zyk"), Path("family.json")).status, 0);
    const ConvertRun run = Convert(Example("family.zyk"), QStringLiteral("-"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ReadFile(Path("family.json")));
    EXPECT_TRUE(run.out.startsWith("{\n    \"settings\": {"));
}

struct Failure {
    const char* name;
    const char* in; // a file in the test folder, made from the bytes below unless null
    QByteArray inBytes;
    const char* out;
    const char* message; // standard error after "cyclora: "; %1 stands for the folder
    int status = 1;      // 2 for a call the program cannot make sense of
};

class ConvertFailure : public ConvertCommand, public testing::WithParamInterface<Failure> {};

TEST_P(ConvertFailure, ReportsOnStandardErrorAndLeavesOutAlone)
{
    const Failure& f = GetParam();
    if (!f.inBytes.isNull())
        WriteFile(Path(f.in), f.inBytes);
    const QString out = Path(f.out);
    WriteFile(Path("existing.zyk"), "old");

    const ConvertRun run = Convert(Path(f.in), out);
    EXPECT_EQ(run.status, f.status);
    EXPECT_EQ(run.err, "cyclora: " + QString::fromLatin1(f.message).arg(dir.path()).toUtf8() + "\n");
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(ReadFile(Path("existing.zyk")), "old");
    if (out != Path("existing.zyk")) {
        EXPECT_FALSE(QFile::exists(out));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertFailure,
    testing::Values(
        Failure{"DamagedTeamFile", "bad.zyk", QByteArray(30, '\1'), "existing.zyk",
                "%1/bad.zyk: Unexpected file format."},
        Failure{"DamagedTeamFileToNewJson", "bad.zyk", QByteArray(30, '\1'), "new.json",
                "%1/bad.zyk: Unexpected file format."},
        Failure{"MissingInput", "missing.zyk", QByteArray(), "existing.zyk", "%1/missing.zyk was not found."},
        Failure{"BadJson", "bad.json", R"({"members": [{"nmae": "x"}]})", "existing.zyk",
                "%1/bad.json: members[0].nmae: unknown key"},
        // Refused before a member is made: a few bytes each, JSON members could be millions.
        Failure{"JsonOfMoreMembersThanAModeTakes", "crowd.json",
                "{\"members\": [{}" + QByteArray(",{}").repeated(100000) + "]}", "existing.zyk",
                "%1/crowd.json holds 100001 members, and the command line takes at most 100000."},
        Failure{"InputOfAnotherKind", "team.txt", "x", "existing.zyk", "%1/team.txt: IN must be a .zyk or .json file",
                2},
        Failure{"OutputOfAnotherKind", "team.json", "{}", "team.txt",
                "%1/team.txt: OUT must be a .zyk or .json file, or - for standard output", 2},
        Failure{"OutputFolderMissing", "team.json", "{}", "no/team.zyk", "The folder %1/no does not exist."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Places that are no files: each message names the place and says what is wrong with it.
TEST_F(ConvertCommand, PlacesThatAreNoFilesAreNamedWithTheReason)
{
    ASSERT_TRUE(QDir().mkpath(Path("folder.zyk")));
    ASSERT_EQ(
        ::symlink(QFile::encodeName(Path("loop.zyk")).constData(), QFile::encodeName(Path("loop.zyk")).constData()), 0);
    const struct {
        const char* what;
        QString in, out;
        QString message;
    } cases[] = {
        {"a folder as IN", Path("folder.zyk"), Path("out.json"),
         QStringLiteral("cyclora: %1 is not a regular file.\n").arg(Path("folder.zyk"))},
        {"a link loop as IN", Path("loop.zyk"), Path("out.json"),
         QStringLiteral("cyclora: %1 could not be read: Too many levels of symbolic links.\n").arg(Path("loop.zyk"))},
        {"a folder as OUT", Example("family.zyk"), Path("folder.zyk"),
         QStringLiteral("cyclora: %1 is not a regular file.\n").arg(Path("folder.zyk"))},
        {"a link loop as OUT", Example("family.zyk"), Path("loop.zyk"),
         QStringLiteral("cyclora: %1 could not be written: Too many levels of symbolic links.\n")
             .arg(Path("loop.zyk"))},
    };
    for (const auto& c : cases) {
        const ConvertRun run = Convert(c.in, c.out);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(QString::fromUtf8(run.err), c.message) << c.what;
        EXPECT_FALSE(QFile::exists(Path("out.json"))) << c.what;
    }
    EXPECT_TRUE(QFileInfo(Path("folder.zyk")).isDir());
    EXPECT_TRUE(QFileInfo(Path("loop.zyk")).isSymLink());
}

} // namespace
