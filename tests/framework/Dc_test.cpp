// The device context base and the recording context: stock state, selection, refused creation, the log.
#include "framework/RecordingDc.h"

#include <gtest/gtest.h>

namespace {

using Kind = CRecordedCall::Kind;

class RefuseCreation {
public:
    explicit RefuseCreation(CGdiObject::Kind kind)
    {
        CGdiObject::SetCreationFilter([kind](CGdiObject::Kind k) { return k != kind; });
    }
    ~RefuseCreation() { CGdiObject::SetCreationFilter(nullptr); }
};

TEST(DeviceContext, StartsWithStockBlackPenWhiteBrushAndDefaultFont)
{
    CRecordingDC dc;
    EXPECT_EQ(dc.GetCurrentPen()->GetLogPen(), (LOGPEN{PS_SOLID, 1, RGB(0, 0, 0)}));
    EXPECT_EQ(dc.GetCurrentBrush()->GetColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetCurrentFont(), CFont::DeviceDefaultFont());
    EXPECT_TRUE(dc.GetCurrentFont()->GetLogFont().stock);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

TEST(DeviceContext, SelectionReturnsThePreviousObjectAndRefusesUncreatedOnes)
{
    CRecordingDC dc;
    CPen red;
    ASSERT_TRUE(red.CreatePen(PS_DOT, 3, RGB(255, 0, 0)));
    CPen* stock = dc.SelectObject(&red);
    EXPECT_EQ(stock, CPen::StockDefaultPen());
    EXPECT_EQ(dc.GetCurrentPen(), &red);

    CPen never;
    EXPECT_EQ(dc.SelectObject(&never), nullptr);
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.SelectObject(stock), &red);
    EXPECT_EQ(dc.Count(Kind::SelectPen), 2);
}

TEST(DeviceContext, CreationFilterRefusesOnlyTheNamedKind)
{
    RefuseCreation refuse(CGdiObject::Kind::Brush);
    CBrush brush;
    CPen pen;
    CFont font;
    EXPECT_FALSE(brush.CreateSolidBrush(RGB(1, 2, 3)));
    EXPECT_FALSE(brush.IsCreated());
    EXPECT_TRUE(pen.CreatePen(PS_SOLID, 1, 0));
    EXPECT_TRUE(font.CreateFont(15, 6, 0, 0, 200, false, false, false, 0, 1, "Arial"));
    EXPECT_EQ(font.GetLogFont().faceName, "Arial");
    EXPECT_EQ(font.GetLogFont().pitchAndFamily, 1);
}

TEST(RecordingDc, RecordsCallsWithTheStateInForce)
{
    CRecordingDC dc;
    CFont font;
    ASSERT_TRUE(font.CreateFont(16, 0, 0, 0, FW_BOLD, false, false, false, 0, 1, "Arial"));
    dc.TextOut(1, 2, "before");
    CFont* oldFont = dc.SelectObject(&font);
    const COLORREF oldColor = dc.SetTextColor(RGB(180, 0, 0));
    dc.TextOut(3, 4, "after");
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldFont);
    dc.TextOut(5, 6, "restored");

    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].font.stock);
    EXPECT_EQ(texts[1].at, (CPoint{3, 4}));
    EXPECT_EQ(texts[1].text, "after");
    EXPECT_EQ(texts[1].font.height, 16);
    EXPECT_EQ(texts[1].font.weight, FW_BOLD);
    EXPECT_EQ(texts[1].color, RGB(180, 0, 0));
    EXPECT_TRUE(texts[2].font.stock);
    EXPECT_EQ(texts[2].color, RGB(0, 0, 0));
}

// A polyline must be indistinguishable from the MoveTo/LineTo chain it replaces.
TEST(RecordingDc, PolylineGivesTheSameLinesAsMoveToAndLineTo)
{
    const CPoint points[] = {{10, 190}, {11, 185}, {12, 181}, {13, 178}};
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 5, RGB(0, 255, 255)));

    CRecordingDC chained;
    chained.SelectObject(&pen);
    chained.MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < 4; ++i)
        chained.LineTo(points[i].x, points[i].y);

    CRecordingDC joined;
    joined.SelectObject(&pen);
    joined.Polyline(points, 4);

    EXPECT_EQ(chained.Segments(), joined.Segments());
    EXPECT_EQ(chained.Segments().size(), 3u);
    EXPECT_EQ(joined.GetCurrentPosition(), (CPoint{13, 178}));
    ASSERT_EQ(chained.Strokes().size(), 1u);
    ASSERT_EQ(joined.Strokes().size(), 1u);
    EXPECT_EQ(chained.Strokes()[0].points, joined.Strokes()[0].points);
    EXPECT_EQ(joined.Strokes()[0].pen.width, 5);
}

TEST(RecordingDc, StrokesBreakAtMoveToAndPenChanges)
{
    CRecordingDC dc;
    CPen wide;
    ASSERT_TRUE(wide.CreatePen(PS_SOLID, 4, RGB(90, 90, 90)));
    dc.MoveTo(0, 0);
    dc.LineTo(1, 1);
    dc.LineTo(2, 0);
    dc.MoveTo(5, 5);
    dc.LineTo(6, 6);
    CPen* old = dc.SelectObject(&wide);
    dc.LineTo(7, 7);
    dc.SelectObject(old);

    const auto strokes = dc.Strokes();
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].points, (std::vector<CPoint>{{0, 0}, {1, 1}, {2, 0}}));
    EXPECT_EQ(strokes[1].points, (std::vector<CPoint>{{5, 5}, {6, 6}}));
    EXPECT_EQ(strokes[2].points, (std::vector<CPoint>{{6, 6}, {7, 7}}));
    EXPECT_EQ(strokes[2].pen.width, 4);
}

TEST(RecordingDc, ClipRectsIntersectAndStayForLaterShapes)
{
    CRecordingDC dc;
    CBrush yellow;
    ASSERT_TRUE(yellow.CreateSolidBrush(RGB(255, 255, 0)));
    const CPoint triangle[] = {{0, 0}, {45, 40}, {90, 0}};
    dc.Polygon(triangle, 3);
    dc.IntersectClipRect(5, 0, 600, -370);
    dc.IntersectClipRect(0, -10, 603, -400);
    CBrush* old = dc.SelectObject(&yellow);
    dc.Polygon(triangle, 3);
    dc.SelectObject(old);
    dc.Ellipse(79, 327, 91, 339);

    const auto shapes = dc.Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_FALSE(shapes[0].clip);
    EXPECT_EQ(shapes[1].clip, (CRect{5, -370, 600, -10}));
    EXPECT_EQ(shapes[1].brushColor, RGB(255, 255, 0));
    EXPECT_EQ(shapes[1].points.size(), 3u);
    EXPECT_EQ(shapes[2].kind, Kind::Ellipse);
    EXPECT_EQ(shapes[2].points, (std::vector<CPoint>{{79, 327}, {91, 339}}));
    EXPECT_EQ(shapes[2].brushColor, RGB(255, 255, 255));
    EXPECT_TRUE(shapes[2].clip);
}

struct VisibleCase {
    std::optional<CRect> paint;
    CRect rect;
    bool visible;
};

class RectVisibleTest : public testing::TestWithParam<VisibleCase> {};

TEST_P(RectVisibleTest, MeetsThePaintRect)
{
    CRecordingDC dc;
    dc.SetPaintRect(GetParam().paint);
    EXPECT_EQ(dc.RectVisible(GetParam().rect), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectVisibleTest,
                         testing::Values(VisibleCase{std::nullopt, {0, 0, 610, 370}, true},
                                         // absolute mode: panels lie at negative y, given top above bottom
                                         VisibleCase{CRect{0, -400, 610, -200}, {0, -185, 610, -370}, true},
                                         VisibleCase{CRect{0, -400, 610, -200}, {0, 0, 610, -185}, false},
                                         VisibleCase{CRect{0, -400, 610, -200}, {0, -555, 610, -740}, false},
                                         VisibleCase{CRect{0, 100, 610, 200}, {0, 185, 610, 370}, true},
                                         VisibleCase{CRect{0, 100, 610, 185}, {0, 185, 610, 370}, false}));

} // namespace
