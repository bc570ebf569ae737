// The reminder's notification: the days it names, read from the one day reading, and its texts.
#include "reminders/Notification.h"

#include "cycles/DayReading.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"
#include "reminders/ReminderUnits.h"

#include <QCoreApplication>
#include <QDate>

using namespace Cycles;

namespace Reminders {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Reminders", text);
}

// Names follow the order of kPrimaryCycles, not that of the bits, and a bit outside that list adds
// no name. An empty set gives an empty text.
QString CycleNames(CCycleSet cycles)
{
    QStringList names;
    for (const int cycle : kPrimaryCycles) {
        if (cycles & Bit(cycle))
            names << CycleName(cycle);
    }
    return names.join(QStringLiteral(", "));
}

QString DayLabel(const CCriticalDay& day, const QLocale& locale)
{
    if (day.offset == 0)
        return Tr(QT_TRANSLATE_NOOP("Reminders", "Today"));
    if (day.offset == 1)
        return Tr(QT_TRANSLATE_NOOP("Reminders", "Tomorrow"));
    // The chart's calendar has a 29 February in 2100, which no locale can write.
    if (const std::optional<QDate> date = ToQDate(day.date))
        return locale.toString(*date, QLocale::LongFormat);
    return FormatIsoDate(day.date);
}

} // namespace

// Both ends count: daysAhead 0 looks at today alone, 3 at four days, and a negative number gives
// an empty list. The days come out in ascending order, which BuildNotification relies on.
std::vector<CCriticalDay> CriticalDaysAhead(const CCycloraDoc& doc, const CCalendarDate& today, int daysAhead)
{
    const std::vector<const CBeing*> members = ShownMembers(doc);
    std::vector<CCriticalDay> days;
    for (int offset = 0; offset <= daysAhead; ++offset) {
        // No date means the calendar has ended, and later offsets would have none either, so the
        // loop stops instead of skipping.
        const std::optional<CCalendarDate> date = AddDays(today, offset);
        if (!date)
            break;
        CCriticalDay day{*date, offset, {}};
        for (const CBeing* member : members) {
            if (const CCycleSet critical = ReadDay(*member, DayNumber(*date), 0).critical)
                day.members.push_back({member->m_strName, critical});
        }
        if (!day.members.empty())
            days.push_back(std::move(day));
    }
    return days;
}

std::optional<CNotification> BuildNotification(const std::vector<CCriticalDay>& days, const QString& team,
                                               const QLocale& locale)
{
    if (days.empty())
        return std::nullopt;
    CNotification notification;
    notification.summary = Tr(QT_TRANSLATE_NOOP("Reminders", "Critical days in %1")).arg(team);
    // The first entry is taken as the earliest day, so the list must be in date order.
    notification.firstDay = days.front().date;
    for (const CCriticalDay& day : days) {
        QStringList members;
        for (const CCriticalMember& member : day.members) {
            // Both texts go into one arg call, which replaces the markers in a single pass, so a
            // member named "%2" stays as written.
            members
                << Tr(QT_TRANSLATE_NOOP("Reminders", "%1 (%2)")).arg(OneLine(member.name), CycleNames(member.cycles));
            // One member with two critical cycles on the same day makes the whole notification
            // critical. Two members with one cycle each leave it at normal.
            if (Count(member.cycles) >= 2)
                notification.urgency = CUrgency::Critical;
        }
        notification.bodyLines << Tr(QT_TRANSLATE_NOOP("Reminders", "%1: %2"))
                                      .arg(DayLabel(day, locale), members.join(QStringLiteral(", ")));
    }
    return notification;
}

QString CNotification::Body(bool markup) const
{
    // Works on a copy, so bodyLines stays unescaped and Body can be called again with either
    // setting. With markup, "Ben & Co" becomes "Ben &amp; Co".
    QStringList lines = bodyLines;
    if (markup) {
        for (QString& line : lines)
            line = line.toHtmlEscaped();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Reminders
