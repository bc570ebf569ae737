// The painter context: the two mappings, font requests in logical units, pens and opaque texts in pixels.
#include "framework/QtDc.h"

#include "tests/support/GuiApp.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

struct MappingCase {
    const char* name;
    CQtMapping mapping;
    CPoint logical;
    QPointF device;
};

void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << c.name;
}

class MappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(MappingTest, MapsLogicalToDevice)
{
    const auto& c = GetParam();
    const QPointF d = c.mapping.ToDevice(c.logical);
    EXPECT_DOUBLE_EQ(d.x(), c.device.x());
    EXPECT_DOUBLE_EQ(d.y(), c.device.y());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MappingTest,
    testing::Values(
        // size-to-fit stretches x and y separately over the whole target
        MappingCase{"FitOrigin", CQtMapping::ScaleToFit({610, 370}, {1220, 740}), {0, 0}, {0, 0}},
        MappingCase{"FitCorner", CQtMapping::ScaleToFit({610, 370}, {1220, 740}), {610, 370}, {1220, 740}},
        MappingCase{"FitAnisotropic", CQtMapping::ScaleToFit({610, 925}, {305, 1850}), {85, 190}, {42.5, 380}},
        // absolute: 100 units per inch, y upward, the page below device 0 and scrolled
        MappingCase{"LoEnglishAt200", CQtMapping::LoEnglish(200, 200), {85, -190}, {170, 380}},
        MappingCase{"LoEnglishAt96", CQtMapping::LoEnglish(96, 96), {600, -370}, {576, 355.2}},
        MappingCase{"LoEnglishScrolled", CQtMapping::LoEnglish(100, 100, {30, 500}), {85, -925}, {55, 425}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtMapping, DevicePaintRectBecomesTheLogicalRectThatCoversIt)
{
    // absolute mode, scrolled half a page down at 100 dpi: pixels 400..500 are logical y -400..-500
    const CQtMapping abs = CQtMapping::LoEnglish(100, 100, {0, 300});
    EXPECT_EQ(abs.ToLogical(QRect(0, 100, 610, 100)), (CRect{0, -500, 610, -400}));
    // size-to-fit at twice the size: partial pixels widen the rect
    const CQtMapping fit = CQtMapping::ScaleToFit({610, 370}, {1220, 740});
    EXPECT_EQ(fit.ToLogical(QRect(3, 3, 4, 5)), (CRect{1, 1, 4, 4}));
    EXPECT_EQ(CQtMapping::LoEnglishPageSize({610, 925}, 96, 96), QSize(586, 888));
}

LOGFONT ArialRequest(int height, int width, int weight)
{
    LOGFONT log;
    log.height = height;
    log.width = width;
    log.weight = weight;
    log.pitchAndFamily = 1;
    log.faceName = QStringLiteral("Arial");
    return log;
}

struct FontCase {
    const char* name;
    int height;
    int width;
    int weight;
    CQtMapping mapping;
};

void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.name;
}

class FontTest : public testing::TestWithParam<FontCase> {
protected:
    void SetUp() override { EnsureGuiApplication(); }
};

// The chart's texts are placed for Arial's metrics at the requested size in logical units, in both mappings;
// a face of other metrics or a size in device units would run the calendar rows into each other.
TEST_P(FontTest, ComesOutArialMetricAtTheLogicalSize)
{
    const auto& c = GetParam();
    QImage image(10, 10, QImage::Format_RGB32);
    const QFont font = CQtDC::MakeFont(ArialRequest(c.height, c.width, c.weight), c.mapping, image.logicalDpiY());
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << qPrintable(family);
    EXPECT_FALSE(QFontInfo(font).fixedPitch());

    // a positive height is the whole cell, a negative one the em size without the face's inner leading
    const QFontMetricsF fm(font, &image);
    const double wanted = std::abs(c.height * c.mapping.scaleY);
    if (c.height > 0)
        EXPECT_NEAR(fm.ascent() + fm.descent(), wanted, wanted * 0.06 + 0.6) << "cell height";
    else
        EXPECT_NEAR(font.pointSizeF() * image.logicalDpiY() / 72.0, wanted, 0.01) << "em height";
    if (c.width != 0) {
        const double width = c.width * c.mapping.scaleX;
        EXPECT_NEAR(fm.averageCharWidth(), width, width * 0.06 + 0.3) << "average width";
    }
    EXPECT_EQ(QFontInfo(font).bold(), c.weight >= 600);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontTest,
    testing::Values(FontCase{"CalendarFit", 15, 6, 200, CQtMapping::ScaleToFit({610, 370}, {1220, 740})},
                    FontCase{"CalendarLoEnglish", 15, 6, 200, CQtMapping::LoEnglish(96, 96)},
                    FontCase{"CalendarWideWindow", 15, 6, 200, CQtMapping::ScaleToFit({610, 370}, {2440, 370})},
                    FontCase{"TitleFit", 16, 0, 700, CQtMapping::ScaleToFit({610, 370}, {1220, 740})},
                    FontCase{"TitlePrinter", 16, 0, 700, CQtMapping::LoEnglish(600, 600)},
                    FontCase{"BandStacked", 11, 0, 700, CQtMapping::ScaleToFit({610, 925}, {1220, 1850})},
                    FontCase{"CharacterHeight", -20, 0, 700, CQtMapping::LoEnglish(200, 200)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtFont, ZeroWidthKeepsTheFacesProportionsWhateverTheMapping)
{
    EnsureGuiApplication();
    const LOGFONT title = ArialRequest(16, 0, 700);
    const QFont square = CQtDC::MakeFont(title, CQtMapping::ScaleToFit({610, 370}, {610, 370}), 96);
    const QFont wide = CQtDC::MakeFont(title, CQtMapping::ScaleToFit({610, 370}, {2440, 370}), 96);
    EXPECT_DOUBLE_EQ(square.pointSizeF(), wide.pointSizeF());
    EXPECT_EQ(wide.stretch(), square.stretch());
}

// At the lowest resolutions an export takes, every font still has a size: a pixel size of zero is refused
// by Qt with a warning into the program's standard error, and the font keeps Qt's default size instead.
std::vector<QString> g_warnings;
void KeepWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_warnings.push_back(message);
}

TEST(QtFont, EveryRequestHasASizeDownToOneDpi)
{
    EnsureGuiApplication();
    LOGFONT stock;
    stock.stock = true;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    for (const double dpi : {1.0, 2.0, 5.0, 6.0}) {
        const QFont font = CQtDC::MakeFont(stock, CQtMapping::LoEnglish(dpi, dpi), 96);
        EXPECT_EQ(font.pixelSize(), std::max(1, int(std::lround(12 * dpi / 72)))) << "dpi " << dpi;
        for (const LOGFONT& log : {ArialRequest(15, 6, 200), ArialRequest(-20, 0, 700)})
            EXPECT_GT(CQtDC::MakeFont(log, CQtMapping::LoEnglish(dpi, dpi), 96).pointSizeF(), 0) << "dpi " << dpi;
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.empty()) << qPrintable(g_warnings.front());
}

class QtPicture : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        image.fill(Qt::white);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    QImage image{400, 300, QImage::Format_RGB32};
};

TEST_F(QtPicture, WidePenCoversItsLogicalWidthAndThePageHangsBelowTheTop)
{
    {
        QPainter painter(&image);
        CQtDC dc(painter, CQtMapping::LoEnglish(200, 200));
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 4, RGB(90, 90, 90)));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(50, -20);
        dc.LineTo(50, -120); // x 100 px, y 40..240 px, 8 px wide
        dc.SelectObject(old);
    }
    EXPECT_EQ(At(100, 140), QColor(90, 90, 90));
    EXPECT_EQ(At(97, 140), QColor(90, 90, 90));
    EXPECT_EQ(At(102, 140), QColor(90, 90, 90));
    EXPECT_EQ(At(92, 140), QColor(Qt::white));
    EXPECT_EQ(At(108, 140), QColor(Qt::white));
    EXPECT_EQ(At(100, 30), QColor(Qt::white));
    EXPECT_EQ(At(100, 250), QColor(Qt::white));
}

TEST_F(QtPicture, TextCellIsOpaqueWhiteAndTheClipHolds)
{
    {
        QPainter painter(&image);
        CQtDC dc(painter, CQtMapping::ScaleToFit({200, 150}, {400, 300}));
        CBrush black;
        ASSERT_TRUE(black.CreateSolidBrush(RGB(0, 0, 0)));
        CBrush* oldBrush = dc.SelectObject(&black);
        const CPoint square[] = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
        dc.Polygon(square, 4);
        dc.SelectObject(oldBrush);

        CFont font;
        ASSERT_TRUE(font.CreateFont(20, 0, 0, 0, FW_BOLD, false, false, false, 0, 1, "Arial"));
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetTextColor(RGB(255, 0, 0));
        dc.TextOut(10, 10, "ll"); // thin letters leave most of the cell background showing
        dc.SelectObject(oldFont);

        dc.IntersectClipRect(100, 0, 200, 150);
        dc.SelectObject(&black);
        dc.Polygon(square, 4);
    }
    // the text cell starts at device (20, 20) and is about 40 px high; between the letters it is white
    int white = 0;
    int red = 0;
    for (int x = 20; x < 40; ++x) {
        const QColor c = At(x, 45);
        white += c == QColor(Qt::white);
        red += c.red() > 200 && c.green() < 60;
    }
    EXPECT_GT(white, 5);
    EXPECT_GT(red, 2);
    EXPECT_EQ(At(21, 21), QColor(Qt::white));
    EXPECT_EQ(At(15, 45), QColor(Qt::black));
    EXPECT_EQ(At(30, 70), QColor(Qt::black));
}

TEST_F(QtPicture, PaintRectClipsDrawingAndIsGivenInLogicalUnits)
{
    {
        QPainter painter(&image);
        CQtDC dc(painter, CQtMapping::LoEnglish(100, 100, {0, 100}), QRect(0, 0, 400, 50));
        ASSERT_NE(dc.GetPaintRect(), nullptr);
        EXPECT_EQ(*dc.GetPaintRect(), (CRect{0, -150, 400, -100}));
        EXPECT_TRUE(dc.RectVisible({0, -100, 610, -185}));
        EXPECT_FALSE(dc.RectVisible({0, 0, 610, -100}));
        CBrush black;
        ASSERT_TRUE(black.CreateSolidBrush(RGB(0, 0, 0)));
        dc.SelectObject(&black);
        const CPoint page[] = {{0, 0}, {400, 0}, {400, -300}, {0, -300}};
        dc.Polygon(page, 4);
        dc.SelectObject(CBrush::StockWhiteBrush());
    }
    EXPECT_EQ(At(200, 25), QColor(Qt::black));
    EXPECT_EQ(At(200, 60), QColor(Qt::white));
}

} // namespace

// Fills cover exactly their mapped pixels in their own colour, however many colours come and go: the colours
// are kept between fills, and two that share a place there must not swap. Under a half-pixel scale the fill
// covers what it maps to, too.
TEST_F(QtPicture, FillsTakeTheirOwnColourAndExactlyTheirPixels)
{
    {
        QPainter painter(&image);
        CQtDC dc(painter, CQtMapping{});
        for (int i = 0; i < 300; ++i)
            dc.FillSolidRect({(i % 20) * 20, (i / 20) * 20, (i % 20) * 20 + 19, (i / 20) * 20 + 19},
                             RGB(i % 256, (i * 7) % 256, i / 256 * 100));
        // The same colours again in another order, over the first row.
        for (int i = 19; i >= 0; --i)
            dc.FillSolidRect({i * 20, 0, i * 20 + 19, 10}, RGB((i + 256) % 256, ((i + 256) * 7) % 256, 100));
    }
    for (int i = 0; i < 300; ++i) {
        const int x = (i % 20) * 20;
        const int y = (i / 20) * 20;
        EXPECT_EQ(At(x + 10, y + 15), QColor(i % 256, (i * 7) % 256, i / 256 * 100)) << i;
        EXPECT_EQ(At(x + 19, y + 15), QColor(Qt::white)) << i << ": the right edge is the next fill's";
    }
    EXPECT_EQ(At(45, 5), QColor((2 + 256) % 256, ((2 + 256) * 7) % 256, 100));

    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CQtMapping half;
        half.scaleX = half.scaleY = 0.5;
        CQtDC dc(painter, half);
        dc.FillSolidRect({20, 20, 60, 40}, RGB(10, 20, 30)); // pixels 10..29 by 10..19
    }
    EXPECT_EQ(At(10, 10), QColor(10, 20, 30));
    EXPECT_EQ(At(29, 19), QColor(10, 20, 30));
    EXPECT_EQ(At(30, 15), QColor(Qt::white));
    EXPECT_EQ(At(15, 20), QColor(Qt::white));
}

namespace {

// An image of 32-bit pixels takes fills straight into its pixels; an image of 24-bit ones leaves them to the
// painter. The same drawing on both must come out the same, whatever the mapping, clip or transform.
struct PixelFillCase {
    const char* name;
    CQtMapping mapping;
    std::optional<QRect> paintRect;
    std::optional<CRect> clip;
    QPoint shift; // the painter's own translation
    QImage::Format format;
};

void PrintTo(const PixelFillCase& c, std::ostream* os)
{
    *os << c.name;
}

QImage DrawFills(const PixelFillCase& c, QImage::Format format)
{
    QImage image(160, 120, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(c.shift);
    CQtDC dc(painter, c.mapping, c.paintRect);
    if (c.clip)
        dc.IntersectClipRect(c.clip->left, c.clip->top, c.clip->right, c.clip->bottom);
    // Overlapping fills, some past the image's edges, one given corner first, and a text between them that the
    // later fills partly cover: every pixel is whatever came last.
    dc.FillSolidRect({-10, -10, 90, 50}, RGB(200, 30, 40));
    dc.FillSolidRect({30, 20, 250, 35}, RGB(20, 140, 60));
    dc.TextOut(5, 40, QStringLiteral("Mm"));
    dc.FillSolidRect({70, 90, 10, 45}, RGB(40, 60, 200));
    for (int i = 0; i < 12; ++i)
        dc.FillSolidRect({i * 13, 60 + i, i * 13 + 7, 67 + i}, RGB(i * 20, 255 - i * 20, 128));
    dc.FillSolidRect({140, -300, 145, 300}, RGB(0, 0, 0));
    return image.convertToFormat(QImage::Format_RGB32);
}

class PixelFillTest : public testing::TestWithParam<PixelFillCase> {};

TEST_P(PixelFillTest, FillsComeOutAsThePainterFillsThem)
{
    EnsureGuiApplication();
    const PixelFillCase& c = GetParam();
    const QImage direct = DrawFills(c, c.format);
    const QImage painted = DrawFills(c, QImage::Format_RGB888);
    ASSERT_EQ(direct.size(), painted.size());
    int differing = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            if (direct.pixel(x, y) != painted.pixel(x, y) && ++differing <= 3)
                ADD_FAILURE() << "pixel " << x << ", " << y;
    EXPECT_EQ(differing, 0);
}

CQtMapping Scaled(double scale, double offsetX = 0, double offsetY = 0)
{
    CQtMapping mapping;
    mapping.scaleX = mapping.scaleY = scale;
    mapping.offsetX = offsetX;
    mapping.offsetY = offsetY;
    return mapping;
}

INSTANTIATE_TEST_SUITE_P(
    QtDc, PixelFillTest,
    testing::Values(
        PixelFillCase{"Identity", CQtMapping{}, std::nullopt, std::nullopt, {}, QImage::Format_RGB32},
        PixelFillCase{"DoubledAndShifted", Scaled(2, -20, 7), std::nullopt, std::nullopt, {}, QImage::Format_RGB32},
        PixelFillCase{"LoEnglishScrolled",
                      CQtMapping::LoEnglish(100, 100, {0, -110}),
                      std::nullopt,
                      std::nullopt,
                      {},
                      QImage::Format_RGB32},
        PixelFillCase{"PaintRectBand", CQtMapping{}, QRect(0, 30, 160, 25), std::nullopt, {}, QImage::Format_RGB32},
        PixelFillCase{
            "ClipOfWholePixels", Scaled(2), QRect(10, 0, 140, 120), CRect{5, 10, 60, 50}, {}, QImage::Format_RGB32},
        PixelFillCase{"ClipOfHalfPixels", Scaled(1.5), std::nullopt, CRect{5, 11, 61, 49}, {}, QImage::Format_RGB32},
        PixelFillCase{"HalfPixelScale", Scaled(1.5), std::nullopt, std::nullopt, {}, QImage::Format_RGB32},
        PixelFillCase{
            "PainterTranslated", CQtMapping{}, QRect(0, 0, 100, 80), std::nullopt, {7, -5}, QImage::Format_RGB32},
        PixelFillCase{
            "PremultipliedImage", Scaled(2), std::nullopt, std::nullopt, {}, QImage::Format_ARGB32_Premultiplied}),
    [](const testing::TestParamInfo<PixelFillCase>& info) { return std::string(info.param.name); });

} // namespace
