// vCard and CSV written by hand, as Qt has no writer for either. A birth date the chart's calendar does not
// hold (only a damaged file or a year past 9999 gives one) is left out rather than written wrong.
#include "contacts/ContactWriters.h"

#include "contacts/CsvReader.h"

#include "cycles/CalendarDate.h"
#include "model/CycloraDoc.h"

#include <QFileInfo>
#include <QUuid>

namespace Contacts {
namespace {

std::optional<Cycles::CCalendarDate> BirthOf(const CBeing& member)
{
    const Cycles::CCalendarDate date{member.m_nBirthYear, member.m_nBirthMonth, member.m_nBirthDay};
    return Cycles::IsValid(date) ? std::optional(date) : std::nullopt;
}

// A name's control characters (C0 but the line break, DEL, C1) as U+FFFD, as in every text the program
// writes: they could drive a terminal or cut a reader's text short.
QString WithoutControls(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n') || (u >= 0x7F && u < 0xA0))
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString Escaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : WithoutControls(text)) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            escaped += QLatin1Char('\\');
        if (c == QLatin1Char('\n')) {
            escaped += QLatin1String("\\n");
            continue;
        }
        escaped += c;
    }
    return escaped;
}

// A content line folded after 75 bytes, never inside a UTF-8 character, each follow-on line starting with a
// blank.
void AppendLine(QByteArray& out, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0, room = 75;
    while (bytes.size() - start > room) {
        qsizetype cut = start + room;
        while (cut > start && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out += QByteArrayView(bytes).sliced(start, cut - start);
        out += "\r\n ";
        start = cut;
        room = 74;
    }
    out += QByteArrayView(bytes).sliced(start);
    out += "\r\n";
}

// Names a fixed space of UIDs, so that the same name gives the same UID on every machine.
const QUuid kUidSpace(QStringLiteral("{5b0c6a0e-8f1d-4d6c-9a43-2f3e7c1b9d10}"));

QString CsvCell(QString text)
{
    text = WithoutControls(std::move(text));
    // A spreadsheet runs a cell beginning like a formula; the quote mark keeps it text, and the reader takes it
    // off again.
    if (StartsLikeFormula(text))
        text.prepend(QLatin1Char('\''));
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = std::move(text);
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

std::optional<ContactFormat> ContactFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("vcf"))
        return ContactFormat::VCard;
    if (suffix == QLatin1String("csv"))
        return ContactFormat::Csv;
    return std::nullopt;
}

QByteArray MembersToVCard(const CCycloraDoc& doc)
{
    QByteArray out;
    for (const CBeing* member : doc.m_memberList) {
        if (!member->m_bDisplay)
            continue;
        const QString name = member->m_strName;
        const qsizetype lastBlank = name.lastIndexOf(QLatin1Char(' '));
        const QString family = lastBlank < 0 ? QString() : name.mid(lastBlank + 1);
        const QString given = lastBlank < 0 ? name : name.left(lastBlank);
        out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
        out += "PRODID:-//Loomwork//Cyclora//EN\r\n";
        AppendLine(out, QStringLiteral("UID:urn:uuid:") +
                            QUuid::createUuidV5(kUidSpace, name).toString(QUuid::WithoutBraces));
        AppendLine(out, QStringLiteral("FN:") + Escaped(name));
        AppendLine(out, QStringLiteral("N:%1;%2;;;").arg(Escaped(family), Escaped(given)));
        if (const auto birth = BirthOf(*member))
            AppendLine(out, QString::asprintf("BDAY:%04d%02d%02d", birth->year, birth->month, birth->day));
        out += "END:VCARD\r\n";
    }
    return out;
}

QByteArray MembersToCsv(const CCycloraDoc& doc)
{
    QString out = QStringLiteral("Name,Birthday\r\n");
    for (const CBeing* member : doc.m_memberList) {
        if (!member->m_bDisplay)
            continue;
        out += CsvCell(member->m_strName) + QLatin1Char(',');
        if (const auto birth = BirthOf(*member))
            out += Cycles::FormatIsoDate(*birth);
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

QByteArray MembersAs(ContactFormat format, const CCycloraDoc& doc)
{
    return format == ContactFormat::VCard ? MembersToVCard(doc) : MembersToCsv(doc);
}

} // namespace Contacts
