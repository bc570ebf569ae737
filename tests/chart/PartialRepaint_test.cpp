// Repainting part of a stacked page: only the panels that reach the painted area are drawn, and the area
// comes out exactly as the whole pass paints it.
#include "chart/FemaleBand.h"
#include "framework/QtDc.h"
#include "tests/chart/ChartPass.h"
#include "tests/support/GuiApp.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using Kind = CRecordedCall::Kind;

constexpr double kDpi = 96;

// A stacked team with what reaches out of a panel: bands (whose clipping holds for every later panel),
// long names, composites that swing beyond the panel without stretching, and one whose two cycles cancel, so
// that its stretched composite is scaled from rounding noise and may overshoot at its last point.
std::unique_ptr<CChartTeam> MixedTeam(int members, BOOL stretch)
{
    auto team = std::make_unique<CChartTeam>();
    team->Show(1, 1, 1, 1, 1, 1);
    for (int i = 0; i < members; ++i) {
        CBeing* member = team->Add(QStringLiteral("Member %1").arg(i), 1 + i % 12, 1 + (i * 7) % 28, 1940 + i % 60);
        if (i % 3 == 1) {
            member->m_nMenstrualCycle = 20 + i % 15;
            member->m_nPeriodLength = 3 + i % 5;
            member->m_nOvulationDay = 10 + i % 9;
            member->m_nCycleStartMonth = 1 + i % 12;
            member->m_nCycleStartDay = 1 + i % 28;
            member->m_nCycleStartYear = 1999;
        }
        if (i % 5 == 2)
            member->m_strName = QStringLiteral("A name long enough to run across the whole width of the chart, "
                                               "past the legend and out of the page %1")
                                    .arg(i);
        if (i % 7 == 3) {
            member->m_nIntellectualPeriod = member->m_nEmotionalPeriod;
            member->m_nIntellectualPhase = member->m_nEmotionalPeriod / 2;
            member->m_nPhysicalPeriod = 99;
            member->m_nIntuitivePeriod = 99;
            member->m_nPhysicalPhase = 0;
            member->m_nIntuitivePhase = 99 / 2;
        }
        if (i % 11 == 9)
            member->m_bDisplay = 0;
    }
    // A newborn in the window: its composite begins at x = 565 with a handful of small values.
    team->Add(QStringLiteral("Newborn"), 4, 16, 2000);
    team->Layout(true);
    team->m_view.m_bStretchComposite = stretch;
    return team;
}

QImage Paint(CCycloraView& view, const QImage& before, std::optional<QRect> area)
{
    QImage image = before;
    QPainter painter(&image);
    if (area)
        painter.fillRect(*area, Qt::white); // the window erases what it repaints
    CQtDC dc(painter, CQtMapping::LoEnglish(kDpi, kDpi), area);
    view.OnDraw(&dc);
    return image;
}

struct AreaCase {
    const char* what;
    QRect area; // device pixels at 96 dpi
};
void PrintTo(const AreaCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

// One team and its whole page for each composite scaling, painted once for all the areas.
class PartialRepaint : public testing::TestWithParam<AreaCase> {
protected:
    struct Page {
        std::unique_ptr<CChartTeam> team;
        QImage whole;
    };
    static Page& PageFor(BOOL stretch)
    {
        static Page pages[2];
        Page& page = pages[stretch];
        if (!page.team) {
            EnsureGuiApplication();
            page.team = MixedTeam(20, stretch);
            QImage blank(CQtMapping::LoEnglishPageSize(page.team->m_view.m_sizePage, kDpi, kDpi), QImage::Format_RGB32);
            blank.fill(Qt::white);
            page.whole = Paint(page.team->m_view, blank, std::nullopt);
        }
        return page;
    }
};

TEST_P(PartialRepaint, PaintsTheAreaAsTheWholePassDoes)
{
    for (BOOL stretch : {0, 1}) {
        Page& page = PageFor(stretch);

        const QImage part = Paint(page.team->m_view, page.whole, GetParam().area);

        int differing = 0;
        for (int y = 0; y < part.height(); ++y)
            differing += std::memcmp(part.constScanLine(y), page.whole.constScanLine(y), part.bytesPerLine()) != 0;
        EXPECT_EQ(differing, 0) << GetParam().what << (stretch ? ", stretched" : ", fixed") << ": rows differ";
    }
}

// The page is 586 pixels wide and 3552 high (20 panels of 185 logical units, 177.6 pixels each).
INSTANTIATE_TEST_SUITE_P(Chart, PartialRepaint,
                         testing::Values(AreaCase{"a window in the middle", {0, 1300, 586, 700}},
                                         AreaCase{"across a panel boundary", {0, 1770, 586, 14}},
                                         AreaCase{"the month titles in the first panel", {0, 150, 586, 40}},
                                         AreaCase{"the top of the page", {0, 0, 586, 120}},
                                         AreaCase{"the composites' last points", {552, 0, 10, 3552}},
                                         AreaCase{"long labels past the band's clipping", {576, 0, 10, 3552}},
                                         AreaCase{"the foot of the page", {0, 3400, 586, 152}}));

// Every panel of a stacked page puts the month titles into the first one; the pass draws them only at the
// last panel and just before the first band's clipping. Drawing them once more over the whole page, with or
// without that clipping, must change no pixel: otherwise drawing them in every panel would have given
// another page.
TEST(PartialRepaint, MonthTitlesDrawnAgainChangeNoPixel)
{
    EnsureGuiApplication();
    // Every month's name, at both ends of the window, over composites stretched or not, at screen resolutions
    // whose pen is one pixel wide and whose text cells end within a pixel.
    for (int month = 1; month <= 12; ++month) {
        const BOOL stretch = month % 2;
        const double dpi = 64 + 12 * (month % 4);
        const std::unique_ptr<CChartTeam> team = MixedTeam(8, stretch);
        team->m_view.m_nStartMonth = month;
        team->m_view.m_nStartDay = 20;
        QImage whole(CQtMapping::LoEnglishPageSize(team->m_view.m_sizePage, dpi, dpi), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            CQtDC dc(painter, CQtMapping::LoEnglish(dpi, dpi));
            ASSERT_TRUE(dc.RedrawsUnchanged()) << dpi << " dpi";
            team->m_view.OnDraw(&dc);
        }
        for (bool clipped : {false, true}) {
            QImage again = whole;
            {
                QPainter painter(&again);
                CQtDC dc(painter, CQtMapping::LoEnglish(dpi, dpi));
                if (clipped) {
                    const CRect clip = FemaleBand::ClipRect(team->m_view);
                    dc.IntersectClipRect(clip.left, clip.top, clip.right, clip.bottom);
                }
                for (int i = 0; i < 3; ++i)
                    team->m_view.DrawMonthTitles(&dc);
            }
            int differing = 0;
            for (int y = 0; y < again.height(); ++y)
                differing += std::memcmp(again.constScanLine(y), whole.constScanLine(y), again.bytesPerLine()) != 0;
            EXPECT_EQ(differing, 0) << "month " << month << " at " << dpi << " dpi"
                                    << (clipped ? ", clipped" : ", unclipped");
        }
    }
    // Above 100 dpi the pen is wider than a pixel and smoothed, and a screen scaled by 1.25 smooths every
    // edge: there every panel draws its titles again.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    EXPECT_FALSE(CQtDC(painter, CQtMapping::LoEnglish(200, 200)).RedrawsUnchanged());
    painter.scale(1.25, 1.25);
    EXPECT_FALSE(CQtDC(painter, CQtMapping::LoEnglish(96, 96)).RedrawsUnchanged());
    painter.resetTransform();
    painter.scale(2, 2);
    EXPECT_TRUE(CQtDC(painter, CQtMapping::LoEnglish(96, 96)).RedrawsUnchanged());
}

TEST(PartialRepaint, DrawsOnlyThePanelsNearTheArea)
{
    CChartTeam team;
    for (int i = 0; i < 1000; ++i)
        team.Add(QStringLiteral("M%1").arg(i));
    team.Layout(true);
    // A window 7 inches high in the middle of the page.
    CRecordingDC dc;
    dc.SetPaintRect(CRect{0, -92000, 610, -92700});

    team.m_view.OnDraw(&dc);

    QStringList labels;
    for (const CRecordedText& text : dc.Texts())
        if (text.font.height == 17)
            labels << text.text.section(' ', 0, 0);
    // Panels 497 .. 501 meet the area; 496 ends 25 units above it, close enough for a composite to reach in.
    EXPECT_EQ(labels, (QStringList{"M496", "M497", "M498", "M499", "M500", "M501"}));
    EXPECT_EQ(dc.Count(Kind::Polyline), 6 * 4);
}

TEST(PartialRepaint, KeepsTheClippingOfBandsItLeavesOut)
{
    CChartTeam team;
    team.Show(1, 1, 1, 1, 1, 0);
    for (int i = 0; i < 10; ++i) {
        CBeing* member = team.Add();
        if (i == 2) {
            member->m_nMenstrualCycle = 28;
            member->m_nPeriodLength = 5;
        }
    }
    team.Layout(true);
    CRecordingDC dc;
    dc.SetPaintRect(CRect{0, -1400, 610, -1500});

    team.m_view.OnDraw(&dc);

    ASSERT_EQ(dc.Count(Kind::Polygon), 0);
    ASSERT_EQ(dc.Count(Kind::Clip), 1);
    for (const CRecordedCall* call : dc.CallsOf(Kind::Polyline))
        EXPECT_EQ(dc.State(*call).clip, (CRect{5, -1850, 600, 0}));
}

} // namespace
