// Dates as the insight dialogs show and take them, YYYY-MM-DD in the chart's own calendar.
#pragma once

#include "chart/CriticalDays.h"
#include "chart/Cycles.h"

#include <QRegularExpression>
#include <QString>
#include <optional>

namespace DateText {

inline QString Format(const Cycles::CDate& date)
{
    return QString::asprintf("%04d-%02d-%02d", date.year, date.month, date.day);
}

// The chart counts every fourth year a leap year, so 2100-02-29 is a day here.
inline std::optional<Cycles::CDate> Parse(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const Cycles::CDate date{match.captured(2).toInt(), match.captured(3).toInt(), match.captured(1).toInt()};
    if (!CriticalDays::IsValidDate(date))
        return std::nullopt;
    return date;
}

} // namespace DateText
