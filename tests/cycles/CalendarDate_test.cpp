// The calendar date: its strict ISO form, day numbers across the years, weekdays, ranges and Qt's edge.
#include "cycles/CalendarDate.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace Cycles {
// Found by the test macros through the type's namespace.
std::ostream& operator<<(std::ostream& os, const CCalendarDate& d)
{
    // Writes the fields unpadded, so 5 January 2024 reads 2024-1-5 in a failure message;
    // FormatIsoDate is what gives the padded form.
    return os << d.year << '-' << d.month << '-' << d.day;
}
} // namespace Cycles

using namespace Cycles;

namespace {

struct ParseCase {
    const char* text;
    // nullopt means that the text must be refused. The comparison of optionals then tells a
    // refusal from a wrongly read date.
    std::optional<CCalendarDate> date;
};
// The quotes make a leading or trailing blank visible in the test output, which is the sole
// difference between some of the texts.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseIso : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseIso, TakesExactlyYearMonthDayOfTheChartsCalendar)
{
    const ParseCase& c = GetParam();
    // The texts are UTF-8 and one holds digits outside ASCII, so fromUtf8 has to decode them
    // before the parser can refuse them as digits of another script.
    EXPECT_EQ(ParseIsoDate(QString::fromUtf8(c.text)), c.date);
}

// Several refused texts are ten characters long, as a good date is: "+024-01-05" has a sign for a
// digit and "2024-01-5 " a trailing blank. A check of the length and the separators would let both
// through. 2023-02-29 fails because 2023 % 4 is 3.
INSTANTIATE_TEST_SUITE_P(
    CalendarDate, ParseIso,
    testing::Values(ParseCase{"2024-02-29", CCalendarDate{2024, 2, 29}},
                    ParseCase{"1900-02-29", CCalendarDate{1900, 2, 29}}, // the chart's own leap days
                    ParseCase{"2100-02-29", CCalendarDate{2100, 2, 29}},
                    ParseCase{"0001-01-01", CCalendarDate{1, 1, 1}},
                    ParseCase{"9999-12-31", CCalendarDate{9999, 12, 31}}, ParseCase{"2023-02-29", std::nullopt},
                    ParseCase{"2024-04-31", std::nullopt}, ParseCase{"2024-13-01", std::nullopt},
                    ParseCase{"2024-00-10", std::nullopt}, ParseCase{"2024-01-00", std::nullopt},
                    ParseCase{"0000-01-01", std::nullopt}, ParseCase{"10000-01-01", std::nullopt},
                    ParseCase{"2024-02-29T10:00", std::nullopt}, ParseCase{"2024-02-29 ", std::nullopt},
                    ParseCase{" 2024-02-29", std::nullopt}, ParseCase{"2024-1-05", std::nullopt},
                    ParseCase{"2024/01/05", std::nullopt}, ParseCase{"+024-01-05", std::nullopt},
                    ParseCase{"2024-01-5 ", std::nullopt},
                    ParseCase{"٢٠٢٤-01-05", std::nullopt}, // digits of another script
                    ParseCase{"", std::nullopt}));

TEST(FormatIso, WritesFourDigitYearsAndTwoDigitFields)
{
    EXPECT_EQ(FormatIsoDate({1, 2, 3}), QStringLiteral("0001-02-03"));
    EXPECT_EQ(FormatIsoDate({2100, 2, 29}), QStringLiteral("2100-02-29"));
    // A year below 1000 makes the round trip only if it is padded to 0987, since the parser wants
    // four digits.
    EXPECT_EQ(ParseIsoDate(FormatIsoDate({987, 11, 30})), (CCalendarDate{987, 11, 30}));
}

// Walks the calendar by its month lengths alone, so that day numbers are checked against a count that does
// not share their arithmetic.
CCalendarDate NextDay(CCalendarDate d)
{
    // The rule of every fourth year has no exception for centuries, which gives 1900 and 2100
    // their 29 February. It works below zero as well: -4 % 4 is 0, a leap year, and -5 % 4 is -1,
    // a common one.
    const int length = d.month == 2 ? (d.year % 4 == 0 ? 29 : 28)
                                    : (d.month == 4 || d.month == 6 || d.month == 9 || d.month == 11 ? 30 : 31);
    if (d.day < length)
        return {d.year, d.month, d.day + 1};
    if (d.month < 12)
        return {d.year, d.month + 1, 1};
    // Reached on 31 December alone. Year -1 is followed by year 0, so the count of years has no
    // gap.
    return {d.year + 1, 1, 1};
}

struct WalkCase {
    const char* what;
    CCalendarDate from;
    // Exclusive: the walk stops before this date, so {2, 1, 1} makes 31 December of year 1 the
    // last day checked.
    CCalendarDate to;
};
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.what;
}

class DayWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(DayWalk, ConsecutiveDaysDifferByOneAndMapBack)
{
    const WalkCase& c = GetParam();
    CCalendarDate day = c.from;
    // The count starts from DayNumber itself, so this test proves the steps between days and not
    // the absolute numbers; KeepsTheChartsCount pins those.
    std::int64_t expected = DayNumber(day);
    while (day < c.to) {
        // Stops at the first mismatch, since the days after it would most likely fail too and
        // flood the output.
        ASSERT_EQ(DayNumber(day), expected) << day;
        ASSERT_EQ(FromDayNumber(expected), day) << day;
        // The date and the count must move together, one day each, or the next comparison would
        // blame the calendar for a fault in the walk.
        day = NextDay(day);
        ++expected;
    }
}

// The first walk takes in the leap years -4 and 0 and both sides of year 0: seven years, or 7 *
// 365 + 2 = 2557 days. The next two cross a century's leap day, and the last ends on 9999-12-31.
INSTANTIATE_TEST_SUITE_P(CalendarDate, DayWalk,
                         testing::Values(WalkCase{"the negative years a damaged file may hold", {-5, 1, 1}, {2, 1, 1}},
                                         WalkCase{"the chart's 29 February 1900", {1899, 12, 1}, {1900, 4, 1}},
                                         WalkCase{"and 2100", {2099, 12, 1}, {2100, 4, 1}},
                                         WalkCase{"the last years", {9996, 1, 1}, {10000, 1, 1}}));

struct DayDifferenceCase {
    const char* what;
    CCalendarDate from;
    CCalendarDate to;
    // The number of `to` less the number of `from`. It is 64 bits wide like the day numbers, which
    // for years near INT_MAX are far too large for an int.
    std::int64_t days;
};
void PrintTo(const DayDifferenceCase& c, std::ostream* os)
{
    *os << c.what;
}

class DayDifference : public testing::TestWithParam<DayDifferenceCase> {};

// Dates need not be valid here. {1999, 1, 32} is 31 days after 1 January, the same day as 1
// February, so the difference is 0. A month past 12 gives the first of the next January however
// large it is, so months 13 and INT_MAX of 1999 both equal {2000, 1, 1}.
TEST_P(DayDifference, CountsTheDaysBetweenTwoDates)
{
    const DayDifferenceCase& c = GetParam();
    EXPECT_EQ(DayNumber(c.to) - DayNumber(c.from), c.days) << c.what;
}

// A damaged member record may hold a day past the month's end or a month past December: it still has an age.
INSTANTIATE_TEST_SUITE_P(
    CalendarDate, DayDifference,
    testing::Values(DayDifferenceCase{"1900 has a leap day", {1900, 2, 28}, {1900, 3, 1}, 2},
                    DayDifferenceCase{"so has 2100", {2100, 2, 28}, {2100, 3, 1}, 2},
                    DayDifferenceCase{"2001 has none", {2001, 2, 28}, {2001, 3, 1}, 1},
                    DayDifferenceCase{"a common year", {1999, 1, 1}, {2000, 1, 1}, 365},
                    DayDifferenceCase{"a leap year", {2000, 1, 1}, {2001, 1, 1}, 366},
                    DayDifferenceCase{"year 0 is a leap year", {0, 1, 1}, {1, 1, 1}, 366},
                    DayDifferenceCase{"year -1 is not", {-1, 1, 1}, {0, 1, 1}, 365},
                    DayDifferenceCase{"year -4 is", {-4, 1, 1}, {-3, 1, 1}, 366},
                    DayDifferenceCase{"a day past the month's end counts on", {1999, 2, 1}, {1999, 1, 32}, 0},
                    DayDifferenceCase{"a month past December is the next January", {2000, 1, 1}, {1999, 13, 1}, 0},
                    DayDifferenceCase{"and so is any month beyond", {2000, 1, 1}, {1999, INT_MAX, 1}, 0},
                    DayDifferenceCase{"the widest years", {INT_MAX - 1, 1, 1}, {INT_MAX, 1, 1}, 365}));

TEST(DayNumber, KeepsTheChartsCount)
{
    // The chart's curves are phased by these numbers: they must not move.
    EXPECT_EQ(DayNumber({0, 1, 1}), 1);
    // The years 0 to 1998 are 1999 years of 365 days, 729635, with 500 leap days from year 0 to
    // 1996. That makes 730135 days before this one, and the count starts at 1.
    EXPECT_EQ(DayNumber({1999, 1, 1}), 730136);
    EXPECT_EQ(DayNumber({-1, 12, 31}), 0); // the day before year 0, not the same day as its first
    // A count that wrapped around in a narrower type could come out positive for the lowest year.
    EXPECT_LT(DayNumber({INT_MIN, 1, 1}), 0);
}

struct AddCase {
    const char* what;
    CCalendarDate from;
    std::int64_t days;
    // nullopt when the sum leaves the years 1 to 9999, at either end.
    std::optional<CCalendarDate> to;
};
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.what;
}

class AddingDays : public testing::TestWithParam<AddCase> {};

TEST_P(AddingDays, StaysWithinTheYearsOneTo9999)
{
    const AddCase& c = GetParam();
    EXPECT_EQ(AddDays(c.from, c.days), c.to);
}

// From 3 January 2024, three days back is 31 December and two more 29 December. A hundred years
// are 36525 days, one more than in the Gregorian calendar, as 2100 has its leap day. INT64_MAX
// added to the positive day number of 2024 would overflow, so the limit has to hold without
// forming that sum.
INSTANTIATE_TEST_SUITE_P(
    CalendarDate, AddingDays,
    testing::Values(AddCase{"into the chart's leap day", {2100, 2, 28}, 1, CCalendarDate{2100, 2, 29}},
                    AddCase{"out of it", {2100, 2, 29}, 1, CCalendarDate{2100, 3, 1}},
                    AddCase{"backwards over a year", {2024, 1, 3}, -5, CCalendarDate{2023, 12, 29}},
                    AddCase{"100 years", {2000, 3, 1}, 36525, CCalendarDate{2100, 3, 1}},
                    AddCase{"to the last day", {9999, 12, 30}, 1, CCalendarDate{9999, 12, 31}},
                    AddCase{"past the last day", {9999, 12, 31}, 1, std::nullopt},
                    AddCase{"before the first day", {1, 1, 1}, -1, std::nullopt},
                    AddCase{"any count without overflow", {2024, 1, 1}, INT64_MAX, std::nullopt},
                    AddCase{"any count back", {2024, 1, 1}, INT64_MIN, std::nullopt}));

// The result runs from 1 for Sunday to 7 for Saturday. The week runs on through the chart's extra
// leap days, so names agree with the Gregorian calendar from 1 March 1900 to 28 February 2100 and
// are one day off after that.
TEST(Weekday, CountsSundayOneAlongTheChartsCalendar)
{
    EXPECT_EQ(Weekday({2000, 1, 1}), 7);                          // a Saturday
    EXPECT_EQ(Weekday({2024, 1, 1}), 2);                          // a Monday
    EXPECT_EQ(Weekday({1900, 3, 1}), 5);                          // a Thursday, as in the Gregorian calendar
    EXPECT_EQ(Weekday({2100, 2, 28}), 1);                         // a Sunday, as in the Gregorian calendar
    EXPECT_EQ(Weekday({2100, 3, 1}), 3);                          // after the chart's own 29 February: Tuesday here
    // `% 7 + 1` gives the following weekday, with 7 turning into 1. The two dates have the day
    // numbers 0 and 1.
    EXPECT_EQ(Weekday({-1, 12, 31}) % 7 + 1, Weekday({0, 1, 1})); // no stall before year 0
}

TEST(QtEdge, KeepsTheDateAndGivesNoneForTheChartOnlyLeapDay)
{
    EXPECT_EQ(ToQDate({2024, 2, 29}), QDate(2024, 2, 29));
    EXPECT_EQ(ToQDate({2000, 2, 29}), QDate(2000, 2, 29));
    // The year, month and day are carried over as they stand. A conversion by counted days would
    // be one off here, after the chart's extra leap day.
    EXPECT_EQ(ToQDate({2100, 3, 1}), QDate(2100, 3, 1));
    EXPECT_EQ(ToQDate({1900, 2, 29}), std::nullopt);
    EXPECT_EQ(ToQDate({2100, 2, 29}), std::nullopt);
    // 1700 divides by 100 but not by 400, so the Gregorian calendar has no such day, while 2000
    // above divides by 400 and has it.
    EXPECT_FALSE(ExistsInGregorian({1700, 2, 29}));
    EXPECT_EQ(FromQDate(QDate(9999, 12, 31)), (CCalendarDate{9999, 12, 31}));
}

struct RangeCase {
    const char* what;
    CCalendarDate from;
    CCalendarDate to;
    // nullopt when the range is accepted.
    std::optional<RangeFault> fault;
};
void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.what;
}

class Range : public testing::TestWithParam<RangeCase> {};

TEST_P(Range, HoldsOneBoundForEveryMode)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(CheckRange(c.from, c.to), c.fault);
    // An accepted range has no fault to describe, so value_or puts one in and the text function is
    // still called with these dates.
    EXPECT_FALSE(RangeFaultText(c.fault.value_or(RangeFault::EndsBeforeStart), c.from, c.to).isEmpty());
}

// Both ends count as days of the range. The longest accepted ranges, such as 2000-01-01 to
// 2099-12-31 and 2000-03-01 to 2100-02-29, hold 36525 days each; one day more is refused.
INSTANTIATE_TEST_SUITE_P(
    CalendarDate, Range,
    testing::Values(RangeCase{"one day", {2024, 5, 1}, {2024, 5, 1}, std::nullopt},
                    RangeCase{"ends before it starts", {2024, 5, 1}, {2024, 4, 30}, RangeFault::EndsBeforeStart},
                    RangeCase{"100 years of days", {2000, 1, 1}, {2099, 12, 31}, std::nullopt},
                    RangeCase{"to the same day 100 years on", {2000, 1, 1}, {2100, 1, 1}, RangeFault::LongerThanMax},
                    RangeCase{"to the chart's 29 February 2100", {2000, 3, 1}, {2100, 2, 29}, std::nullopt},
                    RangeCase{"and a day more", {2000, 3, 1}, {2100, 3, 1}, RangeFault::LongerThanMax},
                    RangeCase{"from a leap day", {2024, 2, 29}, {2124, 2, 28}, std::nullopt},
                    RangeCase{"a day more from it", {2024, 2, 29}, {2124, 2, 29}, RangeFault::LongerThanMax}));

TEST(RangeEnd, RefusesARangeRunningPastTheLastDay)
{
    // The first day counts as day one, so 39 days end 38 days later: 31 in January and 8 in
    // February.
    EXPECT_EQ(RangeEnd({2024, 1, 1}, 39), (CCalendarDate{2024, 2, 8}));
    EXPECT_EQ(RangeEnd({9999, 12, 1}, 31), (CCalendarDate{9999, 12, 31}));
    EXPECT_EQ(RangeEnd({9999, 12, 1}, 32), std::nullopt);
    // There is no end date to pass for this fault, so the text names the last day of the calendar
    // instead.
    EXPECT_TRUE(RangeFaultText(RangeFault::PastLastDay, {9999, 12, 1}, std::nullopt).contains(u"9999-12-31"));
}

} // namespace
