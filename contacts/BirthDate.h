// Birthdays as address books and spreadsheets write them, read into dates of the chart's calendar.
#pragma once

#include "contacts/Person.h"

#include <QByteArrayView>
#include <QLocale>
#include <QStringView>
#include <optional>

namespace Contacts {

// The order of day, month and year in a slashed date such as 5/17/1990.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// Month first where the locale is the United States', day first everywhere else.
DateOrder DefaultDateOrder(const QLocale& locale);
// "dmy", "mdy" or "ymd".
std::optional<DateOrder> ParseDateOrder(QStringView text);

// A card's BDAY: 1993-01-02, 19930102, either with a time after "T"; --0102 and --01-02 have no year.
CDateReading ReadCardBirthday(QStringView value);
// A spreadsheet cell: YYYY-MM-DD, YYYYMMDD, D.M.YYYY, or a date with slashes in the given order. An empty
// cell and 0/0/00 (what Outlook writes for none) hold no birth date; a two-digit year is refused.
CDateReading ReadCellBirthday(QStringView cell, DateOrder order);
// The same for a cell's UTF-8 text.
CDateReading ReadCellBirthday(QByteArrayView utf8Cell, DateOrder order);

} // namespace Contacts
