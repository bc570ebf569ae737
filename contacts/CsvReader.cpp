// A CSV reader by hand, as Qt has none: records split by RFC 4180's rules, headings matched to the columns
// of names and birthdays.
#include "contacts/CsvReader.h"

#include "contacts/TextDecoding.h"
#include "framework/TextBlocks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Contacts {
namespace {

// The bytes of word that equal the byte repeated in pattern, as their top bits. Only the lowest one is
// certain: a borrow may mark bytes above it too.
constexpr quint64 EqualBytes(quint64 word, quint64 pattern)
{
    constexpr quint64 ones = 0x0101010101010101;
    const quint64 zero = word ^ pattern;
    return (zero - ones) & ~zero & (ones << 7);
}

// The first of the three bytes in text from pos, or the end of the text. Fields and records run for dozens
// of bytes, worth looking at sixteen bytes at a time where the processor compares as many at once, and eight
// at a time in a word otherwise and for what is left.
qsizetype FindAny(QByteArrayView text, qsizetype pos, char a, char b, char c)
{
    const char* const data = text.data();
    const qsizetype end = text.size();
#if defined(__SSE2__)
    const __m128i as = _mm_set1_epi8(a), bs = _mm_set1_epi8(b), cs = _mm_set1_epi8(c);
    for (; pos + 16 <= end; pos += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, as), _mm_cmpeq_epi8(chunk, bs)), _mm_cmpeq_epi8(chunk, cs));
        if (const int mask = _mm_movemask_epi8(found))
            return pos + std::countr_zero(unsigned(mask));
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr quint64 ones = 0x0101010101010101;
        const quint64 as = ones * static_cast<unsigned char>(a), bs = ones * static_cast<unsigned char>(b),
                      cs = ones * static_cast<unsigned char>(c);
        for (; pos + 8 <= end; pos += 8) {
            quint64 word;
            std::memcpy(&word, data + pos, sizeof word);
            if (const quint64 found = EqualBytes(word, as) | EqualBytes(word, bs) | EqualBytes(word, cs))
                return pos + std::countr_zero(found) / 8;
        }
    }
    while (pos < end && data[pos] != a && data[pos] != b && data[pos] != c)
        ++pos;
    return pos;
}

// Where the unquoted field from pos ends: at the delimiter, a line end or the end of the text.
qsizetype FieldEnd(QByteArrayView text, qsizetype pos, char delimiter)
{
    return FindAny(text, pos, delimiter, '\n', '\r');
}

// Where the quoted field whose text starts at pos closes: its closing quote mark, or -1 when it never does.
qsizetype ClosingQuote(QByteArrayView text, qsizetype pos)
{
    while (pos < text.size()) {
        const qsizetype quote = text.indexOf('"', pos);
        if (quote < 0)
            return -1;
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            pos = quote + 2;
            continue;
        }
        return quote;
    }
    return -1;
}

// Where the line end at pos (CR, LF or CR LF) stops.
qsizetype PastLineEnd(QByteArrayView text, qsizetype pos)
{
    if (text[pos] == '\r')
        ++pos;
    if (pos < text.size() && text[pos] == '\n')
        ++pos;
    return pos;
}

// Where the record from start ends and the next begins, as ReadRecord finds it but without cutting fields:
// only a quote mark at a field's start opens a quoted field, and only a line end outside one ends the record.
qsizetype NextRecord(QByteArrayView text, qsizetype start, char delimiter)
{
    const qsizetype end = text.size();
    qsizetype pos = start;
    while (true) {
        pos = FindAny(text, pos, '"', '\n', '\r');
        if (pos >= end)
            return end;
        if (text[pos] == '"') {
            const bool opens = pos == start || text[pos - 1] == delimiter;
            const qsizetype close = opens ? ClosingQuote(text, pos + 1) : pos;
            if (close < 0)
                return end;
            pos = close + 1;
            continue;
        }
        return PastLineEnd(text, pos);
    }
}

// Calls field(column, text, quoted) for each field of the record at pos up to lastColumn; returns where the
// next record starts (or, when it stopped at lastColumn, where the field after it begins). A quote left open
// takes the rest of the file into its field. Every byte that parts fields or records is ASCII, so UTF-8 is
// split as its characters would be.
template <class Field>
qsizetype ReadRecord(QByteArrayView text, qsizetype pos, char delimiter, Field&& field,
                     int lastColumn = std::numeric_limits<int>::max())
{
    int column = 0;
    const qsizetype end = text.size();
    while (true) {
        if (pos < end && text[pos] == '"') {
            const qsizetype start = ++pos;
            const qsizetype close = ClosingQuote(text, start);
            pos = close < 0 ? end : close + 1;
            field(column, text.sliced(start, (close < 0 ? end : close) - start), true);
            // Whatever stands between the closing quote and the delimiter is not part of any field.
            pos = FieldEnd(text, pos, delimiter);
        } else {
            const qsizetype start = pos;
            pos = FieldEnd(text, pos, delimiter);
            field(column, text.sliced(start, pos - start), false);
        }
        if (pos >= end)
            return end;
        if (text[pos] == delimiter) {
            ++pos;
            if (++column > lastColumn)
                return pos;
            continue;
        }
        return PastLineEnd(text, pos);
    }
}

// Appends the field's text to out, a quoted field's doubled quote marks made one.
void AppendField(QString& out, QByteArrayView raw, bool quoted)
{
    if (!quoted || !raw.contains('"')) {
        AppendUtf8(out, raw);
        return;
    }
    QByteArray unquoted = raw.toByteArray();
    unquoted.replace("\"\"", "\"");
    AppendUtf8(out, unquoted);
}

QString FieldText(QByteArrayView raw, bool quoted)
{
    QString cell;
    AppendField(cell, raw, quoted);
    return cell;
}

char FindDelimiter(QByteArrayView firstLine)
{
    std::array<std::pair<char, int>, 3> counts{{{',', 0}, {';', 0}, {'\t', 0}}};
    bool quoted = false;
    for (const char c : firstLine) {
        if (c == '"')
            quoted = !quoted;
        for (auto& [delimiter, count] : counts)
            count += !quoted && c == delimiter;
    }
    auto best = counts[0];
    for (const auto& candidate : counts)
        if (candidate.second > best.second)
            best = candidate;
    return best.first;
}

// Lower case, without accents, with blanks for the underscores and hyphens some exports put between words.
QString Heading(const QString& text)
{
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        plain += c == QLatin1Char('_') || c == QLatin1Char('-') ? QChar(QLatin1Char(' ')) : c.toLower();
    }
    return plain.simplified();
}

constexpr std::array kNameHeadings = {"name", "full name", "display name"};
constexpr std::array<std::pair<const char*, const char*>, 4> kNamePairHeadings = {{
    {"first name", "last name"},
    {"given name", "family name"},
    {"vorname", "nachname"},
    {"prenom", "nom"},
}};
constexpr std::array kBirthdayHeadings = {"birthday",   "birth date",   "date of birth", "dob",
                                          "geburtstag", "geburtsdatum", "anniversaire",  "date de naissance"};

int ColumnOf(const QStringList& headings, const char* wanted)
{
    return int(headings.indexOf(QLatin1String(wanted)));
}

bool IsControl(unsigned char byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7F;
}

constexpr int kRecordsBetweenProgress = 8192;

// Appends a name's field to out, without the quote mark the writer put before a formula's start.
void AppendName(QString& out, QByteArrayView raw, bool quoted)
{
    const qsizetype start = out.size();
    AppendField(out, raw, quoted);
    if (out.size() > start && out[start] == QLatin1Char('\'') && StartsLikeFormula(QStringView(out).sliced(start)))
        out.remove(start, 1);
}

// A date holds no quotes, so its text is read where it stands unless it has some.
CDateReading CellBirthday(QByteArrayView raw, bool quoted, DateOrder order)
{
    if (quoted && raw.contains('"'))
        return ReadCellBirthday(FieldText(raw, true), order);
    return ReadCellBirthday(raw, order);
}

// Whether a name's field is clean as it stands: printable ASCII with single blanks inside, without doubled
// quote marks or a formula's guard. Nearly every name is.
bool Plain(QByteArrayView raw, bool quoted)
{
    if (raw.isEmpty())
        return true;
    if (raw.front() == ' ' || raw.back() == ' ' || raw.front() == '\'')
        return false;
    char previous = 0;
    for (const char c : raw) {
        if (c < 0x20 || c > 0x7E || (c == ' ' && previous == ' ') || (c == '"' && quoted))
            return false;
        previous = c;
    }
    return true;
}

// The clean name of a record from its one or two fields, a blank between them; more is how much of the file
// is still to come.
QString NameOf(QByteArrayView name, bool nameQuoted, QByteArrayView family, bool familyQuoted, CTextBlocks& blocks,
               qsizetype more)
{
    if (Plain(name, nameQuoted) && Plain(family, familyQuoted) && !name.isEmpty()) {
        // Widened in one go into a block shared with the names around it.
        const qsizetype length = name.size() + (family.isEmpty() ? 0 : 1 + family.size());
        if (!blocks.HasRoom(length))
            blocks.NewBlock(length, more);
        char16_t* out = std::copy(name.begin(), name.end(), blocks.Next());
        if (!family.isEmpty()) {
            *out++ = u' ';
            std::copy(family.begin(), family.end(), out);
        }
        return blocks.Take(length);
    }
    QString full;
    full.reserve(name.size() + 1 + family.size());
    AppendName(full, name, nameQuoted);
    if (!family.isEmpty()) {
        full += QLatin1Char(' ');
        AppendName(full, family, familyQuoted);
    }
    return CleanName(std::move(full));
}

} // namespace

bool StartsLikeFormula(QStringView text)
{
    // Quote marks before the formula's start count too: the writer's mark must not make the next one vanish.
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char('\''))
        ++i;
    return i < text.size() && QStringView(u"=+-@\t\r").contains(text[i]);
}

bool LooksLikeCsv(const QByteArray& bytes)
{
    // Control characters mark a binary file; looking at the start is enough to tell.
    const qsizetype probe = std::min<qsizetype>(bytes.size(), 65536);
    for (qsizetype i = 0; i < probe; ++i)
        if (IsControl(static_cast<unsigned char>(bytes[i])))
            return false;
    qsizetype lineEnd = bytes.indexOf('\n');
    const QByteArrayView firstBytes = QByteArrayView(bytes).first(lineEnd < 0 ? bytes.size() : lineEnd);
    const QString firstLine = DecodeText(firstBytes);
    if (firstLine.trimmed().isEmpty())
        return false;
    if (firstBytes.contains(FindDelimiter(firstBytes)))
        return true;
    return GuessColumns({firstLine.trimmed()}) != CCsvColumns{};
}

std::optional<CCsvTable> ParseCsv(const QByteArray& bytes, const KeepGoing& keepGoing)
{
    CCsvTable table;
    table.text = Utf8Lines(bytes);
    const QByteArrayView text = table.text;
    const qsizetype firstEnd = text.indexOf('\n');
    table.delimiter = FindDelimiter(text.first(firstEnd < 0 ? text.size() : firstEnd));
    qsizetype pos = ReadRecord(text, 0, table.delimiter, [&](int, QByteArrayView raw, bool quoted) {
        table.header += FieldText(raw, quoted).trimmed();
    });
    int sinceProgress = 0;
    while (pos < text.size()) {
        if (keepGoing && ++sinceProgress == kRecordsBetweenProgress) {
            sinceProgress = 0;
            // Reading the records is the first half of the work, the people the second.
            if (!keepGoing(pos / 2, text.size()))
                return std::nullopt;
        }
        // A blank line is no record: it holds a single empty field.
        if (text[pos] != '\n' && text[pos] != '\r')
            table.rows.push_back(pos);
        pos = NextRecord(text, pos, table.delimiter);
    }
    return table;
}

CCsvColumns GuessColumns(const QStringList& header)
{
    QStringList headings;
    for (const QString& heading : header)
        headings += Heading(heading);
    CCsvColumns columns;
    for (const char* name : kNameHeadings) {
        if (columns.name < 0)
            columns.name = ColumnOf(headings, name);
    }
    for (const auto& [given, family] : kNamePairHeadings) {
        if (columns.name >= 0)
            break;
        columns.name = ColumnOf(headings, given);
        columns.family = ColumnOf(headings, family);
        if (columns.name < 0) {
            columns.name = columns.family;
            columns.family = -1;
        }
    }
    for (const char* birthday : kBirthdayHeadings) {
        if (columns.birthday < 0)
            columns.birthday = ColumnOf(headings, birthday);
    }
    return columns;
}

QStringList CsvRecord(const CCsvTable& table, qsizetype offset)
{
    QStringList cells;
    ReadRecord(table.text, offset, table.delimiter,
               [&](int, QByteArrayView raw, bool quoted) { cells += FieldText(raw, quoted); });
    return cells;
}

std::optional<std::vector<CPerson>> CsvPeople(const CCsvTable& table, const CCsvColumns& columns, DateOrder order,
                                              const KeepGoing& keepGoing)
{
    std::vector<CPerson> people;
    people.reserve(table.rows.size());
    // The fields after the last column read are of no use, and the next record's start is known.
    const int lastColumn = std::max({columns.name, columns.family, columns.birthday});
    QByteArrayView name, family, birthday;
    bool nameQuoted = false, familyQuoted = false, birthdayQuoted = false;
    CTextBlocks blocks;
    int sinceProgress = 0;
    for (const qsizetype start : table.rows) {
        if (keepGoing && ++sinceProgress == kRecordsBetweenProgress) {
            sinceProgress = 0;
            if (!keepGoing((table.text.size() + start) / 2, table.text.size()))
                return std::nullopt;
        }
        name = family = birthday = {};
        ReadRecord(
            table.text, start, table.delimiter,
            [&](int column, QByteArrayView raw, bool quoted) {
                if (column == columns.name)
                    std::tie(name, nameQuoted) = std::pair(raw, quoted);
                else if (column == columns.family)
                    std::tie(family, familyQuoted) = std::pair(raw, quoted);
                if (column == columns.birthday)
                    std::tie(birthday, birthdayQuoted) = std::pair(raw, quoted);
            },
            lastColumn);
        CPerson& person = people.emplace_back();
        person.name = NameOf(name, nameQuoted, family, familyQuoted, blocks, table.text.size() - start);
        if (person.name.isEmpty())
            person.skip = Skip::NoName;
        TakeBirthday(person, CellBirthday(birthday, birthdayQuoted, order));
    }
    return people;
}

} // namespace Contacts
