// The references the program's figures are held against: what the same work costs with nothing of the
// program in it. Copying a team file's bytes in memory, QPainter drawing the very polylines and texts one
// chart is made of, and the smallest Qt programs that write a PNG or paint a first window.
#include "bench/BenchTeams.h"
#include "bench/PeakMemory.h"
#include "bench/WholeProcess.h"
#include "bench/floor/PaintOperations.h"
#include "framework/Archive.h"
#include "framework/QtDc.h"
#include "framework/RecordingDc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "reference_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

QByteArray TeamFileBytes(std::int64_t members)
{
    CCycloraDoc doc;
    FillBenchTeam(doc, members);
    return StoreBenchTeam(doc);
}

// The bytes of the team the team file benchmarks load and save, copied from one buffer into another: reading
// or writing that file cannot cost less than moving its bytes once. The two buffers start half a page apart
// within their pages, since a copy between addresses a multiple of 4 KiB apart runs many times slower on
// common processors, and where an allocator happens to put them should not decide the reference.
void BM_CopyTeamBytes(benchmark::State& state)
{
    const QByteArray bytes = TeamFileBytes(state.range(0));
    constexpr std::size_t kPage = 4096;
    const std::size_t size = std::size_t(bytes.size());
    const std::size_t room = (size + 2 * kPage) / kPage * kPage;
    std::unique_ptr<char, decltype(&std::free)> from(static_cast<char*>(std::aligned_alloc(kPage, room)), &std::free);
    std::unique_ptr<char, decltype(&std::free)> to(static_cast<char*>(std::aligned_alloc(kPage, room)), &std::free);
    std::memcpy(from.get(), bytes.constData(), size);
    std::memset(to.get(), 0, room);
    char* const target = to.get() + kPage / 2;
    for (auto _ : state) {
        std::memcpy(target, from.get(), size);
        benchmark::DoNotOptimize(target);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_CopyTeamBytes)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// The floor of the record model under loading: the members a team file holds, made one by one as the same
// records in the same list, and freed again before the next team, as opening a file does; only the file's
// bytes are not read. The names share one string, as the names read from a file share the blocks they are
// decoded into, so the floor pays a reference count for each and no more.
void BM_MakeAndFreeTeam(benchmark::State& state)
{
    // The numbers come from one array, as a file's come from one run of bytes.
    struct Values {
        std::int32_t birthYear, birthDay, birthMonth, physicalPhase, menstrualCycle, periodLength;
    };
    CCycloraDoc source;
    FillBenchTeam(source, state.range(0));
    std::vector<Values> values;
    for (const CBeing* m : source.m_memberList)
        values.push_back({m->m_nBirthYear, m->m_nBirthDay, m->m_nBirthMonth, m->m_nPhysicalPhase, m->m_nMenstrualCycle,
                          m->m_nPeriodLength});
    const QString name = source.m_memberList.GetTail()->m_strName;
    source.DeleteContents();
    CMemberList members;
    for (auto _ : state) {
        members.RemoveAll();
        members.Reserve(std::ptrdiff_t(values.size()));
        for (const Values& v : values) {
            auto member = std::make_unique<CBeing>();
            member->m_strName = name;
            member->m_nBirthYear = v.birthYear;
            member->m_nBirthDay = v.birthDay;
            member->m_nBirthMonth = v.birthMonth;
            member->m_nPhysicalPhase = v.physicalPhase;
            member->m_nMenstrualCycle = v.menstrualCycle;
            member->m_nPeriodLength = v.periodLength;
            members.AddTail(std::move(member));
        }
        benchmark::DoNotOptimize(members.GetCount());
    }
}
BENCHMARK(BM_MakeAndFreeTeam)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// The floor of the record model under saving: every member of the team visited in the list, and the bytes of
// its record in the file copied into a buffer, as saving writes them; only the encoding is left out. A
// record's bytes are what writing it after another member adds to a file.
// What writing a record must read besides its first field: its last field, at the record's far end, the
// password's length, and the name, which lies in an allocation of its own: its first character brings the
// line a short name is on, as the writer's conversion of all its characters does.
void ReadWhatIsWritten(const CBeing& member)
{
    benchmark::DoNotOptimize(member.m_strName.isEmpty() ? QChar() : member.m_strName.front());
    benchmark::DoNotOptimize(member.m_strPassword.size());
    benchmark::DoNotOptimize(member.m_nOvulationDay);
}

void VisitAndCopyTeam(benchmark::State& state, bool readWhatIsWritten)
{
    CCycloraDoc doc;
    FillBenchTeam(doc, state.range(0));
    const QByteArray bytes = StoreBenchTeam(doc);
    const auto stored = [](std::initializer_list<const CBeing*> members) {
        QByteArray out;
        CArchive ar(&out);
        for (const CBeing* member : members)
            ar.WriteObject(member);
        ar.Flush();
        return out.size();
    };
    const CBeing* first = doc.m_memberList.GetHead();
    const qsizetype alone = stored({first});
    std::vector<qsizetype> lengths;
    for (const CBeing* member : doc.m_memberList)
        lengths.push_back(stored({first, member}) - alone);
    // The settings, the count and the class's name go with the first record.
    qsizetype rest = bytes.size();
    for (qsizetype length : lengths)
        rest -= length;
    lengths.front() += rest;
    for (auto _ : state) {
        QByteArray out;
        out.reserve(bytes.size());
        const char* from = bytes.constData();
        std::size_t i = 0;
        for (const CBeing* member : doc.m_memberList) {
            benchmark::DoNotOptimize(member->m_nBirthYear);
            if (readWhatIsWritten)
                ReadWhatIsWritten(*member);
            out.append(from, lengths[i]);
            from += lengths[i++];
        }
        benchmark::DoNotOptimize(out.data());
    }
}
void BM_VisitAndCopyTeam(benchmark::State& state)
{
    VisitAndCopyTeam(state, false);
}
BENCHMARK(BM_VisitAndCopyTeam)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// The same floor reading, as writing must, every record's far end and every name's characters as well.
void BM_VisitReadAndCopyTeam(benchmark::State& state)
{
    VisitAndCopyTeam(state, true);
}
BENCHMARK(BM_VisitReadAndCopyTeam)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

QPen PenFor(const LOGPEN& log, const CQtMapping& mapping, bool& smooth)
{
    const double width = log.style == PS_DOT ? 1.0 : std::max(1.0, log.width * mapping.scaleX);
    QPen pen(QColor(GetRValue(log.color), GetGValue(log.color), GetBValue(log.color)));
    smooth = width > 1.0;
    if (smooth) {
        pen.setWidthF(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        pen.setWidth(1);
        pen.setCosmetic(true);
    }
    if (log.style == PS_DOT)
        pen.setStyle(Qt::DotLine);
    return pen;
}

QPolygonF Mapped(const std::vector<CPoint>& points, const CQtMapping& mapping)
{
    QPolygonF out;
    out.reserve(points.size());
    for (CPoint p : points)
        out.push_back(mapping.ToDevice(p));
    return out;
}

// Records the chart as the program draws it, then turns every line, shape and text into what QPainter is
// handed; the order of drawing is kept, strokes, shapes and texts each in their own order.
// paintRect: the area a repaint asks for, in device pixels; none draws the whole chart.
std::vector<Operation> ChartOperations(CCycloraView& view, const QPaintDevice& image, const CQtMapping& mapping,
                                       std::optional<QRect> paintRect = std::nullopt)
{
    CRecordingDC dc;
    if (paintRect)
        dc.SetPaintRect(mapping.ToLogical(*paintRect));
    view.OnDraw(&dc);
    std::vector<Operation> ops;
    for (const CRecordedStroke& s : dc.Strokes()) {
        Stroke stroke;
        stroke.pen = PenFor(s.pen, mapping, stroke.smooth);
        stroke.points = Mapped(s.points, mapping);
        ops.emplace_back(std::move(stroke));
    }
    for (const CRecordedShape& s : dc.Shapes()) {
        Shape shape;
        shape.pen = PenFor(s.pen, mapping, shape.smooth);
        shape.brush = QBrush(QColor(GetRValue(s.brushColor), GetGValue(s.brushColor), GetBValue(s.brushColor)));
        if (s.clip)
            shape.clip = mapping.ToDevice(*s.clip);
        shape.ellipse = s.kind == CRecordedCall::Kind::Ellipse;
        shape.points = Mapped(s.points, mapping);
        if (shape.ellipse && shape.points.size() == 2)
            shape.rect = QRectF(shape.points[0], shape.points[1]).normalized();
        ops.emplace_back(std::move(shape));
    }
    for (const CRecordedText& t : dc.Texts()) {
        Text text;
        text.font = CQtDC::MakeFont(t.font, mapping, image.logicalDpiY());
        text.color = QColor(GetRValue(t.color), GetGValue(t.color), GetBValue(t.color));
        const QFontMetricsF metrics(text.font, &image);
        const QPointF topLeft = mapping.ToDevice(t.at);
        text.cell = QRectF(topLeft, QSizeF(metrics.horizontalAdvance(t.text), metrics.height()));
        text.baseline = QPointF(topLeft.x(), topLeft.y() + metrics.ascent());
        text.text = t.text;
        ops.emplace_back(std::move(text));
    }
    return ops;
}

// The lines, shapes and texts of chartdraw_bench's single chart (one member, 1220 x 740 pixels, scaled to fit),
// drawn by QPainter alone.
void BM_SingleChartPolylinesAndTexts(benchmark::State& state)
{
    App();
    CBenchChart chart(1, false);
    QImage image(1220, 740, QImage::Format_RGB32);
    const CQtMapping mapping = CQtMapping::ScaleToFit(chart.view.m_sizePage, image.size());
    const std::vector<Operation> ops = ChartOperations(chart.view, image, mapping);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (const Operation& op : ops)
            Draw(painter, op);
    }
    state.counters["operations"] = double(ops.size());
}
BENCHMARK(BM_SingleChartPolylinesAndTexts)->Unit(benchmark::kMillisecond);

// Where an operation draws, in device pixels, for giving it to the pages it reaches.
QRectF Reach(const Operation& op)
{
    const auto bounds = [](const QPolygonF& points) {
        double top = points.empty() ? 0 : points.front().y();
        double bottom = top;
        for (const QPointF& p : points) {
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        return QRectF(0, top, 1, bottom - top);
    };
    if (const auto* stroke = std::get_if<Stroke>(&op))
        return bounds(stroke->points);
    if (const auto* shape = std::get_if<Shape>(&op))
        return shape->ellipse ? shape->rect : bounds(shape->points);
    return std::get<Text>(op).cell;
}

// The lines, shapes and texts of a stacked chart of that many members, drawn by QPainter alone into Qt's PDF
// writer at the export's resolution, over pages of whole panels as `--export` makes them (108 members a page),
// each page getting the operations that reach it, and written to a file.
void BM_PdfPolylinesAndTexts(benchmark::State& state)
{
    App();
    constexpr int kDpi = 1200;
    constexpr int kPanel = 185;
    constexpr int kPageUnits = 108 * kPanel;
    CBenchChart chart(static_cast<int>(state.range(0)), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reference.pdf"));
    const CSize page = chart.view.m_sizePage;
    const CQtMapping mapping = CQtMapping::LoEnglish(kDpi, kDpi);
    std::vector<Operation> ops;
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the reference PDF");
            return;
        }
        QPdfWriter writer(&probe);
        writer.setResolution(kDpi);
        ops = ChartOperations(chart.view, writer, mapping);
    }
    std::vector<std::pair<int, int>> pages;
    for (int top = 0; top < page.cy; top += kPageUnits)
        pages.emplace_back(top, std::min(page.cy, top + kPageUnits));
    std::vector<std::vector<const Operation*>> onPage(pages.size());
    for (const Operation& op : ops) {
        const QRectF reach = Reach(op);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const double top = pages[i].first * kDpi / 100.0;
            const double bottom = pages[i].second * kDpi / 100.0;
            if (reach.bottom() >= top && reach.top() < bottom)
                onPage[i].push_back(&op);
        }
    }
    const auto pageSize = [&](int units) {
        return QPageSize(QSizeF(page.cx / 100.0, units / 100.0), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    };
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("cannot write the reference PDF");
            return;
        }
        QPdfWriter writer(&file);
        writer.setResolution(kDpi);
        writer.setPageSize(pageSize(pages.front().second - pages.front().first));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(pageSize(pages[i].second - pages[i].first));
                writer.newPage();
            }
            const double top = pages[i].first * kDpi / 100.0;
            painter.save();
            painter.setClipRect(
                QRectF(0, 0, page.cx * kDpi / 100.0, (pages[i].second - pages[i].first) * kDpi / 100.0));
            painter.translate(0, -top);
            for (const Operation* op : onPage[i])
                Draw(painter, *op);
            painter.restore();
        }
        painter.end();
        file.close();
    }
    state.counters["operations"] = double(ops.size());
    state.counters["pages"] = double(pages.size());
}
BENCHMARK(BM_PdfPolylinesAndTexts)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

QString Floor()
{
    return QStringLiteral(QT_FLOOR_BINARY);
}

// A Qt program that starts, writes a white PNG as large as `cyclora --export` makes of one chart, and ends.
void BM_QtPngProcess(benchmark::State& state)
{
    App();
    QTemporaryDir dir;
    const QString team = dir.filePath(QStringLiteral("team.zyk"));
    const QString chart = dir.filePath(QStringLiteral("chart.png"));
    {
        CBenchChart one(1, false);
        if (!one.doc.OnSaveDocument(team) ||
            !RunsToTheEnd(QStringLiteral(CYCLORA_BINARY), {QStringLiteral("--export"), chart, team})) {
            state.SkipWithError("cyclora --export failed, so the size of its picture is unknown");
            return;
        }
    }
    const QSize size = QImageReader(chart).size();
    const QStringList arguments = {QStringLiteral("png"), QString::number(size.width()), QString::number(size.height()),
                                   dir.filePath(QStringLiteral("floor.png"))};
    for (auto _ : state) {
        if (!RunsToTheEnd(Floor(), arguments)) {
            state.SkipWithError("qt_floor png failed");
            return;
        }
    }
    state.SetLabel(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
}
BENCHMARK(BM_QtPngProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chart the program paints first when it starts with shell_bench's team: its viewport at the offscreen
// platform's 96 dpi is the window's 615 x 460 pixels less the frame, menu, toolbar and status bar.
constexpr QSize kFirstViewport(613, 387);
constexpr double kScreenDpi = 96;

// Writes the operations of that first paint for qt_floor.
bool WriteFirstPaintOperations(const QString& path)
{
    CCycloraDoc doc;
    FillFourMemberTeam(doc);
    CCycloraView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    QImage viewport(kFirstViewport, QImage::Format_RGB32);
    viewport.setDotsPerMeterX(int(std::lround(kScreenDpi / 0.0254)));
    viewport.setDotsPerMeterY(int(std::lround(kScreenDpi / 0.0254)));
    const CQtMapping mapping = CQtMapping::ForView(view, kFirstViewport, kScreenDpi, kScreenDpi, QPoint());
    const std::vector<Operation> ops = ChartOperations(view, viewport, mapping, QRect(QPoint(), kFirstViewport));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && WriteOperations(file, ops);
}

// qt_floor's arguments for its window, with the operations of the program's first chart written into home
// when the window is to paint them; none when they cannot be written.
std::optional<QStringList> WindowArguments(benchmark::State& state, const QTemporaryDir& home, bool withChart)
{
    QStringList arguments{QStringLiteral("window")};
    if (withChart) {
        arguments << home.filePath(QStringLiteral("first-paint.ops"));
        if (!WriteFirstPaintOperations(arguments.back())) {
            state.SkipWithError("cannot write the first paint's operations");
            return std::nullopt;
        }
    }
    return arguments;
}

// A Qt Widgets program that shows a main window with a menu, a toolbar and a status bar, and ends at its first
// paint, in the same surroundings as shell_bench's start-up; with an operations file, that first paint also
// draws the program's first chart.
void QtWindowFirstPaint(benchmark::State& state, bool withChart)
{
    App();
    QTemporaryDir home;
    const QProcessEnvironment env = StartUpEnvironment(home);
    const std::optional<QStringList> arguments = WindowArguments(state, home, withChart);
    if (!arguments)
        return;
    for (auto _ : state) {
        if (!RunsToTheEnd(Floor(), *arguments, env)) {
            state.SkipWithError("qt_floor window did not paint and end");
            return;
        }
    }
}
void BM_QtWindowFirstPaint(benchmark::State& state)
{
    QtWindowFirstPaint(state, false);
}
BENCHMARK(BM_QtWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The same window painting the program's first chart with QPainter alone: the start-up's floor with the
// chart's fonts, glyphs and curves in it.
void BM_QtWindowChartFirstPaint(benchmark::State& state)
{
    QtWindowFirstPaint(state, true);
}
BENCHMARK(BM_QtWindowChartFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Those windows' peak memory.
void QtWindowPeakMemory(benchmark::State& state, bool withChart)
{
    App();
    QTemporaryDir home;
    const std::optional<QStringList> arguments = WindowArguments(state, home, withChart);
    if (!arguments)
        return;
    MeasurePeakMemory(state, Floor(), *arguments, StartUpEnvironment(home));
}
void BM_QtWindowPeakMemory(benchmark::State& state)
{
    QtWindowPeakMemory(state, false);
}
BENCHMARK(BM_QtWindowPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
void BM_QtWindowChartPeakMemory(benchmark::State& state)
{
    QtWindowPeakMemory(state, true);
}
BENCHMARK(BM_QtWindowChartPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
