// Recognising the shapes of birthday texts; whether the date exists is the calendar's answer.
#include "contacts/BirthDate.h"

#include <array>

namespace Contacts {
namespace {

struct CParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int yearDigits = 4;
};

// A run of 1..maxDigits digits, or -1.
int Number(QStringView text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

CDateReading Unreadable(QStringView text)
{
    return {std::nullopt, Skip::UnreadableDate, text.toString()};
}

// Whether the day exists is the chart's calendar's to say, so that 29 February 1900 is a birthday here too.
CDateReading FromParts(const CParts& parts, QStringView original)
{
    if (parts.year == 0 && parts.month == 0 && parts.day == 0)
        return {std::nullopt, Skip::NoBirthDate, {}};
    if (parts.yearDigits == 2)
        return {std::nullopt, Skip::TwoDigitYear, original.toString()};
    if (parts.yearDigits != 4)
        return Unreadable(original);
    if (parts.year < kFirstBirthYear || parts.year > kLastBirthYear)
        return {std::nullopt, Skip::YearOutOfRange, original.toString()};
    if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31)
        return Unreadable(original);
    const Cycles::CCalendarDate date{parts.year, parts.month, parts.day};
    if (!Cycles::IsValid(date))
        return Unreadable(original);
    return {date, Skip::None, {}};
}

// YYYY-MM-DD or YYYYMMDD.
std::optional<CParts> IsoParts(QStringView text)
{
    if (text.size() == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const int year = Number(text.mid(0, 4), 4), month = Number(text.mid(5, 2), 2), day = Number(text.mid(8, 2), 2);
        if (year >= 0 && month >= 0 && day >= 0)
            return CParts{year, month, day};
    }
    if (text.size() == 8) {
        const int year = Number(text.mid(0, 4), 4), month = Number(text.mid(4, 2), 2), day = Number(text.mid(6, 2), 2);
        if (year >= 0 && month >= 0 && day >= 0)
            return CParts{year, month, day};
    }
    return std::nullopt;
}

// Three numbers parted by one separator; the year may have any number of digits, which FromParts judges.
std::optional<std::array<QStringView, 3>> ThreeFields(QStringView text, QChar separator)
{
    const qsizetype first = text.indexOf(separator);
    const qsizetype second = first < 0 ? -1 : text.indexOf(separator, first + 1);
    if (second < 0 || text.indexOf(separator, second + 1) >= 0)
        return std::nullopt;
    return std::array{text.first(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
}

std::optional<CParts> FieldParts(const std::array<QStringView, 3>& fields, int yearAt, int monthAt, int dayAt)
{
    const int year = Number(fields[yearAt], 4), month = Number(fields[monthAt], 2), day = Number(fields[dayAt], 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    return CParts{year, month, day, int(fields[yearAt].size())};
}

} // namespace

DateOrder DefaultDateOrder(const QLocale& locale)
{
    return locale.territory() == QLocale::UnitedStates ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
}

std::optional<DateOrder> ParseDateOrder(QStringView text)
{
    if (text == QLatin1String("dmy"))
        return DateOrder::DayMonthYear;
    if (text == QLatin1String("mdy"))
        return DateOrder::MonthDayYear;
    if (text == QLatin1String("ymd"))
        return DateOrder::YearMonthDay;
    return std::nullopt;
}

CDateReading ReadCardBirthday(QStringView value)
{
    const QStringView text = value.trimmed();
    if (text.isEmpty())
        return {std::nullopt, Skip::NoBirthDate, {}};
    if (text.startsWith(QLatin1String("--")))
        return {std::nullopt, Skip::NoYear, {}};
    const qsizetype time = text.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive);
    if (const auto parts = IsoParts(time < 0 ? text : text.first(time)))
        return FromParts(*parts, text);
    return Unreadable(text);
}

CDateReading ReadCellBirthday(QStringView cell, DateOrder order)
{
    QStringView text = cell.trimmed();
    if (text.isEmpty())
        return {std::nullopt, Skip::NoBirthDate, {}};
    // Spreadsheets write a date cell with its midnight: "1990-05-17 00:00:00", "1990-05-17T00:00".
    for (const QChar timeMark : {QLatin1Char(' '), QLatin1Char('T')}) {
        if (const qsizetype at = text.indexOf(timeMark); at > 0)
            text = text.first(at);
    }
    if (const auto parts = IsoParts(text))
        return FromParts(*parts, cell.trimmed());
    std::optional<CParts> parts;
    if (const auto fields = ThreeFields(text, QLatin1Char('.')))
        parts = FieldParts(*fields, 2, 1, 0);
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('-')}) {
        if (parts)
            break;
        const auto fields = ThreeFields(text, separator);
        if (!fields)
            continue;
        // A four-digit first field can only be the year, whatever the order says.
        if (order == DateOrder::YearMonthDay || (*fields)[0].size() == 4)
            parts = FieldParts(*fields, 0, 1, 2);
        else if (order == DateOrder::MonthDayYear)
            parts = FieldParts(*fields, 2, 0, 1);
        else
            parts = FieldParts(*fields, 2, 1, 0);
    }
    if (!parts)
        return Unreadable(cell.trimmed());
    return FromParts(*parts, cell.trimmed());
}

} // namespace Contacts
