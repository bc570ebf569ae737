// Start-up as the user waits for it: the whole program, from its start with a four-member team to the first
// chart it paints, on the offscreen platform. The goal is under 300 ms.
#include "bench/BenchTeams.h"
#include "bench/PeakMemory.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

bool WriteFourMemberTeam(const QString& path)
{
    CCycloraDoc doc;
    FillFourMemberTeam(doc);
    return static_cast<bool>(doc.OnSaveDocument(path));
}

void BM_StartToFirstPaintedChart(benchmark::State& state)
{
    QTemporaryDir home;
    const QString team = home.filePath(QStringLiteral("team.zyk"));
    if (!WriteFourMemberTeam(team)) {
        state.SkipWithError("cannot write the team file");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CYCLORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const auto run = [&] {
        QProcess program;
        program.setProcessEnvironment(env);
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QStringLiteral(CYCLORA_BINARY), {team});
        return program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit &&
               program.exitCode() == 0;
    };
    // The first start of a user also writes the desktop files; every later start only checks them.
    if (!run()) {
        state.SkipWithError("the program did not paint and end");
        return;
    }
    for (auto _ : state) {
        if (!run()) {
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
    const QString team = home.filePath(QStringLiteral("team.zyk"));
    if (!WriteFourMemberTeam(team)) {
        state.SkipWithError("cannot write the team file");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CYCLORA_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // As above, the first start also writes the desktop files.
    if (PeakMemoryOf(QStringLiteral(CYCLORA_BINARY), {team}, env) < 0) {
        state.SkipWithError("the program did not paint and end");
        return;
    }
    MeasurePeakMemory(state, QStringLiteral(CYCLORA_BINARY), {team}, env);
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
