// Whole charts painted through QPainter, checked at pixels whose colour the drawing fixes: inside the band
// and a triangle, where the band's clipping cuts it, on a curve, and inside the compare-mode markers.
#include "chart/Cycles.h"
#include "framework/QtDc.h"
#include "tests/chart/ChartPass.h"
#include "tests/support/GuiApp.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);

// A single chart into 1220 x 740 pixels, scaled to fit or printed at 200 dpi: both put logical (x, y) of the
// upright chart on device pixel (2x, 2y).
QImage Picture(CChartTeam& team, bool absolute)
{
    EnsureGuiApplication();
    team.Layout(absolute);
    QImage image(1220, 740, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CQtDC dc(painter, absolute ? CQtMapping::LoEnglish(200, 200) : CQtMapping::ScaleToFit({610, 370}, {1220, 740}));
    team.m_view.OnDraw(&dc);
    return image;
}

QColor At(const QImage& image, int logicalX, int logicalY)
{
    return image.pixelColor(2 * logicalX, 2 * logicalY);
}

class ChartPicture : public testing::TestWithParam<bool> {};

TEST_P(ChartPicture, BandIsFilledAndClippedAtTheFrame)
{
    CChartTeam team;
    team.Show(0, 0, 0, 0, 1, 0);
    CBeing* member = team.Add();
    member->m_nMenstrualCycle = 28; // S = -65: the first segment starts left of the frame
    member->m_nPeriodLength = 5;
    member->m_nOvulationDay = 14;
    member->m_nCycleStartMonth = 3;
    member->m_nCycleStartDay = 5;
    member->m_nCycleStartYear = 2000;

    const QImage image = Picture(team, GetParam());

    EXPECT_EQ(At(image, 200, 245), kYellow); // the thin part, between y 230 and 260
    EXPECT_EQ(At(image, 400, 265), kYellow); // the thick part of the second period, to y 270
    EXPECT_EQ(At(image, 145, 268), kRed);    // the first triangle, pointing at (145, 290)
    EXPECT_EQ(At(image, 200, 300), kWhite);  // under the band
    EXPECT_EQ(At(image, 2, 245), kWhite);    // left of the clipping, where the segment still runs
}

TEST_P(ChartPicture, CurveRunsThroughItsSamples)
{
    CChartTeam team;
    team.Show(1, 0, 0, 0, 0, 0);
    CBeing* member = team.Add();

    const QImage image = Picture(team, GetParam());

    const auto physical = Cycles::Sample(*member, Cycles::Physical, Cycles::CCalendarDate{2000, 3, 10});
    for (int x : {130, 300, 477}) {
        const int y = static_cast<int>(160 * physical->At(x) + 190);
        EXPECT_EQ(At(image, x, y), kCyan) << x;
        EXPECT_EQ(At(image, x, y + 8), kWhite) << x; // the pen is 5 units wide
    }
}

TEST_P(ChartPicture, CompareMarkersTakeTheMembersColours)
{
    CChartTeam team;
    team.Add(QStringLiteral("Ann"));
    team.Add(QStringLiteral("Bob"));
    team.m_view.m_bCompare = 1;

    const QImage image = Picture(team, GetParam());

    // Left of the labels at x = 30 and 230, 15 units across, from the label's top at y = 1 downward; the
    // absolute mode has the circle 4 units further left.
    const int shift = GetParam() ? -4 : 0;
    EXPECT_EQ(image.pixelColor(2 * (20 + shift) + 1, 2 * 8 + 1), kRed);
    EXPECT_EQ(image.pixelColor(2 * (220 + shift) + 1, 2 * 8 + 1), kBlue);
    EXPECT_EQ(image.pixelColor(2 * (20 + shift) + 1, 2 * 20), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Chart, ChartPicture, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Absolute" : "ScaleToFit"; });

} // namespace
