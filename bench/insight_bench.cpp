// The team-insight figures: the compatibility matrix of 1000 members and their best days over a year, each
// beside the plain arithmetic it is held against.
#include "bench/BenchTeams.h"
#include "cli/Headless.h"
#include "cycles/BestDays.h"
#include "cycles/Compatibility.h"
#include "cycles/DayReading.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kMembers = 1000;
constexpr int kYear = 365;
const Cycles::CCalendarDate kFrom{2027, 1, 1};
const Cycles::CCalendarDate kTo{2027, 12, 31};

struct CInsightTeam {
    explicit CInsightTeam(int cohorts)
    {
        FillBenchTeam(doc, kMembers);
        // In a team of a thousand birthdays nearly every day is someone's critical day and is left out at the
        // first such member; a few cohorts born on the same days leave days that are scored in full.
        int i = 0;
        for (CBeing* member : doc.m_memberList) {
            if (cohorts > 0) {
                member->m_nBirthDay = 1 + 5 * (i % cohorts);
                member->m_nBirthMonth = 1 + 2 * (i % cohorts);
                member->m_nBirthYear = 2000 + i % cohorts;
                member->m_nPhysicalPhase = 0;
            }
            ++i;
        }
        members = Cycles::ShownMembers(doc);
    }
    CCycloraDoc doc;
    std::vector<const CBeing*> members;
};

// Every member born on a day of their own.
const CInsightTeam& Team()
{
    static const CInsightTeam team(0);
    return team;
}

// A school year: five birthday cohorts.
const CInsightTeam& Cohorts()
{
    static const CInsightTeam team(5);
    return team;
}

void BM_CompatibilityMatrix(benchmark::State& state)
{
    const auto& members = Team().members;
    const std::int64_t day = Cycles::DayNumber(kFrom);
    for (auto _ : state) {
        const Compatibility::CMatrix matrix = Compatibility::Matrix(members, Compatibility::kOverall, day);
        benchmark::DoNotOptimize(matrix.At(kMembers - 1, 0));
    }
}
BENCHMARK(BM_CompatibilityMatrix)->Unit(benchmark::kMillisecond);

// The same scores straight from the definition: one cosine per pair and cycle, into a matrix of the same size.
void BM_CompatibilityByCosines(benchmark::State& state)
{
    const auto& members = Team().members;
    const std::int64_t day = Cycles::DayNumber(kFrom);
    std::vector<double> cells(static_cast<size_t>(kMembers) * kMembers);
    for (auto _ : state) {
        for (int a = 0; a < kMembers; ++a) {
            for (int b = 0; b < kMembers; ++b) {
                double sum = 0;
                for (const int cycle : Cycles::kPrimaryCycles) {
                    const auto theta = [&](const CBeing& m) {
                        const std::int64_t age =
                            day - Cycles::DayNumber({m.m_nBirthYear, m.m_nBirthMonth, m.m_nBirthDay});
                        return 2 * std::numbers::pi * static_cast<double>(age + Cycles::Correction(m, cycle)) /
                               Cycles::Length(m, cycle);
                    };
                    sum += 100 * std::fabs(std::cos((theta(*members[a]) - theta(*members[b])) / 2));
                }
                cells[static_cast<size_t>(a) * kMembers + b] = sum / 4;
            }
        }
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CompatibilityByCosines)->Unit(benchmark::kMillisecond);

void BM_BestDaysOfAYear(benchmark::State& state)
{
    const auto& members = Cohorts().members;
    const auto best = BestDays::Rank(members, kFrom, kTo, BestDays::DefaultCycles(), kYear);
    state.counters["days scored"] = static_cast<double>(best.size());
    for (auto _ : state) {
        const auto ranked = BestDays::Rank(members, kFrom, kTo, BestDays::DefaultCycles(), 10);
        benchmark::DoNotOptimize(ranked.data());
    }
}
BENCHMARK(BM_BestDaysOfAYear)->Unit(benchmark::kMillisecond);

// The least a day's score takes: one sine per member, chosen cycle and day, summed.
void BM_SinesOfAYear(benchmark::State& state)
{
    const auto& members = Cohorts().members;
    const std::int64_t first = Cycles::DayNumber(kFrom);
    for (auto _ : state) {
        double total = 0;
        for (std::int64_t day = first; day < first + kYear; ++day) {
            for (const CBeing* m : members) {
                const std::int64_t age = day - Cycles::DayNumber({m->m_nBirthYear, m->m_nBirthMonth, m->m_nBirthDay});
                for (const int cycle : {Cycles::Physical, Cycles::Emotional})
                    total += std::sin(2 * std::numbers::pi * static_cast<double>(age) / Cycles::Length(*m, cycle));
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_SinesOfAYear)->Unit(benchmark::kMillisecond);

// A team file of the benchmark team in a folder of its own, for the command line's modes to read.
struct CTeamFile {
    CTeamFile()
    {
        CCycloraDoc doc;
        FillBenchTeam(doc, kMembers);
        written = static_cast<bool>(doc.OnSaveDocument(path));
    }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("team.zyk"));
    bool written = false;
};

// `--compat` JSON of the team: reading it, every pair's score in each cycle and overall, written to a file.
void BM_CompatJson(benchmark::State& state)
{
    CTeamFile team;
    if (!team.written) {
        state.SkipWithError("cannot write the team file");
        return;
    }
    const CompatOptions options{team.dir.filePath(QStringLiteral("pairs.json")), team.path,
                                QStringLiteral("2027-01-01")};
    for (auto _ : state) {
        if (RunCompat(options) != 0) {
            state.SkipWithError("--compat failed");
            return;
        }
    }
}
BENCHMARK(BM_CompatJson)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same scores, worked out beforehand, printf'd with one decimal and the same separators into
// one string, and written to a file.
void BM_PrintfCompatJson(benchmark::State& state)
{
    CInsightTeam team(0);
    const std::int64_t day = Cycles::DayNumber(kFrom);
    std::vector<double> scores;
    for (const Compatibility::CChoice& choice : Compatibility::kChoices)
        for (const CBeing* a : team.members)
            for (const CBeing* b : team.members)
                scores.push_back(Compatibility::Of(*a, *b, choice.cycle, day).value_or(0));
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("pairs.json")).toStdString();
    for (auto _ : state) {
        std::string out;
        char cell[32];
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const int n = std::snprintf(cell, sizeof cell, i % kMembers ? ", %.1f" : "],\n      [%.1f", scores[i]);
            out.append(cell, static_cast<std::size_t>(n));
        }
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
}
BENCHMARK(BM_PrintfCompatJson)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
