// The report (JSON, CSV), the upcoming critical days and the iCalendar file, all read from one day reading.
#include "cli/DayReports.h"

#include "cli/TextCells.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <vector>

using namespace CriticalDays;
using Cli::CTextOut;

namespace DayReports {

namespace {

struct CDay {
    Cycles::CDate date;
    std::int64_t number;
    QByteArray text; // YYYY-MM-DD
};

std::vector<CDay> DaysOf(const CRange& range)
{
    std::vector<CDay> days;
    const std::int64_t last = DayNumberOf(range.to);
    Cycles::CDate date = range.from;
    for (std::int64_t n = DayNumberOf(range.from); n <= last; ++n, date = AddDays(date, 1))
        days.push_back({date, n, FormatDate(date).toLatin1()});
    return days;
}

// The cycle names of a set, in reading order, joined by the separator.
QByteArray CycleNames(CCycleSet cycles, const char* separator)
{
    QByteArray names;
    for (int i = 0; i < kCycleCount; ++i) {
        if (!(cycles & (1u << i)))
            continue;
        if (!names.isEmpty())
            names += separator;
        names += CycleKey(kCycles[static_cast<size_t>(i)]);
    }
    return names;
}

QByteArray Number(const std::optional<double>& value, const char* none)
{
    return value ? QByteArray::number(Rounded(*value)) : QByteArray(none);
}

// A listed cycle's value: the reading's for the four, the standard untuned curve for a secondary one.
std::optional<double> ValueOf(const CBeing& member, const CDay& day, const CDayReading& reading, int cycle)
{
    if (!Cycles::IsSecondary(cycle))
        return reading.ValueOf(cycle);
    const std::int64_t age =
        day.number - Cycles::DayNumber64(member.m_nBirthMonth, member.m_nBirthDay, member.m_nBirthYear);
    return Value(age, Cycles::Period(member, cycle), Cycles::Correction(member, cycle));
}

void AppendJsonDay(CTextOut& out, const CBeing& member, const CDay& day, const CDayReading& reading,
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
    if (reading.critical)
        out += '"' + CycleNames(reading.critical, "\", \"") + '"';
    out += "]}";
}

// RFC 5545 folding: lines of at most 75 octets, each continuation starting with a blank, never splitting the
// octets of one UTF-8 character.
template <class Out> void AppendIcsLine(Out& out, const QByteArray& line)
{
    constexpr int kMaxOctets = 75;
    int start = 0;
    int room = kMaxOctets;
    while (line.size() - start > room) {
        int end = start + room;
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        room = kMaxOctets - 1;
    }
    out += line.mid(start);
    out += "\r\n";
}

QByteArray IcsDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// The same for every export of the same member, so that a calendar importing the file again updates its
// events instead of adding them twice.
QByteArray MemberKey(const CBeing& member)
{
    const QString identity = member.m_strName + QLatin1Char('\n') +
                             FormatDate({member.m_nBirthMonth, member.m_nBirthDay, member.m_nBirthYear});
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
        const int n = ++seen[base];
        keys.push_back(n == 1 ? base : base + '-' + QByteArray::number(n));
    }
    return keys;
}

void AppendEvent(CTextOut& out, const QDate& day, const QByteArray& memberKey, const QString& summary,
                 const QByteArray& stamp)
{
    AppendIcsLine(out, "BEGIN:VEVENT");
    AppendIcsLine(out, "UID:" + IcsDate(day) + '-' + memberKey + "@cyclora");
    AppendIcsLine(out, "DTSTAMP:" + stamp);
    AppendIcsLine(out, "DTSTART;VALUE=DATE:" + IcsDate(day));
    // The day after 9999-12-31 has a year of five digits, which no calendar reads; a day's length says the same.
    if (day.addDays(1).year() > 9999)
        AppendIcsLine(out, "DURATION:P1D");
    else
        AppendIcsLine(out, "DTEND;VALUE=DATE:" + IcsDate(day.addDays(1)));
    AppendIcsLine(out, "SUMMARY:" + Cli::IcsText(summary));
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
}

} // namespace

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
    const Cycles::CDate date{match.captured(2).toInt(), match.captured(3).toInt(), match.captured(1).toInt()};
    if (!IsValidDate(date))
        return std::nullopt;
    return date;
}

QString RangeProblem(const CRange& range)
{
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

bool WriteReportJson(QIODevice& device, const CCycloraDoc& doc, const CRange& range, CCycleSet shown,
                     const CColumns& columns)
{
    const std::vector<CDay> days = DaysOf(range);
    CTextOut out(device);
    out += "{\n  \"from\": \"" + FormatDate(range.from).toLatin1() + "\",\n  \"to\": \"" +
           FormatDate(range.to).toLatin1() + "\",\n  \"members\": [";
    bool anyMember = false;
    for (const CBeing* member : ShownMembers(doc)) {
        out += anyMember ? ",\n" : "\n";
        anyMember = true;
        out += "    {\n      \"name\": " + Cli::JsonString(member->m_strName) + ",\n      \"days\": [";
        bool anyDay = false;
        for (const CDay& day : days) {
            const CDayReading reading = ReadDay(*member, day.number, shown);
            if (!reading.born)
                continue;
            out += anyDay ? ",\n" : "\n";
            anyDay = true;
            AppendJsonDay(out, *member, day, reading, columns);
        }
        out += anyDay ? "\n      ]\n    }" : "]\n    }";
        if (!out.Flush())
            return false;
    }
    out += anyMember ? "\n  ]\n}\n" : "]\n}\n";
    return out.Flush();
}

bool WriteReportCsv(QIODevice& device, const CCycloraDoc& doc, const CRange& range, CCycleSet shown,
                    const CColumns& columns)
{
    const std::vector<CDay> days = DaysOf(range);
    CTextOut out(device);
    out += "member,date";
    for (const int cycle : columns)
        out += QByteArray(",") + CycleKey(cycle);
    out += ",composite,critical\r\n";
    for (const CBeing* member : ShownMembers(doc)) {
        const QByteArray name = Cli::CsvTextField(member->m_strName);
        for (const CDay& day : days) {
            const CDayReading reading = ReadDay(*member, day.number, shown);
            if (!reading.born)
                continue;
            out += name;
            out += ',';
            out += day.text;
            for (const int cycle : columns) {
                out += ',';
                out += Number(ValueOf(*member, day, reading, cycle), "");
            }
            out += ',';
            out += Number(reading.composite, "");
            out += ',';
            out += CycleNames(reading.critical, "+");
            out += "\r\n";
        }
        if (!out.Flush())
            return false;
    }
    return out.Flush();
}

bool WriteUpcomingLines(QIODevice& device, const CCycloraDoc& doc, const Cycles::CDate& today, int days)
{
    const std::vector<const CBeing*> members = ShownMembers(doc);
    CTextOut out(device);
    // Names are made line-safe as they are written: a large team's names are not held twice.
    const Cycles::CDate last = AddDays(today, days - 1);
    Cycles::CDate date = today;
    for (std::int64_t n = DayNumberOf(today), end = DayNumberOf(last); n <= end; ++n, date = AddDays(date, 1)) {
        const QByteArray text = FormatDate(date).toLatin1();
        for (const CBeing* member : members) {
            const CDayReading reading = ReadDay(*member, n, 0);
            if (!reading.critical)
                continue;
            out += text;
            out += '\t';
            out += Cli::OneLine(member->m_strName);
            out += '\t';
            out += CycleNames(reading.critical, ",");
            out += '\n';
        }
        if (!out.Flush())
            return false;
    }
    return out.Flush();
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
    return QCoreApplication::translate("DayReports", kSummary[count])
        .arg(name, QString::fromLatin1(CycleNames(critical, ", ")));
}

bool WriteCalendarFile(QIODevice& device, const CCycloraDoc& doc, const CRange& range, const QDateTime& stamp)
{
    const std::vector<const CBeing*> members = ShownMembers(doc);
    const std::vector<QByteArray> keys = MemberKeys(members);
    const QByteArray stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
    CTextOut out(device);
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
        if (!out.Flush())
            return false;
    }
    AppendIcsLine(out, "END:VCALENDAR");
    return out.Flush();
}

namespace {

template <class Write> QByteArray Whole(Write write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return buffer.data();
}

} // namespace

QByteArray ReportJson(const CCycloraDoc& doc, const CRange& range, CCycleSet shown, const CColumns& columns)
{
    return Whole([&](QIODevice& out) { return WriteReportJson(out, doc, range, shown, columns); });
}

QByteArray ReportCsv(const CCycloraDoc& doc, const CRange& range, CCycleSet shown, const CColumns& columns)
{
    return Whole([&](QIODevice& out) { return WriteReportCsv(out, doc, range, shown, columns); });
}

QByteArray UpcomingLines(const CCycloraDoc& doc, const Cycles::CDate& today, int days)
{
    return Whole([&](QIODevice& out) { return WriteUpcomingLines(out, doc, today, days); });
}

QByteArray CalendarFile(const CCycloraDoc& doc, const CRange& range, const QDateTime& stamp)
{
    return Whole([&](QIODevice& out) { return WriteCalendarFile(out, doc, range, stamp); });
}

} // namespace DayReports
