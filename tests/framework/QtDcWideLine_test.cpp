// Wide polylines whose x only grows are filled as the outline of their pixels: the same pixels the painter's
// own unsmoothed round stroke gives, inside the clipping, in the pen's colour, leaving the brush alone.
#include "framework/QtDc.h"
#include "tests/support/GuiApp.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr QSize kSize(400, 300);
const QRgb kWhite = qRgb(255, 255, 255);

// Logical units are pixels here, so the two drawings share their coordinates.
CQtMapping OnePixelPerUnit()
{
    return CQtMapping::ScaleToFit({kSize.width(), kSize.height()}, kSize);
}

QImage Blank()
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

QImage ThroughContext(const std::vector<CPoint>& points, int width, std::optional<QRect> area = std::nullopt)
{
    QImage image = Blank();
    QPainter painter(&image);
    CQtDC dc(painter, OnePixelPerUnit(), area);
    CPen pen;
    pen.CreatePen(PS_SOLID, width, RGB(200, 0, 0));
    dc.SelectObject(&pen);
    dc.Polyline(points.data(), int(points.size()));
    return image;
}

QImage Stroked(const std::vector<CPoint>& points, int width, bool smooth = false)
{
    QImage image = Blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    QPen pen(QColor(200, 0, 0));
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    std::vector<QPointF> mapped;
    for (CPoint p : points)
        mapped.emplace_back(p.x, p.y);
    painter.drawPolyline(mapped.data(), int(mapped.size()));
    return image;
}

struct Counts {
    int painted = 0;
    int differing = 0;
};

Counts Compare(const QImage& a, const QImage& b)
{
    Counts counts;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            counts.painted += b.pixel(x, y) != kWhite;
            counts.differing += a.pixel(x, y) != b.pixel(x, y);
        }
    return counts;
}

std::vector<CPoint> Curve(const std::function<int(int)>& y, int from = 20, int to = 380)
{
    std::vector<CPoint> points;
    for (int x = from; x <= to; ++x)
        points.push_back({x, y(x)});
    return points;
}

struct LineCase {
    const char* what;
    std::vector<CPoint> points;
    int width;
};
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.what;
}

class WideLine : public testing::TestWithParam<LineCase> {};

// The stroke rounds its outline onto pixels slightly differently; they may disagree only about a handful of
// pixels on the edge (fewer than one in 200).
TEST_P(WideLine, PaintsThePixelsOfTheStroke)
{
    EnsureGuiApplication();
    const LineCase& c = GetParam();

    const QImage fast = ThroughContext(c.points, c.width);
    const QImage stroke = Stroked(c.points, c.width);

    const Counts counts = Compare(fast, stroke);
    ASSERT_GT(counts.painted, 0);
    EXPECT_LE(counts.differing, counts.painted / 200) << counts.differing << " of " << counts.painted;
    EXPECT_EQ(fast.pixel(c.points[c.points.size() / 2].x, c.points[c.points.size() / 2].y), qRgb(200, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Framework, WideLine,
    testing::Values(LineCase{"sine", Curve([](int x) { return int(150 + 100 * std::sin(x * 0.02)); }), 10},
                    LineCase{"steep sine", Curve([](int x) { return int(150 + 140 * std::sin(x * 0.09)); }), 10},
                    LineCase{"staircase", Curve([](int x) { return 100 + x / 3; }), 4},
                    LineCase{"zigzag", Curve([](int x) { return x % 2 ? 120 : 180; }), 5},
                    LineCase{"two points", {{50, 50}, {350, 250}}, 8},
                    LineCase{"every other pixel",
                             Curve([](int x) { return int(150 + 60 * std::cos(x * 0.05)); }, 10, 190), 6}));

TEST(WideLine, GoingBackIsStrokedAsUsual)
{
    EnsureGuiApplication();
    const std::vector<CPoint> loop = {{50, 50}, {300, 60}, {120, 200}, {350, 250}};

    const Counts counts = Compare(ThroughContext(loop, 6), Stroked(loop, 6, true));

    ASSERT_GT(counts.painted, 0);
    EXPECT_EQ(counts.differing, 0);
}

TEST(WideLine, StaysInsideTheClippingAndLeavesTheBrush)
{
    EnsureGuiApplication();
    QImage image = Blank();
    {
        QPainter painter(&image);
        CQtDC dc(painter, OnePixelPerUnit(), QRect(0, 0, 200, 300));
        CBrush green;
        green.CreateSolidBrush(RGB(0, 250, 0));
        dc.SelectObject(&green);
        CPen pen;
        pen.CreatePen(PS_SOLID, 10, RGB(200, 0, 0));
        dc.SelectObject(&pen);
        const std::vector<CPoint> line = Curve([](int) { return 100; });
        dc.Polyline(line.data(), int(line.size()));
        const CPoint square[4] = {{50, 200}, {150, 200}, {150, 280}, {50, 280}};
        dc.Polygon(square, 4);
    }
    EXPECT_EQ(image.pixel(100, 100), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(300, 100), kWhite); // outside the paint rect
    EXPECT_EQ(image.pixel(100, 240), qRgb(0, 250, 0));
}

// A composite scaled by a near-zero maximum may jump far off the page at its last point.
TEST(WideLine, FarOffPointsStillDrawTheRest)
{
    EnsureGuiApplication();
    const std::vector<CPoint> jump = {{100, 150}, {200, 150}, {201, 1 << 30}, {202, -(1 << 30)}};

    const QImage image = ThroughContext(jump, 10);

    EXPECT_EQ(image.pixel(150, 150), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(150, 170), kWhite);
    EXPECT_EQ(image.pixel(201, 5), qRgb(200, 0, 0));
}

} // namespace
