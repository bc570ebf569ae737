// cyclora --report, --upcoming and --ics: what they write held against the tests' reference computation, the
// calendar read back by a strict reader, and the refusals with their messages and exit statuses.
#include "cli/DayReports.h"
#include "cli/Headless.h"
#include "model/CycloraDoc.h"
#include "tests/support/Captured.h"
#include "tests/support/GuiApp.h"
#include "tests/support/IcsReader.h"
#include "tests/support/MemberBuilder.h"
#include "tests/support/ReferenceCycles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

using namespace ReferenceCycles;

namespace {

// Runs the report, upcoming and calendar commands on one saved team and compares what they write
// with values computed separately by ReferenceCycles. The fixture saves kTeam as team.zyk before
// each test, Options points a command at that file, and Expected derives the same days straight
// from kTeam, so table and file must describe the same members in the same order. Output is read
// back through QJsonDocument, the CSV parser here or IcsReader. Other tests check refusals, run
// the built executable, or call CalendarFile on a document held in memory.
struct CTeamMember {
    QString name;
    // Feeds both MakeMember, which builds the saved member, and ExpectedDay, which computes the
    // reference, so the two cannot drift apart.
    CMemberTuning tuning;
    // A member with false here is saved in the team but has to be absent from the output; Expected
    // skips it as well.
    bool shown = true;
};

// A tuned member with female data behind a password, one born inside the ranges below whose name needs
// quoting and escaping, a hidden one, and one whose name is too long for one calendar line.
const std::vector<CTeamMember> kTeam = {
    {QStringLiteral("Anna"), {1990y / June / 15, kTuned}},
    {QStringLiteral("Ben, \"the wall\"; \\ x"), {2024y / December / 25, kStandard}},
    {QStringLiteral("Hidden"), {1980y / January / 1, kStandard}, false},
    {QStringLiteral("Zoë Ångström-Øverlí, goalkeeper of the under-nineteens, second team"),
     {2001y / February / 28, kTuned}},
};

QByteArray ReadFile(const QString& path)
{
    // A file that cannot be opened gives an empty array, so the failure shows up in the caller's
    // parse or header check.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Expects a valid ISO date; the callers pass literals from the test tables.
year_month_day Ymd(const QString& iso)
{
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return year{d.year()} / d.month() / d.day();
}

class DayReport : public testing::Test {
protected:
    // The team is written afresh for each test. A failed save is a fatal failure, after which
    // googletest skips the test body.
    void SetUp() override
    {
        CCycloraDoc doc;
        for (const CTeamMember& m : kTeam) {
            auto member = std::make_unique<CBeing>(MakeMember(m.tuning));
            member->m_strName = m.name;
            member->m_bDisplay = m.shown;
            doc.m_memberList.AddTail(std::move(member));
        }
        // The head of the list is kTeam[0], so Anna has to stay first in the table. Her cycle data
        // is there to prove that reports leave it out: the JSON test counts the keys of each day.
        CBeing& anna = *doc.m_memberList.GetHead();
        anna.m_nMenstrualCycle = 28;
        anna.m_nPeriodLength = 5;
        anna.m_nCycleStartYear = 2024;
        anna.m_nCycleStartMonth = 12;
        anna.m_nCycleStartDay = 1;
        // A report without a list of curves follows the settings saved in the team. Expected
        // assumes by default that the four cycles are shown, so these have to stay on.
        doc.SetGraphSettings(1, 1, 1, 1, 1, 1);
        ASSERT_TRUE(doc.OnSaveDocument(Team()));
    }

    QString Team() const { return m_dir.filePath(QStringLiteral("team.zyk")); }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    DayReportOptions Options(const QString& output, const char* from, const char* to) const
    {
        DayReportOptions options;
        options.output = output;
        options.input = Team();
        // A null bound leaves the option unset, and the command then works out its own default,
        // which several tests rely on.
        if (from)
            options.from = QLatin1String(from);
        if (to)
            options.to = QLatin1String(to);
        return options;
    }

    // Every shown member's born days in the range, as the reference computes them.
    static std::vector<std::pair<const CTeamMember*, std::vector<std::pair<QString, CExpectedDay>>>>
    Expected(const char* from, const char* to, const std::array<bool, 4>& shown = {true, true, true, true})
    {
        // A shown member not yet born in the range keeps an entry with an empty list, because the
        // report also lists such a member, with no days.
        std::vector<std::pair<const CTeamMember*, std::vector<std::pair<QString, CExpectedDay>>>> members;
        for (const CTeamMember& m : kTeam) {
            if (!m.shown)
                continue;
            // The reference points into the vector and is valid only until the next emplace_back,
            // which comes in the next round of the loop.
            auto& born = members.emplace_back(&m, std::vector<std::pair<QString, CExpectedDay>>{}).second;
            // Both ends belong to the range. Counting in sys_days steps across month ends and 29
            // February without special cases.
            for (sys_days d = sys_days{Ymd(QLatin1String(from))}; d <= sys_days{Ymd(QLatin1String(to))}; d += days{1})
                if (const CExpectedDay day = ExpectedDay(m.tuning, year_month_day{d}, shown); day.born)
                    born.emplace_back(IsoDate(year_month_day{d}), day);
        }
        return members;
    }

    QTemporaryDir m_dir;
};

struct CJsonCase {
    const char* what;
    const char* from;
    const char* to;
    const char* curves; // none: the team's settings, all four cycles; a list names the cycles reported
    // In the order of kCycleNames: physical, emotional, intellectual, intuitive. When curves is
    // set, these flags have to be matched to it by hand: "emotional,intuitive,female" goes with
    // {0, 1, 0, 1}, as female is none of the four.
    std::array<bool, 4> shown;
};
// googletest finds this through the argument's namespace, so it has to stay beside the struct;
// failures then show the description and not raw bytes.
void PrintTo(const CJsonCase& c, std::ostream* os)
{
    *os << c.what;
}

class JsonReport : public DayReport, public testing::WithParamInterface<CJsonCase> {};

TEST_P(JsonReport, HoldsEveryShownMembersBornDaysWithTheReferenceValues)
{
    const CJsonCase& c = GetParam();
    DayReportOptions options = Options(Path("report.json"), c.from, c.to);
    // Without a list the option stays unset, which is a different request from naming the cycles:
    // the team's settings then decide.
    if (c.curves)
        options.curves = QString::fromLatin1(c.curves).split(QLatin1Char(','));
    ASSERT_EQ(RunReport(options), 0);
    const QByteArray bytes = ReadFile(options.output);
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(bytes, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(error.errorString());
    // QJsonObject returns its keys sorted, so this checks which keys exist and not the order in
    // which they were written.
    EXPECT_EQ(report.keys(), (QStringList{"from", "members", "to"}));
    EXPECT_EQ(report["from"].toString(), QLatin1String(c.from));
    EXPECT_EQ(report["to"].toString(), QLatin1String(c.to));

    const auto expected = Expected(c.from, c.to, c.shown);
    const QJsonArray members = report["members"].toArray();
    // The sizes are asserted before the loops index into the arrays, here and for the days below.
    // A hidden member in the report would already fail at this point.
    ASSERT_EQ(members.size(), qsizetype(expected.size()));
    for (size_t m = 0; m < expected.size(); ++m) {
        const QJsonObject member = members[qsizetype(m)].toObject();
        EXPECT_EQ(member.keys(), (QStringList{"days", "name"}));
        EXPECT_EQ(member["name"].toString(), expected[m].first->name);
        const QJsonArray days = member["days"].toArray();
        ASSERT_EQ(days.size(), qsizetype(expected[m].second.size())) << qPrintable(expected[m].first->name);
        for (size_t d = 0; d < expected[m].second.size(); ++d) {
            const auto& [date, want] = expected[m].second[d];
            const QJsonObject day = days[qsizetype(d)].toObject();
            SCOPED_TRACE(qPrintable(expected[m].first->name + QLatin1Char(' ') + date));
            EXPECT_EQ(day["date"].toString(), date);
            // Counts the cycles this day must carry, for the size check at the end: date,
            // composite and critical make 3, so a day has 7 keys with four cycles and 5 with two
            // listed. Listing female adds none.
            int reported = 0;
            for (int i = 0; i < 4; ++i) {
                // A cycle left out of the list must have no key at all; a zero would read as a
                // real value.
                if (c.curves && !c.shown[size_t(i)]) {
                    EXPECT_FALSE(day.contains(kCycleNames[i])) << qPrintable(kCycleNames[i]);
                    continue;
                }
                ++reported;
                EXPECT_EQ(day[kCycleNames[i]].toInteger(), want.values[i]) << qPrintable(kCycleNames[i]);
            }
            EXPECT_EQ(day["composite"].toInteger(), *want.composite);
            QStringList critical;
            for (const QJsonValue& name : day["critical"].toArray())
                critical.push_back(name.toString());
            EXPECT_EQ(critical, want.critical);
            // Nothing else: no female data, no hidden members' days.
            EXPECT_EQ(day.size(), 3 + reported);
        }
    }
    // The keys in the order a reader of the text expects.
    static const QRegularExpression order(
        QStringLiteral(R"(^\s*\{"date": "[-0-9]+", "physical": -?\d+, "emotional": -?\d+, "intellectual": -?\d+, )"
                       R"("intuitive": -?\d+, "composite": -?\d+, "critical": \[[a-z", ]*\]\},?$)"));
    // The order of keys is lost once the JSON is parsed, so it is checked on the raw lines, one
    // day to a line. The pattern names the four cycles and therefore fits only reports made
    // without a list.
    int dayLines = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.contains("\"date\"") || c.curves)
            continue;
        ++dayLines;
        EXPECT_TRUE(order.match(QString::fromUtf8(line)).hasMatch()) << line.constData();
    }
    // Requires at least one checked line, so that a change of layout cannot leave the loop with
    // nothing to match. With a list of curves the count stays 0, and 0 > -1 passes.
    EXPECT_GT(dayLines, c.curves ? -1 : 0);
}

// The secondary cycles are reported when listed, as untuned standard curves, and stay out of the composite.
TEST_F(DayReport, ListedSecondaryCyclesAreReportedOutsideTheComposite)
{
    DayReportOptions options = Options(Path("report.json"), "2024-12-28", "2025-01-03");
    // Deliberately not in the order of the cycles, so that the order checks below can tell whether
    // the list or the cycle order decides.
    options.curves = QStringList{"spiritual", "physical", "aesthetic"};
    ASSERT_EQ(RunReport(options), 0);
    const QByteArray bytes = ReadFile(options.output);
    const QJsonObject anna = QJsonDocument::fromJson(bytes)["members"][0].toObject();
    ASSERT_EQ(anna["name"].toString(), "Anna");
    // Only physical is switched on in the reference, since it is the only one of the four main
    // cycles in the list; the composite must therefore equal it.
    const auto expected = Expected("2024-12-28", "2025-01-03", {true, false, false, false});
    const QJsonArray days = anna["days"].toArray();
    // 28 December to 3 January with both ends is 4 + 3 = 7 days, and Anna was born long before.
    ASSERT_EQ(days.size(), 7);
    for (qsizetype d = 0; d < days.size(); ++d) {
        const QJsonObject day = days[d].toObject();
        // Anna's birth date is repeated from kTeam; the two have to change together.
        const double age = QDate(1990, 6, 15).daysTo(QDate::fromString(day["date"].toString(), Qt::ISODate));
        EXPECT_EQ(day["aesthetic"].toInteger(), std::lround(100 * std::sin(2 * M_PI * age / 43)));
        EXPECT_EQ(day["spiritual"].toInteger(), std::lround(100 * std::sin(2 * M_PI * age / 53)));
        EXPECT_EQ(day["physical"].toInteger(), expected[0].second[size_t(d)].second.values[0]);
        EXPECT_EQ(day["composite"].toInteger(), day["physical"].toInteger());
        EXPECT_FALSE(day.contains("emotional"));
    }
    // In the order of the cycles, whatever the order of the list.
    EXPECT_TRUE(bytes.contains(R"("physical": )") && bytes.indexOf("\"physical\"") < bytes.indexOf("\"aesthetic\"") &&
                bytes.indexOf("\"aesthetic\"") < bytes.indexOf("\"spiritual\""));

    options.output = Path("report.csv");
    // The same options with another extension: the name of the output decides between JSON and
    // CSV.
    ASSERT_EQ(RunReport(options), 0);
    EXPECT_TRUE(ReadFile(options.output).startsWith("member,date,physical,aesthetic,spiritual,composite,critical\r\n"));
}

// The last case ends on 24 December 2024, the day before Ben is born, and expects him with an
// empty array of days. In the first, covering 22 days, he has only the 17 from 25 December on.
INSTANTIATE_TEST_SUITE_P(
    DayReport, JsonReport,
    testing::Values(
        CJsonCase{"a year end, one member born inside", "2024-12-20", "2025-01-10", nullptr, {1, 1, 1, 1}},
        CJsonCase{"29 February", "2024-02-20", "2024-03-05", nullptr, {1, 1, 1, 1}},
        CJsonCase{
            "two curves for the composite", "2024-12-28", "2025-01-03", "emotional,intuitive,female", {0, 1, 0, 1}},
        CJsonCase{"the range before a birth day leaves that member without days",
                  "2024-12-01",
                  "2024-12-24",
                  nullptr,
                  {1, 1, 1, 1}}));

// RFC 4180 records: quoted fields may hold commas, doubled quotes and line breaks; records end in CRLF.
std::vector<QStringList> ParseCsv(const QByteArray& bytes, QString& error)
{
    // Reads one character at a time with a single state, inside or outside quotes. The caller must
    // pass an empty error, as it is set on failure but not cleared on success.
    std::vector<QStringList> rows;
    const QString text = QString::fromUtf8(bytes);
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Looked at before the single quote, or the first of a pair would close the field.
            // Thus "Ben, ""the wall""" is read as Ben, "the wall" with one pair of quotes left.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            // A quote opens a field only while nothing has been read for it; one in the middle of
            // an unquoted field ends up in the error branch.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.push_back(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
            // Steps over the line feed, which would otherwise count as a stray character in the
            // next round.
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            error = QStringLiteral("stray character at %1").arg(i);
            return {};
        } else {
            field += c;
        }
    }
    // A CRLF clears both field and row, so whatever is left here belongs to a record without its
    // line end.
    if (quoted || !field.isEmpty() || !row.isEmpty())
        error = QStringLiteral("the last record is not ended");
    return rows;
}

TEST_F(DayReport, CsvHasOneQuotedRowPerMemberAndDay)
{
    const DayReportOptions options = Options(Path("report.csv"), "2024-12-20", "2025-01-10");
    ASSERT_EQ(RunReport(options), 0);
    QString error;
    const std::vector<QStringList> rows = ParseCsv(ReadFile(options.output), error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].join(QLatin1Char(',')),
              QLatin1String("member,date,physical,emotional,intellectual,intuitive,composite,critical"));
    // Row 0 is the header, already compared above.
    size_t r = 1;
    for (const auto& [member, days] : Expected("2024-12-20", "2025-01-10")) {
        for (const auto& [date, want] : days) {
            // Guards the index below: with too few rows the test stops here instead of reading
            // past the end.
            ASSERT_LT(r, rows.size());
            QStringList expected{member->name, date};
            for (long v : want.values)
                expected.push_back(QString::number(v));
            // The critical cycles are joined with a plus sign, so the column needs no quoting of
            // its own.
            expected << QString::number(*want.composite) << want.critical.join(QLatin1Char('+'));
            EXPECT_EQ(rows[r++], expected);
        }
    }
    // Catches surplus rows, such as days of the hidden member, which the loop would not reach.
    EXPECT_EQ(r, rows.size());
}

TEST_F(DayReport, DefaultRangeIsTheChartsWindowAndDashWritesJsonToStandardOutput)
{
    DayReportOptions options = Options(QStringLiteral("-"), nullptr, nullptr);
    // Fixes the day the defaults are counted from, so the result does not depend on the clock. The
    // range runs from 5 days before it, 27 February, to 33 days after, 5 April: 5 + 1 + 33 = 39
    // days in the leap year 2024.
    options.today = QStringLiteral("2024-03-03");
    const CCaptured run = Captured([&] { return RunReport(options); });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(report["from"].toString(), QLatin1String("2024-02-27"));
    EXPECT_EQ(report["to"].toString(), QLatin1String("2024-04-05"));
    EXPECT_EQ(report["members"].toArray()[0].toObject()["days"].toArray().size(), 39);
    // A successful run leaves standard error empty.
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(DayReport, UpcomingListsTheCriticalDaysByDateThenMember)
{
    DayReportOptions options = Options(QString(), nullptr, nullptr);
    // Today counts as the first of the 20 days, so the last one is 8 January.
    options.days = QStringLiteral("20");
    options.today = QStringLiteral("2024-12-20");
    const CCaptured run = Captured([&] { return RunUpcoming(options); });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    QStringList expected;
    // The end is exclusive here, unlike in Expected. Dates form the outer loop and members the
    // inner one, which gives the order by date and then by position in the team.
    for (sys_days d = sys_days{2024y / December / 20}; d < sys_days{2024y / December / 20} + days{20}; d += days{1})
        for (const CTeamMember& m : kTeam)
            if (const CExpectedDay day = ExpectedDay(m.tuning, year_month_day{d}); m.shown && !day.critical.isEmpty())
                expected.push_back(IsoDate(year_month_day{d}) + QLatin1Char('\t') + m.name + QLatin1Char('\t') +
                                   day.critical.join(QLatin1Char(',')));
    EXPECT_EQ(QString::fromUtf8(run.out), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // A member born on the 25th starts with a quadruple critical day on the line for that date.
    EXPECT_TRUE(expected.contains(QStringLiteral("2024-12-25\t") + kTeam[1].name +
                                  QStringLiteral("\tphysical,emotional,intellectual,intuitive")));
}

QString ExpectedSummary(const QString& name, const QStringList& critical)
{
    // Indexed by the number of critical cycles, 1 to 4: one gives no word, two give "double ". The
    // entry for 0 only fills the place, since the caller leaves out days without a critical cycle.
    static const char* const strength[] = {"", "", "double ", "triple ", "quadruple "};
    return name + QStringLiteral(": ") + QLatin1String(strength[critical.size()]) + QStringLiteral("critical day (") +
           critical.join(QStringLiteral(", ")) + QLatin1Char(')');
}

TEST_F(DayReport, CalendarReadsBackStrictlyWithOneEventPerMemberAndCriticalDay)
{
    const DayReportOptions options = Options(Path("critical.ics"), "2024-12-20", "2025-03-05");
    ASSERT_EQ(RunCalendar(options), 0);
    const QByteArray bytes = ReadFile(options.output);
    const IcsReader::CResult read = IcsReader::Read(bytes);
    ASSERT_TRUE(read.calendar) << qPrintable(read.error);
    // iCalendar limits a line to 75 octets and continues it after a line break and a space. The
    // longest name in kTeam is there to make this happen.
    EXPECT_TRUE(bytes.contains("\r\n ")) << "the long name should have been folded";
    EXPECT_EQ(read.calendar->properties.value(QStringLiteral("CALSCALE")), QLatin1String("GREGORIAN"));

    QStringList expected;
    for (const auto& [member, days] : Expected("2024-12-20", "2025-03-05"))
        for (const auto& [date, want] : days)
            if (!want.critical.isEmpty())
                expected.push_back(date + QLatin1Char(' ') + ExpectedSummary(member->name, want.critical));
    QStringList events;
    QSet<QString> uids;
    for (const IcsReader::CEvent& event : read.calendar->events) {
        events.push_back(event.start.toString(Qt::ISODate) + QLatin1Char(' ') + event.summary);
        // The end of an all-day event is exclusive, so an event of one day ends on the next date.
        EXPECT_EQ(event.end, event.start.addDays(1));
        // Transparent events do not mark the person as busy in a calendar program.
        EXPECT_EQ(event.transparency, QLatin1String("TRANSPARENT"));
        uids.insert(event.uid);
    }
    // Expected goes member by member, which need not be the order of the file. Sorting both sides
    // compares the content, repeated entries included, whatever the order.
    expected.sort();
    events.sort();
    EXPECT_EQ(events, expected);
    // The set drops repeats, so equal sizes mean that no two events share a UID.
    EXPECT_EQ(uids.size(), read.calendar->events.size());
}

TEST_F(DayReport, CalendarUidsStayTheSameOnTheNextExport)
{
    const auto uidsOf = [&](const char* from, const char* to) {
        const DayReportOptions options = Options(Path("critical.ics"), from, to);
        EXPECT_EQ(RunCalendar(options), 0);
        QMap<QString, QString> uids; // by date and summary
        const IcsReader::CResult read = IcsReader::Read(ReadFile(options.output));
        // Not ASSERT, which needs a function returning void, while this lambda returns a map;
        // hence the separate test of the calendar below.
        EXPECT_TRUE(read.calendar) << qPrintable(read.error);
        if (read.calendar)
            for (const IcsReader::CEvent& event : read.calendar->events)
                uids.insert(event.start.toString(Qt::ISODate) + event.summary, event.uid);
        return uids;
    };
    // The first range lies within the second, so each of its events must occur in both exports.
    // The wider one starts earlier, which shifts positions in the file: a UID made from the
    // position would change.
    const QMap<QString, QString> first = uidsOf("2025-01-01", "2025-01-31");
    const QMap<QString, QString> wider = uidsOf("2024-12-15", "2025-02-15");
    // Without this, an export that gave no events would pass the loop unnoticed.
    ASSERT_FALSE(first.isEmpty());
    for (auto it = first.begin(); it != first.end(); ++it)
        EXPECT_EQ(wider.value(it.key()), it.value()) << qPrintable(it.key());
}

struct CRefusal {
    const char* what;
    // A value other than report or ics runs RunUpcoming.
    const char* mode; // report, upcoming, ics
    const char* output;
    // Null here and in the other texts leaves that option at its default, so each case sets only
    // what it is about.
    const char* from;
    const char* to;
    const char* today;
    const char* days;
    const char* curves;
    bool missingTeam;
    int status;
    // Only a part of standard error, which has to contain it; the rest of the line is not
    // compared.
    const char* message;
};
void PrintTo(const CRefusal& c, std::ostream* os)
{
    *os << c.what;
}

class Refusal : public DayReport, public testing::WithParamInterface<CRefusal> {};

TEST_P(Refusal, ExitsWithItsStatusAndMessageAndWritesNothing)
{
    const CRefusal& c = GetParam();
    // Path turns the name "-" of the upcoming cases into a file in the test folder, which gives
    // the final check a path to look for.
    DayReportOptions options = Options(Path(c.output), c.from, c.to);
    if (c.today)
        options.today = QLatin1String(c.today);
    if (c.days)
        options.days = QLatin1String(c.days);
    if (c.curves)
        options.curves = QString::fromLatin1(c.curves).split(QLatin1Char(','));
    if (c.missingTeam)
        options.input = Path("none.zyk");
    const std::string mode = c.mode;
    const CCaptured run = Captured([&] {
        return mode == "report" ? RunReport(options) : mode == "ics" ? RunCalendar(options) : RunUpcoming(options);
    });
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty());
    // The folder is new for each test and holds only the team, so an existing output could only
    // come from this run.
    EXPECT_FALSE(QFile::exists(options.output));
}

// Status 2 stands for options that make no sense and 1 for a team file that is not there. The
// cases with status 2 use the good team, so the refusal can only come from the option or the
// output name.
INSTANTIATE_TEST_SUITE_P(
    DayReport, Refusal,
    testing::Values(CRefusal{"a date that does not exist", "report", "r.json", "2023-02-29", nullptr, nullptr, nullptr,
                             nullptr, false, 2, "--from takes a date as YYYY-MM-DD: 2023-02-29"},
                    CRefusal{"a date in another form", "ics", "c.ics", nullptr, "1.1.2025", nullptr, nullptr, nullptr,
                             false, 2, "--to takes a date as YYYY-MM-DD"},
                    CRefusal{"a range ending before it starts", "report", "r.csv", "2025-01-02", "2025-01-01", nullptr,
                             nullptr, nullptr, false, 2, "the range ends (2025-01-01) before it starts (2025-01-02)"},
                    CRefusal{"more than 100 years", "report", "r.csv", "1900-01-01", "2000-01-02", nullptr, nullptr,
                             nullptr, false, 2, "longer than 100 years"},
                    CRefusal{"a default end past the last day", "report", "r.json", "9999-12-01", nullptr, nullptr,
                             nullptr, nullptr, false, 2, "the range from 9999-12-01 would run past 9999-12-31"},
                    CRefusal{"a year of five digits", "report", "r.json", nullptr, "10000-01-01", nullptr, nullptr,
                             nullptr, false, 2, "--to takes a date as YYYY-MM-DD: 10000-01-01"},
                    CRefusal{"a default end before the start", "ics", "c.ics", nullptr, "2024-01-01", "2024-06-01",
                             nullptr, nullptr, false, 2, "the range ends"},
                    CRefusal{"an unknown report format", "report", "r.txt", nullptr, nullptr, nullptr, nullptr, nullptr,
                             false, 2, "OUT must be a .json or .csv file"},
                    CRefusal{"an unknown calendar format", "ics", "c.ical", nullptr, nullptr, nullptr, nullptr, nullptr,
                             false, 2, "OUT must be an .ics file"},
                    CRefusal{"an unknown curve", "report", "r.json", nullptr, nullptr, nullptr, nullptr,
                             "physical,moon", false, 2, "--curves takes any of"},
                    CRefusal{"no days", "upcoming", "-", nullptr, nullptr, nullptr, "0", nullptr, false, 2,
                             "--upcoming takes a number of days from 1 to 36525"},
                    CRefusal{"days that are no number", "upcoming", "-", nullptr, nullptr, nullptr, "ten", nullptr,
                             false, 2, "--upcoming takes a number of days"},
                    CRefusal{"a bad today", "upcoming", "-", nullptr, nullptr, "2024-13-01", "5", nullptr, false, 2,
                             "--today takes a date"},
                    CRefusal{"a missing team file", "report", "r.json", nullptr, nullptr, nullptr, nullptr, nullptr,
                             true, 1, "none.zyk was not found."},
                    CRefusal{"a missing team file for the calendar", "ics", "c.ics", nullptr, nullptr, nullptr, nullptr,
                             nullptr, true, 1, "none.zyk was not found."}));

// The accepted side of the limit: 1 January 1900 to 31 December 1999 passes, while the refusal
// above goes to 2 January 2000.
TEST_F(DayReport, HundredYearsLessADayAreTaken)
{
    const DayReportOptions options = Options(Path("century.csv"), "1900-01-01", "1999-12-31");
    ASSERT_EQ(RunReport(options), 0);
    const QByteArray bytes = ReadFile(options.output);
    // Rows are counted by the line end before them, which works for the first row too because the
    // header precedes it. One is added because the birth day has a row of its own.
    EXPECT_EQ(bytes.count("\r\nAnna,"), ChartAge(1990y / June / 15, 1999y / December / 31) + 1);
    EXPECT_TRUE(bytes.contains("\r\nAnna,1990-06-15,"));
}

} // namespace

namespace {

struct CCommandCase {
    const char* what;
    // The placeholders are replaced when the test runs, since the temporary folder is not known
    // when the table is built.
    QStringList arguments; // TEAM stands for the team file, OUT for a file in the test's folder
    int status;
    const char* output; // expected in standard output, or in OUT when there is one
};
void PrintTo(const CCommandCase& c, std::ostream* os)
{
    *os << c.what;
}

class CommandLine : public DayReport, public testing::WithParamInterface<CCommandCase> {};

// The whole command, as a script runs it.
TEST_P(CommandLine, RunsTheModeItNames)
{
    const CCommandCase& c = GetParam();
    // applicationDirPath needs an application object to exist.
    EnsureGuiApplication();
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    // The test binary may be built without the program, in which case the test is skipped and not
    // failed.
    if (!QFile::exists(cyclora))
        GTEST_SKIP() << "no executable at " << cyclora.toStdString();
    QStringList arguments = c.arguments;
    // Has to be read before the replacement below, after which OUT is no longer in the list.
    const bool toFile = arguments.contains(QStringLiteral("OUT"));
    arguments.replaceInStrings(QStringLiteral("TEAM"), Team());
    arguments.replaceInStrings(QStringLiteral("OUT"), Path("out.ics"));
    QProcess process;
    process.start(cyclora, arguments);
    // Also false when the program could not be started, so the exit code below belongs to a
    // finished run or a crashed one.
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), c.status) << process.readAllStandardError().toStdString();
    const QByteArray output = toFile ? ReadFile(Path("out.ics")) : process.readAllStandardOutput();
    EXPECT_TRUE(output.contains(c.output)) << output.left(400).constData();
}

// Three cases use 25 December 2024, the day Ben is born: at age 0 the cycles stand at zero, so
// physical and composite are 0 and four cycles are critical. His name shows the difference between
// the formats: upcoming prints it raw, while the calendar puts a backslash before commas,
// semicolons and backslashes but leaves the quotes.
INSTANTIATE_TEST_SUITE_P(
    DayReport, CommandLine,
    testing::Values(CCommandCase{"upcoming",
                                 {"--upcoming", "1", "TEAM", "--today", "2024-12-25"},
                                 0,
                                 "2024-12-25\tBen, \"the wall\"; \\ x\tphysical,emotional,intellectual,intuitive\n"},
                    CCommandCase{
                        "a report on standard output",
                        {"--report", "-", "TEAM", "--from", "2024-12-25", "--to", "2024-12-25", "--curves", "physical"},
                        0,
                        "{\"date\": \"2024-12-25\", \"physical\": 0, \"composite\": 0"},
                    CCommandCase{"a calendar",
                                 {"--ics", "OUT", "TEAM", "--today", "2024-12-24", "--to", "2024-12-26"},
                                 0,
                                 "SUMMARY:Ben\\, \"the wall\"\\; \\\\ x: quadruple critical day (physical\\, "},
                    CCommandCase{"a report without its team", {"--report", "-"}, 2, ""},
                    CCommandCase{"a bad date", {"--report", "-", "TEAM", "--from", "24-12-25"}, 2, ""}));

} // namespace

// The last day there is still gets its event, and nothing of the file names a year of five digits.
TEST(CalendarFile, EndsOnTheLastDayWithFourDigitYears)
{
    CCycloraDoc doc;
    // Born on the last day of the range, so the six days before give no event and the birth day
    // gives exactly one.
    MemberBuilder(QStringLiteral("Last")).Born(31, 12, 9999).AddTo(doc);
    const DayReports::CRange range{{9999, 12, 25}, {9999, 12, 31}};
    // The time stamp is passed in, so the bytes do not depend on the clock.
    const QByteArray bytes = DayReports::CalendarFile(doc, range, QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
    // The exclusive end of an event on 31 December 9999 would be 1 January 10000, which the
    // eight-digit date form cannot hold.
    EXPECT_FALSE(bytes.contains("10000")) << bytes.constData();
    const IcsReader::CResult read = IcsReader::Read(bytes);
    ASSERT_TRUE(read.calendar) << qPrintable(read.error);
    ASSERT_EQ(read.calendar->events.size(), 1u);
    EXPECT_EQ(read.calendar->events.front().start, QDate(9999, 12, 31));
}

// Namesakes born on the same day share their key's stem and are numbered by their order in the list, as
// every earlier export numbered them, so that re-importing a calendar still finds its events.
TEST(CalendarKeys, NamesakesAreNumberedByTheirOrder)
{
    CCycloraDoc doc;
    // Name, birth date and periods are identical, so the three are critical on the same days and
    // each such day has to carry three events.
    for (int i = 0; i < 3; ++i)
        MemberBuilder(QStringLiteral("Twin")).Born(1, 1, 2000).Periods(23, 28, 33, 38).AddTo(doc);
    const DayReports::CRange range{{2000, 1, 1}, {2000, 12, 31}};
    const IcsReader::CResult read =
        IcsReader::Read(DayReports::CalendarFile(doc, range, QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC)));
    ASSERT_TRUE(read.calendar) << qPrintable(read.error);
    QMap<QDate, QStringList> uidsByDay;
    for (const IcsReader::CEvent& event : read.calendar->events)
        uidsByDay[event.start].push_back(event.uid);
    ASSERT_FALSE(uidsByDay.isEmpty());
    // Group 1 is the shared stem, eight digits and sixteen hexadecimal ones. The suffix is
    // optional because the first namesake has none; the second and third get -2 and -3.
    const QRegularExpression form(QStringLiteral("^(\\d{8}-[0-9a-f]{16})(-[23])?@cyclora$"));
    for (auto it = uidsByDay.begin(); it != uidsByDay.end(); ++it) {
        QStringList uids = it.value();
        // The hyphen sorts before the at sign, so the UID without a number comes last, as in the
        // expected list below.
        uids.sort();
        ASSERT_EQ(uids.size(), 3) << qPrintable(it.key().toString(Qt::ISODate));
        const QString stem = form.match(uids[0]).captured(1);
        // A UID of another form gives an empty capture, which is reported here with the UID before
        // the comparison.
        ASSERT_FALSE(stem.isEmpty()) << qPrintable(uids[0]);
        EXPECT_EQ(uids, (QStringList{stem + QStringLiteral("-2@cyclora"), stem + QStringLiteral("-3@cyclora"),
                                     stem + QStringLiteral("@cyclora")}));
    }
}
