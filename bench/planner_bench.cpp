// The planner drawn for real: a year of a thousand members against QPainter filling the same cells, one
// hovered row's repaint, and the peak memory of a ten-thousand-member year as a PNG.
#include "bench/BenchTeams.h"
#include "bench/PeakMemory.h"
#include "chart/Planner.h"
#include "chart/PlannerPicture.h"
#include "framework/QtDc.h"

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
    static char name[] = "planner_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// A year of the bench team from 1 January 2000, in the narrowest cells, so that the picture stays 25 million
// pixels.
struct CBenchPlanner {
    explicit CBenchPlanner(int members)
    {
        FillBenchTeam(doc, members);
        planner = std::make_unique<Planner::CPlanner>(Cycles::ShownMembers(doc), Cycles::CCalendarDate{2000, 1, 1}, 365,
                                                      Cycles::kPrimaryCycleSet);
        layout.cellWidth = layout.rowHeight = Planner::kMinCellPixels;
        page = Planner::WholePlanner(*planner);
        const CSize size = Planner::PageSize(layout, page);
        image = QImage(size.cx, size.cy, QImage::Format_RGB32);
    }
    CCycloraDoc doc;
    std::unique_ptr<Planner::CPlanner> planner;
    Planner::CLayout layout;
    Planner::CPage page;
    QImage image;
};

CBenchPlanner& Year()
{
    static CBenchPlanner year(1000);
    return year;
}

// The whole planner: headings, names, every cell with its mark, the team rows and the legend.
void BM_PlannerYear(benchmark::State& state)
{
    App();
    CBenchPlanner& year = Year();
    for (auto _ : state) {
        QPainter painter(&year.image);
        painter.fillRect(year.image.rect(), Qt::white);
        CQtDC dc(painter, CQtMapping{});
        Planner::DrawPage(&dc, *year.planner, year.layout, year.page, {});
    }
}
BENCHMARK(BM_PlannerYear)->Unit(benchmark::kMillisecond);

// The reference: QPainter filling each member's cells in their colours, nothing else.
void BM_FillPlannerCells(benchmark::State& state)
{
    App();
    CBenchPlanner& year = Year();
    for (auto _ : state) {
        QPainter painter(&year.image);
        painter.fillRect(year.image.rect(), Qt::white);
        for (int row = 0; row < year.planner->Rows(); ++row)
            for (int day = 0; day < year.planner->Days(); ++day) {
                const Planner::CCell cell = year.planner->Cell(row, day);
                if (!cell.composite)
                    continue;
                const CRect r = Planner::CellRect(year.layout, year.page, row, day);
                const COLORREF c = Planner::ScaleColor(*cell.composite, false);
                painter.fillRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1),
                                 QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
    }
}
BENCHMARK(BM_FillPlannerCells)->Unit(benchmark::kMillisecond);

// The hovered row repainted, as the window does under the pointer: a paint rect one row high.
void BM_PlannerRowRepaint(benchmark::State& state)
{
    App();
    CBenchPlanner& year = Year();
    const CRect row = Planner::CellRect(year.layout, year.page, 500, 0);
    const QRect band(0, row.top, year.image.width(), row.Height());
    for (auto _ : state) {
        QPainter painter(&year.image);
        painter.fillRect(band, Qt::white);
        CQtDC dc(painter, CQtMapping{}, band);
        Planner::DrawPage(&dc, *year.planner, year.layout, year.page, {});
    }
}
BENCHMARK(BM_PlannerRowRepaint)->Unit(benchmark::kMicrosecond);

// cyclora --planner of ten thousand members over a year as a PNG at 100 dpi, start to exit.
void BM_PlannerPngPeakMemory(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    const QString team = dir.filePath(QStringLiteral("team.zyk"));
    {
        CCycloraDoc doc;
        FillBenchTeam(doc, 10000);
        if (!doc.OnSaveDocument(team)) {
            state.SkipWithError("cannot write the team file");
            return;
        }
    }
    const QString cyclora = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../cyclora"));
    MeasurePeakMemory(state, cyclora,
                      {QStringLiteral("--planner"), dir.filePath(QStringLiteral("planner.png")), team,
                       QStringLiteral("--from"), QStringLiteral("2000-01-01"), QStringLiteral("--to"),
                       QStringLiteral("2000-12-30"), QStringLiteral("--dpi"), QStringLiteral("100")},
                      QProcessEnvironment::systemEnvironment());
}
BENCHMARK(BM_PlannerPngPeakMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
