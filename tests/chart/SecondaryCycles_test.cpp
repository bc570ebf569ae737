// The secondary cycles on the chart: dashed curves in colours of their own, outside the composite, and the
// legend's second row that names them only while they are shown.
#include "chart/Cycles.h"
#include "tests/chart/ChartPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

namespace {

using Kind = CRecordedCall::Kind;

// Draws the aesthetic, awareness and spiritual cycles into a CRecordingDC and checks the recorded
// strokes, shapes and texts. The tests widen step by step: one DrawCycle call against the sine
// formula, then whole OnDraw passes for order, composite and rings, then the two legend calls.
// CChartTeam supplies members, layout and view, and the local Show sets the three secondary
// switches on that view. Colour is what ties a recorded stroke, ring or name back to its cycle, so
// the tests depend on the secondary colours being distinct.
struct CSecondary {
    int cycle;
    int period;
    const char* name;
};
constexpr std::array<CSecondary, 3> kSecondary = {
    {{Cycles::Aesthetic, 43, "aesthetic"}, {Cycles::Awareness, 48, "awareness"}, {Cycles::Spiritual, 53, "spiritual"}}};

void Show(CCycloraView& view, bool aesthetic, bool awareness, bool spiritual)
{
    view.m_bShowAesthetic = aesthetic;
    view.m_bShowAwareness = awareness;
    view.m_bShowSpiritual = spiritual;
}

class SecondaryCurve : public testing::TestWithParam<CSecondary> {};

// Ann is 10842 days old on 10 March 2000; the curve is the biorhythm 100 sin(2π D / P) drawn upward.
TEST_P(SecondaryCurve, IsADashedSineOfItsStandardLengthLeftOutOfTheComposite)
{
    const CSecondary& c = GetParam();
    CChartTeam team;
    team.Add()->m_nPhysicalPhase = 5; // the corrections of the four cycles do not reach it
    team.Show(1, 1, 1, 1, 0, 1);
    team.Layout();
    team.DrawFirst(190);
    CRecordingDC dc;
    // DrawCycle gets the array in which a composite is summed. It starts at zero, so any
    // contribution from a secondary cycle would show in the check after the drawing.
    std::array<double, Cycles::kCompositeSize> composite{};

    EXPECT_TRUE(team.m_view.DrawCycle(&dc, c.cycle, composite.data()));

    const auto strokes = dc.Strokes();
    ASSERT_EQ(strokes.size(), 1u);
    const CRecordedStroke& curve = strokes.front();
    EXPECT_EQ(curve.pen, (LOGPEN{PS_DASH, 5, CCycloraView::SecondaryCycleColor(c.cycle)}));
    ASSERT_EQ(curve.points.size(), 580u);
    for (const CPoint& p : curve.points) {
        // A day is 15 units wide and the first begins at x 10, so x 160 stands for an age of 10852
        // days.
        const double days = 10842 + (p.x - 10) / 15.0;
        // The axis lies at y 190 and y grows downward, hence the subtraction. For the aesthetic
        // cycle at x 10, 10842 days leave 6 after whole periods of 43, the sine is about 0.769,
        // and the curve stands near y 67.
        const double expected = 190 - 160 * std::sin(2 * std::numbers::pi * days / c.period);
        // Recorded points are whole numbers, so rounding or truncating may put them up to one unit
        // off the exact sine.
        ASSERT_NEAR(p.y, expected, 1.01) << c.name << " at x " << p.x;
    }
    EXPECT_TRUE(std::all_of(composite.begin(), composite.end(), [](double v) { return v == 0; }));
    // The dashed pen must no longer be selected when DrawCycle returns, or later drawing on the
    // same context would inherit it.
    EXPECT_EQ(dc.GetCurrentPen(), CPen::StockDefaultPen());
}

// The prefix makes this suite run as Chart/SecondaryCurve, apart from the plain SecondaryCurve
// test below. The cycle's name becomes the last part of the test name, so it must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Chart, SecondaryCurve, testing::ValuesIn(kSecondary),
                         [](const testing::TestParamInfo<CSecondary>& info) { return std::string(info.param.name); });

TEST(SecondaryCurve, ColoursAreTheirOwn)
{
    std::set<COLORREF> colors;
    // These colours go in unchecked, since only the secondary ones must be new. The insert in the
    // next loop reports false for a colour already in the set, which catches a clash with a curve
    // as well as one between two secondary cycles.
    for (int number = 0; number <= 6; ++number)
        colors.insert(CCycloraView::CurveColor(number));
    for (const CSecondary& c : kSecondary)
        EXPECT_TRUE(colors.insert(CCycloraView::SecondaryCycleColor(c.cycle)).second) << c.name;
    // A cycle that is not secondary gets black instead of a colour of its own.
    EXPECT_EQ(CCycloraView::SecondaryCycleColor(Cycles::Physical), RGB(0, 0, 0));
}

struct CPassCase {
    const char* what;
    bool aesthetic, awareness, spiritual;
    bool compare;
    int members;
    std::vector<int> drawn; // the secondary cycles drawn for each shown member, in order
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of CPassCase.
void PrintTo(const CPassCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class SecondaryPass : public testing::TestWithParam<CPassCase> {};

TEST_P(SecondaryPass, DrawsTheShownOnesAfterTheFourForEveryMember)
{
    const CPassCase& c = GetParam();
    CChartTeam team;
    team.AddMembers(c.members);
    team.Show(1, 1, 1, 1, 0, 1);
    team.m_view.m_bCompare = c.compare;
    team.Layout();
    Show(team.m_view, c.aesthetic, c.awareness, c.spiritual);
    CRecordingDC dc(4096, 65536);

    team.m_view.OnDraw(&dc);

    std::vector<COLORREF> dashed;
    // The curves, not the legend's short samples beside their names.
    for (const CRecordedStroke& stroke : dc.Strokes()) {
        if (stroke.pen.style == PS_DASH && stroke.points.size() > 2)
            dashed.push_back(stroke.pen.color);
    }
    // The vectors are compared in order: member by member, and within a member in the order of the
    // case's list. Three stacked members with only the spiritual cycle give three strokes of its
    // colour, while compare mode expects none although all three switches are on.
    std::vector<COLORREF> expected;
    for (int member = 0; member < (c.compare ? 0 : c.members); ++member) {
        for (const int cycle : c.drawn)
            expected.push_back(CCycloraView::SecondaryCycleColor(cycle));
    }
    EXPECT_EQ(dashed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Chart, SecondaryPass,
    testing::Values(
        CPassCase{"none shown", false, false, false, false, 1, {}},
        CPassCase{"all three", true, true, true, false, 1, {Cycles::Aesthetic, Cycles::Awareness, Cycles::Spiritual}},
        CPassCase{"one, stacked", false, false, true, false, 3, {Cycles::Spiritual}},
        CPassCase{"compare mode draws no single cycle", true, true, true, true, 3, {}}));

TEST(SecondaryPass, CompositeStaysTheFoursMean)
{
    // The same team drawn with and without the secondary cycles gives the same composite curve.
    auto compositeOf = [](bool secondary) {
        CChartTeam team;
        team.Add();
        team.Show(1, 1, 1, 1, 0, 1);
        team.Layout();
        Show(team.m_view, secondary, secondary, secondary);
        CRecordingDC dc(4096, 65536);
        team.m_view.OnDraw(&dc);
        for (const CRecordedStroke& stroke : dc.Strokes()) {
            // The composite is recognised by curve colour 1 together with a pen width of 2, and
            // the first such stroke is taken.
            if (stroke.pen.color == CCycloraView::CurveColor(1) && stroke.pen.width == 2)
                return stroke.points;
        }
        return std::vector<CPoint>();
    };
    const auto plain = compositeOf(false);
    // Without this check, two passes that both drew no composite would compare as equal.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(compositeOf(true), plain);
}

// With the critical days marked, every place a shown secondary curve crosses its axis carries a ring in its
// colour, and no ring stands where the curve does not cross.
TEST(SecondaryPass, CrossingsAreRingedLikeTheFours)
{
    for (const int members : {1, 2}) {
        CChartTeam team;
        team.AddMembers(members);
        // The four cycles are switched off here, and the three secondary ones and the critical
        // marks are switched on after it.
        team.Show(0, 0, 0, 0, 0, 0);
        team.Layout();
        Show(team.m_view, true, true, true);
        team.m_view.m_bShowCritical = 1;
        CRecordingDC dc(4096, 65536);
        team.m_view.OnDraw(&dc);
        for (const int cycle : {Cycles::Aesthetic, Cycles::Awareness, Cycles::Spiritual}) {
            const COLORREF color = CCycloraView::SecondaryCycleColor(cycle);
            // Where each drawn curve of the colour passes from one side of its axis to the other.
            std::multiset<std::pair<int, int>> crossings;
            int curves = 0;
            for (const CRecordedStroke& stroke : dc.Strokes()) {
                // A minimum of 100 points leaves out the short legend samples, which use the same
                // colour.
                if (stroke.pen.color != color || stroke.points.size() < 100)
                    continue;
                // Stacked curves lie 185 units apart, and the curves of this colour met so far
                // tell which member's axis applies. With m_nUnitY at 10 the first two axes are at
                // 190 and 375; when it is not positive the axis is 0.
                const int axis = team.m_view.m_nUnitY > 0 ? 19 * team.m_view.m_nUnitY + curves * 185 : 0;
                for (size_t i = 1; i < stroke.points.size(); ++i) {
                    const int a = stroke.points[i - 1].y - axis, b = stroke.points[i].y - axis;
                    // A step counts only if it leaves one side and reaches or passes the axis.
                    // Offsets of -3, 0 and 4 therefore give one crossing, at the point on the
                    // axis, because the next step starts from 0.
                    if ((a < 0 && b >= 0) || (a > 0 && b <= 0))
                        crossings.insert({stroke.points[i].x, axis});
                }
                ++curves;
            }
            ASSERT_EQ(curves, members) << cycle;
            // A ring is an ellipse given by two opposite corners of its box, so its centre is
            // their mean: x 100 and 108 give 104.
            std::multiset<std::pair<int, int>> rings;
            for (const CRecordedShape& shape : dc.Shapes())
                if (shape.kind == CRecordedCall::Kind::Ellipse && shape.pen.color == color)
                    rings.insert(
                        {(shape.points[0].x + shape.points[1].x) / 2, (shape.points[0].y + shape.points[1].y) / 2});
            // Equal sizes rule out rings without a crossing, and they also keep the iterator below
            // from running past the last ring.
            ASSERT_EQ(rings.size(), crossings.size()) << cycle;
            auto ring = rings.begin();
            for (const auto& [x, axis] : crossings) {
                EXPECT_LE(std::abs(ring->first - x), 1) << cycle << " at " << x;
                EXPECT_EQ(ring->second, axis) << cycle << " at " << x;
                ++ring;
            }
        }
    }
}

// One name expected on the second row: where its text stands, the cycle whose colour it must have,
// and the text itself.
struct CAppended {
    CPoint at;
    int cycle;
    const char* text;
};
struct CLegendCase {
    const char* what;
    bool aesthetic, awareness, spiritual;
    int members;
    bool absolute;
    std::vector<CAppended> appended;
};
void PrintTo(const CLegendCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class SecondaryLegend : public testing::TestWithParam<CLegendCase> {};

TEST_P(SecondaryLegend, NamesOnASecondRowOnlyTheCyclesShown)
{
    const CLegendCase& c = GetParam();
    CChartTeam team;
    team.AddMembers(c.members);
    team.Layout(c.absolute);
    Show(team.m_view, c.aesthetic, c.awareness, c.spiritual);
    CRecordingDC dc;

    // DrawLegend must come first, because its seven texts fill places 0 to 6 and the added names
    // are looked up from place 7 on.
    team.m_view.DrawLegend(&dc);
    team.m_view.DrawAddedLegend(&dc);

    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 7 + c.appended.size());
    EXPECT_EQ(texts[0].text, "Legend: ");
    EXPECT_EQ(texts[6].text, "female");
    for (size_t i = 0; i < c.appended.size(); ++i) {
        const CRecordedText& text = texts[7 + i];
        EXPECT_EQ(text.at, c.appended[i].at) << i;
        EXPECT_EQ(text.text, c.appended[i].text) << i;
        EXPECT_EQ(text.color, CCycloraView::SecondaryCycleColor(c.appended[i].cycle)) << i;
        EXPECT_EQ(text.font, texts[0].font);
    }
    // The coloured names must leave the text colour black again for whatever is drawn next.
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));

    // Each added name stands on a white backing, its curve's sample beside it on its left, not under it.
    const auto shapes = dc.Shapes();
    const auto segments = dc.Segments();
    for (const CAppended& appended : c.appended) {
        // The backing is a white polygon whose first two points give its width and whose first and
        // third give its height. For a name at x 236 it must begin left of 236 and reach beyond
        // 296.
        const bool backed = std::any_of(shapes.begin(), shapes.end(), [&](const CRecordedShape& shape) {
            if (shape.kind != CRecordedCall::Kind::Polygon || shape.brushColor != RGB(255, 255, 255))
                return false;
            const auto [minX, maxX] = std::minmax({shape.points[0].x, shape.points[1].x});
            const auto [minY, maxY] = std::minmax({shape.points[0].y, shape.points[2].y});
            return minX < appended.at.x && appended.at.x + 60 < maxX && minY <= appended.at.y && appended.at.y <= maxY;
        });
        EXPECT_TRUE(backed) << appended.text;
        // The sample must end left of the name and start at most 20 units before it, so for a name
        // at 236 it starts no further left than 216. Its height may differ by 16 units either way,
        // which serves both directions of the y axis.
        const bool beside = std::any_of(segments.begin(), segments.end(), [&](const CRecordedSegment& segment) {
            return segment.pen.color == CCycloraView::SecondaryCycleColor(appended.cycle) &&
                   segment.to.x < appended.at.x && appended.at.x - segment.from.x <= 20 &&
                   std::abs(segment.from.y - appended.at.y) <= 16;
        });
        EXPECT_TRUE(beside) << appended.text;
    }
}

// Names stand 98 units apart from x 236. Positions go to the shown cycles in turn, not to fixed
// cycles: awareness stands at 334 after aesthetic, but at 236 when aesthetic is hidden.
INSTANTIATE_TEST_SUITE_P(
    Chart, SecondaryLegend,
    testing::Values(CLegendCase{"none shown leaves the legend as it was", false, false, false, 1, false, {}},
                    CLegendCase{"all three, one after another",
                                true,
                                true,
                                true,
                                1,
                                false,
                                {{{236, 17}, Cycles::Aesthetic, "aesthetic"},
                                 {{334, 17}, Cycles::Awareness, "awareness"},
                                 {{432, 17}, Cycles::Spiritual, "spiritual"}}},
                    CLegendCase{
                        "the shown ones close up, stacked",
                        false,
                        true,
                        true,
                        3,
                        false,
                        {{{236, 16}, Cycles::Awareness, "awareness"}, {{334, 16}, Cycles::Spiritual, "spiritual"}}},
                    CLegendCase{"absolute mode grows upward",
                                false,
                                false,
                                true,
                                1,
                                true,
                                {{{236, -17}, Cycles::Spiritual, "spiritual"}}}));

} // namespace
