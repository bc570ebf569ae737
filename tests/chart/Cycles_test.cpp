// Day numbers, cycle sampling, the composite sum and the menstrual placement.
#include "chart/Cycles.h"

#include "model/Being.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <ostream>

using namespace Cycles;

namespace {

// Checks the arithmetic under the chart without any view: Sample turns an age in days, a period
// and a correction into a start column and a sine curve, Accumulate adds such a curve to a buffer,
// and MenstrualStart places a cycle on the same pixel scale. A negative age means that the birth
// lies that many days after the first day shown. Sample and MenstrualStart return an empty
// optional when there is nothing to place, so results are tested before use. Some checks compare
// doubles bit for bit, others against an independent formula with a tolerance.
TEST(Sample, BornOnTheFirstDayShownStartsAtTheAxisAndFalls)
{
    const auto s = Sample(0, 23, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x0, 10);
    EXPECT_EQ(s->curve.theta0, kPi);
    EXPECT_NEAR(s->At(10), 0, 1e-11);
    EXPECT_LT(s->At(11), 0);
}

TEST(Sample, WholePeriodsLaterLookTheSame)
{
    EXPECT_EQ(Sample(23, 23, 0)->curve.theta0, Sample(0, 23, 0)->curve.theta0);
    EXPECT_EQ(Sample(5 + 28 * 400, 28, 4)->curve.theta0, Sample(5, 28, 4)->curve.theta0);
}

TEST(Sample, WindowEdgesOfTheBirthDay)
{
    const auto lastDay = Sample(-38, 33, 0);
    ASSERT_TRUE(lastDay);
    // 38 days after the first day gives 10 + 15 * 38 = 580. One day more would be 595, past the
    // last column 589, so there is no curve.
    EXPECT_EQ(lastDay->x0, 580);
    EXPECT_FALSE(Sample(-39, 33, 0));
    EXPECT_EQ(Sample(-20, 33, 0)->x0, 310);
}

TEST(Sample, TakesTheConstantsAndOrderOfOperationsAsTheChartAlwaysHas)
{
    // Worked out independently in IEEE doubles; a reordered product moves the last bits and with them
    // pixels on a truncation boundary.
    const auto s = Sample(10000, 23, 2);
    ASSERT_TRUE(s);
    // 10000 days leave 18 after whole periods of 23, and the correction makes 20, so the angle is
    // pi + 2 * pi * 20 / 23, about 8.605. The step is 2 * pi / (23 * 15), about 0.0182 per pixel.
    EXPECT_EQ(s->curve.theta0, 0x1.135e0f9b44184p+3);
    EXPECT_EQ(s->curve.step, 0x1.2a63371ba62a0p-6);
    EXPECT_EQ(s->At(17), 0x1.46b85dfe1c879p-1);
    // For a birth inside the window the angle belongs to the birth column, so the -5 days do not
    // enter it: pi + 2 * pi * 3 / 28 is about 3.815.
    EXPECT_EQ(Sample(-5, 28, 3)->curve.theta0, 0x1.e84b12f775d8ap+1);
}

TEST(Sample, CorrectionShiftsTheStartAngleInsideAndBeforeTheWindow)
{
    const double shift = 2 * 3 * kPi / 28;
    EXPECT_NEAR(Sample(-5, 28, 3)->curve.theta0 - Sample(-5, 28, 0)->curve.theta0, shift, 1e-12);
    EXPECT_NEAR(Sample(100, 28, 3)->curve.theta0 - Sample(100, 28, 0)->curve.theta0, shift, 1e-12);
}

struct BiorhythmCase {
    std::int64_t daysSinceBirth;
    int period;
    int correction;
};
void PrintTo(const BiorhythmCase& c, std::ostream* os)
{
    *os << "L " << c.daysSinceBirth << ", P " << c.period << ", c " << c.correction;
}

class SampleValue : public testing::TestWithParam<BiorhythmCase> {};

// On each day line the sample is the biorhythm of that day with its sign turned for a downward y.
TEST_P(SampleValue, IsTheNegatedBiorhythmOnEveryDay)
{
    const BiorhythmCase& c = GetParam();
    const auto s = Sample(c.daysSinceBirth, c.period, c.correction);
    ASSERT_TRUE(s);
    for (int k = 0; k < 39; ++k) {
        const int x = 10 + 15 * k;
        // Day lines before the birth have no sample to compare; the curve begins at x0.
        if (x < s->x0)
            continue;
        const double age = static_cast<double>(c.daysSinceBirth + k);
        // The tolerance leaves room for this side of the comparison, which does not remove whole
        // periods. For 4000000000 days the angle is about 250 million, where neighbouring doubles
        // are already some 3e-8 apart.
        EXPECT_NEAR(s->At(x), -std::sin(2 * M_PI * (age + c.correction) / c.period), 1e-6) << "day " << k;
    }
}

// The last case has an age that does not fit in 32 bits, and the one before it a correction of 99
// days, many times its period of 10.
INSTANTIATE_TEST_SUITE_P(Cycles, SampleValue,
                         testing::Values(BiorhythmCase{12345, 23, 0}, BiorhythmCase{12345, 28, -4},
                                         BiorhythmCase{1, 33, 7}, BiorhythmCase{-17, 38, 2}, BiorhythmCase{0, 10, 99},
                                         BiorhythmCase{4000000000LL, 99, 0}));

TEST(Sample, PeriodOfZeroOrLessHasNoCurve)
{
    // The period is a divisor, so 0 has to be refused before any calculation. INT_MIN is included
    // because its negation does not fit in an int.
    for (int period : {0, -1, -28, INT_MIN}) {
        EXPECT_FALSE(Sample(100, period, 0)) << period;
        EXPECT_FALSE(Sample(-3, period, 5)) << period;
    }
}

TEST(Sample, ExtremeCorrectionDoesNotOverflow)
{
    // 100 days leave 8 in a period of 23, and 8 + INT_MAX does not fit in an int, so the sum needs
    // a wider type.
    const auto s = Sample(100, 23, INT_MAX);
    ASSERT_TRUE(s);
    EXPECT_TRUE(std::isfinite(s->curve.theta0));
}

TEST(Accumulate, AddsFromTheFirstSampleToTheLast)
{
    std::array<double, kCompositeSize> buffer{};
    const auto physical = Sample(-20, 23, 0);
    const auto emotional = Sample(-20, 28, 0);
    Accumulate(*physical, buffer.data());
    Accumulate(*emotional, buffer.data());
    for (int x = 0; x < 310; ++x)
        ASSERT_EQ(buffer[x], 0) << x;
    // Exact equality holds because the expected sum adds the two samples in the same order as the
    // calls above. Both curves start at the birth column 10 + 15 * 20 = 310.
    for (int x = 310; x <= 589; ++x)
        ASSERT_EQ(buffer[x], physical->At(x) + emotional->At(x)) << x;
    for (int x = 590; x < kCompositeSize; ++x)
        ASSERT_EQ(buffer[x], 0) << x;
}

struct MenstrualCase {
    const char* what;
    int cycleLength;
    CCalendarDate cycleStart;
    int birthYear;
    // Column of the latest cycle start on or before the first day shown, so it is 10 or less and
    // often left of the window. Empty means that no cycle is placed.
    std::optional<std::int64_t> start;
};
void PrintTo(const MenstrualCase& c, std::ostream* os)
{
    *os << c.what;
}

class Menstrual : public testing::TestWithParam<MenstrualCase> {};

// The first day shown is 10 March 2000 in every case.
TEST_P(Menstrual, PlacesTheLatestCycleStart)
{
    const MenstrualCase& c = GetParam();
    CBeing member;
    member.m_nMenstrualCycle = c.cycleLength;
    member.m_nCycleStartMonth = c.cycleStart.month;
    member.m_nCycleStartDay = c.cycleStart.day;
    member.m_nCycleStartYear = c.cycleStart.year;
    member.m_nBirthYear = c.birthYear;
    EXPECT_EQ(MenstrualStart(member, CCalendarDate{2000, 3, 10}), c.start) << c.what;
}

// A later start is moved back by whole cycles: 3 days after becomes 3 - 28 = -25 days, while 28
// days after lands on the first day itself, at 10. The member must be at least seven years old by
// calendar year. With a birth year of INT_MAX, adding 7 to it would overflow, but 2000 - INT_MAX
// still fits.
INSTANTIATE_TEST_SUITE_P(
    Cycles, Menstrual,
    testing::Values(MenstrualCase{"started 5 days before", 28, {2000, 3, 5}, 1970, -65},
                    MenstrualCase{"starts 3 days after", 28, {2000, 3, 13}, 1970, 10 + 15 * (3 - 28)},
                    MenstrualCase{"starts 28 days after", 28, {2000, 4, 7}, 1970, 10},
                    MenstrualCase{"starts on the first day", 28, {2000, 3, 10}, 1970, 10},
                    // 3658 days: 130 cycles and 18 days.
                    MenstrualCase{"started many cycles before", 28, {1990, 3, 5}, 1970, 10 - 15 * 18},
                    MenstrualCase{"no cycle length", 0, {2000, 3, 5}, 1970, std::nullopt},
                    MenstrualCase{"negative cycle length", -28, {2000, 3, 5}, 1970, std::nullopt},
                    MenstrualCase{"born six years before", 28, {2000, 3, 5}, 1994, std::nullopt},
                    MenstrualCase{"born seven years before", 28, {2000, 3, 5}, 1993, -65},
                    MenstrualCase{"cycle longer than any date",
                                  INT_MAX,
                                  {1, 1, 1},
                                  1970,
                                  10 - 15 * (DayNumber({2000, 3, 10}) - DayNumber({1, 1, 1}))},
                    MenstrualCase{"birth year at the limit", 28, {2000, 3, 5}, INT_MAX, std::nullopt}));

} // namespace
