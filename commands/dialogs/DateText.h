// Dates as the insight dialogs' fields show and take them: the one place a field's text becomes a date.
#pragma once

#include "cycles/CalendarDate.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace DateText {

inline QString Format(const Cycles::CCalendarDate& date)
{
    return Cycles::FormatIsoDate(date);
}

// The same strict YYYY-MM-DD as the command line, so that a date the one takes the other takes too.
inline std::optional<Cycles::CCalendarDate> Parse(QStringView text)
{
    return Cycles::ParseIsoDate(text);
}

} // namespace DateText
