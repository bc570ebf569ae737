// The team's days written out: the report as JSON or CSV, the lines of the upcoming critical days, and the
// critical days as an iCalendar file. The female data never appear in any of them. Each is written to its
// device as it is computed, so that a century of a large team needs no more memory than a day of it.
#pragma once

#include "cycles/DayReading.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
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

// The writers return false when a write to out failed; they stop there.
bool WriteReportJson(QIODevice& out, const CCycloraDoc& doc, const CRange& range, Cycles::CCycleSet shown,
                     const CColumns& columns = DefaultColumns());
bool WriteReportCsv(QIODevice& out, const CCycloraDoc& doc, const CRange& range, Cycles::CCycleSet shown,
                    const CColumns& columns = DefaultColumns());
// One line per shown member and critical day in the `days` days from `today` on: date, name, cycles.
bool WriteUpcomingLines(QIODevice& out, const CCycloraDoc& doc, const Cycles::CCalendarDate& today, int days);
// One all-day event per shown member and critical day; `stamp` is the moment of the export.
bool WriteCalendarFile(QIODevice& out, const CCycloraDoc& doc, const CRange& range, const QDateTime& stamp);

// The same, whole in memory, for a short range.
QByteArray ReportJson(const CCycloraDoc& doc, const CRange& range, Cycles::CCycleSet shown,
                      const CColumns& columns = DefaultColumns());
QByteArray ReportCsv(const CCycloraDoc& doc, const CRange& range, Cycles::CCycleSet shown,
                     const CColumns& columns = DefaultColumns());
QByteArray UpcomingLines(const CCycloraDoc& doc, const Cycles::CCalendarDate& today, int days);
QByteArray CalendarFile(const CCycloraDoc& doc, const CRange& range, const QDateTime& stamp);

// The "Anna: double critical day (physical, emotional)" of a member's day, or empty when it is not critical.
QString CriticalSummary(const QString& name, Cycles::CCycleSet critical);

} // namespace DayReports
