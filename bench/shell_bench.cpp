// Start-up as the user waits for it: the whole program, from its start with a four-member team to the first
// chart it paints, on the offscreen platform. The goal is under 300 ms.
#include "bench/BenchTeams.h"
#include "bench/PeakMemory.h"
#include "bench/WholeProcess.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

// The team file a start opens and the surroundings it runs in.
struct Start {
    QString team;
    QProcessEnvironment env;
};

bool PaintsAndEnds(const Start& start)
{
    return RunsToTheEnd(QStringLiteral(CYCLORA_BINARY), {start.team}, start.env);
}

// The program's start with shell_bench's team in a fresh home, ready to be timed: the first start of a user
// also writes the desktop files, every later start only checks them, so the first is made before. None when
// the team cannot be written or the program does not paint and end.
std::optional<Start> FirstStart(benchmark::State& state, const QTemporaryDir& home)
{
    Start start{home.filePath(QStringLiteral("team.zyk")), StartUpEnvironment(home)};
    start.env.insert(QStringLiteral("CYCLORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    CCycloraDoc doc;
    FillFourMemberTeam(doc);
    if (!doc.OnSaveDocument(start.team)) {
        state.SkipWithError("cannot write the team file");
        return std::nullopt;
    }
    if (!PaintsAndEnds(start)) {
        state.SkipWithError("the program did not paint and end");
        return std::nullopt;
    }
    return start;
}

void BM_StartToFirstPaintedChart(benchmark::State& state)
{
    QTemporaryDir home;
    const std::optional<Start> start = FirstStart(state, home);
    if (!start)
        return;
    for (auto _ : state) {
        if (!PaintsAndEnds(*start)) {
            state.SkipWithError("the program did not paint and end");
            return;
        }
    }
}
BENCHMARK(BM_StartToFirstPaintedChart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The same start's peak memory.
void BM_StartUpPeakMemory(benchmark::State& state)
{
    QTemporaryDir home;
    if (const std::optional<Start> start = FirstStart(state, home))
        MeasurePeakMemory(state, QStringLiteral(CYCLORA_BINARY), {start->team}, start->env);
}
BENCHMARK(BM_StartUpPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
