// The critical days: the report of a large team for a year against the same numbers written plainly, and
// one chart drawn with the critical-day marks against the same chart without them.
#include "bench/BenchTeams.h"
#include "chart/CycloraView.h"
#include "cli/DayReports.h"
#include "framework/QtDc.h"
#include "model/CycloraDoc.h"
#include "tests/support/MemberBuilder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "critical_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

const DayReports::CRange kYear{{2025, 1, 1}, {2025, 12, 31}};

// --report as JSON: every shown member's values, composite and critical cycles for every day of a year.
void BM_ReportYear(benchmark::State& state)
{
    CCycloraDoc doc;
    FillBenchTeam(doc, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DayReports::ReportJson(doc, kYear, Cycles::kAllCycles));
}
BENCHMARK(BM_ReportYear)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor: four sines a member and day, their mean, and one printf'd JSON line each, into one string,
// without the calendar walk, the critical days, the names' escaping or the members' own periods.
void BM_PlainReportYear(benchmark::State& state)
{
    const std::int64_t members = state.range(0);
    constexpr int kDays = 365;
    constexpr double kPeriods[] = {23, 28, 33, 38};
    for (auto _ : state) {
        std::string out;
        char line[256];
        for (std::int64_t m = 0; m < members; ++m) {
            for (int d = 0; d < kDays; ++d) {
                const double age = 20000.0 + m + d;
                long v[4];
                double sum = 0;
                for (int i = 0; i < 4; ++i) {
                    const double value = 100 * std::sin(2 * 3.14159265359 * age / kPeriods[i]);
                    v[i] = std::lround(value);
                    sum += value;
                }
                const int n = std::snprintf(line, sizeof line,
                                            "{\"date\": \"2025-%02d-%02d\", \"physical\": %ld, \"emotional\": %ld, "
                                            "\"intellectual\": %ld, \"intuitive\": %ld, \"composite\": %ld, "
                                            "\"critical\": []},\n",
                                            1 + d / 31, 1 + d % 28, v[0], v[1], v[2], v[3], std::lround(sum / 4));
                out.append(line, static_cast<size_t>(n));
            }
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PlainReportYear)->Arg(1000)->Unit(benchmark::kMillisecond);

// The calendar file of 20 000 members born on one day over a fortnight, all of one name (1) or each of a
// name of its own (0): telling namesakes apart must cost no more than telling names apart.
void BM_CalendarNamesakes(benchmark::State& state)
{
    CCycloraDoc doc;
    for (int i = 0; i < 20000; ++i)
        MemberBuilder(state.range(0) ? QStringLiteral("Twin") : QStringLiteral("Twin %1").arg(i))
            .Born(1, 1, 2000)
            .AddTo(doc);
    const DayReports::CRange fortnight{{2025, 1, 1}, {2025, 1, 14}};
    const QDateTime stamp(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    for (auto _ : state)
        benchmark::DoNotOptimize(DayReports::CalendarFile(doc, fortnight, stamp));
}
BENCHMARK(BM_CalendarNamesakes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One member's whole chart scaled to fit 1220 x 740 pixels, as the chart drawing's figure, with the marks
// on (1) or off (0).
void BM_SingleChartMarks(benchmark::State& state)
{
    App();
    CBenchChart team(1, false);
    team.view.m_bShowCritical = state.range(0) ? 1 : 0;
    QImage image(1220, 740, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CQtDC dc(painter, CQtMapping::ScaleToFit(team.view.m_sizePage, image.size()));
        team.view.OnDraw(&dc);
    }
}
BENCHMARK(BM_SingleChartMarks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
