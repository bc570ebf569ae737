// The chart's ground drawn for real and recorded: frame plus calendar into a window-sized image, and what a
// recorded call costs in time and allocations.
#include "chart/CycloraView.h"
#include "framework/QtDc.h"
#include "framework/RecordingDc.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "chartview_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void StartIn1999(CCycloraView& view)
{
    view.m_nStartDay = 28;
    view.m_nStartMonth = 1;
    view.m_nStartYear = 1999;
    view.m_nStartWeekday = 5;
}

// One window's frame and calendar, scaled to fit 1220 x 740 pixels or at 200 dpi in the absolute mode.
void BM_FrameAndCalendarIntoImage(benchmark::State& state)
{
    App();
    const bool absolute = state.range(0) != 0;
    CCycloraView view;
    StartIn1999(view);
    view.m_nUnitY = absolute ? -10 : 10;
    const CQtMapping mapping =
        absolute ? CQtMapping::LoEnglish(200, 200) : CQtMapping::ScaleToFit({610, 370}, {1220, 740});
    QImage image(1220, 740, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (auto _ : state) {
        CQtDC dc(painter, mapping);
        view.DrawFrame(&dc);
        view.DrawCalendar(&dc);
    }
    state.SetLabel(absolute ? "absolute 200 dpi" : "scale to fit");
}
BENCHMARK(BM_FrameAndCalendarIntoImage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same drawing recorded: what tests pay per pass.
void BM_FrameAndCalendarRecorded(benchmark::State& state)
{
    CCycloraView view;
    StartIn1999(view);
    CRecordingDC dc;
    for (auto _ : state) {
        dc.Clear();
        view.DrawFrame(&dc);
        view.DrawCalendar(&dc);
        benchmark::DoNotOptimize(dc.Calls().data());
    }
    state.counters["calls"] = double(dc.Calls().size());
}
BENCHMARK(BM_FrameAndCalendarRecorded)->Unit(benchmark::kMicrosecond);

// Single recorded calls once the log is reserved: no allocation of their own.
void BM_RecordedCall(benchmark::State& state)
{
    const int kind = int(state.range(0));
    constexpr int kBatch = 1000;
    CRecordingDC dc(kBatch + 8, 600 * kBatch + 8);
    const QString text = QStringLiteral("February 1999");
    CPoint curve[580];
    for (int x = 0; x < 580; ++x)
        curve[x] = {10 + x, 190 + x % 7};
    long allocations = 0;
    for (auto _ : state) {
        dc.Clear();
        const long before = g_allocations.load();
        for (int i = 0; i < kBatch; ++i) {
            switch (kind) {
            case 0:
                dc.LineTo(i, i);
                break;
            case 1:
                dc.TextOut(i, 170, text);
                break;
            default:
                dc.Polyline(curve, 580);
                break;
            }
        }
        allocations += g_allocations.load() - before;
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["allocations/call"] = double(allocations) / double(state.iterations() * kBatch);
    state.SetLabel(kind == 0 ? "LineTo" : kind == 1 ? "TextOut" : "Polyline of 580 points");
}
BENCHMARK(BM_RecordedCall)->Arg(0)->Arg(1)->Arg(2);

} // namespace

BENCHMARK_MAIN();
