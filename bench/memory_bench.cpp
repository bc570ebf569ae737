// Peak memory of the export as a whole process on a team of 10 000 members: a PDF over its pages, and a PNG
// drawn and written in bands. Each is one run of the real program, its peak resident memory read from the
// kernel when it ends.
#include "bench/BenchTeams.h"
#include "model/CycloraDoc.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kMembers = 10000;

const QTemporaryDir& Folder()
{
    static const QTemporaryDir dir;
    return dir;
}

QString TeamFile()
{
    static const QString path = [] {
        CCycloraDoc doc;
        FillBenchTeam(doc, kMembers);
        const QString file = Folder().filePath(QStringLiteral("team.zyk"));
        return doc.OnSaveDocument(file) ? file : QString();
    }();
    return path;
}

// Runs the program to its end; its peak resident memory in bytes, or -1 when it failed.
long long PeakMemoryOf(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

void BM_ExportPeakMemory(benchmark::State& state)
{
    const std::string cyclora =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "cyclora").string();
    const QString team = TeamFile();
    if (team.isEmpty()) {
        state.SkipWithError("cannot write the team file");
        return;
    }
    const bool pdf = state.range(0) == 0;
    const QString out = Folder().filePath(pdf ? QStringLiteral("chart.pdf") : QStringLiteral("chart.png"));
    std::vector<std::string> arguments = {cyclora,   "--export",  out.toStdString(), team.toStdString(),
                                          "--today", "2024-05-01"};
    if (!pdf)
        arguments.insert(arguments.end(), {"--dpi", "50"});
    for (auto _ : state) {
        const long long peak = PeakMemoryOf(arguments);
        if (peak < 0) {
            state.SkipWithError("cyclora --export failed");
            return;
        }
        state.counters["peak_bytes"] = double(peak);
    }
}
BENCHMARK(BM_ExportPeakMemory)
    ->ArgName("format")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
