// A vCard reader by hand, as Qt has none: lines unfolded, properties split into name, parameters and value,
// values decoded (quoted-printable, character sets, escapes), and the cards' people taken from them.
#include "contacts/VCardReader.h"

#include "contacts/BirthDate.h"
#include "contacts/TextDecoding.h"

#include <QStringList>

namespace Contacts {
namespace {

bool Is(QByteArrayView word, const char* name)
{
    return word.compare(QByteArrayView(name), Qt::CaseInsensitive) == 0;
}

// The physical lines of the file, ending at LF with an optional CR before it.
class CLines {
public:
    explicit CLines(const QByteArray& bytes) : m_bytes(bytes) {}
    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    qsizetype Position() const { return m_pos; }
    // How many lines were taken so far, which makes the line that Take returns next number
    // Number() + 1, counted from 1.
    qsizetype Number() const { return m_number; }
    // The next line without consuming it.
    QByteArrayView Peek() const
    {
        const qsizetype end = LineEnd();
        qsizetype size = end - m_pos;
        // Only the CR right before the line's end goes; one further inside stays part of the line.
        // The size test covers an empty line, which has no last byte to look at.
        if (size > 0 && m_bytes[m_pos + size - 1] == '\r')
            --size;
        return QByteArrayView(m_bytes).sliced(m_pos, size);
    }
    QByteArrayView Take()
    {
        const QByteArrayView line = Peek();
        const qsizetype end = LineEnd();
        // Past the LF, or onto the end of the bytes when the last line has none, so that AtEnd
        // becomes true and the position does not pass the size.
        m_pos = end < m_bytes.size() ? end + 1 : end;
        ++m_number;
        return line;
    }

private:
    qsizetype LineEnd() const
    {
        const qsizetype end = m_bytes.indexOf('\n', m_pos);
        return end < 0 ? m_bytes.size() : end;
    }

    // A reference, not a copy: the bytes must outlive this object and the views that Peek and Take
    // return.
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_number = 0;
};

// The first colon that stands outside a quoted parameter value, or -1.
qsizetype ValueColon(QByteArrayView line)
{
    // Each quote mark switches the state, so in X;P="a:b":c the second colon is the one found.
    // After a quote left open no colon counts, and the line has no value.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

// The word has 16 characters, so a shorter head cannot hold it and is spared the upper-case copy.
// Most properties, such as FN or BDAY, end here.
bool IsQuotedPrintable(QByteArrayView head)
{
    // Version 2.1 may name the encoding bare ("ADR;QUOTED-PRINTABLE:"); later ones as ENCODING=.
    return head.size() >= 16 && QByteArray(head.data(), head.size()).toUpper().contains("QUOTED-PRINTABLE");
}

// Views into the line that was split, which is either the file's bytes or the joined line in
// ReadVCards. They hold only until that line is replaced, so whatever is kept from them must be
// copied.
struct CProperty {
    QByteArrayView name; // without its group
    QByteArrayView params;
    QByteArrayView value;
};

// For "item1.BDAY;VALUE=date:1990-01-02" the name is "BDAY", the parameters "VALUE=date" and the
// value "1990-01-02". A line without a value colon is no property.
std::optional<CProperty> SplitProperty(QByteArrayView line)
{
    const qsizetype colon = ValueColon(line);
    if (colon < 0)
        return std::nullopt;
    const QByteArrayView head = line.first(colon);
    const qsizetype semicolon = head.indexOf(';');
    QByteArrayView name = semicolon < 0 ? head : head.first(semicolon);
    // Searched in the name alone, so that a dot in a parameter or in the value cuts nothing off.
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.sliced(dot + 1);
    return CProperty{name, semicolon < 0 ? QByteArrayView() : head.sliced(semicolon + 1), line.sliced(colon + 1)};
}

// The value of parameter key (case ignored), unquoted; empty when absent. Version 2.1's bare encoding word
// is looked for by IsQuotedPrintable instead.
QByteArray Parameter(QByteArrayView params, const char* key)
{
    qsizetype start = 0;
    // Equality is let in because an empty piece at the very end is still a valid slice. After the
    // last piece start is the size plus one, which ends the loop.
    while (start <= params.size()) {
        qsizetype end = start;
        bool quoted = false;
        while (end < params.size() && (quoted || params[end] != ';')) {
            if (params[end] == '"')
                quoted = !quoted;
            ++end;
        }
        const QByteArrayView param = params.sliced(start, end - start);
        const qsizetype equals = param.indexOf('=');
        if (equals >= 0 && Is(param.first(equals).trimmed(), key)) {
            // Copied out of the view before the quote marks are removed, since the file's bytes
            // cannot be changed.
            QByteArray value = param.sliced(equals + 1).trimmed().toByteArray();
            value.replace('"', QByteArray());
            return value;
        }
        start = end + 1;
    }
    return {};
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "=XX" is the byte XX; an "=" that no two hexadecimal digits follow stands for itself.
QByteArray DecodeQuotedPrintable(QByteArrayView value)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Both digits must lie inside the value: "=4" at its end is kept as it stands.
        if (value[i] == '=' && i + 2 < value.size()) {
            const int high = HexDigit(value[i + 1]), low = HexDigit(value[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += char(high * 16 + low);
                // The loop's own step passes the "=", these two the digits: "=C3=A9" becomes the
                // bytes C3 and A9, which only the character set makes into one letter.
                i += 2;
                continue;
            }
        }
        bytes += value[i];
    }
    return bytes;
}

// Text escapes: \, \; \\ and \n (or \N) for a line break; any other escaped character stands for itself.
QString Unescape(QStringView text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text.toString();
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // The escaped character is consumed here, so that the second of two backslashes does not
        // start another escape: \\n is a backslash and an "n", not a line break.
        const QChar next = text[++i];
        plain += next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : next;
    }
    return plain;
}

// The components of a structured value (N), split at semicolons that are not escaped.
QStringList Components(QStringView text)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps over the escaped character, so an escaped semicolon does not split. Escapes are
        // undone only after the split, as the two kinds of semicolon look alike then:
        // "Doe\;Jr;Ann" gives "Doe;Jr" and "Ann".
        if (text[i] == QLatin1Char('\\')) {
            ++i;
        } else if (text[i] == QLatin1Char(';')) {
            parts += Unescape(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    // What follows the last semicolon is a part too, even when empty, so the list has at least one
    // entry.
    parts += Unescape(text.sliced(std::min(start, text.size())));
    return parts;
}

// Quoted-printable is undone on the bytes before the character set is applied, because one
// character may be spread over several "=XX". The escapes are left to the caller, as N must be
// split first.
QString DecodeValue(const CProperty& property, bool quotedPrintable)
{
    const QByteArray charset = Parameter(property.params, "CHARSET");
    if (quotedPrintable) {
        const QByteArray bytes = DecodeQuotedPrintable(property.value);
        return DecodeCharset(bytes, charset);
    }
    return charset.isEmpty() ? DecodeText(property.value) : DecodeCharset(property.value, charset);
}

// What ReadVCards has gathered since the card's BEGIN line. The values are decoded copies, so they
// do not depend on the line they came from.
struct CCard {
    qsizetype beginLine = 0;
    bool hasName = false; // FN seen
    QString name;
    QString fromN; // given and family names, for a card without FN
    bool hasBirthday = false;
    bool birthdayIsText = false;
    QString birthday;
};

CPerson Finish(const CCard& card)
{
    CPerson person;
    person.line = card.beginLine;
    person.name = CleanName(card.name);
    if (person.name.isEmpty())
        person.name = CleanName(card.fromN);
    // The name is judged before the birthday: a card that lacks both is reported as having no
    // name.
    if (person.name.isEmpty()) {
        person.skip = Skip::NoName;
        return person;
    }
    if (!card.hasBirthday)
        TakeBirthday(person, {std::nullopt, Skip::NoBirthDate, {}});
    else if (card.birthdayIsText)
        TakeBirthday(person, {std::nullopt, Skip::UnreadableDate, card.birthday.trimmed()});
    else
        TakeBirthday(person, ReadCardBirthday(card.birthday));
    return person;
}

CPerson NotClosed(const CCard& card)
{
    // Finish supplies the name and the line. Its date and detail are then cleared, since a person
    // with a skip reason must have no birth, and the detail would belong to another reason.
    CPerson person = Finish(card);
    person.birth.reset();
    person.skip = Skip::CardNotClosed;
    person.detail.clear();
    return person;
}

// Counted in rounds of the reading loop, so a folded line counts once however many physical lines
// it spans.
constexpr int kLinesBetweenProgress = 8192;

} // namespace

bool LooksLikeVCard(const QByteArray& bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() &&
           (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\r' || bytes[start] == '\n'))
        ++start;
    // Only the first 11 bytes, the length of the mark, are compared. A shorter or wholly blank
    // text yields a shorter view, which does not match.
    return QByteArrayView(bytes)
               .sliced(start)
               .first(std::min<qsizetype>(11, bytes.size() - start))
               .compare(QByteArrayView("BEGIN:VCARD"), Qt::CaseInsensitive) == 0;
}

std::optional<std::vector<CPerson>> ReadVCards(const QByteArray& bytes, const KeepGoing& keepGoing)
{
    std::vector<CPerson> people;
    CLines lines(bytes);
    std::optional<CCard> card;
    // Declared outside the loop because line, and the property split from it, may be views into
    // it.
    QByteArray joined; // a folded line, put back together
    int sinceProgress = 0;
    while (!lines.AtEnd()) {
        if (keepGoing && ++sinceProgress == kLinesBetweenProgress) {
            sinceProgress = 0;
            if (!keepGoing(lines.Position(), bytes.size()))
                return std::nullopt;
        }
        // Taken before the line is consumed, so that it names the first physical line even when
        // the lines below are folded onto it.
        const qsizetype lineNumber = lines.Number() + 1;
        QByteArrayView line = lines.Take();
        const qsizetype colon = ValueColon(line);
        const bool quotedPrintable = colon >= 0 && IsQuotedPrintable(line.first(colon));
        bool folded = false;
        while (!lines.AtEnd()) {
            const QByteArrayView next = lines.Peek();
            const bool continues = !next.isEmpty() && (next[0] == ' ' || next[0] == '\t');
            // A quoted-printable value ends its line with "=" where it goes on (a soft line break).
            const bool softBreak = quotedPrintable && line.endsWith('=') && !Is(next.trimmed(), "END:VCARD");
            if (!continues && !softBreak)
                break;
            // Copied only when a first continuation turns up; a line that is not folded stays a
            // view into the file.
            if (!folded) {
                joined = line.toByteArray();
                folded = true;
            }
            // A soft break loses its "=" and the next line is added whole: "Jo=" and "hn" give
            // "John". A fold loses the one blank that starts the next line instead.
            if (softBreak && !continues)
                joined.chop(1);
            joined += continues ? next.sliced(1) : next;
            lines.Take();
            // Appending may move the buffer, so the view is taken anew each time. The next round's
            // test for a closing "=" also needs the newest end.
            line = joined;
        }
        const std::optional<CProperty> property = SplitProperty(line);
        if (!property)
            continue;
        // Tested before the check for an open card, as this is what opens one. A card still open
        // at this point was not closed, and is reported ahead of the new one to keep file order.
        if (Is(property->name, "BEGIN") && Is(property->value.trimmed(), "VCARD")) {
            if (card)
                people.push_back(NotClosed(*card));
            card = CCard{};
            card->beginLine = lineNumber;
            continue;
        }
        // Properties between cards belong to nobody, and an END without a BEGIN adds no person.
        if (!card)
            continue;
        if (Is(property->name, "END") && Is(property->value.trimmed(), "VCARD")) {
            people.push_back(Finish(*card));
            card.reset();
        } else if (Is(property->name, "FN") && !card->hasName) {
            card->name = Unescape(DecodeValue(*property, quotedPrintable));
            // An FN that is blank once cleaned does not count, so a later FN may still give the
            // name, or Finish falls back on N.
            card->hasName = !CleanName(card->name).isEmpty();
        } else if (Is(property->name, "N") && card->fromN.isEmpty()) {
            const QStringList parts = Components(DecodeValue(*property, quotedPrintable));
            // N puts the family name first: "Doe;Ann" becomes "Ann Doe". value() gives an empty
            // string for a component that is not there, and CleanName later removes the blank left
            // over. That blank also makes fromN not empty, so the first N is the one that counts.
            card->fromN = parts.value(1) + QLatin1Char(' ') + parts.value(0);
        } else if (Is(property->name, "BDAY") && !card->hasBirthday) {
            // Set whatever the value holds, so the first BDAY decides, even if it turns out
            // unreadable.
            card->hasBirthday = true;
            card->birthdayIsText = Is(Parameter(property->params, "VALUE"), "text");
            card->birthday = Unescape(DecodeValue(*property, quotedPrintable));
        }
    }
    // The file ended inside a card.
    if (card)
        people.push_back(NotClosed(*card));
    return people;
}

} // namespace Contacts
