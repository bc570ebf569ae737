// The chart drawn for real: one member's whole chart, a window-sized repaint of a long stacked page against a
// short one, and the export command as a whole process.
#include "bench/BenchTeams.h"
#include "bench/PeakMemory.h"
#include "bench/WholeProcess.h"
#include "chart/CycloraView.h"
#include "cli/Headless.h"
#include "framework/QtDc.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "chartdraw_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// All four cycles, the composite and the band of one member, scaled to fit 1220 x 740 pixels.
void BM_SingleChart(benchmark::State& state)
{
    App();
    CBenchChart team(1, false);
    QImage image(1220, 740, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CQtDC dc(painter, CQtMapping::ScaleToFit(team.view.m_sizePage, image.size()));
        team.view.OnDraw(&dc);
    }
}
BENCHMARK(BM_SingleChart)->Unit(benchmark::kMillisecond);

// The window of a scrolling view, 1000 x 700 pixels at 96 dpi, repainted whole while the page is scrolled to
// its middle: a long team should cost about what a short one does. Scrolled to the top the window shows the
// month titles, which every panel puts into the first one; the table holds that against the middle.
void BM_StackedRepaint(benchmark::State& state)
{
    App();
    CBenchChart team(static_cast<int>(state.range(0)), true);
    const QSize window(1000, 700);
    const QSize page = CQtMapping::LoEnglishPageSize(team.view.m_sizePage, 96, 96);
    const QPoint scroll(0, state.range(1) ? 0 : std::max(0, (page.height() - window.height()) / 2));
    QImage image(window, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        CQtDC dc(painter, CQtMapping::LoEnglish(96, 96, scroll), image.rect());
        team.view.OnDraw(&dc);
    }
}
BENCHMARK(BM_StackedRepaint)
    ->ArgNames({"members", "top"})
    ->Args({5, 0})
    ->Args({200, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

// cyclora --export of a single chart as PNG, start to exit.
void BM_ExportProcess(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    const QString team = dir.filePath(QStringLiteral("team.zyk"));
    {
        CBenchChart one(1, false);
        if (!one.doc.OnSaveDocument(team)) {
            state.SkipWithError("cannot write the team file");
            return;
        }
    }
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    const QStringList arguments = {QStringLiteral("--export"), dir.filePath(QStringLiteral("chart.png")), team};
    for (auto _ : state) {
        if (!RunsToTheEnd(cyclora, arguments)) {
            state.SkipWithError("cyclora --export failed");
            return;
        }
    }
}
BENCHMARK(BM_ExportProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// `--export` of a stacked team into a PDF, in the program: reading the team, drawing every page, writing the
// file.
void BM_ExportPdf(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    ExportOptions options;
    options.input = dir.filePath(QStringLiteral("team.zyk"));
    options.output = dir.filePath(QStringLiteral("chart.pdf"));
    options.today = QStringLiteral("2000-03-15");
    {
        CBenchChart members(static_cast<int>(state.range(0)), false);
        if (!members.doc.OnSaveDocument(options.input)) {
            state.SkipWithError("cannot write the team file");
            return;
        }
    }
    for (auto _ : state) {
        if (RunExport(options) != 0) {
            state.SkipWithError("the export failed");
            return;
        }
    }
}
BENCHMARK(BM_ExportPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The peak memory of cyclora --export of a 1000-member team, start to exit: as PDF, since the PNG of such a
// team, 1220 x 370 000 pixels at 200 dpi, takes a minute per run.
void BM_ExportPeakMemory(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    const QString team = dir.filePath(QStringLiteral("team.zyk"));
    {
        CBenchChart members(static_cast<int>(state.range(0)), false);
        if (!members.doc.OnSaveDocument(team)) {
            state.SkipWithError("cannot write the team file");
            return;
        }
    }
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    MeasurePeakMemory(state, cyclora, {QStringLiteral("--export"), dir.filePath(QStringLiteral("chart.pdf")), team},
                      QProcessEnvironment::systemEnvironment());
}
BENCHMARK(BM_ExportPeakMemory)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
