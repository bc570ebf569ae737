// One person read from an address book or a spreadsheet: a name and a birth date, or the reason none is taken.
#pragma once

#include "cycles/CalendarDate.h"

#include <QString>
#include <optional>

namespace Contacts {

// Why a person cannot become a member; the text the user reads is made from it by SkipText.
enum class Skip {
    None,
    NoBirthDate,
    NoYear,
    UnreadableDate, // detail: the text as it stood
    YearOutOfRange,
    TwoDigitYear,
    NoName,
    CardNotClosed, // line: where the card began
};

struct CPerson {
    QString name;
    std::optional<Cycles::CCalendarDate> birth; // set exactly when skip is None
    Skip skip = Skip::None;
    QString detail;
    qsizetype line = 0;
};

// "no birth date", "unreadable birth date 'circa 1800'", "card not closed (line 412)", ... in the program's
// language.
QString SkipText(const CPerson& person);

// What a birthday text holds: a date, or why not.
struct CDateReading {
    std::optional<Cycles::CCalendarDate> date;
    Skip problem = Skip::None;
    QString detail;
};

// The years a birth may lie in: those the Team members dialog takes that the chart's calendar holds.
inline constexpr int kFirstBirthYear = 1000;
inline constexpr int kLastBirthYear = 9999;

// The person's birth set from a reading; a person already skipped keeps its first reason.
void TakeBirthday(CPerson& person, const CDateReading& reading);

// Spaces for line breaks and other control characters, runs of blanks made one, none at either end, no
// byte-order mark: a name from a card may hold an escaped line break, and the team's names are single lines.
QString CleanName(QString text);
QString CleanName(QStringView text);

} // namespace Contacts
