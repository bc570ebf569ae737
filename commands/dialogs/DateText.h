// Dates as the insight dialogs' fields show and take them: the one place a field's text becomes a date.
#pragma once

#include "cycles/CalendarDate.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

namespace DateText {

// The locale's short form with the year in full ("22.12.2026", "22/12/2026"); YYYY-MM-DD where the locale is
// C or POSIX, and for a day only the chart's calendar has (2100-02-29). The dates follow LC_TIME, as Qt
// reads the system's locale.
QString Format(const Cycles::CCalendarDate& date, const QLocale& locale = QLocale());

// The same strict YYYY-MM-DD as the command line, so that a date the one takes the other takes too, or the
// locale's short form with the year in full (a two-digit year is refused, not guessed); no blanks around it,
// as on the command line.
std::optional<Cycles::CCalendarDate> Parse(QStringView text, const QLocale& locale = QLocale());

// The locale's decimal separator in a score: "57.7", "57,7".
QString Score(double score, const QLocale& locale = QLocale());

} // namespace DateText
