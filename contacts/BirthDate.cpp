// Recognising the shapes of birthday texts; whether the date exists is the calendar's answer.
#include "contacts/BirthDate.h"

#include "contacts/TextDecoding.h"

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

// A date is a few characters, too few to be worth a call into the string library for each look.
qsizetype Find(QStringView text, QChar c, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == c)
            return i;
    }
    return -1;
}

QStringView Trimmed(QStringView text)
{
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
        return text;
    return text.trimmed();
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
    const qsizetype first = Find(text, separator);
    const qsizetype second = first < 0 ? -1 : Find(text, separator, first + 1);
    if (second < 0 || Find(text, separator, second + 1) >= 0)
        return std::nullopt;
    return std::array{text.first(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
}

// Where the year, the month and the day stand among three fields: a dotted date is day first; a four-digit first
// field can only be the year, whatever the order says; otherwise the order tells.
std::array<int, 3> FieldPlaces(bool dotted, DateOrder order, bool fourDigitsFirst)
{
    if (!dotted && (order == DateOrder::YearMonthDay || fourDigitsFirst))
        return {0, 1, 2};
    if (!dotted && order == DateOrder::MonthDayYear)
        return {2, 0, 1};
    return {2, 1, 0};
}

std::optional<CParts> FieldParts(const std::array<QStringView, 3>& fields, const std::array<int, 3>& places)
{
    const auto [yearAt, monthAt, dayAt] = places;
    const int year = Number(fields[yearAt], 4), month = Number(fields[monthAt], 2), day = Number(fields[dayAt], 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    return CParts{year, month, day, int(fields[yearAt].size())};
}

// The shapes nearly every spreadsheet writes, all digits but for two separators of one kind (1990-05-17,
// 17.5.1990, 5/17/1990) or none (19900517), read straight from the cell's bytes. Anything else, and any such
// date that is no birth date, is nullopt: the general reading takes it and says why.
std::optional<Cycles::CCalendarDate> QuickDate(QByteArrayView cell, DateOrder order)
{
    const char* at = cell.begin();
    const char* const end = cell.end();
    // A run of up to nine digits: its value, and how many digits it has.
    const auto number = [&](int& value) {
        int digits = 0;
        for (value = 0; at < end && *at >= '0' && *at <= '9' && digits < 9; ++at, ++digits)
            value = value * 10 + (*at - '0');
        return digits;
    };
    std::array<int, 3> values{};
    std::array<int, 3> digits{};
    digits[0] = number(values[0]);
    if (at == end && digits[0] == 8)
        return FromParts({values[0] / 10000, values[0] / 100 % 100, values[0] % 100}, {}).date;
    if (at == end || (*at != '.' && *at != '/' && *at != '-'))
        return std::nullopt;
    const char separator = *at++;
    digits[1] = number(values[1]);
    if (at == end || *at++ != separator)
        return std::nullopt;
    digits[2] = number(values[2]);
    if (at != end)
        return std::nullopt;
    const std::array<int, 3> place = FieldPlaces(separator == '.', order, digits[0] == 4);
    const auto twoAtMost = [&](int i) { return digits[place[i]] >= 1 && digits[place[i]] <= 2; };
    if (digits[place[0]] != 4 || !twoAtMost(1) || !twoAtMost(2))
        return std::nullopt;
    return FromParts({values[place[0]], values[place[1]], values[place[2]]}, {}).date;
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
    const QStringView trimmed = Trimmed(cell);
    QStringView text = trimmed;
    if (text.isEmpty())
        return {std::nullopt, Skip::NoBirthDate, {}};
    // Spreadsheets write a date cell with its midnight: "1990-05-17 00:00:00", "1990-05-17T00:00".
    for (const QChar timeMark : {QLatin1Char(' '), QLatin1Char('T')}) {
        if (const qsizetype at = Find(text, timeMark); at > 0)
            text = text.first(at);
    }
    if (const auto parts = IsoParts(text))
        return FromParts(*parts, trimmed);
    std::optional<CParts> parts;
    if (const auto fields = ThreeFields(text, QLatin1Char('.')))
        parts = FieldParts(*fields, FieldPlaces(true, order, false));
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('-')}) {
        if (parts)
            break;
        const auto fields = ThreeFields(text, separator);
        if (!fields)
            continue;
        parts = FieldParts(*fields, FieldPlaces(false, order, (*fields)[0].size() == 4));
    }
    if (!parts)
        return Unreadable(trimmed);
    return FromParts(*parts, trimmed);
}

CDateReading ReadCellBirthday(QByteArrayView utf8Cell, DateOrder order)
{
    if (const auto date = QuickDate(utf8Cell, order))
        return {date, Skip::None, {}};
    QString cell;
    AppendUtf8(cell, utf8Cell);
    return ReadCellBirthday(cell, order);
}

} // namespace Contacts
