// The reminder's notification: which days and members it names, its lines and its urgency, for a table of teams.
#include "reminders/Notification.h"

#include "tests/support/MemberBuilder.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

using Reminders::CUrgency;

// Tuesday 22 December 2026 stands for today. A member born `age` days before it has these standard critical
// days: at 11 physical, 14 emotional, 16 intellectual, 19 intuitive, 57 physical and intuitive.
constexpr Cycles::CCalendarDate kToday{2026, 12, 22};

struct CMember {
    const char* name;
    int age; // on kToday
    bool shown = true;
};

struct CCase {
    const char* label;
    std::vector<CMember> members;
    int daysAhead;
    QStringList lines; // empty: no notification
    CUrgency urgency = CUrgency::Normal;
    Cycles::CCalendarDate firstDay = kToday;
};

void PrintTo(const CCase& c, std::ostream* os)
{
    *os << c.label;
}

class ReminderNotification : public ::testing::TestWithParam<CCase> {};

TEST_P(ReminderNotification, NamesTheCriticalDaysFromTodayThroughTheDaysAhead)
{
    const CCase& c = GetParam();
    CCycloraDoc doc;
    for (const CMember& member : c.members) {
        const QDate birth = QDate(kToday.year, kToday.month, kToday.day).addDays(-member.age);
        MemberBuilder(QString::fromUtf8(member.name))
            .Born(birth.day(), birth.month(), birth.year())
            .Display(member.shown ? TRUE : FALSE)
            .AddTo(doc);
    }
    const auto notification =
        Reminders::BuildNotification(Reminders::CriticalDaysAhead(doc, kToday, c.daysAhead), QStringLiteral("family"),
                                     QLocale(QLocale::English, QLocale::UnitedKingdom));
    if (c.lines.isEmpty()) {
        EXPECT_FALSE(notification) << notification->bodyLines.join('|').toStdString();
        return;
    }
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->summary, QStringLiteral("Critical days in family"));
    EXPECT_EQ(notification->bodyLines, c.lines) << notification->bodyLines.join('|').toStdString();
    EXPECT_EQ(notification->urgency, c.urgency);
    EXPECT_EQ(notification->firstDay, c.firstDay);
}

INSTANTIATE_TEST_SUITE_P(
    Teams, ReminderNotification,
    ::testing::Values(
        CCase{"nothing critical", {{"Cleo", 1}}, 1, {}},
        CCase{"one today", {{"Ben", 14}}, 1, {"Today: Ben (emotional)"}},
        CCase{
            "a double today is critical", {{"Anna", 57}}, 1, {"Today: Anna (physical, intuitive)"}, CUrgency::Critical},
        CCase{"two members on one day, in list order",
              {{"Ben", 14}, {"Eve", 11}},
              1,
              {"Today: Ben (emotional), Eve (physical)"}},
        CCase{"several days, the later ones by the locale's date",
              {{"Dora", 8}, {"Ben", 13}, {"Anna", 57}},
              3,
              {"Today: Anna (physical, intuitive)", "Tomorrow: Ben (emotional)",
               "Friday, 25 December 2026: Dora (physical), Ben (intellectual)"},
              CUrgency::Critical},
        CCase{"only tomorrow: the click opens on tomorrow",
              {{"Ben", 13}},
              1,
              {"Tomorrow: Ben (emotional)"},
              CUrgency::Normal,
              {2026, 12, 23}},
        CCase{"the last day ahead is in, the one after it is not", {{"Dora", 8}}, 2, {}},
        CCase{"a hidden member's double counts for nothing",
              {{"Anna", 57, false}, {"Ben", 14}},
              1,
              {"Today: Ben (emotional)"}},
        CCase{"born tomorrow: every cycle starts on the birth day",
              {{"Finn", -1}},
              1,
              {"Tomorrow: Finn (physical, emotional, intellectual, intuitive)"},
              CUrgency::Critical,
              {2026, 12, 23}}));

TEST(ReminderNotificationText, NamesStayOneLineAndAreEscapedForMarkup)
{
    CCycloraDoc doc;
    MemberBuilder(QStringLiteral("<b>Ben & Co</b>\nTomorrow: nobody")).Born(8, 12, 2026).AddTo(doc);
    const auto notification = Reminders::BuildNotification(Reminders::CriticalDaysAhead(doc, kToday, 1),
                                                           QStringLiteral("family"), QLocale::c());
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->Body(false), QStringLiteral("Today: <b>Ben & Co</b>\uFFFDTomorrow: nobody (emotional)"));
    EXPECT_EQ(notification->Body(true),
              QStringLiteral("Today: &lt;b&gt;Ben &amp; Co&lt;/b&gt;\uFFFDTomorrow: nobody (emotional)"));
}

// The chart's 29 February of 2100 is a day no locale can write.
TEST(ReminderNotificationText, WritesADayOnlyTheChartKnowsAsItsDate)
{
    CCycloraDoc doc;
    MemberBuilder(QStringLiteral("Finn")).Born(29, 2, 2100).AddTo(doc);
    const auto notification = Reminders::BuildNotification(Reminders::CriticalDaysAhead(doc, {2100, 2, 27}, 2),
                                                           QStringLiteral("family"), QLocale(QLocale::German));
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->bodyLines, QStringList{"2100-02-29: Finn (physical, emotional, intellectual, intuitive)"});
}

TEST(ReminderNotificationText, StopsAtTheLastDayTheCalendarHolds)
{
    CCycloraDoc doc;
    MemberBuilder(QStringLiteral("Ben")).Born(31, 12, 9999).AddTo(doc);
    const auto days = Reminders::CriticalDaysAhead(doc, {9999, 12, 31}, 14);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days.front().date, (Cycles::CCalendarDate{9999, 12, 31}));
}

} // namespace
