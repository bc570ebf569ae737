// The desktop notification of a team's coming critical days: which days it names, its texts and urgency.
#pragma once

#include "cycles/CalendarDate.h"
#include "cycles/CycleTable.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CCycloraDoc;

namespace Reminders {

struct CCriticalMember {
    QString name;
    Cycles::CCycleSet cycles = 0;
};

// One day with critical members: `offset` days after today.
struct CCriticalDay {
    Cycles::CCalendarDate date;
    int offset = 0;
    std::vector<CCriticalMember> members; // in list order
};

// The shown members' critical days from today through `daysAhead` days after it (none past 9999-12-31), days
// without any left out.
std::vector<CCriticalDay> CriticalDaysAhead(const CCycloraDoc& doc, const Cycles::CCalendarDate& today, int daysAhead);

// The freedesktop urgency levels.
enum class CUrgency { Low = 0, Normal = 1, Critical = 2 };

struct CNotification {
    QString summary;       // "Critical days in family"
    QStringList bodyLines; // "Today: Anna (physical, emotional)", one per day
    CUrgency urgency = CUrgency::Normal;
    Cycles::CCalendarDate firstDay; // the day the chart opens on when the notification is clicked
    // The body as the server shows it: with markup the names are escaped, since a member may be called
    // "<b>Ben & Co</b>".
    QString Body(bool markup) const;
};

// The notification of the days, in the language installed now; none when no day is critical. `team` names
// the team in the summary; dates other than today and tomorrow are written as `locale` writes them.
std::optional<CNotification> BuildNotification(const std::vector<CCriticalDay>& days, const QString& team,
                                               const QLocale& locale);

} // namespace Reminders
