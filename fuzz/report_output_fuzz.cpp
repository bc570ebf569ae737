// Fuzzes the command line's text outputs with any team a file holds: the report (JSON, CSV), the calendar,
// compatibility (JSON, CSV), the upcoming critical days and the best days. Each must be whole and safe for
// what reads it: the JSON parses, every CSV row has the header's columns and no cell a spreadsheet would run,
// the calendar has CRLF lines of at most 75 octets without control characters and unique UIDs, and the
// tab-separated lines hold no control character that could drive a terminal.
// The first byte moves the range; the rest is the team file.
#include "cli/DayReports.h"
#include "cli/Headless.h"
#include "cycles/DayReading.h"
#include "fuzz/TeamChecks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace {

// Small teams and short ranges: the point is what is written, not how much.
constexpr int kMaxMembers = 12;
constexpr int kDays = 12;

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "report_output_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

const QTemporaryDir& Folder()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/report-fuzz-XXXXXX"));
    return dir;
}

[[noreturn]] void Broken(const char* what, const QByteArray& output = {})
{
    std::fprintf(stderr, "an output broke its promise: %s\n%.2000s\n", what, output.constData());
    std::abort();
}

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

// The C1 controls, two octets each in UTF-8.
bool HasC1Control(const QByteArray& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    return false;
}

// The records of an RFC 4180 text, each a list of its cells; quoted cells may hold commas and line breaks.
QList<QList<QByteArray>> CsvRecords(const QByteArray& text)
{
    QList<QList<QByteArray>> records;
    QList<QByteArray> record;
    QByteArray cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.isEmpty()) {
            quoted = true;
        } else if (c == ',') {
            record << cell;
            cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record << cell;
            records << record;
            record.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    if (quoted || !cell.isEmpty() || !record.isEmpty())
        Broken("the CSV does not end with a whole record", text);
    return records;
}

// Every text cell (the names; numbers may begin with a minus) that a spreadsheet would read as a formula is
// kept as text by its leading quote, and no cell holds a control character but a line break or a tab.
void CheckCsvCells(const QList<QList<QByteArray>>& records, const QByteArray& text,
                   const std::function<bool(qsizetype row, qsizetype column)>& isName)
{
    for (qsizetype row = 0; row < records.size(); ++row)
        for (qsizetype column = 0; column < records[row].size(); ++column) {
            const QByteArray& cell = records[row][column];
            if (isName(row, column) && !cell.isEmpty() && std::strchr("=+-@\t\r", cell.front()))
                Broken("a CSV cell a spreadsheet would run", text);
            for (const char c : cell)
                if (IsControl(static_cast<unsigned char>(c)) && c != '\t' && c != '\n' && c != '\r')
                    Broken("a control character in a CSV cell", text);
        }
}

void CheckReportCsv(const QByteArray& text)
{
    const QList<QList<QByteArray>> records = CsvRecords(text);
    if (records.isEmpty())
        Broken("the report CSV has no header", text);
    for (const QList<QByteArray>& record : records)
        if (record.size() != records.front().size())
            Broken("a report CSV row without the header's columns", text);
    CheckCsvCells(records, text, [](qsizetype row, qsizetype column) { return row > 0 && column == 0; });
}

// Blocks parted by an empty line: the date line, then per cycle a header of the members and a row each.
void CheckCompatCsv(const QByteArray& text, qsizetype members)
{
    const QList<QList<QByteArray>> records = CsvRecords(text);
    for (const QList<QByteArray>& record : records.mid(1)) {
        if (record == QList<QByteArray>{QByteArray()})
            continue;
        if (record.size() != members + 1)
            Broken("a compatibility CSV row without the header's columns", text);
    }
    // The members' names head each block's columns and each row.
    CheckCsvCells(records, text, [&](qsizetype row, qsizetype column) {
        return row > 0 && (column == 0 || records[row].front() == "physical" || records[row].front() == "emotional" ||
                           records[row].front() == "intellectual" || records[row].front() == "intuitive" ||
                           records[row].front() == "overall");
    });
}

void CheckCalendar(const QByteArray& text)
{
    if (!text.endsWith("\r\n"))
        Broken("the calendar does not end its last line", text);
    QSet<QByteArray> uids;
    // Every line, the last one too, ends in CR LF: after the last LF there is nothing.
    for (const QByteArray& line : text.chopped(1).split('\n')) {
        if (!line.endsWith('\r'))
            Broken("a calendar line without CR LF", text);
        const QByteArray content = line.chopped(1);
        if (content.size() > 75)
            Broken("a calendar line longer than 75 octets", text);
        for (const char c : content)
            if (IsControl(static_cast<unsigned char>(c)))
                Broken("a control character in the calendar", text);
        if (HasC1Control(content))
            Broken("a C1 control character in the calendar", text);
        if (content.startsWith("UID:")) {
            if (uids.contains(content))
                Broken("two events with one UID", text);
            uids.insert(content);
        }
    }
}

void CheckLines(const QByteArray& text, int fields, const char* what)
{
    if (!text.isEmpty() && !text.endsWith('\n'))
        Broken(what, text);
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.count('\t') != fields - 1)
            Broken(what, text);
        for (const char c : line)
            if (IsControl(static_cast<unsigned char>(c)) && c != '\t')
                Broken("a control character in a line for a terminal", text);
        if (HasC1Control(line))
            Broken("a C1 control character in a line for a terminal", text);
    }
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Broken("an output file is missing");
    return file.readAll();
}

// Runs a mode that writes to standard output, with its standard output in a file; its exit status.
int Captured(const std::function<int()>& run, QByteArray& out)
{
    const QString path = Folder().filePath(QStringLiteral("stdout"));
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            Broken("no file for standard output");
        dup2(file.handle(), STDOUT_FILENO);
        const int status = run();
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        out = ReadAll(path);
        return status;
    }
}

QByteArray Written(const std::function<bool(QIODevice&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer))
        Broken("writing into memory failed");
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    App();
    if (size < 1)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    CCycloraDoc doc;
    if (!teamcheck::LoadTeamFile(bytes, doc) || doc.m_memberList.GetCount() > kMaxMembers)
        return 0;
    const QString team = Folder().filePath(QStringLiteral("team.zyk"));
    {
        QFile file(team);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
            return 0;
    }
    // From 1899 to 2129 in steps of 37 weeks, across the chart-only 29 February of 1900 and 2100.
    const Cycles::CCalendarDate first = Cycles::FromDayNumber(Cycles::DayNumber({1899, 1, 1}) + data[0] * 259);
    const DayReports::CRange range{first, Cycles::FromDayNumber(Cycles::DayNumber(first) + kDays - 1)};
    const Cycles::CCycleSet shown = Cycles::ShownCycles(doc);

    const QByteArray json =
        Written([&](QIODevice& out) { return DayReports::WriteReportJson(out, doc, range, shown); });
    QJsonParseError error;
    if (QJsonDocument::fromJson(json, &error).isNull())
        Broken("the report JSON does not parse", json);
    CheckReportCsv(Written([&](QIODevice& out) { return DayReports::WriteReportCsv(out, doc, range, shown); }));
    CheckCalendar(Written([&](QIODevice& out) {
        return DayReports::WriteCalendarFile(out, doc, range, QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));
    }));
    CheckLines(Written([&](QIODevice& out) { return DayReports::WriteUpcomingLines(out, doc, range.from, kDays); }), 3,
               "an upcoming line without its three fields");

    // The messages of a team the modes refuse are no news here.
    const int savedError = dup(STDERR_FILENO);
    std::freopen("/dev/null", "w", stderr);
    const QString date = Cycles::FormatIsoDate(range.from);
    const QString pairsJson = Folder().filePath(QStringLiteral("pairs.json"));
    const QString pairsCsv = Folder().filePath(QStringLiteral("pairs.csv"));
    const int jsonStatus = RunCompat({pairsJson, team, date});
    const int csvStatus = RunCompat({pairsCsv, team, date});
    QByteArray best;
    BestDaysOptions options;
    options.input = team;
    options.from = date;
    options.to = Cycles::FormatIsoDate(range.to);
    const int bestStatus = Captured([&] { return RunBestDays(options); }, best);
    std::fflush(stderr);
    dup2(savedError, STDERR_FILENO);
    close(savedError);

    if (jsonStatus != 0 || csvStatus != 0 || bestStatus != 0)
        Broken("a team that reads was refused");
    const QByteArray pairs = ReadAll(pairsJson);
    if (QJsonDocument::fromJson(pairs, &error).isNull())
        Broken("the compatibility JSON does not parse", pairs);
    CheckCompatCsv(ReadAll(pairsCsv), qsizetype(Cycles::ShownMembers(doc).size()));
    CheckLines(best, 2, "a best day without its two fields");
    return 0;
}
