// A CSV reader by hand, as Qt has none: records split by RFC 4180's rules, headings matched to the columns
// of names and birthdays.
#include "contacts/CsvReader.h"

#include "contacts/TextDecoding.h"

#include <array>
#include <tuple>

namespace Contacts {
namespace {

// Calls field(column, text, quoted) for each field of the record at pos; returns where the next record
// starts. A quote left open takes the rest of the file into its field.
template <class Field> qsizetype ReadRecord(QStringView text, qsizetype pos, QChar delimiter, Field&& field)
{
    int column = 0;
    const qsizetype end = text.size();
    while (true) {
        if (pos < end && text[pos] == QLatin1Char('"')) {
            const qsizetype start = ++pos;
            qsizetype close = -1;
            while (pos < end) {
                const qsizetype quote = text.indexOf(QLatin1Char('"'), pos);
                if (quote < 0) {
                    pos = end;
                    break;
                }
                if (quote + 1 < end && text[quote + 1] == QLatin1Char('"')) {
                    pos = quote + 2;
                    continue;
                }
                close = quote;
                pos = quote + 1;
                break;
            }
            field(column, text.sliced(start, (close < 0 ? end : close) - start), true);
            // Whatever stands between the closing quote and the delimiter is not part of any field.
            while (pos < end && text[pos] != delimiter && text[pos] != QLatin1Char('\n') &&
                   text[pos] != QLatin1Char('\r'))
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < end && text[pos] != delimiter && text[pos] != QLatin1Char('\n') &&
                   text[pos] != QLatin1Char('\r'))
                ++pos;
            field(column, text.sliced(start, pos - start), false);
        }
        if (pos >= end)
            return end;
        if (text[pos] == delimiter) {
            ++pos;
            ++column;
            continue;
        }
        if (text[pos] == QLatin1Char('\r'))
            ++pos;
        if (pos < end && text[pos] == QLatin1Char('\n'))
            ++pos;
        return pos;
    }
}

QString FieldText(QStringView raw, bool quoted)
{
    QString cell = raw.toString();
    if (quoted)
        cell.replace(QLatin1String("\"\""), QLatin1String("\""));
    return cell;
}

QChar FindDelimiter(QStringView firstLine)
{
    std::array<std::pair<QChar, int>, 3> counts{{{QLatin1Char(','), 0}, {QLatin1Char(';'), 0}, {QLatin1Char('\t'), 0}}};
    bool quoted = false;
    for (const QChar c : firstLine) {
        if (c == QLatin1Char('"'))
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
void AppendName(QString& out, QStringView raw, bool quoted)
{
    const qsizetype start = out.size();
    if (quoted && raw.contains(QLatin1Char('"')))
        out += FieldText(raw, true);
    else
        out += raw;
    if (out.size() > start && out[start] == QLatin1Char('\'') && StartsLikeFormula(QStringView(out).sliced(start)))
        out.remove(start, 1);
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
    const QString firstLine = DecodeText(QByteArrayView(bytes).first(lineEnd < 0 ? bytes.size() : lineEnd));
    if (firstLine.trimmed().isEmpty())
        return false;
    const QChar delimiter = FindDelimiter(firstLine);
    if (firstLine.contains(delimiter))
        return true;
    return GuessColumns({firstLine.trimmed()}) != CCsvColumns{};
}

std::optional<CCsvTable> ParseCsv(const QByteArray& bytes, const KeepGoing& keepGoing)
{
    CCsvTable table;
    table.text = DecodeLines(bytes);
    const QStringView text = table.text;
    const qsizetype firstEnd = text.indexOf(QLatin1Char('\n'));
    table.delimiter = FindDelimiter(firstEnd < 0 ? text : text.first(firstEnd));
    qsizetype pos = ReadRecord(text, 0, table.delimiter, [&](int, QStringView raw, bool quoted) {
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
        const qsizetype start = pos;
        bool blank = true;
        pos = ReadRecord(text, pos, table.delimiter, [&](int column, QStringView raw, bool quoted) {
            blank &= column == 0 && raw.isEmpty() && !quoted;
        });
        if (!blank)
            table.rows.push_back(start);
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
               [&](int, QStringView raw, bool quoted) { cells += FieldText(raw, quoted); });
    return cells;
}

std::optional<std::vector<CPerson>> CsvPeople(const CCsvTable& table, const CCsvColumns& columns, DateOrder order,
                                              const KeepGoing& keepGoing)
{
    std::vector<CPerson> people;
    people.reserve(table.rows.size());
    QStringView name, family, birthday;
    bool nameQuoted = false, familyQuoted = false, birthdayQuoted = false;
    int sinceProgress = 0;
    for (const qsizetype start : table.rows) {
        if (keepGoing && ++sinceProgress == kRecordsBetweenProgress) {
            sinceProgress = 0;
            if (!keepGoing((table.text.size() + start) / 2, table.text.size()))
                return std::nullopt;
        }
        name = family = birthday = {};
        ReadRecord(table.text, start, table.delimiter, [&](int column, QStringView raw, bool quoted) {
            if (column == columns.name)
                std::tie(name, nameQuoted) = std::pair(raw, quoted);
            else if (column == columns.family)
                std::tie(family, familyQuoted) = std::pair(raw, quoted);
            if (column == columns.birthday)
                std::tie(birthday, birthdayQuoted) = std::pair(raw, quoted);
        });
        CPerson person;
        QString full;
        full.reserve(name.size() + 1 + family.size());
        AppendName(full, name, nameQuoted);
        if (!family.isEmpty()) {
            full += QLatin1Char(' ');
            AppendName(full, family, familyQuoted);
        }
        person.name = CleanName(full);
        if (person.name.isEmpty())
            person.skip = Skip::NoName;
        // A date holds no quotes, so its text is read where it stands unless it has some.
        if (birthdayQuoted && birthday.contains(QLatin1Char('"')))
            TakeBirthday(person, ReadCellBirthday(FieldText(birthday, true), order));
        else
            TakeBirthday(person, ReadCellBirthday(birthday, order));
        people.push_back(std::move(person));
    }
    return people;
}

} // namespace Contacts
