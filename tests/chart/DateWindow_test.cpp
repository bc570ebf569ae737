// The date window: the start five days before today, moves by a month or a year, refusals at the year bounds,
// and a weekday that stays the weekday of the start date.
#include "chart/CycloraView.h"

#include "cycles/CalendarDate.h"
#include "framework/Clock.h"
#include "tests/support/FakeMessageService.h"

#include <QCalendar>
#include <QDate>
#include <gtest/gtest.h>
#include <random>

namespace {

// Exercises ShiftDate, which moves the first day shown and its weekday together: step 0 sets it
// five days before today, 1 and -1 move by a month, 2 and -2 by a year. The tests write and read
// the view's start fields directly and replace today's date through AfxSetToday, which is global
// and has to be cleared again. Fixed tables cover month ends, leap years and the bounds of years 0
// and 9999. A long random walk then checks that the weekday, which is carried along from move to
// move, does not drift from the real calendar.
struct Date {
    int day;
    int month;
    int year;
    bool operator==(const Date&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Date& d)
{
    return os << d.day << '.' << d.month << '.' << d.year;
}

// The chart counts every fourth year as a leap year, as the Julian calendar does; its weekdays repeat every
// 28 years, which reaches year 0, a year Qt's calendars do not have.
int ChartWeekday(const Date& d)
{
    // Adding 28 to year 0 keeps both the leap year and the weekdays, so year 0 is looked up as
    // year 28. The Julian calendar also accepts 29 February 1900, which the table below uses. Qt
    // counts Monday 1 to Sunday 7; % 7 + 1 turns that into Sunday 1 to Saturday 7.
    const QDate date(d.year > 0 ? d.year : d.year + 28, d.month, d.day, QCalendar(QCalendar::System::Julian));
    return date.dayOfWeek() % 7 + 1;
}

// The weekday of the real calendar, in the chart's count (1 Sunday .. 7 Saturday).
int RealWeekday(const Date& d)
{
    return QDate(d.year, d.month, d.day).dayOfWeek() % 7 + 1;
}

Date StartOf(const CCycloraView& view)
{
    return {view.m_nStartDay, view.m_nStartMonth, view.m_nStartYear};
}

// Stores the weekday as given, without checking it against the date. ShiftDate moves on from the
// stored weekday, so a caller has to pass one that fits the calendar it later compares with.
void SetStart(CCycloraView& view, const Date& d, int weekday)
{
    view.m_nStartDay = d.day;
    view.m_nStartMonth = d.month;
    view.m_nStartYear = d.year;
    view.m_nStartWeekday = weekday;
}

struct TodayCase {
    const char* name;
    Date today;
    Date start;
};

void PrintTo(const TodayCase& c, std::ostream* os)
{
    *os << c.name;
}

class TodayTest : public testing::TestWithParam<TodayCase> {
protected:
    // Runs even when a test stops at a fatal assertion, so a replaced date cannot reach the next
    // test.
    void TearDown() override { AfxSetToday(std::nullopt); }
};

TEST_P(TodayTest, StartsFiveDaysBeforeToday)
{
    const TodayCase& c = GetParam();
    // CLocalDate takes year, month, day, the reverse of the order in Date.
    AfxSetToday(CLocalDate{c.today.year, c.today.month, c.today.day});
    FakeMessageService messages;
    CCycloraView view;
    view.ShiftDate(0);
    EXPECT_EQ(StartOf(view), c.start);
    const int todayWeekday = AfxGetToday().weekday; // 0 Sunday
    // Five days back is the same as two days forward modulo 7, which avoids a negative remainder.
    // The + 1 changes from a count starting at 0 to one starting at 1: Sunday 0 gives 3, Tuesday.
    EXPECT_EQ(view.m_nStartWeekday, (todayWeekday + 2) % 7 + 1) << "five weekdays before today's";
    EXPECT_TRUE(messages.beeps.empty());
}

// The 6th is the earliest day whose start stays in the same month. Before that the length of the
// previous month counts: 1 March gives 1 - 5 + 29 = 25 February in 2024, but 1 - 5 + 28 = 24 in
// 2023.
INSTANTIATE_TEST_SUITE_P(Cases, TodayTest,
                         testing::Values(TodayCase{"SixthOfTheMonth", {6, 5, 2025}, {1, 5, 2025}},
                                         TodayCase{"LateInTheMonth", {31, 12, 2025}, {26, 12, 2025}},
                                         TodayCase{"ThirdOfJanuary", {3, 1, 2025}, {29, 12, 2024}},
                                         TodayCase{"FirstOfMarchLeap", {1, 3, 2024}, {25, 2, 2024}},
                                         TodayCase{"FirstOfMarchCommon", {1, 3, 2023}, {24, 2, 2023}},
                                         TodayCase{"FifthOfMarchLeap", {5, 3, 2028}, {29, 2, 2028}},
                                         TodayCase{"FifthOfApril", {5, 4, 2023}, {31, 3, 2023}},
                                         TodayCase{"FirstOfMay", {1, 5, 2023}, {26, 4, 2023}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TodayWeekday, SundayStartsOnTuesday)
{
    AfxSetToday(CLocalDate{2025, 6, 15}); // a Sunday
    CCycloraView view;
    view.ShiftDate(0);
    // This test has no fixture to clear the date, so it does so itself as soon as the view has
    // read it.
    AfxSetToday(std::nullopt);
    EXPECT_EQ(view.m_nStartWeekday, 3);
    EXPECT_EQ(StartOf(view), (Date{10, 6, 2025}));
}

struct MoveCase {
    const char* name;
    Date from;
    int step;
    Date to;
    // The number of days moved, modulo 7, counted in the direction of the step. From 10 March 2024
    // back to 10 March 2023 is 366 days, since 29 February 2024 lies between, and 366 % 7 = 2.
    int weekdaysMoved; // forward for + steps, back for - steps, mod 7
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, MovesDateAndWeekdayTogether)
{
    const MoveCase& c = GetParam();
    FakeMessageService messages;
    CCycloraView view;
    // This is the weekday of the Julian calendar, which in 2023 differs from the real one. That
    // does no harm here, because both ends of the move are measured in the same calendar and
    // ShiftDate changes the weekday by the days it moves.
    const int weekday = ChartWeekday(c.from);
    SetStart(view, c.from, weekday);
    view.ShiftDate(c.step);

    EXPECT_EQ(StartOf(view), c.to);
    EXPECT_EQ(view.m_nStartWeekday, ChartWeekday(c.to));
    // The difference is taken in the direction of the step and lies between -6 and 6, so adding 7
    // before the remainder below keeps it from being negative.
    const int moved = c.step > 0 ? view.m_nStartWeekday - weekday : weekday - view.m_nStartWeekday;
    EXPECT_EQ((moved + 7) % 7, c.weekdaysMoved);
    EXPECT_TRUE(messages.beeps.empty());
}

// A day that the target month lacks is cut to its end, as with 31 May to 30 June. Back from March
// in a leap year the move is 28 days, so 10 March gives 11 February with the same weekday; 31
// March would still be in March after 28 days and goes to 29 February instead, 31 days back. The
// cases in 1900 and 2100 count a 29 February that the real calendar does not have: 1 December 2099
// to 2100 is 366 days, hence 2.
INSTANTIATE_TEST_SUITE_P(Cases, MoveTest,
                         testing::Values(MoveCase{"MonthForwardFrom31JanCommon", {31, 1, 2023}, 1, {28, 2, 2023}, 0},
                                         MoveCase{"MonthForwardFrom31JanLeap", {31, 1, 2024}, 1, {28, 2, 2024}, 0},
                                         MoveCase{"MonthForwardFromMay", {31, 5, 2023}, 1, {30, 6, 2023}, 2},
                                         MoveCase{"MonthForwardFromDecember", {20, 12, 2023}, 1, {20, 1, 2024}, 3},
                                         MoveCase{"MonthForwardFromCommonFebruary", {10, 2, 2023}, 1, {10, 3, 2023}, 0},
                                         // the leap February: the same day of March, 29 days later
                                         MoveCase{"MonthForwardFromLeapFebruary", {10, 2, 2024}, 1, {10, 3, 2024}, 1},
                                         MoveCase{"MonthForwardFrom29February", {29, 2, 2024}, 1, {29, 3, 2024}, 1},
                                         MoveCase{"MonthForwardFromFebruary1900", {1, 2, 1900}, 1, {1, 3, 1900}, 1},
                                         MoveCase{"MonthBackFrom31MarchLeap", {31, 3, 2024}, -1, {29, 2, 2024}, 3},
                                         MoveCase{"MonthBackFrom31MarchCommon", {31, 3, 2023}, -1, {28, 2, 2023}, 3},
                                         MoveCase{"MonthBackFrom10MarchLeap", {10, 3, 2024}, -1, {11, 2, 2024}, 0},
                                         MoveCase{"MonthBackFrom10March2100", {10, 3, 2100}, -1, {11, 2, 2100}, 0},
                                         MoveCase{"MonthBackFrom1MarchLeap", {1, 3, 2024}, -1, {2, 2, 2024}, 0},
                                         MoveCase{"MonthBackFrom15January", {15, 1, 2024}, -1, {15, 12, 2023}, 3},
                                         MoveCase{"MonthBackFrom31July", {31, 7, 2023}, -1, {30, 6, 2023}, 3},
                                         MoveCase{"YearForwardFrom29February", {29, 2, 2024}, 2, {28, 2, 2025}, 1},
                                         MoveCase{"YearForwardFrom28FebruaryLeap", {28, 2, 2024}, 2, {28, 2, 2025}, 2},
                                         MoveCase{"YearForwardFromJanuaryLeap", {15, 1, 2024}, 2, {15, 1, 2025}, 2},
                                         MoveCase{"YearForwardFromMarchLeap", {10, 3, 2024}, 2, {10, 3, 2025}, 1},
                                         MoveCase{"YearForwardIntoLeapYear", {10, 3, 2023}, 2, {10, 3, 2024}, 2},
                                         MoveCase{
                                             "YearForwardIntoLeapYearFromFebruary", {10, 2, 2023}, 2, {10, 2, 2024}, 1},
                                         MoveCase{"YearForwardFrom29February1900", {29, 2, 1900}, 2, {28, 2, 1901}, 1},
                                         MoveCase{"YearForwardInto2100", {1, 12, 2099}, 2, {1, 12, 2100}, 2},
                                         MoveCase{"YearBackFrom29February", {29, 2, 2024}, -2, {28, 2, 2023}, 2},
                                         MoveCase{"YearBackFromMarchLeap", {10, 3, 2024}, -2, {10, 3, 2023}, 2},
                                         MoveCase{"YearBackFromFebruaryLeap", {28, 2, 2024}, -2, {28, 2, 2023}, 1},
                                         MoveCase{"YearBackIntoLeapYearJanuary", {10, 1, 2025}, -2, {10, 1, 2024}, 2},
                                         MoveCase{"YearBackIntoLeapYearMarch", {10, 3, 2025}, -2, {10, 3, 2024}, 1},
                                         MoveCase{"YearBackFrom2101", {1, 2, 2101}, -2, {1, 2, 2100}, 2},
                                         MoveCase{"MonthForwardInYear9999", {15, 11, 9999}, 1, {15, 12, 9999}, 2},
                                         MoveCase{"MonthBackInYear0", {15, 2, 0}, -1, {15, 1, 0}, 3},
                                         MoveCase{"YearForwardFromYear0", {1, 3, 0}, 2, {1, 3, 1}, 1},
                                         MoveCase{"YearBackInto0", {1, 1, 1}, -2, {1, 1, 0}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A start date and a step that would leave the years 0 to 9999.
struct RefusalCase {
    const char* name;
    Date from;
    int step;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, BeepsAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    FakeMessageService messages;
    CCycloraView view;
    // The 4 need not be the true weekday of the date. It is a known value that must still be there
    // after the refused move.
    SetStart(view, c.from, 4);
    view.ShiftDate(c.step);
    EXPECT_EQ(StartOf(view), c.from);
    EXPECT_EQ(view.m_nStartWeekday, 4);
    // Exactly one beep, and no message box: a refusal must not stop the user with a dialog.
    EXPECT_EQ(messages.beeps, std::vector<UINT>{MB_ICONEXCLAMATION});
    EXPECT_TRUE(messages.boxes.empty());
}

// The month steps are refused just where they would cross a year bound, January of year 0 and
// December of 9999, while the table above still moves by a month inside both years.
INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest,
                         testing::Values(RefusalCase{"YearBackAtYear0", {15, 6, 0}, -2},
                                         RefusalCase{"YearForwardAt9999", {15, 6, 9999}, 2},
                                         RefusalCase{"MonthBackInJanuaryOfYear0", {1, 1, 0}, -1},
                                         RefusalCase{"MonthForwardInDecemberOf9999", {31, 12, 9999}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

bool IsChartDate(const Date& d)
{
    // The month is tested first, so that MonthLength is not asked about a month outside 1 to 12.
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= Cycles::MonthLength(d.month, d.year);
}

// Whatever the path, the weekday row of the calendar must match the dates it is printed under: start from a
// real today and wander, and the weekday is always the real one of the start date.
TEST(DateWindowWalk, WeekdayStaysTheRealWeekdayOfTheStartDate)
{
    FakeMessageService messages;
    // A fixed seed repeats the same walks on every run with the same library, so a failure can be
    // reproduced.
    std::mt19937 random(20240229);
    // 29200 days after 1 January 1950 is 12 December 2029, so each walk begins well inside the
    // range where both calendars agree.
    std::uniform_int_distribution<int> dayOffset(0, 365 * 80);
    // The 0 makes a walk jump back to today now and then, so that a reset after earlier moves is
    // tested as well.
    const int steps[] = {1, -1, 2, -2, 0};
    std::uniform_int_distribution<int> pick(0, 4);
    for (int walk = 0; walk < 40; ++walk) {
        const QDate today = QDate(1950, 1, 1).addDays(dayOffset(random));
        AfxSetToday(CLocalDate{today.year(), today.month(), today.day()});
        CCycloraView view;
        // Takes the first weekday from today's date. From here on the view carries it through up
        // to 200 moves, so one wrong count would show in the next comparison.
        view.ShiftDate(0);
        for (int move = 0; move < 200; ++move) {
            const int step = steps[pick(random)];
            // Kept for the message of a failed check and for going back when the move leaves the
            // usable years.
            const Date before = StartOf(view);
            view.ShiftDate(step);
            // stay where the real calendar agrees with the chart's: no 29 February 1900 or 2100
            if (view.m_nStartYear <= 1900 || view.m_nStartYear >= 2100) {
                // Undoes the move and carries on from the previous date, with the weekday that the
                // real calendar gives it. The years 1900 and 2100 are left out whole, although the
                // calendars differ over a single day in each.
                SetStart(view, before, RealWeekday(before));
                continue;
            }
            const Date now = StartOf(view);
            // A valid date is required first, because RealWeekday below builds a QDate from it,
            // and an invalid QDate reports weekday 0.
            ASSERT_TRUE(IsChartDate(now)) << now << " after step " << step << " from " << before;
            ASSERT_EQ(view.m_nStartWeekday, RealWeekday(now)) << now << " after step " << step << " from " << before;
        }
    }
    AfxSetToday(std::nullopt);
    // The walks turn back at 1900 and 2100, far from the bounds at 0 and 9999, so no move may have
    // been refused.
    EXPECT_TRUE(messages.beeps.empty());
}

} // namespace
