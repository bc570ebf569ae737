// The chart told in words: the members, the window's dates, today's values and the critical days.
#include "chart/ChartDescription.h"

#include "chart/CriticalDays.h"
#include "chart/CycloraView.h"
#include "framework/Clock.h"
#include "framework/Language.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringList>

namespace {

constexpr int kWindowDays = 39;
constexpr int kMembersTold = 40;

QString DateText(const Cycles::CDate& date)
{
    const QDate qdate(date.year, date.month, date.day);
    if (!qdate.isValid()) // 29 February of a year the chart's calendar calls leap and the world does not
        return QStringLiteral("%1-%2-%3").arg(date.year).arg(date.month).arg(date.day);
    return UiLocale().toString(qdate, QStringLiteral("d MMM yyyy"));
}

QString CycleName(int cycle)
{
    switch (cycle) {
    case Cycles::Physical:
        return QCoreApplication::translate("ChartDescription", "physical");
    case Cycles::Emotional:
        return QCoreApplication::translate("ChartDescription", "emotional");
    case Cycles::Intellectual:
        return QCoreApplication::translate("ChartDescription", "intellectual");
    case Cycles::Intuitive:
        return QCoreApplication::translate("ChartDescription", "intuitive");
    default:
        return {};
    }
}

CriticalDays::CCycleSet DrawnCycles(const CCycloraView& view)
{
    return CriticalDays::ShownCycles(view.m_bShowPhysical, view.m_bShowEmotional, view.m_bShowIntellectual,
                                     view.m_bShowIntuitive);
}

QString CycleList(CriticalDays::CCycleSet cycles)
{
    QStringList names;
    for (int cycle : CriticalDays::kCycles)
        if (cycles & CriticalDays::Bit(cycle))
            names << CycleName(cycle);
    return names.join(QStringLiteral(", "));
}

QString TodayOf(const CBeing& member, std::int64_t today, CriticalDays::CCycleSet drawn)
{
    const CriticalDays::CDayReading reading = CriticalDays::ReadDay(member, today, drawn);
    if (!reading.born)
        return QCoreApplication::translate("ChartDescription", "%1: not born yet").arg(member.m_strName);
    QStringList values;
    for (int cycle : CriticalDays::kCycles) {
        const auto value = reading.ValueOf(cycle);
        if (!(drawn & CriticalDays::Bit(cycle)) || !value)
            continue;
        QString text = QStringLiteral("%1 %2").arg(CycleName(cycle)).arg(CriticalDays::Rounded(*value));
        if (reading.critical & CriticalDays::Bit(cycle))
            text += QLatin1Char(' ') + QCoreApplication::translate("ChartDescription", "(critical)");
        values << text;
    }
    return QStringLiteral("%1: %2").arg(member.m_strName, values.join(QStringLiteral(", ")));
}

QString CriticalDaysOf(const CBeing& member, const Cycles::CDate& first, CriticalDays::CCycleSet drawn)
{
    QStringList days;
    const std::int64_t start = CriticalDays::DayNumberOf(first);
    for (int k = 0; k < kWindowDays; ++k) {
        const CriticalDays::CCycleSet critical = CriticalDays::ReadDay(member, start + k, drawn).critical & drawn;
        if (critical)
            days << QStringLiteral("%1 (%2)").arg(DateText(CriticalDays::AddDays(first, k)), CycleList(critical));
    }
    if (days.isEmpty())
        return {};
    return QCoreApplication::translate("ChartDescription", "%1's critical days: %2.")
        .arg(member.m_strName, days.join(QStringLiteral("; ")));
}

} // namespace

QString DescribeChart(const CCycloraView& view, const CLocalDate& today)
{
    const CCycloraDoc* doc = view.GetDocument();
    const std::vector<const CBeing*> members = doc ? CriticalDays::ShownMembers(*doc) : std::vector<const CBeing*>{};
    const Cycles::CDate first{view.m_nStartMonth, view.m_nStartDay, view.m_nStartYear};
    const Cycles::CDate last = CriticalDays::AddDays(first, kWindowDays - 1);

    QStringList parts;
    parts << QCoreApplication::translate("ChartDescription", "Biorhythm chart from %1 to %2, members shown: %3.")
                 .arg(DateText(first), DateText(last))
                 .arg(members.size());
    if (view.m_bCompare)
        parts << QCoreApplication::translate("ChartDescription", "Composite curves compared.");
    const CriticalDays::CCycleSet drawn = DrawnCycles(view);
    if (members.empty() || !drawn)
        return parts.join(QLatin1Char(' '));

    const std::int64_t todayNumber = CriticalDays::DayNumberOf({today.month, today.day, today.year});
    QStringList todays;
    for (std::size_t i = 0; i < members.size() && i < kMembersTold; ++i)
        todays << TodayOf(*members[i], todayNumber, drawn);
    parts << QCoreApplication::translate("ChartDescription", "Today, %1: %2.")
                 .arg(DateText({today.month, today.day, today.year}), todays.join(QStringLiteral("; ")));
    if (view.m_bShowCritical)
        for (std::size_t i = 0; i < members.size() && i < kMembersTold; ++i)
            if (const QString days = CriticalDaysOf(*members[i], first, drawn); !days.isEmpty())
                parts << days;
    if (members.size() > kMembersTold)
        parts << QCoreApplication::translate("ChartDescription", "Members not told: %1.")
                     .arg(members.size() - kMembersTold);
    return parts.join(QLatin1Char(' '));
}
