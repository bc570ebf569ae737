// cyclora --best-days: the lines of the shown members' best days, the defaults, and the refusals.
#include "cli/Headless.h"
#include "cycles/BestDays.h"
#include "cycles/DayReading.h"
#include "framework/Clock.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the --best-days command in-process on a saved team file and compares its output, messages
// and status. SetUp writes Ann, Bob and the hidden Cy to the file and keeps separate copies of the
// shown two, which Expected ranks directly through BestDays::Rank. The fixture's tests thus check
// how options are read and lines printed, not the ranking itself. A second suite needs no fixture:
// it sets the ranked days against the critical days that RunReport gives for the same file.
class BestDaysCommand : public testing::Test {
protected:
    void SetUp() override
    {
        CCycloraDoc doc;
        for (const auto& [name, year, shown] :
             {std::tuple{"Ann", 1978, 1}, std::tuple{"Bob", 1975, 1}, std::tuple{"Cy", 1990, 0}}) {
            MemberBuilder(name).Born(14, 3, year).Display(shown).AddTo(doc);
        }
        m_team = m_dir.filePath("team.zyk");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a team
        // that was not saved.
        ASSERT_TRUE(doc.OnSaveDocument(m_team));
        // The document goes away at the end of SetUp, so the shown members are built anew, with
        // only their birth dates carried over. They keep the document's order, Ann first.
        for (const CBeing* member : doc.m_memberList) {
            if (member->m_bDisplay)
                m_shown.push_back(
                    MemberBuilder().Born(member->m_nBirthDay, member->m_nBirthMonth, member->m_nBirthYear).Build());
        }
    }
    // This runs after a failed assertion too, so a date fixed by one test does not reach the next.
    void TearDown() override { AfxSetToday(std::nullopt); }

    // The lines the ranking itself gives for the shown members.
    std::string Expected(Cycles::CCalendarDate from, Cycles::CCalendarDate to, Cycles::CCycleSet cycles,
                         int count) const
    {
        std::vector<const CBeing*> members;
        for (const auto& member : m_shown)
            members.push_back(member.get());
        std::string text;
        // This repeats the command's line format: a date padded with zeros, a tab, the score with
        // one decimal and a line feed.
        for (const auto& day : BestDays::Rank(members, from, to, cycles, count))
            text += QString::asprintf("%04d-%02d-%02d\t%.1f\n", day.date.year, day.date.month, day.date.day, day.score)
                        .toStdString();
        return text;
    }

    int Run(const BestDaysOptions& options, std::string* out = nullptr, std::string* err = nullptr)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = RunBestDays(options);
        // Both captures are ended even when the caller wants neither text, because GoogleTest
        // allows only one capture of a stream at a time and the next Run would start a second.
        const std::string o = testing::internal::GetCapturedStdout();
        const std::string e = testing::internal::GetCapturedStderr();
        if (out)
            *out = o;
        if (err)
            *err = e;
        return status;
    }

    QTemporaryDir m_dir;
    QString m_team;
    std::vector<std::unique_ptr<CBeing>> m_shown;
};

TEST_F(BestDaysCommand, DefaultsToTenDaysOfTheNextNinetyInPhysicalAndEmotional)
{
    AfxSetToday(CLocalDate{2026, 12, 22, 0});
    BestDaysOptions options;
    options.input = m_team;
    std::string out;

    ASSERT_EQ(Run(options, &out), 0);

    // Ninety days count both ends: 10 in December, 31 in January, 28 in February and 21 in March,
    // so the range ends on 21 March 2027.
    EXPECT_EQ(out, Expected({2026, 12, 22}, {2027, 3, 21}, BestDays::DefaultCycles(), 10));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 10);
    EXPECT_EQ(out[4], '-');
    EXPECT_EQ(out[10], '\t');
}

TEST_F(BestDaysCommand, TakesTheRangeCyclesAndCount)
{
    BestDaysOptions options;
    options.input = m_team;
    options.from = QStringLiteral("2024-02-20");
    options.to = QStringLiteral("2024-03-10");
    // The capital letter and the leading space are deliberate: cycle names are accepted in either
    // form.
    options.cycles = QStringList{"Intellectual", " intuitive"};
    options.count = 4;
    std::string out;

    ASSERT_EQ(Run(options, &out), 0);

    EXPECT_EQ(out, Expected({2024, 2, 20}, {2024, 3, 10},
                            Cycles::Bit(Cycles::Intellectual) | Cycles::Bit(Cycles::Intuitive), 4));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4);
}

// A range without one free day lists nothing, tells why on standard error, and is no failure.
TEST_F(BestDaysCommand, SaysWhyNoDayIsListed)
{
    std::vector<const CBeing*> members;
    for (const auto& member : m_shown)
        members.push_back(member.get());
    // A day critical for Ann's physical cycle.
    Cycles::CCalendarDate critical{2026, 12, 22};
    // Thirty days are more than one physical cycle of 23 days, so the search meets a critical day.
    // ReadDay is given an empty set of cycles, since the critical days do not depend on it.
    for (int k = 0; k < 30; ++k) {
        const Cycles::CCalendarDate day = *Cycles::AddDays({2026, 12, 22}, k);
        if (Cycles::ReadDay(*members.front(), Cycles::DayNumber(day), 0).critical & Cycles::Bit(Cycles::Physical)) {
            critical = day;
            break;
        }
    }
    BestDaysOptions options;
    options.input = m_team;
    // The range is that single day. One critical member is enough to rule it out, whatever Bob's
    // cycles do.
    options.from = Cycles::FormatIsoDate(critical);
    options.to = Cycles::FormatIsoDate(critical);
    options.cycles = QStringList{"physical"};
    std::string out, err;

    ASSERT_EQ(Run(options, &out, &err), 0);

    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "cyclora: No day in the range is free of critical days in the chosen cycles. Choose fewer cycles, "
                   "or a longer range.\n");
}

TEST_F(BestDaysCommand, RefusesWhatItCannotRank)
{
    // An empty optional means the option was not given and its default applies, while
    // QStringList{} is a given list without a cycle and is refused. Ninety days from 1 December
    // 9999 would run into the year 10000. Status 2 stands for options that cannot be used, 1 for a
    // team file that cannot be read.
    const struct {
        const char* what;
        std::optional<QString> from, to;
        std::optional<QStringList> cycles;
        int count;
        QString input;
        int status;
    } cases[] = {
        {"a range that ends before it starts", "2026-05-02", "2026-05-01", {}, 10, m_team, 2},
        {"more than a hundred years", "2000-01-01", "2100-01-02", {}, 10, m_team, 2},
        {"a default range past the last day", "9999-12-01", {}, {}, 10, m_team, 2},
        {"a secondary cycle", {}, {}, QStringList{"aesthetic"}, 10, m_team, 2},
        {"an unknown cycle", {}, {}, QStringList{"physical", "astral"}, 10, m_team, 2},
        {"no cycle", {}, {}, QStringList{}, 10, m_team, 2},
        {"no day asked for", {}, {}, {}, 0, m_team, 2},
        {"a missing team file", {}, {}, {}, 10, m_dir.filePath("missing.zyk"), 1},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(Run(BestDaysOptions{c.input, c.from, c.to, {}, c.cycles, c.count}, &out, &err), c.status) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
}

struct CLeapRangeCase {
    const char* what;
    const char* from;
    const char* to;
    const char* cycles;
    const char* mustHold; // a day of the chart's calendar the range ends on or passes through
};
void PrintTo(const CLeapRangeCase& c, std::ostream* os)
{
    *os << c.what;
}

class BestDaysAcrossLeapDays : public testing::TestWithParam<CLeapRangeCase> {};

// Every day of the range that --report gives no chosen critical cycle for is ranked, and no other: the two
// count the same days, the chart's 29 February of 1900 and 2100 among them.
TEST_P(BestDaysAcrossLeapDays, RanksExactlyTheDaysTheReportLeavesUncritical)
{
    const CLeapRangeCase& c = GetParam();
    QTemporaryDir dir;
    CCycloraDoc doc;
    // Both members are born before 1900, so each has readings throughout every range. Young's own
    // cycle lengths make the comparison cover tuned periods as well.
    MemberBuilder("Old").Born(3, 5, 1850).AddTo(doc);
    MemberBuilder("Young").Born(17, 11, 1880).Periods(25, 27, 33, 40).AddTo(doc);
    const QString team = dir.filePath("team.zyk");
    ASSERT_TRUE(doc.OnSaveDocument(team));

    DayReportOptions report;
    report.output = dir.filePath("days.json");
    report.input = team;
    report.from = QLatin1String(c.from);
    report.to = QLatin1String(c.to);
    testing::internal::CaptureStderr();
    ASSERT_EQ(RunReport(report), 0) << testing::internal::GetCapturedStderr();
    // On success the message above is never evaluated, so the capture is still open and has to be
    // ended here.
    testing::internal::GetCapturedStderr();
    QFile file(report.output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList chosen = QString::fromLatin1(c.cycles).split(QLatin1Char(','));
    // Dates are kept as text because QDate follows the Gregorian calendar and has no 29 February
    // 1900. A day enters the critical set as soon as one member has one of the chosen cycles
    // critical on it.
    QSet<QString> days;
    QSet<QString> critical;
    for (const QJsonValue member : QJsonDocument::fromJson(file.readAll())["members"].toArray()) {
        for (const QJsonValue day : member["days"].toArray()) {
            days.insert(day["date"].toString());
            for (const QJsonValue cycle : day["critical"].toArray())
                if (chosen.contains(cycle.toString()))
                    critical.insert(day["date"].toString());
        }
    }
    // This makes sure the report reached the day the case is about; otherwise both sides could
    // lack it and still agree.
    ASSERT_TRUE(days.contains(QLatin1String(c.mustHold)));

    BestDaysOptions options;
    options.input = team;
    options.from = QLatin1String(c.from);
    options.to = QLatin1String(c.to);
    options.cycles = chosen;
    // The count must exceed the longest range, 122 days from December 2099 to March 2100, so that
    // it cuts nothing from the ranking.
    options.count = 1000;
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunBestDays(options), 0);
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    QSet<QString> ranked;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ranked.insert(line.section(QLatin1Char('\t'), 0, 0));
    EXPECT_EQ(ranked, days - critical);
}

INSTANTIATE_TEST_SUITE_P(BestDays, BestDaysAcrossLeapDays,
                         testing::Values(CLeapRangeCase{"across February 2100", "2100-02-28", "2100-03-01", "intuitive",
                                                        "2100-03-01"},
                                         CLeapRangeCase{"a winter ending in 2100", "2099-12-01", "2100-03-31",
                                                        "physical,emotional", "2100-03-31"},
                                         CLeapRangeCase{"across February 1900", "1900-02-20", "1900-03-10",
                                                        "emotional,intellectual", "1900-02-29"}));

} // namespace
