// cyclora --best-days: the lines of the shown members' best days, the defaults, and the refusals.
#include "chart/BestDays.h"
#include "cli/Headless.h"
#include "framework/Clock.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
        ASSERT_TRUE(doc.OnSaveDocument(m_team));
        for (const CBeing* member : doc.m_memberList) {
            if (member->m_bDisplay)
                m_shown.push_back(
                    MemberBuilder().Born(member->m_nBirthDay, member->m_nBirthMonth, member->m_nBirthYear).Build());
        }
    }
    void TearDown() override { AfxSetToday(std::nullopt); }

    // The lines the ranking itself gives for the shown members.
    std::string Expected(Cycles::CDate from, int days, CriticalDays::CCycleSet cycles, int count) const
    {
        std::vector<const CBeing*> members;
        for (const auto& member : m_shown)
            members.push_back(member.get());
        std::string text;
        for (const auto& day : BestDays::Rank(members, from, days, cycles, count))
            text += QString::asprintf("%04d-%02d-%02d\t%.1f\n", day.date.year, day.date.month, day.date.day, day.score)
                        .toStdString();
        return text;
    }

    int Run(const BestDaysOptions& options, std::string* out = nullptr, std::string* err = nullptr)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = RunBestDays(options);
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

    EXPECT_EQ(out, Expected({12, 22, 2026}, 90, BestDays::DefaultCycles(), 10));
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
    options.cycles = QStringList{"Intellectual", " intuitive"};
    options.count = 4;
    std::string out;

    ASSERT_EQ(Run(options, &out), 0);

    EXPECT_EQ(out, Expected({2, 20, 2024}, 20,
                            CriticalDays::Bit(Cycles::Intellectual) | CriticalDays::Bit(Cycles::Intuitive), 4));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4);
}

TEST_F(BestDaysCommand, RefusesWhatItCannotRank)
{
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

} // namespace
