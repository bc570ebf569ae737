// The report (JSON, CSV), the upcoming critical days and the iCalendar file, all read from one day reading.
#include "app/DayReports.h"

#include "model/Being.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <vector>

using namespace CriticalDays;

namespace DayReports {

namespace {

// Turns the shown members and a range of days into text: a JSON or CSV report, tab-separated lines
// of upcoming critical days, or an iCalendar file. Each export expands its range with DaysOf, asks
// ReadDay about each member on each day and writes the reading with the escaping its format needs.
// The two reports go member by member and leave out days on which the member is not yet born. The
// other two go day by day and keep only critical days, so their output is in date order.
struct CDay {
    Cycles::CDate date;
    // The day count that ReadDay takes, kept beside the date so that it is not worked out again
    // for each member.
    std::int64_t number;
    QByteArray text; // YYYY-MM-DD
};

std::vector<CDay> DaysOf(const CRange& range)
{
    std::vector<CDay> days;
    const std::int64_t last = DayNumberOf(range.to);
    Cycles::CDate date = range.from;
    // Date and number advance together, and both ends are included: 30 January to 2 February gives
    // four days. A range that ends before it starts gives an empty list.
    for (std::int64_t n = DayNumberOf(range.from); n <= last; ++n, date = AddDays(date, 1))
        days.push_back({date, n, FormatDate(date).toLatin1()});
    return days;
}

// The cycle names of a set, in reading order, joined by the separator.
QByteArray CycleNames(CCycleSet cycles, const char* separator)
{
    QByteArray names;
    // Bit i of the set stands for kCycles[i], so the names follow the order of kCycles: bits 0 and
    // 2 give its first and third entries.
    for (int i = 0; i < kCycleCount; ++i) {
        if (!(cycles & (1u << i)))
            continue;
        if (!names.isEmpty())
            names += separator;
        names += CycleKey(kCycles[static_cast<size_t>(i)]);
    }
    return names;
}

// The caller chooses what a missing value looks like: null in JSON, an empty field in CSV.
// QByteArray::number writes a decimal point whatever the locale, as both formats need.
QByteArray Number(const std::optional<double>& value, const char* none)
{
    return value ? QByteArray::number(Rounded(*value)) : QByteArray(none);
}

QByteArray JsonString(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        // In UTF-8 the bytes of a character beyond ASCII are 0x80 or higher. Without the cast they
        // would be negative where char is signed, and the test below 0x20 would take them for
        // control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20) {
            out += "\\u00";
            out += QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    return out + '"';
}

// A listed cycle's value: the reading's for the four, the standard untuned curve for a secondary one.
std::optional<double> ValueOf(const CBeing& member, const CDay& day, const CDayReading& reading, int cycle)
{
    if (!Cycles::IsSecondary(cycle))
        return reading.ValueOf(cycle);
    // The age in days, 0 on the day of birth. Both numbers must come from the same day count for
    // the difference to hold.
    const std::int64_t age =
        day.number - Cycles::DayNumber64(member.m_nBirthMonth, member.m_nBirthDay, member.m_nBirthYear);
    return Value(age, Cycles::Period(member, cycle), Cycles::Correction(member, cycle));
}

void AppendJsonDay(QByteArray& out, const CBeing& member, const CDay& day, const CDayReading& reading,
                   const CColumns& columns)
{
    out += "        {\"date\": \"" + day.text + '"';
    for (const int cycle : columns) {
        out += ", \"";
        out += CycleKey(cycle);
        out += "\": " + Number(ValueOf(member, day, reading, cycle), "null");
    }
    out += ", \"composite\": " + Number(reading.composite, "null");
    out += ", \"critical\": [";
    // The separator holds the quotes between two names and this line adds the outer pair. Without
    // the test an empty set would give a list with one empty name instead of an empty list.
    if (reading.critical)
        out += '"' + CycleNames(reading.critical, "\", \"") + '"';
    out += "]}";
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
QByteArray CsvField(const QString& text)
{
    QByteArray field = text.toUtf8();
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r'))
        return field;
    // The inner quotes are doubled before the outer pair is added, or that pair would be doubled
    // too: a "b" becomes "a ""b""".
    field.replace("\"", "\"\"");
    return '"' + field + '"';
}

// A name on one line of its own: tabs and line breaks would split the record.
QByteArray OneLine(const QString& name)
{
    QString line = name;
    for (QChar& c : line)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return line.toUtf8();
}

// RFC 5545 text: backslash, semicolon and comma escaped, line breaks written as \n.
QByteArray IcsText(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            // Dropping the carriage return makes a CR LF pair come out as a single \n.
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

// RFC 5545 folding: lines of at most 75 octets, each continuation starting with a blank, never splitting the
// octets of one UTF-8 character.
void AppendIcsLine(QByteArray& out, const QByteArray& line)
{
    constexpr int kMaxOctets = 75;
    int start = 0;
    int room = kMaxOctets;
    while (line.size() - start > room) {
        int end = start + room;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so stepping back over them puts
        // the break before the whole character. line[end] exists because the outer loop runs only
        // while more than room octets are left.
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        out += line.mid(start, end - start) + "\r\n ";
        start = end;
        // The blank that opens a continuation counts towards the 75 octets, which leaves 74. A
        // line of 160 ASCII octets is cut into 75, 74 and 11.
        room = kMaxOctets - 1;
    }
    out += line.mid(start) + "\r\n";
}

QByteArray IcsDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// The same for every export of the same member, so that a calendar importing the file again updates its
// events instead of adding them twice.
QByteArray MemberKey(const CBeing& member)
{
    // The key rests on name and birth date alone, so correcting either gives the member new keys,
    // and a calendar then sees the events as different ones.
    const QString identity = member.m_strName + QLatin1Char('\n') +
                             FormatDate({member.m_nBirthMonth, member.m_nBirthDay, member.m_nBirthYear});
    // Keeps the first 16 hex digits, 64 bits of the hash. Another length or hash would change the
    // UIDs and break the match with files exported earlier.
    return QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

// Members of the same name and birth date are told apart by their order: the n-th of them gets "-n" (n from
// 2). A base key is hex and has no dash, so no member's key can meet another's numbered one; counting per base
// keeps a team of many namesakes linear.
std::vector<QByteArray> MemberKeys(const std::vector<const CBeing*>& members)
{
    std::vector<QByteArray> keys;
    keys.reserve(members.size());
    QHash<QByteArray, int> seen;
    for (const CBeing* member : members) {
        const QByteArray base = MemberKey(*member);
        // A key not seen before starts at 0, so its first member gets 1 and keeps the bare key;
        // three namesakes get the key itself, then "-2" and "-3".
        const int n = ++seen[base];
        keys.push_back(n == 1 ? base : base + '-' + QByteArray::number(n));
    }
    return keys;
}

void AppendEvent(QByteArray& out, const QDate& day, const QByteArray& memberKey, const QString& summary,
                 const QByteArray& stamp)
{
    AppendIcsLine(out, "BEGIN:VEVENT");
    // A member has at most one event a day, so day and member key together make the UID unique
    // within the file.
    AppendIcsLine(out, "UID:" + IcsDate(day) + '-' + memberKey + "@cyclora");
    AppendIcsLine(out, "DTSTAMP:" + stamp);
    AppendIcsLine(out, "DTSTART;VALUE=DATE:" + IcsDate(day));
    // DTEND is exclusive in iCalendar: an event for 31 December ends on 1 January and still covers
    // one day.
    AppendIcsLine(out, "DTEND;VALUE=DATE:" + IcsDate(day.addDays(1)));
    AppendIcsLine(out, "SUMMARY:" + IcsText(summary));
    // A transparent event does not mark its day as busy in the calendar.
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
}

} // namespace

// Zero padding gives each part a fixed width, so 5 March 1984 is 1984-03-05 and the texts sort
// like the dates.
QString FormatDate(const Cycles::CDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

std::optional<Cycles::CDate> ParseDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // CDate is filled in the order month, day, year, hence captures 2, 3 and 1.
    const Cycles::CDate date{match.captured(2).toInt(), match.captured(3).toInt(), match.captured(1).toInt()};
    // The pattern checks only the digits and dashes; a text such as 2023-02-31 passes it and is
    // turned away here.
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

QString RangeProblem(const CRange& range)
{
    // Both ends count, so a single day gives 1 and a reversed range gives 0 or less. An empty
    // result from this method means that the range can be used.
    const std::int64_t days = DayNumberOf(range.to) - DayNumberOf(range.from) + 1;
    if (days < 1)
        return QCoreApplication::translate("DayReports", "the range ends (%1) before it starts (%2)")
            .arg(FormatDate(range.to), FormatDate(range.from));
    if (days > kMaxRangeDays)
        return QCoreApplication::translate("DayReports", "the range from %1 to %2 is longer than 100 years")
            .arg(FormatDate(range.from), FormatDate(range.to));
    return {};
}

CColumns DefaultColumns()
{
    return CColumns(kCycles.begin(), kCycles.end());
}

QByteArray ReportJson(const CCycloraDoc& doc, const CRange& range, CCycleSet shown, const CColumns& columns)
{
    const std::vector<CDay> days = DaysOf(range);
    QByteArray out = "{\n  \"from\": \"" + FormatDate(range.from).toLatin1() + "\",\n  \"to\": \"" +
                     FormatDate(range.to).toLatin1() + "\",\n  \"members\": [";
    bool anyMember = false;
    for (const CBeing* member : ShownMembers(doc)) {
        // The separator goes in front of each member but the first, since JSON allows no comma
        // after the last one. The days below follow the same scheme.
        out += anyMember ? ",\n" : "\n";
        anyMember = true;
        out += "    {\n      \"name\": " + JsonString(member->m_strName) + ",\n      \"days\": [";
        bool anyDay = false;
        for (const CDay& day : days) {
            const CDayReading reading = ReadDay(*member, day.number, shown);
            if (!reading.born)
                continue;
            out += anyDay ? ",\n" : "\n";
            anyDay = true;
            AppendJsonDay(out, *member, day, reading, columns);
        }
        // When no day was listed, the array is closed right after its bracket, as [].
        out += anyDay ? "\n      ]\n    }" : "]\n    }";
    }
    out += anyMember ? "\n  ]\n}\n" : "]\n}\n";
    return out;
}

QByteArray ReportCsv(const CCycloraDoc& doc, const CRange& range, CCycleSet shown, const CColumns& columns)
{
    const std::vector<CDay> days = DaysOf(range);
    // The header must keep the order in which the rows below write their fields: name, date, the
    // chosen columns, composite, critical.
    QByteArray out = "member,date";
    for (const int cycle : columns)
        out += QByteArray(",") + CycleKey(cycle);
    out += ",composite,critical\r\n";
    for (const CBeing* member : ShownMembers(doc)) {
        const QByteArray name = CsvField(member->m_strName);
        for (const CDay& day : days) {
            const CDayReading reading = ReadDay(*member, day.number, shown);
            if (!reading.born)
                continue;
            out += name + ',' + day.text;
            for (const int cycle : columns)
                out += ',' + Number(ValueOf(*member, day, reading, cycle), "");
            // The critical names are joined by a plus sign, because a comma would split them into
            // several fields.
            out += ',' + Number(reading.composite, "") + ',' + CycleNames(reading.critical, "+") + "\r\n";
        }
    }
    return out;
}

QByteArray UpcomingLines(const CCycloraDoc& doc, const Cycles::CDate& today, int days)
{
    const std::vector<const CBeing*> members = ShownMembers(doc);
    std::vector<QByteArray> names;
    // Built once, in the order of members, so that the index m below fits both lists.
    for (const CBeing* member : members)
        names.push_back(OneLine(member->m_strName));
    QByteArray out;
    // today is the first of the days, so 7 days end at today plus 6. With days at 0 the range is
    // reversed and the result is empty.
    for (const CDay& day : DaysOf({today, AddDays(today, days - 1)})) {
        for (size_t m = 0; m < members.size(); ++m) {
            const CDayReading reading = ReadDay(*members[m], day.number, 0);
            if (reading.critical)
                out += day.text + '\t' + names[m] + '\t' + CycleNames(reading.critical, ",") + '\n';
        }
    }
    return out;
}

QString CriticalSummary(const QString& name, CCycleSet critical)
{
    // One whole sentence per strength, so that a translation can word each as its language wants.
    static const char* const kSummary[] = {
        nullptr,
        QT_TRANSLATE_NOOP("DayReports", "%1: critical day (%2)"),
        QT_TRANSLATE_NOOP("DayReports", "%1: double critical day (%2)"),
        QT_TRANSLATE_NOOP("DayReports", "%1: triple critical day (%2)"),
        QT_TRANSLATE_NOOP("DayReports", "%1: quadruple critical day (%2)"),
    };
    const int count = Count(critical);
    if (count == 0)
        return {};
    // count picks the sentence, so a set may hold four cycles at most; entry 0 is not reached, as
    // an empty set has returned above. Both texts go in through one arg call, so that a "%2"
    // inside a member's name is not taken for a place to fill.
    return QCoreApplication::translate("DayReports", kSummary[count])
        .arg(name, QString::fromLatin1(CycleNames(critical, ", ")));
}

QByteArray CalendarFile(const CCycloraDoc& doc, const CRange& range, const QDateTime& stamp)
{
    const std::vector<const CBeing*> members = ShownMembers(doc);
    // Worked out once for the whole team, so that a member keeps the same key on each day of the
    // file.
    const std::vector<QByteArray> keys = MemberKeys(members);
    // The Z at the end declares the time as UTC, so the stamp is converted first: 14:05 at two
    // hours ahead of UTC is written as T120500Z.
    const QByteArray stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
    QByteArray out;
    AppendIcsLine(out, "BEGIN:VCALENDAR");
    AppendIcsLine(out, "VERSION:2.0");
    AppendIcsLine(out, "PRODID:-//Loomwork//Cyclora " CYCLORA_VERSION "//EN");
    AppendIcsLine(out, "CALSCALE:GREGORIAN");
    for (const CDay& day : DaysOf(range)) {
        // The chart's calendar has a 29 February in 1900 and 2100, which a Gregorian calendar cannot hold.
        const QDate date(day.date.year, day.date.month, day.date.day);
        if (!date.isValid())
            continue;
        for (size_t m = 0; m < members.size(); ++m) {
            const CDayReading reading = ReadDay(*members[m], day.number, 0);
            if (reading.critical)
                AppendEvent(out, date, keys[m], CriticalSummary(members[m]->m_strName, reading.critical), stampText);
        }
    }
    AppendIcsLine(out, "END:VCALENDAR");
    return out;
}

} // namespace DayReports
