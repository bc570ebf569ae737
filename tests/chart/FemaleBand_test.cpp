// The female band: its polygons, texts and clipping in each layout and mode.
#include "tests/chart/ChartPass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = CRecordedCall::Kind;
using Points = std::vector<CPoint>;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct BandTeam : CChartTeam {
    // A 28-day cycle that started 5 days before the first day shown: S = -65, C = 420.
    explicit BandTeam(int members = 1, bool absolute = false)
    {
        for (int i = 0; i < members; ++i) {
            CBeing* member = Add();
            member->m_nMenstrualCycle = 28;
            member->m_nPeriodLength = 5;
            member->m_nOvulationDay = 14;
            member->m_nCycleStartMonth = 3;
            member->m_nCycleStartDay = 5;
            member->m_nCycleStartYear = 2000;
        }
        Layout(absolute);
        DrawFirst(19 * m_view.m_nUnitY);
    }
    CBeing& Member() { return *m_doc.m_memberList.GetHead(); }
};

std::vector<Points> Polygons(const CRecordingDC& dc)
{
    std::vector<Points> polygons;
    for (const CRecordedShape& shape : dc.Shapes())
        polygons.push_back(shape.points);
    return polygons;
}

TEST(FemaleBand, DrawsTheWorkedExample)
{
    BandTeam team;
    CRecordingDC dc;

    team.m_view.DrawFemaleBand(&dc);

    // The third segment is drawn (S + C < 600) though wholly clipped; the third triangle is not.
    const std::vector<Points> expected = {
        {{-65, 230}, {-55, 270}, {0, 270}, {10, 260}, {345, 260}, {355, 230}},
        {{355, 230}, {365, 270}, {420, 270}, {430, 260}, {765, 260}, {775, 230}},
        {{775, 230}, {785, 270}, {840, 270}, {850, 260}, {1185, 260}, {1195, 230}},
        {{100, 250}, {145, 290}, {190, 250}},
        {{520, 250}, {565, 290}, {610, 250}},
    };
    EXPECT_EQ(Polygons(dc), expected);
    const auto shapes = dc.Shapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].brushColor, i < 3 ? kYellow : kRed) << i;
        EXPECT_EQ(shapes[i].pen, (LOGPEN{PS_SOLID, 2, RGB(0, 0, 0)})) << i;
        EXPECT_EQ(shapes[i].clip, (CRect{5, 0, 603, 370})) << i;
    }

    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 5u);
    const std::vector<std::pair<CPoint, QString>> expectedTexts = {{{-50, 278}, "period"},
                                                                   {{370, 278}, "period"},
                                                                   {{790, 278}, "period"},
                                                                   {{123, 292}, "ovulation"},
                                                                   {{543, 292}, "ovulation"}};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].at, expectedTexts[i].first) << i;
        EXPECT_EQ(texts[i].text, expectedTexts[i].second) << i;
        EXPECT_EQ(texts[i].color, RGB(0, 0, 0));
        EXPECT_EQ(texts[i].font.height, 11);
        EXPECT_EQ(texts[i].font.weight, FW_BOLD);
        EXPECT_EQ(texts[i].font.faceName, QStringLiteral("Arial"));
        EXPECT_EQ(texts[i].font.pitchAndFamily, 1);
    }
}

TEST(FemaleBand, TurnsOverInTheAbsoluteMode)
{
    BandTeam upright;
    CRecordingDC uprightDc;
    upright.m_view.DrawFemaleBand(&uprightDc);
    BandTeam absolute(1, true);
    CRecordingDC dc;

    absolute.m_view.DrawFemaleBand(&dc);

    std::vector<Points> flipped = Polygons(uprightDc);
    for (Points& polygon : flipped)
        for (CPoint& p : polygon)
            p.y = -p.y;
    EXPECT_EQ(Polygons(dc), flipped);
    const auto texts = dc.Texts();
    const auto uprightTexts = uprightDc.Texts();
    ASSERT_EQ(texts.size(), uprightTexts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].at, (CPoint{uprightTexts[i].at.x, -uprightTexts[i].at.y}));
    // (5, 0) to (600, -370), one unit narrower on the right than in size-to-fit.
    EXPECT_EQ(dc.Shapes().front().clip, (CRect{5, -370, 600, 0}));
}

TEST(FemaleBand, StackedPanelIsHalfAsThickWithTheSameText)
{
    BandTeam team(2); // first panel: axis at 95
    CRecordingDC dc;

    team.m_view.DrawFemaleBand(&dc);

    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 5u);
    EXPECT_EQ(polygons[0], (Points{{-65, 115}, {-55, 135}, {0, 135}, {10, 130}, {345, 130}, {355, 115}}));
    EXPECT_EQ(polygons[3], (Points{{100, 125}, {145, 145}, {190, 125}}));
    const auto texts = dc.Texts();
    EXPECT_EQ(texts[1].at, (CPoint{370, 139}));
    EXPECT_EQ(texts[3].at, (CPoint{123, 146}));
    EXPECT_EQ(texts[3].font.height, 11);
    EXPECT_EQ(dc.Shapes().front().clip, (CRect{5, 0, 603, 370}));
}

TEST(FemaleBand, ShortCycleLeavesTheRestOfTheWindowBare)
{
    BandTeam team;
    team.Member().m_nMenstrualCycle = 10; // S = 10 - 15 * 5
    CRecordingDC dc;

    team.m_view.DrawFemaleBand(&dc);

    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(polygons[i].front().x, -65 + 150 * i);
        EXPECT_EQ(polygons[i].back().x, -65 + 150 * (i + 1));
    }
}

struct NoBandCase {
    const char* what;
    int cycleLength;
    int birthYear;
};
void PrintTo(const NoBandCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class NoBand : public testing::TestWithParam<NoBandCase> {};

TEST_P(NoBand, DrawsNothingAtAll)
{
    const NoBandCase& c = GetParam();
    BandTeam team;
    team.Member().m_nMenstrualCycle = c.cycleLength;
    team.Member().m_nBirthYear = c.birthYear;
    CRecordingDC dc;

    team.m_view.DrawFemaleBand(&dc);

    EXPECT_TRUE(dc.Calls().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Chart, NoBand,
                         testing::Values(NoBandCase{"no cycle", 0, 1970}, NoBandCase{"negative cycle", -5, 1970},
                                         NoBandCase{"born six years before the year shown", 28, 1994}));

TEST(FemaleBand, RestoresEverythingButTheClip)
{
    BandTeam team;
    CRecordingDC dc;
    CPen* pen = dc.GetCurrentPen();
    CBrush* brush = dc.GetCurrentBrush();
    CFont* font = dc.GetCurrentFont();
    dc.SetTextColor(RGB(1, 2, 3));

    team.m_view.DrawFemaleBand(&dc);
    dc.MoveTo(0, 0);

    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
    EXPECT_EQ(dc.GetCurrentFont(), font);
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.State(dc.Calls().back()).clip, (CRect{5, 0, 603, 370}));
}

TEST(FemaleBand, RefusedObjectsEndTheBandWhereTheyAreNeeded)
{
    BandTeam team;
    {
        // Without the yellow brush nothing is drawn and nothing clipped.
        CGdiObject::SetCreationFilter([](CGdiObject::Kind k) { return k != CGdiObject::Kind::Brush; });
        CRecordingDC dc;
        team.m_view.DrawFemaleBand(&dc);
        CGdiObject::SetCreationFilter(nullptr);
        EXPECT_EQ(dc.Count(Kind::Polygon), 0);
        EXPECT_EQ(dc.Count(Kind::Clip), 0);
        EXPECT_EQ(dc.GetCurrentFont(), CFont::DeviceDefaultFont());
    }
    {
        // Without the red brush the segments stand alone.
        int brushes = 0;
        CGdiObject::SetCreationFilter(
            [&](CGdiObject::Kind k) { return k != CGdiObject::Kind::Brush || ++brushes == 1; });
        CRecordingDC dc;
        team.m_view.DrawFemaleBand(&dc);
        CGdiObject::SetCreationFilter(nullptr);
        EXPECT_EQ(dc.Count(Kind::Polygon), 3);
        EXPECT_EQ(dc.Texts().size(), 3u);
        EXPECT_EQ(dc.GetCurrentBrush(), CBrush::StockWhiteBrush());
    }
}

} // namespace
