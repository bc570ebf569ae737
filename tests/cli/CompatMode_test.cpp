// cyclora --compat: the matrices of the shown members in JSON and CSV, and the failures that write nothing.
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "tests/support/GuiApp.h"
#include "tests/support/MemberBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Runs the --compat command on saved teams and reads back the matrices it writes. The Compat
// fixture saves a team from CTeamRow entries, calls RunCompat with a fixed date and keeps its
// files in a temporary folder. Expected scores come from the cosine formula in Classic, computed
// apart from the command. The last test starts the built program itself, to cover the command line
// and its exit codes.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A row names only what the tests vary. An emotional period of 0 stands for a damaged length, and
// a hidden member must not appear in the result.
struct CTeamRow {
    QString name;
    QDate born;
    bool shown = true;
    int emotionalPeriod = 28;
};

class Compat : public testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The team is written to the same file each time, so a second call in one test replaces the
    // first. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QString Team(const std::vector<CTeamRow>& members)
    {
        CCycloraDoc doc;
        for (const CTeamRow& row : members) {
            MemberBuilder(row.name)
                .Born(row.born.day(), row.born.month(), row.born.year())
                .Display(row.shown)
                .AddTo(doc)
                ->m_nEmotionalPeriod = row.emotionalPeriod;
        }
        EXPECT_TRUE(doc.OnSaveDocument(Path("team.zyk")));
        return Path("team.zyk");
    }

    int Run(const QString& output, const QString& team, std::optional<QDate> today = QDate(2026, 12, 22))
    {
        return RunCompat(
            CompatOptions{output, team, today ? std::optional(today->toString(Qt::ISODate)) : std::nullopt});
    }

    QTemporaryDir m_dir;
};

// Ann and Bob are 1000 days apart, Cy is hidden, Dee's emotional cycle is damaged.
const std::vector<CTeamRow> kTeam = {{"Ann", {1980, 1, 1}},
                                     {"Bob", QDate(1980, 1, 1).addDays(1000)},
                                     {"Cy", {1990, 5, 5}, false},
                                     {"Dee, \"the third\"", {1985, 3, 3}, true, 0}};

// The score of two members whose births lie the given days apart, with equal periods: 100 at whole
// periods, 0 halfway between. For 1000 days and a period of 28, 35 periods leave 20 days, and the
// cosine of 20/28 of pi gives about 62.3.
double Classic(int days, int period)
{
    return 100 * std::fabs(std::cos(std::numbers::pi * days / period));
}

TEST_F(Compat, JsonHoldsEveryCycleOfTheShownMembersWithOneDecimal)
{
    ASSERT_EQ(Run(Path("compat.json"), Team(kTeam)), 0);

    const QByteArray text = ReadFile(Path("compat.json"));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(text, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    EXPECT_EQ(json["date"].toString(), "2026-12-22");
    EXPECT_EQ(json["members"].toArray(), (QJsonArray{"Ann", "Bob", "Dee, \"the third\""}));
    const QJsonObject cycles = json["cycles"].toObject();
    const struct {
        const char* key;
        double annBob;
    } expected[] = {{"physical", Classic(1000, 23)},
                    {"emotional", Classic(1000, 28)},
                    {"intellectual", Classic(1000, 33)},
                    {"intuitive", Classic(1000, 38)},
                    {"overall", (Classic(1000, 23) + Classic(1000, 28) + Classic(1000, 33) + Classic(1000, 38)) / 4}};
    for (const auto& cycle : expected) {
        const QJsonArray rows = cycles[cycle.key].toArray();
        ASSERT_EQ(rows.size(), 3) << cycle.key;
        EXPECT_EQ(rows[0].toArray()[0].toDouble(), 100.0);
        // The file carries one decimal, so the exact score is rounded to tenths before the
        // comparison.
        EXPECT_EQ(rows[0].toArray()[1].toDouble(), std::round(cycle.annBob * 10) / 10) << cycle.key;
        // The matrix is symmetric: Bob with Ann equals Ann with Bob.
        EXPECT_EQ(rows[1].toArray()[0], rows[0].toArray()[1]);
    }
    // Dee is at index 2 because the hidden Cy takes no place. Her damaged emotional length leaves
    // null there and in the overall score, which needs all four cycles, while her physical score
    // below still stands.
    EXPECT_TRUE(cycles["emotional"].toArray()[0].toArray()[2].isNull());
    EXPECT_TRUE(cycles["overall"].toArray()[2].toArray()[1].isNull());
    // A damaged length leaves no score, with the member's own either.
    EXPECT_TRUE(cycles["emotional"].toArray()[2].toArray()[2].isNull());
    EXPECT_EQ(cycles["physical"].toArray()[2].toArray()[2].toDouble(), 100.0);
    // Keys in the order scripts expect, numbers always with their decimal.
    const QList<QByteArray> order = {"\"physical\"", "\"emotional\"", "\"intellectual\"", "\"intuitive\"",
                                     "\"overall\""};
    // The order is looked up in the raw bytes, since a QJsonObject sorts its keys and would hide
    // the order in the file.
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(text.indexOf(order[i - 1]), text.indexOf(order[i]));
    // Only the text can show this, as a parsed 100.0 is the same number as 100.
    EXPECT_TRUE(text.contains("[[100.0, "));
}

TEST_F(Compat, CsvHasABlockPerCycleWithQuotedNames)
{
    ASSERT_EQ(Run(Path("compat.csv"), Team(kTeam)), 0);

    const QString text = QString::fromUtf8(ReadFile(Path("compat.csv")));
    const QStringList blocks = text.split(QStringLiteral("\r\n\r\n"));
    // A blank line parts the blocks: the date first, then the four cycles and the overall scores,
    // so block 2 is the emotional one.
    ASSERT_EQ(blocks.size(), 6);
    EXPECT_EQ(blocks[0], "date,2026-12-22");
    const QString emotional = QString::number(Classic(1000, 28), 'f', 1);
    // Dee's name holds a comma and quotes, so it is quoted and its inner quotes are doubled.
    // Missing scores are empty cells: one at the end of Ann's and Bob's rows, three in Dee's.
    EXPECT_EQ(blocks[2], QStringLiteral("emotional,Ann,Bob,\"Dee, \"\"the third\"\"\"\r\n"
                                        "Ann,100.0,%1,\r\n"
                                        "Bob,%1,100.0,\r\n"
                                        "\"Dee, \"\"the third\"\"\",,,")
                             .arg(emotional))
        << blocks[2].toStdString();
    const QStringList keys = {"physical", "emotional", "intellectual", "intuitive", "overall"};
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(blocks[i + 1].startsWith(keys[i] + ",Ann,Bob,")) << blocks[i + 1].toStdString();
}

TEST_F(Compat, TunedLengthsTakeTheScoreAtTheDate)
{
    const QString team = Team({{"Ann", {1980, 1, 1}, true, 29}, {"Bob", {1980, 1, 1}}});
    QStringList emotional;
    for (const QDate on : {QDate(2026, 1, 1), QDate(2026, 1, 15)}) {
        ASSERT_EQ(Run(Path("compat.json"), team, on), 0);
        const QJsonObject json = QJsonDocument::fromJson(ReadFile(Path("compat.json"))).object();
        emotional << QString::number(json["cycles"]["emotional"][0][1].toDouble());
        // The same birth day: 28 and 29 days drift apart by one day in every 812.
        const double days = QDate(1980, 1, 1).daysTo(on);
        // Unequal lengths make the score depend on the date. On 1 January 2026 the members are
        // 16802 days old, 562 after whole spans of 812, which gives 56.8; two weeks later it is
        // 576, which gives 61.1.
        const double expected = 100 * std::fabs(std::cos(std::numbers::pi * (days / 29 - days / 28)));
        EXPECT_EQ(json["cycles"]["emotional"][0][1].toDouble(), std::round(expected * 10) / 10);
    }
    // Equal scores here would mean that the date had not been used.
    EXPECT_NE(emotional[0], emotional[1]);
}

TEST_F(Compat, EmptyTeamGivesEmptyMatrices)
{
    ASSERT_EQ(Run(Path("compat.json"), Team({{"Cy", {1990, 5, 5}, false}})), 0);
    const QJsonObject json = QJsonDocument::fromJson(ReadFile(Path("compat.json"))).object();
    EXPECT_EQ(json["members"].toArray(), QJsonArray());
    EXPECT_EQ(json["cycles"]["overall"].toArray(), QJsonArray());
}

TEST_F(Compat, FailuresWriteNothing)
{
    const QString team = Team(kTeam);
    // Status 2 marks an output name the command cannot use, and 1 a file it cannot read or write.
    // Each test has a new temporary folder, so an output found afterwards could only come from
    // these runs.
    const struct {
        const char* what;
        QString output;
        QString input;
        int status;
    } cases[] = {{"an unknown ending", Path("compat.txt"), team, 2},
                 {"a missing team file", Path("compat.json"), Path("missing.zyk"), 1},
                 {"a folder that is not there", Path("no/such/compat.json"), team, 1}};
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.output, c.input), c.status) << c.what;
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << c.what;
        EXPECT_FALSE(QFile::exists(c.output)) << c.what;
    }
}

// The whole command, as a user types it, with its date.
TEST_F(Compat, CommandLineTakesTheDate)
{
    // The program is looked for beside the folder of the test binary, and the test is skipped
    // where it has not been built.
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    if (!QFile::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    const QString team = Team(kTeam);
    QProcess process;
    // The output name "-" sends the JSON to standard output.
    process.start(cyclora, {"--compat", "-", team, "--today", "2000-03-15"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(process.readAllStandardOutput())["date"].toString(), "2000-03-15");

    // 30 February does not exist, so the program must refuse it with exit code 2 before writing,
    // and not fall back to another date.
    process.start(cyclora, {"--compat", Path("compat.json"), team, "--today", "2000-02-30"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_FALSE(QFile::exists(Path("compat.json")));
}

} // namespace
