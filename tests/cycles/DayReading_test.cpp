// A member's values, critical days and axis crossings, held against the reference computation of the tests.
#include "cycles/DayReading.h"

#include "model/Being.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"
#include "tests/support/ReferenceCycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <set>

using namespace Cycles;
using namespace std::chrono;
using namespace ReferenceCycles;

namespace {

struct CRangeCase {
    const char* what;
    CMemberTuning member;
    year_month_day from;
    // Counted with the first day, so day k lies k days after `from`.
    int days;
    // Limits the composite alone; values and critical days are given for hidden cycles too.
    CCycleSet shown;
};
void PrintTo(const CRangeCase& c, std::ostream* os)
{
    *os << c.what;
}

// Each pair in a tuning is a period and its correction. Born on 27 February with a range from the
// 15th, a member has twelve days before birth and day 12 as the birth day. The 1899 birth puts the
// chart's extra leap day inside the age, though the range itself lies in 2000. A correction of 99
// on a period of 11 is nine whole turns and must change nothing.
const CRangeCase kRanges[] = {
    {"a year end", {1990y / June / 15, kStandard}, 2024y / December / 10, 40, kPrimaryCycleSet},
    {"29 February, tuned", {1985y / March / 3, kTuned}, 2024y / February / 10, 40, kPrimaryCycleSet},
    {"born inside the range", {2024y / February / 27, kTuned}, 2024y / February / 15, 30, kPrimaryCycleSet},
    {"born on a range's first day", {2023y / December / 28, kStandard}, 2023y / December / 28, 10, kPrimaryCycleSet},
    {"the chart's 29 February 1900", {1899y / May / 1, kStandard}, 2000y / February / 20, 20, kPrimaryCycleSet},
    {"two cycles shown",
     {1970y / January / 1, kTuned},
     2030y / December / 25,
     14,
     Bit(Cycles::Emotional) | Bit(Cycles::Intuitive)},
    {"short odd periods, large corrections",
     {2001y / July / 4, {{{11, 99}, {10, -99}, {13, 50}, {99, -1}}}},
     2002y / January / 1,
     60,
     kPrimaryCycleSet},
};

class ReadingOverARange : public testing::TestWithParam<CRangeCase> {};

TEST_P(ReadingOverARange, MatchesTheValuesAndCriticalDaysComputedHere)
{
    const CRangeCase& c = GetParam();
    const CBeing member = MakeMember(c.member);
    // The same day is walked in two calendars: this one steps with AddDays, while std::chrono
    // counts from the range's start. chrono's month and day convert to unsigned alone, hence the
    // double casts.
    Cycles::CCalendarDate date{static_cast<int>(c.from.year()), static_cast<int>(static_cast<unsigned>(c.from.month())),
                               static_cast<int>(static_cast<unsigned>(c.from.day()))};
    // AddDays gives an optional, which is dereferenced unchecked; the ranges stay far from the
    // year 9999.
    for (int k = 0; k < c.days; ++k, date = *AddDays(date, 1)) {
        const year_month_day day{sys_days{c.from} + days{k}};
        // Guards the comparison: if the calendars disagreed, the age and the reading would belong
        // to different days. No range may therefore contain a 29 February that the chart alone
        // has.
        ASSERT_EQ(date.year, static_cast<int>(day.year()));
        ASSERT_EQ(date.month, static_cast<int>(static_cast<unsigned>(day.month())));
        ASSERT_EQ(date.day, static_cast<int>(static_cast<unsigned>(day.day())));
        const std::int64_t age = ChartAge(c.member.birth, day);
        const CDayReading reading = ReadDay(member, DayNumber(date), c.shown);
        SCOPED_TRACE(testing::Message() << c.what << ", day " << k << ", age " << age);
        // Age 0 is the birth day and counts as born.
        ASSERT_EQ(reading.born, age >= 0);
        if (age < 0)
            continue;
        long double sum = 0;
        int summed = 0;
        CCycleSet critical = 0;
        for (int i = 0; i < 4; ++i) {
            // One index serves both arrays, so the tuning's cycles must stand in the order of
            // kPrimaryCycles.
            const int cycle = kPrimaryCycles[i];
            const long double expected = ExpectedValue(age, c.member.cycles[i]);
            ASSERT_TRUE(reading.ValueOf(cycle));
            EXPECT_NEAR(*reading.ValueOf(cycle), static_cast<double>(expected), 1e-9);
            // lround also takes halves away from zero, the rule that Rounded follows.
            EXPECT_EQ(Rounded(*reading.ValueOf(cycle)), std::lround(expected));
            if (ExpectedCritical(age, c.member.cycles[i]))
                critical |= Bit(cycle);
            // The composite is the mean of the shown cycles, so hidden ones add neither to the sum
            // nor to the divisor.
            if (c.shown & Bit(cycle)) {
                sum += expected;
                ++summed;
            }
        }
        EXPECT_EQ(reading.critical, critical);
        ASSERT_TRUE(reading.composite);
        // `summed` can't be zero here, as each range shows at least two cycles.
        EXPECT_NEAR(*reading.composite, static_cast<double>(sum / summed), 1e-9);
    }
}

TEST_P(ReadingOverARange, CrossingsFallOnTheCriticalDaysWhereTheCurveMeetsTheAxis)
{
    const CRangeCase& c = GetParam();
    const CBeing member = MakeMember(c.member);
    // Negative when the member is born after the range's first day.
    const std::int64_t firstAge = ChartAge(c.member.birth, c.from);
    for (int i = 0; i < 4; ++i) {
        const int cycle = kPrimaryCycles[i];
        std::set<int> expectedDays;
        // Days are kept as offsets from the range's start, the same scale as a crossing's offset.
        // Days before birth are left out, so a crossing reported there would fail the comparison.
        for (int k = 0; k < c.days; ++k)
            if (firstAge + k >= 0 && ExpectedCritical(firstAge + k, c.member.cycles[i]))
                expectedDays.insert(k);
        std::set<int> crossedDays;
        for (const CCrossing& crossing : Crossings(member, cycle, firstAge, c.days)) {
            EXPECT_EQ(crossing.cycle, cycle);
            // The offset may be a fraction of a day. Put back into the sine with the age and the
            // correction, it has to give zero, which checks the exact moment and not just the day.
            EXPECT_NEAR(std::sin(2 * std::numbers::pi * (firstAge + crossing.offset + c.member.cycles[i].correction) /
                                 c.member.cycles[i].period),
                        0, 1e-9)
                << c.what << ", " << CycleKey(cycle) << " at " << crossing.offset;
            // The day is the one in which the crossing falls: with a period of 23 and no
            // correction the curve meets the axis at age 11.5, which belongs to day 11.
            crossedDays.insert(static_cast<int>(std::floor(crossing.offset)));
        }
        EXPECT_EQ(crossedDays, expectedDays) << c.what << ", " << CycleKey(cycle);
    }
}

INSTANTIATE_TEST_SUITE_P(DayReading, ReadingOverARange, testing::ValuesIn(kRanges));

// At birth the four cycles start from the axis together, so four critical days coincide and the
// composite is 0. One day earlier the reading must be empty rather than carry the curves back.
TEST(ReadDay, BirthDayIsQuadrupleCriticalAndTheDayBeforeHoldsNothing)
{
    const CBeing member = MakeMember({2000y / March / 1, kStandard});
    const std::int64_t birth = Cycles::DayNumber({2000, 3, 1});
    const CDayReading born = ReadDay(member, birth, kPrimaryCycleSet);
    EXPECT_EQ(Count(born.critical), 4);
    EXPECT_EQ(Rounded(*born.composite), 0);
    const CDayReading before = ReadDay(member, birth - 1, kPrimaryCycleSet);
    EXPECT_FALSE(before.born);
    EXPECT_EQ(before.critical, 0u);
    EXPECT_FALSE(before.composite);
    EXPECT_FALSE(before.ValueOf(Cycles::Physical));
}

TEST(ReadDay, NoShownCycleMeansNoCompositeAndAPeriodOfZeroNoValue)
{
    CBeing member = MakeMember({2000y / January / 1, kStandard});
    // With no cycle shown there is nothing to average, and the composite is missing rather than 0,
    // which would be a real value.
    EXPECT_FALSE(ReadDay(member, Cycles::DayNumber({2020, 1, 1}), 0).composite);
    member.m_nEmotionalPeriod = 0;
    // The one cycle shown is the one without a value, so the composite goes as well. The physical
    // cycle, though not shown, keeps its value.
    const CDayReading reading = ReadDay(member, Cycles::DayNumber({2020, 1, 1}), Bit(Cycles::Emotional));
    EXPECT_FALSE(reading.ValueOf(Cycles::Emotional));
    EXPECT_FALSE(reading.critical & Bit(Cycles::Emotional));
    EXPECT_FALSE(reading.composite);
    EXPECT_TRUE(reading.ValueOf(Cycles::Physical));
    EXPECT_TRUE(Crossings(member, Cycles::Emotional, 100, 39).empty());
}

TEST(Rounded, HalvesGoAwayFromZero)
{
    // The cases put the tolerance between two bounds: 37.4999999999911 is about 9e-12 below the
    // half and must still round up to 38, while 37.4999 is 1e-4 below and must give 37.
    const struct {
        double value;
        int shown;
    } cases[] = {{49.5, 50},
                 {-49.5, -50},
                 {-0.4, 0},
                 {99.99, 100},
                 {2.5, 3},
                 {-2.5, -3},
                 {0.5, 1},
                 {-0.5, -1},
                 // A sum whose exact value is a half lands a hair off it.
                 {37.4999999999911, 38},
                 {-37.4999999999911, -38},
                 {12.5000000000031, 13},
                 {-12.5000000000031, -13},
                 // Clearly off the half, as near as a shown value gets.
                 {37.4999, 37},
                 {-37.4999, -37},
                 {37.5001, 38}};
    for (const auto& c : cases)
        EXPECT_EQ(Rounded(c.value), c.shown) << c.value;
}

struct CHalfCase {
    const char* what;
    CMemberTuning member;
    year_month_day on;
    int composite;
};
void PrintTo(const CHalfCase& c, std::ostream* os)
{
    *os << c.what;
}

class ExactHalf : public testing::TestWithParam<CHalfCase> {};

// Values of 100 sin(pi / 6) = 50 and 100 sin(pi / 2) = 100 with two cycles at their axis: the mean of the four
// is exactly a half, which the sum of sines computed in floating point misses by a little.
TEST_P(ExactHalf, CompositeRoundsAwayFromZero)
{
    const CHalfCase& c = GetParam();
    const CBeing member = MakeMember(c.member);
    const CCalendarDate on{static_cast<int>(c.on.year()), static_cast<int>(static_cast<unsigned>(c.on.month())),
                           static_cast<int>(static_cast<unsigned>(c.on.day()))};
    const CDayReading reading = ReadDay(member, DayNumber(on), kPrimaryCycleSet);
    ASSERT_TRUE(reading.composite);
    // Checks the case itself first: the mean must really lie at a half, or the rounding below
    // would prove nothing. The absolute value covers the negative case.
    EXPECT_NEAR(std::fabs(*reading.composite - std::trunc(*reading.composite)), 0.5, 1e-9);
    EXPECT_EQ(Rounded(*reading.composite), c.composite);
}

// In the first case the age is 12635 days. Physical: 12634 leaves 10 of 24, or 150 degrees, giving
// 50. Emotional: 7 of 28 is a quarter turn, giving 100. Intellectual: 12639 is 383 whole periods,
// and intuitive 332.5, so both give 0. The mean is 150 / 4 = 37.5. Changing a birth date, the day
// or a correction breaks these remainders.
INSTANTIATE_TEST_SUITE_P(DayReading, ExactHalf,
                         testing::Values(CHalfCase{"physical 24 corrected by -1, intellectual by 4: 37.5",
                                                   {1991y / August / 23, {{{24, -1}, {28, 0}, {33, 4}, {38, 0}}}},
                                                   2026y / March / 27,
                                                   38},
                                         CHalfCase{"the same member half a cycle on in both: -37.5",
                                                   {1991y / August / 23, {{{24, 11}, {28, 14}, {33, 4}, {38, 0}}}},
                                                   2026y / March / 27,
                                                   -38},
                                         CHalfCase{"one cycle at 50, the others at their axis: 12.5",
                                                   {1943y / July / 30, {{{24, -1}, {28, 0}, {33, 4}, {38, 0}}}},
                                                   2026y / March / 27,
                                                   13}));

TEST(Calendar, StepsKeepTheChartsLeapDaysAndAgreeWithTheDayNumbers)
{
    EXPECT_TRUE(IsValid({1900, 2, 29}));
    EXPECT_TRUE(IsValid({2024, 2, 29}));
    EXPECT_FALSE(IsValid({2023, 2, 29}));
    EXPECT_FALSE(IsValid({2024, 4, 31}));
    EXPECT_FALSE(IsValid({2024, 13, 1}));
    EXPECT_FALSE(IsValid({2024, 0, 1}));
    const Cycles::CCalendarDate leapDay = *AddDays({1900, 2, 28}, 1);
    EXPECT_EQ(leapDay.day, 29);
    EXPECT_EQ(leapDay.month, 2);
    // The steps start a week before 1900 and cross its leap day. 366 days on is 25 December 1900
    // in the chart's calendar, where the Gregorian one would already be at the 26th.
    const Cycles::CCalendarDate start{1899, 12, 25};
    for (int days : {-800, -366, -1, 0, 1, 7, 366, 1000}) {
        const Cycles::CCalendarDate moved = *AddDays(start, days);
        EXPECT_TRUE(IsValid(moved)) << days;
        EXPECT_EQ(DayNumber(moved) - DayNumber(start), days) << days;
        // Stepping back by the same count must return to the start, so the steps lose no day in
        // either direction.
        EXPECT_EQ(DayNumber(*AddDays(moved, -days)), DayNumber(start)) << days;
    }
}

TEST(ShownMembers, KeepsListOrderAndLeavesHiddenMembersOut)
{
    CCycloraDoc doc;
    // The hidden member stands in the middle, so the head and tail of the list are the two
    // expected, and a swapped order would show.
    for (int display : {1, 0, 1})
        MemberBuilder().Display(display).AddTo(doc);
    const std::vector<const CBeing*> shown = ShownMembers(doc);
    ASSERT_EQ(shown.size(), 2u);
    // Compares pointers: the result refers to the document's own members and not to copies.
    EXPECT_EQ(shown[0], doc.m_memberList.GetHead());
    EXPECT_EQ(shown[1], doc.m_memberList.GetTail());
    // Clearing one flag must remove that cycle's bit and leave the other three set.
    doc.m_bShowEmotional = 0;
    EXPECT_EQ(ShownCycles(doc), kPrimaryCycleSet & ~Bit(Cycles::Emotional));
}

} // namespace
