// The reasons a person is left out, as the user reads them, and the clean-up every name read goes through.
#include "contacts/Person.h"

#include <QCoreApplication>

namespace Contacts {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Contacts", text);
}

// Nearly every name is clean already and is then kept as it is, without a copy.
bool IsClean(QStringView text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x20 && c < 0x7F)
            continue;
        // The last character is no blank, so a blank has one after it.
        if (c == u' ') {
            if (text[i + 1] == QLatin1Char(' '))
                return false;
            continue;
        }
        if (c < 0xA0 || QChar::isSpace(c) || c == QChar::ByteOrderMark)
            return false;
    }
    return true;
}

} // namespace

QString SkipText(const CPerson& person)
{
    switch (person.skip) {
    case Skip::None:
        return {};
    case Skip::NoBirthDate:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "no birth date"));
    case Skip::NoYear:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "birth date without a year"));
    case Skip::UnreadableDate:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "unreadable birth date '%1'")).arg(person.detail);
    case Skip::YearOutOfRange:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "birth year outside 1000–10000"));
    case Skip::TwoDigitYear:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "year has two digits"));
    case Skip::NoName:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "no name"));
    case Skip::CardNotClosed:
        return Tr(QT_TRANSLATE_NOOP("Contacts", "card not closed (line %1)")).arg(person.line);
    }
    return {};
}

void TakeBirthday(CPerson& person, const CDateReading& reading)
{
    if (person.skip != Skip::None)
        return;
    person.birth = reading.date;
    person.skip = reading.problem;
    person.detail = reading.detail;
}

QString CleanName(QStringView text)
{
    return CleanName(text.toString());
}

QString CleanName(QString text)
{
    if (IsClean(text) || text.isEmpty())
        return text;
    QString name;
    name.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        // A byte-order mark is no part of a name; text decoders drop it at the start of a value but not
        // inside one, so it would come and go between a file and its export.
        if (c == QChar::ByteOrderMark)
            continue;
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            blank = !name.isEmpty();
            continue;
        }
        if (blank)
            name += QLatin1Char(' ');
        blank = false;
        name += c;
    }
    return name;
}

} // namespace Contacts
