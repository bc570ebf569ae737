// Peak memory of the export of a long team as a whole process: 10 000 members as a PDF over its pages, and as a
// PNG drawn and written in bands. Each is one run of the real program; the figures hold the bound of 1 GB. A
// century's report of 1000 members, written as it is computed: its peak memory and its time. And the modes
// that hold the most for the largest teams the command line takes, held under 256 MB.
#include "bench/BenchTeams.h"
#include "bench/PeakMemory.h"
#include "cli/Headless.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 10000;

// The bench team of `members` written into dir; empty (and the benchmark skipped) when it cannot be.
QString BenchTeamFile(const QTemporaryDir& dir, int members, benchmark::State& state)
{
    const QString team = dir.filePath(QStringLiteral("team.zyk"));
    CCycloraDoc doc;
    FillBenchTeam(doc, members);
    if (doc.OnSaveDocument(team))
        return team;
    state.SkipWithError("cannot write the team file");
    return {};
}

void BM_LongTeamExportPeakMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString team = BenchTeamFile(dir, kMembers, state);
    if (team.isEmpty())
        return;
    const bool pdf = state.range(0) == 0;
    QStringList arguments = {QStringLiteral("--export"),
                             dir.filePath(pdf ? QStringLiteral("chart.pdf") : QStringLiteral("chart.png")), team};
    if (!pdf)
        arguments << QStringLiteral("--dpi") << QStringLiteral("50");
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    MeasurePeakMemory(state, cyclora, arguments, QProcessEnvironment::systemEnvironment());
}
// Format 0 is the PDF, 1 the PNG at 50 dpi (305 x 925 000 pixels; at 200 dpi the PNG would be refused).
BENCHMARK(BM_LongTeamExportPeakMemory)
    ->ArgName("format")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Measure 0 is the peak memory, 1 the time of the whole process; the report goes to standard output, which
// peak_of sends nowhere, so that the disk holds none of its gigabytes.
void BM_CenturyReport(benchmark::State& state)
{
    constexpr int kReportMembers = 1000;
    QTemporaryDir dir;
    const QString team = BenchTeamFile(dir, kReportMembers, state);
    if (team.isEmpty())
        return;
    const QStringList arguments = {QStringLiteral("--report"),  QStringLiteral("-"),          team,
                                   QStringLiteral("--from"),    QStringLiteral("2000-01-01"), QStringLiteral("--to"),
                                   QStringLiteral("2099-12-31")};
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    if (state.range(0) == 0) {
        MeasurePeakMemory(state, cyclora, arguments, QProcessEnvironment::systemEnvironment());
        return;
    }
    for (auto _ : state) {
        if (PeakMemoryOf(cyclora, arguments, QProcessEnvironment::systemEnvironment()) < 0) {
            state.SkipWithError("the process failed");
            return;
        }
    }
}
BENCHMARK(BM_CenturyReport)
    ->ArgName("measure")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The largest teams a mode takes: as many members as it takes, with one-letter names, and one member whose name
// fills the rest of the file's bound. Empty when the team cannot be written.
QString LargestTeamFile(const QTemporaryDir& dir, bool longName, benchmark::State& state)
{
    CCycloraDoc doc;
    if (longName) {
        MemberBuilder(QString(int(kMaxModeInputBytes) - 1024, QLatin1Char('W'))).Born(1, 1, 1990).AddTo(doc);
    } else {
        for (int i = 0; i < kMaxModeMembers; ++i)
            MemberBuilder(QString(QLatin1Char('A' + i % 26))).Born(1 + i % 28, 1 + i % 12, 1940 + i % 70).AddTo(doc);
    }
    const QString team = dir.filePath(QStringLiteral("largest.zyk"));
    if (doc.OnSaveDocument(team))
        return team;
    state.SkipWithError("cannot write the team file");
    return {};
}

// The modes that keep the most of a team at once, each writing to standard output (which peak_of sends
// nowhere) where it can: JSON holds a member's text, the contacts a card's, the calendar its keys, the
// planner and the report a long name's shaping and escaping.
struct CModeCall {
    const char* mode;
    const char* output;
    bool longName;
};
constexpr CModeCall kLargestTeamCalls[] = {
    {"--convert", nullptr, false},   {"--ics", "team.ics", false},    {"--contacts", "team.vcf", false},
    {"--report", "team.csv", false}, {"--planner", "team.png", true}, {"--report", "-", true},
};

void BM_LargestTeamPeakMemory(benchmark::State& state)
{
    const CModeCall& call = kLargestTeamCalls[state.range(0)];
    QTemporaryDir dir;
    const QString team = LargestTeamFile(dir, call.longName, state);
    if (team.isEmpty())
        return;
    QStringList arguments = {QLatin1String(call.mode)};
    if (call.output)
        arguments << (QLatin1String(call.output) == QLatin1String("-") ? QStringLiteral("-")
                                                                       : dir.filePath(QLatin1String(call.output)));
    arguments << team;
    if (!call.output)
        arguments << QStringLiteral("-");
    if (QLatin1String(call.mode) != QLatin1String("--contacts") &&
        QLatin1String(call.mode) != QLatin1String("--convert"))
        arguments << QStringLiteral("--from") << QStringLiteral("2026-01-01") << QStringLiteral("--to")
                  << QStringLiteral("2026-01-14");
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    MeasurePeakMemory(state, cyclora, arguments, QProcessEnvironment::systemEnvironment());
}
BENCHMARK(BM_LargestTeamPeakMemory)
    ->ArgName("call")
    ->DenseRange(0, int(std::size(kLargestTeamCalls)) - 1)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The application only names the folder the program lies in.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
