// The compatibility of a pair and the team's matrix, against scores worked out here from the birth dates.
#include "cycles/Compatibility.h"

#include "chart/Cycles.h"
#include "model/Being.h"
#include "tests/support/MemberBuilder.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace Compatibility;

namespace {

// Tests fill this by position and leave the rest at the defaults: {24} changes the physical period
// alone, {23, 30} sets the emotional one to 30, and phases start at the fifth value. Moving a
// field would silently change what those cases test.
struct CTuning {
    int physical = 23, emotional = 28, intellectual = 33, intuitive = 38;
    int physicalPhase = 0, emotionalPhase = 0, intellectualPhase = 0, intuitivePhase = 0;
};

// The caller owns the member and must keep it alive while raw pointers or references to it are in
// use.
std::unique_ptr<CBeing> Member(QDate born, const CTuning& t = {})
{
    // The builder takes day, month, year, the reverse of QDate's order.
    return MemberBuilder()
        .Born(born.day(), born.month(), born.year())
        .Periods(t.physical, t.emotional, t.intellectual, t.intuitive)
        .Phases(t.physicalPhase, t.emotionalPhase, t.intellectualPhase, t.intuitivePhase)
        .Build();
}

// Between 1901 and 2099 the chart's calendar and the Gregorian one count the same days, so QDate gives an
// independent count of a member's age.
std::int64_t DayNumber(QDate date)
{
    // The Cycles:: prefix is needed: without it the braced date would convert to a QDate and call
    // this function again without end. The tests below rely on that same conversion when they
    // write DayNumber({2026, 1, 1}).
    return Cycles::DayNumber({date.year(), date.month(), date.day()});
}

// The period is a divisor in Expected, so it must not be zero; damaged periods are tested apart,
// without this reference.
struct CExpectedCycle {
    int period, phase;
};

// The score straight from its definition, with the angles in long double and no reduction.
double Expected(QDate bornA, CExpectedCycle a, QDate bornB, CExpectedCycle b, QDate on)
{
    const long double pi = std::numbers::pi_v<long double>;
    const long double thetaA = 2 * pi * (bornA.daysTo(on) + a.phase) / a.period;
    const long double thetaB = 2 * pi * (bornB.daysTo(on) + b.phase) / b.period;
    // Equal angles give 100, a quarter turn apart 70.7, and opposite ones 0. fabs makes a whole
    // turn count as no difference, where the cosine of half of it is -1. The cosine is even, so
    // swapping the two members changes nothing.
    return static_cast<double>(100 * std::fabs(std::cos((thetaA - thetaB) / 2)));
}

struct CPairCase {
    const char* what;
    QDate bornA, bornB;
    CTuning tuningA, tuningB;
};
void PrintTo(const CPairCase& c, std::ostream* os)
{
    *os << c.what;
}

class PairScore : public testing::TestWithParam<CPairCase> {};

// Builds both members from one case and hands the same numbers to the reference, so the score
// under test and the expected one share their input but not their arithmetic.
TEST_P(PairScore, MatchesTheDefinitionOnEveryDate)
{
    const CPairCase& c = GetParam();
    const auto a = Member(c.bornA, c.tuningA);
    const auto b = Member(c.bornB, c.tuningB);
    // Ties each cycle's constant to its own period and phase of both members. A row with the wrong
    // fields would compare one cycle with another's expected score.
    const struct {
        int cycle;
        CExpectedCycle a, b;
    } cycles[] = {
        {Cycles::Physical,
         {c.tuningA.physical, c.tuningA.physicalPhase},
         {c.tuningB.physical, c.tuningB.physicalPhase}},
        {Cycles::Emotional,
         {c.tuningA.emotional, c.tuningA.emotionalPhase},
         {c.tuningB.emotional, c.tuningB.emotionalPhase}},
        {Cycles::Intellectual,
         {c.tuningA.intellectual, c.tuningA.intellectualPhase},
         {c.tuningB.intellectual, c.tuningB.intellectualPhase}},
        {Cycles::Intuitive,
         {c.tuningA.intuitive, c.tuningA.intuitivePhase},
         {c.tuningB.intuitive, c.tuningB.intuitivePhase}},
    };
    // Across a year end and a leap day, and before either was born, when a pair has no score as the reports
    // have no day.
    for (const QDate on : {QDate(2024, 2, 28), QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2025, 12, 31),
                           QDate(2026, 1, 1), QDate(1950, 6, 1)}) {
        // The later birth decides. A date equal to it is still scored, as the birth day belongs to
        // life.
        if (on < std::max(c.bornA, c.bornB)) {
            for (const auto& cycle : cycles)
                EXPECT_FALSE(OfCycle(*a, *b, cycle.cycle, DayNumber(on)));
            EXPECT_FALSE(Overall(*a, *b, DayNumber(on)));
            // Expected has an answer for negative ages too, so these dates must not reach the
            // comparison below.
            continue;
        }
        double sum = 0;
        for (const auto& cycle : cycles) {
            const double expected = Expected(c.bornA, cycle.a, c.bornB, cycle.b, on);
            sum += expected;
            const auto score = OfCycle(*a, *b, cycle.cycle, DayNumber(on));
            // The score is dereferenced on the next line, so a missing one has to end the test
            // here.
            ASSERT_TRUE(score);
            EXPECT_NEAR(*score, expected, 1e-9) << "cycle " << cycle.cycle << " on " << on.toString().toStdString();
            // Exact on purpose: the order of the pair must not change even the last bit.
            EXPECT_EQ(OfCycle(*b, *a, cycle.cycle, DayNumber(on)), score) << "the pair the other way round";
        }
        const auto overall = Overall(*a, *b, DayNumber(on));
        ASSERT_TRUE(overall);
        // The overall score is the plain mean of the four cycles, with no weights.
        EXPECT_NEAR(*overall, sum / 4, 1e-9);
    }
}

// Values in the braces are four periods, then four phases. In the last case the births lie two
// days apart and the first member's physical phase adds one, so the physical angles differ by 3/23
// of a turn at every date, a score of about 91.7. The twins score 100 throughout.
INSTANTIATE_TEST_SUITE_P(
    Compatibility, PairScore,
    testing::Values(CPairCase{"equal lengths", {1980, 5, 17}, {1983, 11, 2}, {}, {}},
                    CPairCase{"twins", {1990, 1, 1}, {1990, 1, 1}, {}, {}},
                    CPairCase{"tuned lengths and phases",
                              {1975, 12, 31},
                              {2001, 2, 28},
                              {24, 27, 35, 40, 3, -5, 16, 0},
                              {21, 30, 33, 37, -16, 2, 0, 9}},
                    CPairCase{"born across a leap day", {1996, 2, 28}, {1996, 3, 1}, {23, 28, 33, 38, 1}, {}}));

TEST(PairScore, WithEqualLengthsIsTheBirthDayDifferenceAtEveryDate)
{
    // 100 |cos(π Δ / P)| for Δ days between the births.
    const struct {
        int days;
        int period;
        // Seven days in a period of 28 give 100 cos(π/4) = 70.71, and half a period gives 0. A
        // whole period apart is as good as the same day.
        double score;
    } cases[] = {{0, 28, 100}, {14, 28, 0}, {7, 28, 70.710678}, {28, 28, 100}, {23, 23, 100}, {5, 30, 86.602540}};
    for (const auto& c : cases) {
        const QDate bornA(1985, 6, 10);
        // The second value is the emotional period, which is why the emotional cycle is read
        // below. Both members get the same one, so the date drops out of the difference of their
        // angles.
        const auto a = Member(bornA, {23, c.period});
        const auto b = Member(bornA.addDays(c.days), {23, c.period});
        for (const QDate on : {QDate(1990, 1, 1), QDate(2026, 12, 22), QDate(2031, 7, 9)}) {
            const auto score = OfCycle(*a, *b, Cycles::Emotional, DayNumber(on));
            ASSERT_TRUE(score);
            // The expected scores are written to six decimals, so the tolerance can't be as tight
            // as that of the other comparisons.
            EXPECT_NEAR(*score, c.score, 1e-5) << c.days << " days apart, period " << c.period;
        }
    }
}

// Born on one day, the two drift apart by 1/23 - 1/24 = 1/552 of a turn a day. At an age of 16802
// days the score is 100 |cos(16802 π / 552)|, about 19.2, and 19 days later about 8.5. The
// difference is just above the 10 asked for, so other dates may not pass.
TEST(PairScore, WithTunedLengthsDriftsFromDayToDay)
{
    const auto a = Member({1980, 1, 1}, {24});
    const auto b = Member({1980, 1, 1});
    const auto first = OfCycle(*a, *b, Cycles::Physical, DayNumber({2026, 1, 1}));
    const auto later = OfCycle(*a, *b, Cycles::Physical, DayNumber({2026, 1, 20}));
    ASSERT_TRUE(first && later);
    EXPECT_GT(std::fabs(*first - *later), 10);
}

TEST(PairScore, DamagedPeriodHasNoScore)
{
    // Zero can't be divided by and a negative length means nothing, so both must give no score.
    // The damage stays in its own cycle, but the overall score needs all four and is lost with it.
    for (const int period : {0, -23}) {
        const auto a = Member({1980, 1, 1}, {period});
        const auto b = Member({1981, 1, 1});
        EXPECT_FALSE(OfCycle(*a, *b, Cycles::Physical, DayNumber({2026, 1, 1})));
        EXPECT_TRUE(OfCycle(*a, *b, Cycles::Emotional, DayNumber({2026, 1, 1})));
        EXPECT_FALSE(Overall(*a, *b, DayNumber({2026, 1, 1})));
    }
}

TEST(PairScore, NoneWhileEitherIsNotYetBorn)
{
    const auto a = Member({1980, 1, 1});
    const auto b = Member({2026, 1, 2});
    EXPECT_FALSE(OfCycle(*a, *b, Cycles::Physical, DayNumber({2026, 1, 1})));
    // Asked both ways round, so that a check of the first member's birth alone would be caught.
    EXPECT_FALSE(OfCycle(*b, *a, Cycles::Physical, DayNumber({2026, 1, 1})));
    EXPECT_TRUE(OfCycle(*a, *b, Cycles::Physical, DayNumber({2026, 1, 2}))); // from the birth day on
}

TEST(PairScore, HoldsItsPrecisionForAnyStoredDate)
{
    auto a = Member({2000, 1, 1});
    auto b = Member({2000, 1, 1});
    // Written straight into the member, since such years come from stored data and not from a
    // calendar date. The ages are then hundreds of billions of days, where angles taken without
    // reduction would lose precision.
    a->m_nBirthYear = -2000000000;
    b->m_nBirthYear = -1000000001;
    const auto score = OfCycle(*a, *b, Cycles::Physical, DayNumber({2026, 1, 1}));
    ASSERT_TRUE(score);
    // The bounds alone are checked: they show that the result is a number, as a NaN would fail
    // both.
    EXPECT_GE(*score, 0);
    EXPECT_LE(*score, 100);
}

class TeamMatrix : public testing::TestWithParam<CChoice> {};

TEST_P(TeamMatrix, IsSymmetricWithFullScoreOnTheDiagonalAndEachPairsScoreElsewhereAndNoneForTheUnborn)
{
    // Either one of the four cycles or kOverall.
    const int choice = GetParam().cycle;
    std::vector<std::unique_ptr<CBeing>> team;
    team.push_back(Member({1970, 7, 4}));
    team.push_back(Member({1971, 3, 9}, {25, 29, 31, 39, 4, -3, 7, 12}));
    team.push_back(Member({2003, 2, 28}));
    team.push_back(Member({1999, 12, 31}, {23, 28, 33, 38, 0, 0, -16, 16}));
    team.push_back(Member({2030, 1, 1})); // not yet born
    // Matrix takes plain pointers, so `team` has to outlive this list.
    std::vector<const CBeing*> members;
    for (const auto& member : team)
        members.push_back(member.get());
    const std::int64_t on = DayNumber({2026, 12, 22});

    const CMatrix matrix = Matrix(members, choice, on);

    ASSERT_EQ(matrix.Size(), 5);
    // The index of the member added last. The loops below treat the members before it as born, so
    // a new one has to go in ahead of it.
    constexpr int kUnborn = 4;
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(matrix.At(kUnborn, k)) << k;
        EXPECT_FALSE(matrix.At(k, kUnborn)) << k;
    }
    for (int row = 0; row < kUnborn; ++row) {
        // Exact, not near: a member compared with itself must give a full 100, tuned or not.
        EXPECT_EQ(matrix.At(row, row), 100.0);
        for (int column = 0; column < kUnborn; ++column) {
            ASSERT_TRUE(matrix.At(row, column));
            EXPECT_EQ(matrix.At(row, column), matrix.At(column, row));
            if (row != column) {
                EXPECT_NEAR(*matrix.At(row, column), *Of(*members[row], *members[column], choice, on), 1e-9);
            }
            EXPECT_GE(*matrix.At(row, column), 0);
            EXPECT_LE(*matrix.At(row, column), 100);
        }
    }
}

// The key becomes part of the test's name, so keys have to be distinct and of a form that
// GoogleTest accepts. The instantiation serves both parameterized tests of this fixture, the one
// further down included.
INSTANTIATE_TEST_SUITE_P(Compatibility, TeamMatrix, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<CChoice>& info) { return std::string(info.param.Key()); });

TEST(TeamMatrix, DamagedPeriodLeavesItsRowColumnAndDiagonalEmpty)
{
    const auto a = Member({1980, 1, 1});
    const auto b = Member({1981, 1, 1}, {0});
    const auto c = Member({1982, 1, 1});
    const std::vector<const CBeing*> members = {a.get(), b.get(), c.get()};
    // The overall score contains the physical cycle, so the broken period empties the same cells
    // under both choices.
    for (const int choice : {kOverall, int(Cycles::Physical)}) {
        const CMatrix matrix = Matrix(members, choice, DayNumber({2026, 1, 1}));
        EXPECT_FALSE(matrix.At(0, 1));
        EXPECT_FALSE(matrix.At(1, 2));
        // With no valid period the member has no score even with itself, so the diagonal is not
        // simply filled with 100.
        EXPECT_FALSE(matrix.At(1, 1));
        EXPECT_EQ(matrix.At(0, 0), 100.0);
        EXPECT_TRUE(matrix.At(0, 2));
    }
    // A cycle the damage does not touch scores as ever.
    const CMatrix emotional = Matrix(members, Cycles::Emotional, DayNumber({2026, 1, 1}));
    EXPECT_TRUE(emotional.At(0, 1));
    EXPECT_EQ(emotional.At(1, 1), 100.0);
    // An empty team gives an empty matrix.
    EXPECT_EQ(Matrix({}, kOverall, 0).Size(), 0);
}

// The phases taken once must give every pair, the diagonal and damaged periods included, the very score of
// Of, to the last bit: the outputs write what Of gives.
TEST_P(TeamMatrix, DayPhasesGiveEveryPairTheScoreOfOf)
{
    const int choice = GetParam().cycle;
    std::vector<std::unique_ptr<CBeing>> team;
    team.push_back(Member({1970, 7, 4}));
    team.push_back(Member({1971, 3, 9}, {25, 29, 31, 39, 4, -3, 7, 12}));
    team.push_back(Member({1981, 1, 1}, {0}));
    team.push_back(Member({1999, 12, 31}, {23, 0, 33, 38, 0, 0, -16, 16}));
    team.push_back(Member({2030, 1, 1}));
    // Phases far beyond the periods, in both directions.
    team.push_back(Member({1901, 3, 1}, {23, 28, 33, 38, 1000, -1000, 3, 0}));
    std::vector<const CBeing*> members;
    for (const auto& member : team)
        members.push_back(member.get());
    // In 1902 only the member born in 1901 is alive, so almost every pair has no score. By the end
    // of 2099 all six are born, and just the damaged periods leave gaps.
    for (const QDate date : {QDate(2026, 12, 22), QDate(1902, 1, 1), QDate(2099, 12, 31)}) {
        const CDayPhases phases(members, DayNumber(date));
        // Both orders and each member with itself. Optionals are compared, so two missing scores
        // count as equal and a single missing one fails.
        for (size_t a = 0; a < members.size(); ++a)
            for (size_t b = 0; b < members.size(); ++b)
                EXPECT_EQ(phases.Of(a, b, choice), Of(*members[a], *members[b], choice, DayNumber(date)))
                    << a << ", " << b << " on " << date.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
