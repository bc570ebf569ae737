// The planner's reading of a team over a range, and what a screen reader hears of it.
#include "chart/Planner.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <gtest/gtest.h>

using namespace Planner;

namespace {

// Checks CPlanner, which reads a team's cycles over a run of days, and the text that Describe and
// DescribeCell make of it. Each test fills a CCycloraDoc through MemberBuilder, hands the result
// of Cycles::ShownMembers to a planner with a first day, a length and a set of cycles, and then
// asks by row and day index, both counted from zero. Expected values that are not written out come
// from Cycles::ReadDay or from the planner's own cells.
constexpr Cycles::CCalendarDate kFirst{2000, 3, 10};

} // namespace

// The range is one to 366 days, and the dates and weekdays run on through month and year ends.
TEST(Planner, TheRangeIsCutToAYearAndADayAndItsDatesRunOn)
{
    CCycloraDoc doc;
    MemberBuilder(QStringLiteral("Ann")).Born(4, 7, 1970).AddTo(doc);
    const auto members = Cycles::ShownMembers(doc);
    for (const auto& [asked, kept] : {std::pair{0, 1}, std::pair{-5, 1}, std::pair{91, 91}, std::pair{366, 366},
                                      std::pair{367, 366}, std::pair{100000, 366}})
        EXPECT_EQ(CPlanner(members, kFirst, asked, Cycles::kPrimaryCycleSet).Days(), kept) << asked;
    // Day 0 is 30 December 1999, so day 2 is 1 January 2000 and day 39, the last, is 7 February.
    // Weekdays count from Sunday as 1: the Thursday is 5, the Saturday of 1 January is 7, and the
    // Sunday after it wraps to 1.
    const CPlanner planner(members, {1999, 12, 30}, 40, Cycles::kPrimaryCycleSet);
    EXPECT_EQ(planner.WeekdayOf(0), 5);
    EXPECT_EQ(planner.WeekdayOf(2), 7);
    EXPECT_EQ(planner.WeekdayOf(3), 1);
    const Cycles::CCalendarDate third = planner.DateOf(2);
    EXPECT_EQ((std::array{third.month, third.day, third.year}), (std::array{1, 1, 2000}));
    EXPECT_EQ(planner.DayOf({2000, 1, 1}), 2);
    EXPECT_EQ(planner.DayOf({1999, 12, 29}), std::nullopt);
    EXPECT_EQ(planner.DayOf({2000, 2, 8}), std::nullopt); // day 40, one past the last
}

// Only the shown cycles make the composite; with none shown there is none, and the critical days, counted
// among all four, still stand.
TEST(Planner, TheCompositeAveragesTheShownCyclesOnly)
{
    CCycloraDoc doc;
    const CBeing& ann = *MemberBuilder(QStringLiteral("Ann")).Born(4, 7, 1970).AddTo(doc);
    const auto members = Cycles::ShownMembers(doc);
    const std::int64_t first = Cycles::DayNumber(kFirst);
    const CPlanner physical(members, kFirst, 30, Cycles::Bit(Cycles::Physical));
    const CPlanner none(members, kFirst, 30, 0);
    for (int day = 0; day < 30; ++day) {
        const auto reading = Cycles::ReadDay(ann, first + day, Cycles::kPrimaryCycleSet);
        // The mean of a single cycle is that cycle's value, so a reading made directly from Ann
        // serves as the expected number.
        EXPECT_NEAR(*physical.Cell(0, day).composite, *reading.ValueOf(Cycles::Physical), 1e-4);
        EXPECT_EQ(none.Cell(0, day).composite, std::nullopt);
        EXPECT_EQ(none.Cell(0, day).critical, reading.critical);
        EXPECT_EQ(none.Team(day).mean, std::nullopt);
    }
}

TEST(Planner, TheDescriptionNamesRangeMembersExtremesAndCriticalDays)
{
    CCycloraDoc doc;
    MemberBuilder(QStringLiteral("Ann")).Born(4, 7, 1970).AddTo(doc);
    MemberBuilder(QStringLiteral("Late")).Born(29, 3, 2000).AddTo(doc);
    const CPlanner planner(Cycles::ShownMembers(doc), kFirst, 30, Cycles::kPrimaryCycleSet);
    const QString text = Describe(planner);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Planner from 10 Mar 2000 to 8 Apr 2000, members shown: 2.")))
        << text.toStdString();
    int lowest = 0;
    int highest = 0;
    for (int day = 1; day < 30; ++day) {
        // The strict comparison keeps the earlier day when two means are equal, which settles the
        // date the text has to name.
        lowest = *planner.Team(day).mean < *planner.Team(lowest).mean ? day : lowest;
        highest = *planner.Team(day).mean > *planner.Team(highest).mean ? day : highest;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("lowest on %1").arg(DateText(planner.DateOf(lowest)))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("highest on %1").arg(DateText(planner.DateOf(highest)))));
    // Late's birth day is critical in every cycle.
    EXPECT_TRUE(text.contains(QStringLiteral("Late 29 Mar 2000 (physical, emotional, intellectual, intuitive)")))
        << text.toStdString();

    struct CCase {
        int row;
        int day;
        const char* text;
    };
    // Rows follow the order of adding, Ann 0 and Late 1. Day 19 is 29 March, Late's birth, where
    // all four sines start at 0. The last two cases lie one past the final day and one past the
    // final row, and give an empty text.
    const CCase cells[] = {
        {1, 0, "Late, 10 Mar 2000: not born yet"},
        {1, 19, "Late, 29 Mar 2000: composite 0, critical: physical, emotional, intellectual, intuitive"},
        {0, 30, ""},
        {2, 0, ""},
    };
    for (const CCase& c : cells)
        EXPECT_EQ(DescribeCell(planner, c.row, c.day).toStdString(), c.text);
}

// A team with many critical days is not read out to the end.
TEST(Planner, ALongListOfCriticalDaysIsCut)
{
    CCycloraDoc doc;
    for (int i = 0; i < 30; ++i)
        MemberBuilder(QStringLiteral("M%1").arg(i)).Born(1 + i, 1, 1980).AddTo(doc);
    const CPlanner planner(Cycles::ShownMembers(doc), kFirst, 91, Cycles::kPrimaryCycleSet);
    const QString text = Describe(planner);
    // Semicolons part the entries, so 39 of them mean forty entries.
    EXPECT_EQ(text.count(QLatin1Char(';')), 39) << "forty critical days read";
    int total = 0;
    // A cell counts once however many of its cycles are critical, so the total is of member and
    // day pairs, the unit in which the text lists them.
    for (int row = 0; row < planner.Rows(); ++row)
        for (int day = 0; day < planner.Days(); ++day)
            total += planner.Cell(row, day).critical ? 1 : 0;
    EXPECT_TRUE(text.endsWith(QStringLiteral("Critical days not read: %1.").arg(total - 40))) << text.toStdString();
}
