// The team's best days against a brute-force search over the range written here from the definitions.
#include "cycles/BestDays.h"

#include "model/Being.h"
#include "tests/support/MemberBuilder.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// A member's birth date, periods and phases in one aggregate that both sides of the comparison are
// built from: Member makes the CBeing for the code under test, and Cycles gives the numbers to the
// brute-force search. The date comes first so that {{1978, 3, 14}} alone makes a member with
// standard tuning.
struct CTuned {
    QDate born;
    int physical = 23, emotional = 28, intellectual = 33, intuitive = 38;
    int physicalPhase = 0, emotionalPhase = 0, intellectualPhase = 0, intuitivePhase = 0;
};

std::unique_ptr<CBeing> Member(const CTuned& t)
{
    return MemberBuilder()
        .Born(t.born.day(), t.born.month(), t.born.year())
        .Periods(t.physical, t.emotional, t.intellectual, t.intuitive)
        .Phases(t.physicalPhase, t.emotionalPhase, t.intellectualPhase, t.intuitivePhase)
        .Build();
}

struct CCycleTuning {
    int period, phase;
};

// By the positions physical, emotional, intellectual, intuitive.
std::array<CCycleTuning, 4> Cycles(const CTuned& t)
{
    return {{{t.physical, t.physicalPhase},
             {t.emotional, t.emotionalPhase},
             {t.intellectual, t.intellectualPhase},
             {t.intuitive, t.intuitivePhase}}};
}

// The chosen cycles by the positions physical, emotional, intellectual, intuitive, as the cases write them.
Cycles::CCycleSet Chosen(unsigned positions)
{
    // Translates the positions into the library's own bits, so the cases do not depend on how
    // Cycles::Bit numbers them. 0b0101 sets bits 0 and 2 and picks physical and intellectual,
    // provided kPrimaryCycles keeps the order physical, emotional, intellectual, intuitive.
    Cycles::CCycleSet set = 0;
    for (size_t i = 0; i < Cycles::kPrimaryCycles.size(); ++i)
        if (positions & (1u << i))
            set |= Cycles::Bit(Cycles::kPrimaryCycles[i]);
    return set;
}

Cycles::CCalendarDate FromQt(QDate date)
{
    return Cycles::FromQDate(date);
}

struct CExpectedDay {
    QDate date;
    double score;
};

// Every day of the range scored from the definitions (between 1901 and 2099 QDate counts the chart's days):
// the day [D + c, D + c + 1) is critical when some k P / 2 lies in it, searched for k one by one.
std::vector<CExpectedDay> BruteForce(const std::vector<CTuned>& team, QDate from, QDate to, unsigned cycles,
                                     size_t count)
{
    std::vector<CExpectedDay> days;
    // Both ends belong to the range.
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        double sum = 0;
        int summed = 0;
        bool critical = false;
        for (const CTuned& member : team) {
            // Negative before the birth day. Such a member adds neither a value nor a critical
            // day, and the others are still scored.
            const long long age = member.born.daysTo(day);
            if (age < 0)
                continue;
            const auto tunings = Cycles(member);
            for (int i = 0; i < 4; ++i) {
                if (!(cycles & (1u << i)))
                    continue;
                const CCycleTuning& c = tunings[static_cast<size_t>(i)];
                // The phase shifts the cycle by whole days and may be negative, so start can be
                // below zero even for a member already born.
                const double start = static_cast<double>(age + c.phase);
                // Starts one step below the nearest half period, so that rounding cannot miss one.
                // With period 23 and start 11, k runs from -1 over -11.5, 0 and 11.5; the last
                // lies in [11, 12), so the day is critical. With start 12 it tries 0 and 11.5,
                // stops at 23 and finds none.
                for (long long k = static_cast<long long>(std::floor(2 * start / c.period)) - 1;
                     k * c.period / 2.0 < start + 1; ++k) {
                    if (k * c.period / 2.0 >= start)
                        critical = true;
                }
                sum += 100 * std::sin(2 * std::numbers::pi * start / c.period);
                ++summed;
            }
        }
        // One critical cycle of one member rules the day out for the whole team. With nothing
        // summed there is no mean to take, so a day before every birth, or a search without
        // cycles, gives no entry.
        if (!critical && summed > 0)
            days.push_back({day, std::round(sum / summed * 10) / 10});
    }
    // Scores were rounded to tenths before this, so 50.04 and 49.96 are both 50 and the earlier
    // day goes first. Sorting on unrounded values would order such days differently.
    std::sort(days.begin(), days.end(), [](const CExpectedDay& a, const CExpectedDay& b) {
        return a.score != b.score ? a.score > b.score : a.date < b.date;
    });
    // The smaller of the two sizes is used because resize would otherwise pad the list with empty
    // days when more are asked for than were found.
    days.resize(std::min(days.size(), count));
    return days;
}

struct CRankCase {
    const char* what;
    std::vector<CTuned> team;
    QDate from, to;
    // Bits by position as Chosen and BruteForce read them, not the library's own set.
    unsigned cycles;
    int count;
};
void PrintTo(const CRankCase& c, std::ostream* os)
{
    *os << c.what;
}

class BestDaysRank : public testing::TestWithParam<CRankCase> {};

TEST_P(BestDaysRank, MatchesABruteForceSearch)
{
    const CRankCase& c = GetParam();
    // Owns the members while the plain pointers in members are in use. Growing this vector moves
    // the unique_ptrs but not the CBeings, so pointers taken earlier stay valid.
    std::vector<std::unique_ptr<CBeing>> owned;
    std::vector<const CBeing*> members;
    for (const CTuned& t : c.team) {
        owned.push_back(Member(t));
        members.push_back(owned.back().get());
    }
    const auto ranked = BestDays::Rank(members, FromQt(c.from), FromQt(c.to), Chosen(c.cycles), c.count);

    const auto expected = BruteForce(c.team, c.from, c.to, c.cycles, static_cast<size_t>(c.count));
    // Has to stop the test on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(ranked.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const QDate date(ranked[i].date.year, ranked[i].date.month, ranked[i].date.day);
        EXPECT_EQ(date, expected[i].date) << "place " << i + 1;
        // Both scores are rounded to tenths, so the tolerance covers only floating-point noise and
        // never a different tenth.
        EXPECT_NEAR(ranked[i].score, expected[i].score, 1e-9) << "place " << i + 1;
    }
}

// One member with the standard tuning, one with other periods and shifted phases, and one with
// standard periods and phases of both signs.
const std::vector<CTuned> kTeam = {
    {{1978, 3, 14}},
    {{1975, 8, 30}, 24, 27, 35, 40, 3, -5, 16, 0},
    {{2006, 11, 21}, 23, 28, 33, 38, 0, 9, 0, -16},
};

INSTANTIATE_TEST_SUITE_P(
    BestDays, BestDaysRank,
    testing::Values(
        CRankCase{"the default cycles over 90 days", kTeam, {2026, 12, 22}, {2027, 3, 21}, 0b0011, 10},
        CRankCase{"every cycle across a leap day", kTeam, {2024, 2, 1}, {2024, 4, 30}, 0b1111, 20},
        CRankCase{"intuitive alone across a year end", kTeam, {2025, 12, 1}, {2026, 1, 31}, 0b1000, 10},
        // Her values before the birth day count for nothing, her critical days after it do.
        CRankCase{"a member born inside the range",
                  {{{1990, 1, 1}}, {{2026, 2, 10}}},
                  {2026, 1, 20},
                  {2026, 3, 10},
                  0b0101,
                  15},
        // One member's days repeat every 23 days to the bit: the earlier of each pair comes first.
        CRankCase{"equal scores go to the earlier day", {{{2000, 1, 1}}}, {2026, 1, 1}, {2026, 3, 31}, 0b0001, 30},
        CRankCase{"more asked than there are days", kTeam, {2026, 6, 1}, {2026, 6, 10}, 0b0011, 100}));

TEST(BestDays, NoCycleOrNobodyBornGivesNoDay)
{
    // Born after the last day of the range, so no day has anybody to score.
    const auto later = Member({{2030, 1, 1}});
    const auto grown = Member({{1980, 1, 1}});
    const std::vector<const CBeing*> unborn = {later.get()};
    const std::vector<const CBeing*> team = {grown.get()};
    const Cycles::CCalendarDate from{2026, 1, 1};
    const Cycles::CCalendarDate to{2026, 3, 31};
    EXPECT_TRUE(BestDays::Rank(unborn, from, to, BestDays::DefaultCycles(), 10).empty());
    EXPECT_TRUE(BestDays::Rank(team, from, to, 0, 10).empty());
    EXPECT_TRUE(BestDays::Rank({}, from, to, BestDays::DefaultCycles(), 10).empty());
    EXPECT_TRUE(BestDays::Rank(team, from, to, BestDays::DefaultCycles(), 0).empty());
}

TEST(BestDays, DamagedPeriodCountsForNothing)
{
    auto damaged = Member({{1980, 1, 1}});
    // Set on the finished member, after Build. A period of zero would otherwise end up as a
    // divisor.
    damaged->m_nPhysicalPeriod = 0;
    const auto sound = Member({{1985, 5, 5}});
    const std::vector<const CBeing*> team = {damaged.get(), sound.get()};
    const std::vector<const CBeing*> alone = {sound.get()};
    const auto first = Cycles::DayNumber({2026, 1, 1});
    // The team's score is a mean, so counting the damaged cycle as a zero would halve it; it has
    // to equal the score of the sound member alone. Sixty days cover more than two rounds of his
    // 23-day cycle.
    for (std::int64_t day = first; day < first + 60; ++day)
        EXPECT_EQ(BestDays::Score(team, day, Chosen(0b0001)), BestDays::Score(alone, day, Chosen(0b0001)));
}

} // namespace
