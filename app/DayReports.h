// The team's days written out: the report as JSON or CSV, the lines of the upcoming critical days, and the
// critical days as an iCalendar file. The female data never appear in any of them.
#pragma once

#include "cycles/DayReading.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class CCycloraDoc;

namespace DayReports {

// A run of days, both ends included.
struct CRange {
    Cycles::CCalendarDate from;
    Cycles::CCalendarDate to;
};
// The cycles a report lists, by cycle number in their order: the four unless --curves names others, which
// may include the secondary cycles.
using CColumns = std::vector<int>;
CColumns DefaultColumns();

QByteArray ReportJson(const CCycloraDoc& doc, const CRange& range, Cycles::CCycleSet shown,
                      const CColumns& columns = DefaultColumns());
QByteArray ReportCsv(const CCycloraDoc& doc, const CRange& range, Cycles::CCycleSet shown,
                     const CColumns& columns = DefaultColumns());
// One line per shown member and critical day in the `days` days from `today` on: date, name, cycles.
QByteArray UpcomingLines(const CCycloraDoc& doc, const Cycles::CCalendarDate& today, int days);
// The "Anna: double critical day (physical, emotional)" of a member's day, or empty when it is not critical.
QString CriticalSummary(const QString& name, Cycles::CCycleSet critical);
// One all-day event per shown member and critical day; `stamp` is the moment of the export.
QByteArray CalendarFile(const CCycloraDoc& doc, const CRange& range, const QDateTime& stamp);

} // namespace DayReports
