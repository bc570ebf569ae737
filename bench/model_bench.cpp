// Loading and saving a large team in memory: bytes per second through the archive, in steps of members to show
// that both grow linearly.
#include "bench/BenchTeams.h"
#include "framework/Archive.h"
#include "model/CycloraDoc.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SaveTeam(benchmark::State& state)
{
    CCycloraDoc doc;
    FillBenchTeam(doc, state.range(0));
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes = StoreBenchTeam(doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * size);
    state.SetComplexityN(state.range(0));
}

void BM_LoadTeam(benchmark::State& state)
{
    CCycloraDoc source;
    FillBenchTeam(source, state.range(0));
    const QByteArray bytes = StoreBenchTeam(source);
    CCycloraDoc doc;
    for (auto _ : state) {
        // Emptying the team belongs to opening a file, so it is timed with the reading.
        doc.DeleteContents();
        CArchive ar(bytes);
        doc.Serialize(ar);
        benchmark::DoNotOptimize(doc.m_memberList.GetCount());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
    state.SetComplexityN(state.range(0));
}

// The goal: 200 MB/s or more each way at 100 000 members, on one core.
BENCHMARK(BM_SaveTeam)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LoadTeam)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
} // namespace

BENCHMARK_MAIN();
