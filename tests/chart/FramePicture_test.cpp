// The frame and calendar painted through QPainter in both display modes, checked at pixels that must be
// the axis, the reference-day line or blank paper.
#include "chart/CycloraView.h"

#include "framework/QtDc.h"
#include "tests/support/GuiApp.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct PictureCase {
    const char* name;
    int unit;
    CQtMapping mapping;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FramePictureTest : public testing::TestWithParam<PictureCase> {};

// A single chart into 1220 x 740 pixels: twice its logical size, whether scaled to fit or printed at 200 dpi,
// so both modes put the same line on the same pixels.
TEST_P(FramePictureTest, AxisAndReferenceLineLandOnTheirPixels)
{
    EnsureGuiApplication();
    const PictureCase& c = GetParam();
    CCycloraView view;
    view.m_nUnitY = c.unit;
    view.m_nStartDay = 28;
    view.m_nStartMonth = 1;
    view.m_nStartYear = 1999;
    view.m_nStartWeekday = 5;
    QImage image(1220, 740, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CQtDC dc(painter, c.mapping);
        view.DrawFrame(&dc);
        view.DrawCalendar(&dc);
    }
    const QColor grey(90, 90, 90);
    const QColor white(Qt::white);
    // the reference-day line at x 85, y 20 .. 360: device x 170, y 40 .. 720, 8 pixels wide
    for (int y : {60, 250, 500, 700})
        for (int x : {167, 170, 173})
            EXPECT_EQ(image.pixelColor(x, y), grey) << x << ", " << y;
    EXPECT_EQ(image.pixelColor(170, 20), white);
    EXPECT_EQ(image.pixelColor(170, 735), white);
    // the axis at y 190 from x 5 to 600: device y 380 from x 10 to 1200
    for (int x : {30, 400, 800, 1180})
        for (int y : {377, 380, 383})
            EXPECT_EQ(image.pixelColor(x, y), grey) << x << ", " << y;
    EXPECT_EQ(image.pixelColor(400, 370), white);
    EXPECT_EQ(image.pixelColor(400, 390), white);
    EXPECT_EQ(image.pixelColor(1215, 380), white);
    // between two dotted day lines (x 100 and 115 are device 200 and 230) the paper is blank
    EXPECT_EQ(image.pixelColor(215, 250), white);
    // the red marker beside the first month title, centred on (85, 333): device (170, 666) lies on the
    // reference line, so look 5 logical units left of it
    const QColor marker = image.pixelColor(160, 666);
    EXPECT_EQ(marker, QColor(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePictureTest,
                         testing::Values(PictureCase{"ScaleToFit", 10, CQtMapping::ScaleToFit({610, 370}, {1220, 740})},
                                         PictureCase{"Absolute200Dpi", -10, CQtMapping::LoEnglish(200, 200)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
