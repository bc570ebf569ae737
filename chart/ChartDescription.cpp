// The chart told in words: the members, the window's dates, today's values and the critical days.
#include "chart/ChartDescription.h"

#include "chart/CycloraView.h"
#include "cycles/DayReading.h"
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

QString DateText(const Cycles::CCalendarDate& date)
{
    const std::optional<QDate> qdate = Cycles::ToQDate(date);
    if (!qdate) // 29 February of a year the chart's calendar calls leap and the world does not
        return QStringLiteral("%1-%2-%3").arg(date.year).arg(date.month).arg(date.day);
    return UiLocale().toString(*qdate, QStringLiteral("d MMM yyyy"));
}

Cycles::CCycleSet DrawnCycles(const CCycloraView& view)
{
    return Cycles::ShownCycles(view.m_bShowPhysical, view.m_bShowEmotional, view.m_bShowIntellectual,
                               view.m_bShowIntuitive);
}

QString CycleList(Cycles::CCycleSet cycles)
{
    QStringList names;
    for (int cycle : Cycles::kPrimaryCycles)
        if (cycles & Cycles::Bit(cycle))
            names << Cycles::CycleName(cycle);
    return names.join(QStringLiteral(", "));
}

QString TodayOf(const CBeing& member, std::int64_t today, Cycles::CCycleSet drawn)
{
    const Cycles::CDayReading reading = Cycles::ReadDay(member, today, drawn);
    if (!reading.born)
        return QCoreApplication::translate("ChartDescription", "%1: not born yet").arg(member.m_strName);
    QStringList values;
    for (int cycle : Cycles::kPrimaryCycles) {
        const auto value = reading.ValueOf(cycle);
        if (!(drawn & Cycles::Bit(cycle)) || !value)
            continue;
        QString text = QStringLiteral("%1 %2").arg(Cycles::CycleName(cycle)).arg(Cycles::Rounded(*value));
        if (reading.critical & Cycles::Bit(cycle))
            text += QLatin1Char(' ') + QCoreApplication::translate("ChartDescription", "(critical)");
        values << text;
    }
    return QStringLiteral("%1: %2").arg(member.m_strName, values.join(QStringLiteral(", ")));
}

QString CriticalDaysOf(const CBeing& member, const Cycles::CCalendarDate& first, Cycles::CCycleSet drawn)
{
    QStringList days;
    const std::int64_t start = Cycles::DayNumber(first);
    for (int k = 0; k < kWindowDays; ++k) {
        const Cycles::CCycleSet critical = Cycles::ReadDay(member, start + k, drawn).critical & drawn;
        if (critical)
            days << QStringLiteral("%1 (%2)").arg(DateText(Cycles::FromDayNumber(start + k)), CycleList(critical));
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
    const std::vector<const CBeing*> members = doc ? Cycles::ShownMembers(*doc) : std::vector<const CBeing*>{};
    const Cycles::CCalendarDate first = view.FirstDay();
    const Cycles::CCalendarDate last = Cycles::FromDayNumber(Cycles::DayNumber(first) + kWindowDays - 1);

    QStringList parts;
    parts << QCoreApplication::translate("ChartDescription", "Biorhythm chart from %1 to %2, members shown: %3.")
                 .arg(DateText(first), DateText(last))
                 .arg(members.size());
    if (view.m_bCompare)
        parts << QCoreApplication::translate("ChartDescription", "Composite curves compared.");
    const Cycles::CCycleSet drawn = DrawnCycles(view);
    if (members.empty() || !drawn)
        return parts.join(QLatin1Char(' '));

    const std::int64_t todayNumber = Cycles::DayNumber({today.year, today.month, today.day});
    QStringList todays;
    for (std::size_t i = 0; i < members.size() && i < kMembersTold; ++i)
        todays << TodayOf(*members[i], todayNumber, drawn);
    parts << QCoreApplication::translate("ChartDescription", "Today, %1: %2.")
                 .arg(DateText({today.year, today.month, today.day}), todays.join(QStringLiteral("; ")));
    if (view.m_bShowCritical)
        for (std::size_t i = 0; i < members.size() && i < kMembersTold; ++i)
            if (const QString days = CriticalDaysOf(*members[i], first, drawn); !days.isEmpty())
                parts << days;
    if (members.size() > kMembersTold)
        parts << QCoreApplication::translate("ChartDescription", "Members not told: %1.")
                     .arg(members.size() - kMembersTold);
    return parts.join(QLatin1Char(' '));
}
