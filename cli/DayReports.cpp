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
#include <vector>

using namespace Cycles;
using Cli::CTextOut;

namespace DayReports {

namespace {

struct CDay {
    CCalendarDate date;
    std::int64_t number;
    QByteArray text; // YYYY-MM-DD
};

std::vector<CDay> DaysOf(const CRange& range)
{
    std::vector<CDay> days;
    const std::int64_t last = DayNumber(range.to);
    for (std::int64_t n = DayNumber(range.from); n <= last; ++n) {
        const CCalendarDate date = FromDayNumber(n);
        days.push_back({date, n, FormatIsoDate(date).toLatin1()});
    }
    return days;
}

// The cycle names of a set, in reading order, joined by the separator.
QByteArray CycleNames(CCycleSet cycles, const char* separator)
{
    QByteArray names;
    for (const int cycle : kPrimaryCycles) {
        if (!(cycles & Bit(cycle)))
            continue;
        if (!names.isEmpty())
            names += separator;
        names += CycleKey(cycle);
    }
    return names;
}

void AppendNumber(CTextOut& out, const std::optional<double>& value, const char* none)
{
    if (value)
        out.AppendNumber(Rounded(*value));
    else
        out += none;
}

// The cycle names of a set, in reading order, each between quotes and written straight out.
void AppendQuotedCycleNames(CTextOut& out, CCycleSet cycles)
{
    bool first = true;
    for (const int cycle : kPrimaryCycles) {
        if (!(cycles & Bit(cycle)))
            continue;
        out += first ? "\"" : ", \"";
        first = false;
        out += CycleKey(cycle);
        out += '"';
    }
}

// The secondary cycles among the listed ones, whose values the day reading is asked for.
CCycleSet Secondary(const CColumns& columns)
{
    CCycleSet secondary = 0;
    for (const int cycle : columns)
        if (IsSecondary(cycle))
            secondary |= Bit(cycle);
    return secondary;
}

void AppendJsonDay(CTextOut& out, const CDay& day, const CDayReading& reading, const CColumns& columns)
{
    out += "        {\"date\": \"";
    out += day.text;
    out += '"';
    for (const int cycle : columns) {
        out += ", \"";
        out += CycleKey(cycle);
        out += "\": ";
        AppendNumber(out, reading.ValueOf(cycle), "null");
    }
    out += ", \"composite\": ";
    AppendNumber(out, reading.composite, "null");
    out += ", \"critical\": [";
    AppendQuotedCycleNames(out, reading.critical);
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
                             FormatIsoDate({member.m_nBirthYear, member.m_nBirthMonth, member.m_nBirthDay});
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
    // An all-day event without an end lasts its one day, which is how the last day there is ends: the day
    // after 9999-12-31 has no four-digit year for a calendar to read.
    if (const QDate next = day.addDays(1); next.year() <= Cycles::kLastYear)
        AppendIcsLine(out, "DTEND;VALUE=DATE:" + IcsDate(next));
    AppendIcsLine(out, "SUMMARY:" + Cli::IcsText(summary));
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
}

} // namespace

CColumns DefaultColumns()
{
    return CColumns(kPrimaryCycles.begin(), kPrimaryCycles.end());
}

bool WriteReportJson(QIODevice& device, const CCycloraDoc& doc, const CRange& range, CCycleSet shown,
                     const CColumns& columns)
{
    const std::vector<CDay> days = DaysOf(range);
    const CCycleSet secondary = Secondary(columns);
    CTextOut out(device);
    out += "{\n  \"from\": \"" + FormatIsoDate(range.from).toLatin1() + "\",\n  \"to\": \"" +
           FormatIsoDate(range.to).toLatin1() + "\",\n  \"members\": [";
    bool anyMember = false;
    for (const CBeing* member : ShownMembers(doc)) {
        out += anyMember ? ",\n" : "\n";
        anyMember = true;
        out += "    {\n      \"name\": " + Cli::JsonString(member->m_strName) + ",\n      \"days\": [";
        bool anyDay = false;
        for (const CDay& day : days) {
            const CDayReading reading = ReadDay(*member, day.number, shown, secondary);
            if (!reading.born)
                continue;
            out += anyDay ? ",\n" : "\n";
            anyDay = true;
            AppendJsonDay(out, day, reading, columns);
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
    const CCycleSet secondary = Secondary(columns);
    CTextOut out(device);
    out += "member,date";
    for (const int cycle : columns)
        out += QByteArray(",") + CycleKey(cycle);
    out += ",composite,critical\r\n";
    for (const CBeing* member : ShownMembers(doc)) {
        const QByteArray name = Cli::CsvTextField(member->m_strName);
        for (const CDay& day : days) {
            const CDayReading reading = ReadDay(*member, day.number, shown, secondary);
            if (!reading.born)
                continue;
            out += name;
            out += ',';
            out += day.text;
            for (const int cycle : columns) {
                out += ',';
                AppendNumber(out, reading.ValueOf(cycle), "");
            }
            out += ',';
            AppendNumber(out, reading.composite, "");
            out += ',';
            out += CycleNames(reading.critical, "+");
            out += "\r\n";
        }
        if (!out.Flush())
            return false;
    }
    return out.Flush();
}

bool WriteUpcomingLines(QIODevice& device, const CCycloraDoc& doc, const Cycles::CCalendarDate& today, int days)
{
    const std::vector<const CBeing*> members = ShownMembers(doc);
    CTextOut out(device);
    // Names are made line-safe as they are written: a large team's names are not held twice.
    for (const CDay& day : DaysOf({today, FromDayNumber(DayNumber(today) + days - 1)})) {
        for (const CBeing* member : members) {
            const CDayReading reading = ReadDay(*member, day.number, 0);
            if (!reading.critical)
                continue;
            out += day.text;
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
        // The chart's calendar has a 29 February in 1900 and 2100, which a Gregorian calendar cannot hold:
        // no event is written for it.
        const std::optional<QDate> date = ToQDate(day.date);
        if (!date)
            continue;
        for (size_t m = 0; m < members.size(); ++m) {
            const CDayReading reading = ReadDay(*members[m], day.number, 0);
            if (reading.critical)
                AppendEvent(out, *date, keys[m], CriticalSummary(members[m]->m_strName, reading.critical), stampText);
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

QByteArray UpcomingLines(const CCycloraDoc& doc, const Cycles::CCalendarDate& today, int days)
{
    return Whole([&](QIODevice& out) { return WriteUpcomingLines(out, doc, today, days); });
}

QByteArray CalendarFile(const CCycloraDoc& doc, const CRange& range, const QDateTime& stamp)
{
    return Whole([&](QIODevice& out) { return WriteCalendarFile(out, doc, range, stamp); });
}

} // namespace DayReports
