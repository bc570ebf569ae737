// The cycle curves and the composite curve, read back from the recording context.
#include "chart/Cycles.h"
#include "tests/chart/ChartPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using Kind = CRecordedCall::Kind;

// Drives a chart view through the CChartTeam helper, lets it draw into a recording context and
// reads the strokes back as pixel points. Each case fills a team, lays it out and calls DrawFirst
// to set the axis before DrawCycle or DrawComposite runs, since the expected y values are measured
// from that axis. DrawCycle can also add its samples to a buffer owned by the caller, and that
// same buffer is what DrawComposite later scales and draws. The tables pin down rounding, pen,
// first and last point, and the cases where nothing may be drawn.
struct CurveCase {
    const char* what;
    int members; // shown: 1 single layout, 2 stacked
    bool absolute;
    int origin; // the axis the pass would have set
    int cycle;
    CPoint first;
    CPoint last;
    int lowest;
    int highest;
    int penWidth;
    COLORREF color;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints a
// parameter. Without it a failing case would show up as a dump of raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class CurveShape : public testing::TestWithParam<CurveCase> {};

// Ann's curves on 10 March 2000 (10842 days old), worked out independently from the cycle formulas.
TEST_P(CurveShape, RunsAcrossTheWindowAsOnePolyline)
{
    const CurveCase& c = GetParam();
    CChartTeam team;
    team.AddMembers(c.members);
    team.Layout(c.absolute);
    team.DrawFirst(c.origin);
    CRecordingDC dc;

    // With nullptr for the buffer the curve is still drawn and the result is still true; the sum
    // is optional.
    EXPECT_TRUE(team.m_view.DrawCycle(&dc, c.cycle, nullptr));

    // This has to be fatal: with no recorded stroke, front() below would be called on an empty
    // vector, which is undefined.
    ASSERT_EQ(dc.Count(Kind::Polyline), 1);
    EXPECT_EQ(dc.Count(Kind::Line), 0);
    const auto strokes = dc.Strokes();
    const std::vector<CPoint>& points = strokes.front().points;
    // One point for every pixel column from 10 to 589 inclusive, so 589 - 10 + 1 = 580.
    ASSERT_EQ(points.size(), 580u);
    for (size_t i = 0; i < points.size(); ++i)
        ASSERT_EQ(points[i].x, 10 + static_cast<int>(i));
    EXPECT_EQ(points.front(), c.first);
    // Past the first point the finished sum is cut, not the product. The single physical cycle
    // ends at 190 - 67.7 = 122.3, giving 122, where cutting the product first would give 123.
    EXPECT_EQ(points.back(), c.last);
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](CPoint a, CPoint b) { return a.y < b.y; });
    // Low and high are compared as y values, not as heights on the screen. In the single layout
    // the swing is 160 around the axis, and the physical peak falls between two pixels: 190 -
    // 159.998 = 30.002 is cut to 30, but 190 + 159.998 = 349.998 is cut to 349.
    EXPECT_EQ(low->y, c.lowest);
    EXPECT_EQ(high->y, c.highest);
    EXPECT_EQ(strokes.front().pen, (LOGPEN{PS_SOLID, c.penWidth, c.color}));
    // The curve's own pen must be deselected again, so that the context does not keep a pen whose
    // owner has finished drawing.
    EXPECT_EQ(dc.GetCurrentPen(), CPen::StockDefaultPen());
}

// Two members halve the swing from 160 to 80 and the pen from 5 to 2. The absolute layout takes a
// negative axis and mirrors the curve about it: the physical start lies 100 below the axis value
// in 190 - 100 = 90, but 50 above it in -280 + 50 = -230.
INSTANTIATE_TEST_SUITE_P(
    Chart, CurveShape,
    testing::Values(
        // The physical start cuts the product (-100.97) before adding the axis: 90, not 89.
        CurveCase{"single physical", 1, false, 190, 3, {10, 90}, {589, 122}, 30, 349, 5, RGB(0, 255, 255)},
        CurveCase{"single emotional", 1, false, 190, 1, {10, 35}, {589, 278}, 30, 350, 5, RGB(255, 0, 255)},
        CurveCase{"absolute intellectual", 1, true, -190, 2, {10, -235}, {589, -346}, -349, -30, 5, RGB(0, 0, 255)},
        CurveCase{"stacked intuitive", 2, false, 280, 4, {10, 207}, {589, 210}, 200, 359, 2, RGB(0, 250, 0)},
        CurveCase{
            "stacked absolute physical", 2, true, -280, 3, {10, -230}, {589, -246}, -359, -200, 2, RGB(0, 255, 255)}));

struct BirthCase {
    const char* what;
    int month;
    int day;
    CPoint first;
    // Number of polyline points, one per pixel from the birth day to 589. A start at x = 310
    // leaves 589 - 310 + 1 = 280.
    size_t points;
};
void PrintTo(const BirthCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class CurveStart : public testing::TestWithParam<BirthCase> {};

// The window starts on 10 March 2000 and a day is 15 pixels wide, so a birth on 30 March, 20 days
// in, starts at 10 + 15 * 20 = 310. A curve must not reach back before the birth.
TEST_P(CurveStart, BeginsOnTheBirthDay)
{
    const BirthCase& c = GetParam();
    CChartTeam team;
    team.Add(QStringLiteral("Baby"), c.month, c.day, 2000);
    team.Layout();
    team.DrawFirst(190);
    CRecordingDC dc;

    team.m_view.DrawCycle(&dc, 3, nullptr);

    const auto strokes = dc.Strokes();
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes.front().points.front(), c.first);
    EXPECT_EQ(strokes.front().points.size(), c.points);
    // The curve runs past the last day line at 580 to 589, so even a birth on the last day leaves
    // 10 points to draw.
    EXPECT_EQ(strokes.front().points.back().x, 589);
}

INSTANTIATE_TEST_SUITE_P(Chart, CurveStart,
                         testing::Values(
                             // sin(pi) is a hair below 0 with this pi: the first point stays on the axis, where
                             // cutting the sum would give 189.
                             BirthCase{"on the first day", 3, 10, {10, 190}, 580},
                             BirthCase{"on day 20", 3, 30, {310, 190}, 280},
                             BirthCase{"on the last day", 4, 17, {580, 190}, 10}));

TEST(Curve, BornAfterTheWindowDrawsAndAddsNothing)
{
    CChartTeam team;
    // 18 April is 39 days after 10 March, one more than the last day line at 38, so this is the
    // earliest birth that falls outside the window.
    team.Add(QStringLiteral("Later"), 4, 18, 2000);
    team.Show(1, 1, 1, 1, 0, 1);
    team.Layout();
    team.DrawFirst();
    std::array<double, Cycles::kCompositeSize> composite{};
    CRecordingDC dc;

    // False tells the caller that there was no curve; the buffer must then be left as it was,
    // because other cycles may already have been summed into it.
    EXPECT_FALSE(team.m_view.DrawCycle(&dc, 1, composite.data()));

    EXPECT_EQ(dc.Count(Kind::Polyline), 0);
    EXPECT_TRUE(std::all_of(composite.begin(), composite.end(), [](double v) { return v == 0; }));
}

struct SumCase {
    const char* what;
    std::function<void(CChartTeam&)> setUp;
    bool result;
    bool drawn;
    // Kept apart from drawn, because one mode adds to the buffer without drawing and another draws
    // without adding.
    bool added;
};
void PrintTo(const SumCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class CurveAndSum : public testing::TestWithParam<SumCase> {};

TEST_P(CurveAndSum, DrawsAndAddsAsTheModeSays)
{
    const SumCase& c = GetParam();
    CChartTeam team;
    team.Add();
    team.Show(1, 1, 1, 1, 0, 1);
    team.Layout();
    CCycloraView& view = team.m_view;
    team.DrawFirst(190);
    // Runs after the layout and DrawFirst, so a case changes just the flag or the pen creation
    // that DrawCycle meets.
    c.setUp(team);
    std::array<double, Cycles::kCompositeSize> composite{};
    CRecordingDC dc;

    EXPECT_EQ(view.DrawCycle(&dc, 2, composite.data()), c.result) << c.what;
    // The filter is static and would refuse pens in later tests too. It is removed before the
    // fatal assertions below, which can leave the test early.
    CGdiObject::SetCreationFilter(nullptr);

    EXPECT_EQ(dc.Count(Kind::Polyline), c.drawn ? 1 : 0) << c.what;
    const auto sampling = Cycles::Sample(*view.m_pCurMember, 2, view.FirstDay());
    for (int x = 0; x < Cycles::kCompositeSize; ++x) {
        // Exact equality is right here: the buffer starts at 0 and one cycle is added once, so
        // each entry must hold the sample itself, bit for bit. Columns outside 10 to 589 have to
        // stay 0.
        const double expected = c.added && x >= 10 && x <= 589 ? sampling->At(x) : 0.0;
        ASSERT_EQ(composite[x], expected) << c.what << " at x = " << x;
    }
}

// The result reports whether the cycle was handled, not whether a line appeared: compare mode
// returns true with no polyline. A refused pen returns false and must also leave the sum
// untouched, so a failed curve does not leak into the composite.
INSTANTIATE_TEST_SUITE_P(
    Chart, CurveAndSum,
    testing::Values(
        SumCase{"composite shown", [](CChartTeam&) {}, true, true, true},
        SumCase{"composite hidden", [](CChartTeam& t) { t.m_view.m_bShowComposite = 0; }, true, true, false},
        SumCase{"compare mode sums without drawing", [](CChartTeam& t) { t.m_view.m_bCompare = 1; }, true, false, true},
        SumCase{"pen refused",
                [](CChartTeam&) {
                    CGdiObject::SetCreationFilter([](CGdiObject::Kind k) { return k != CGdiObject::Kind::Pen; });
                },
                false, false, false}));

TEST(Curve, PeriodOfZeroOrLessDrawsNothing)
{
    for (int period : {0, -33}) {
        CChartTeam team;
        // The pointer returned by Add is used to change the member before Layout and DrawFirst.
        // Cycle 2, drawn below, is the one that reads this period.
        team.Add()->m_nIntellectualPeriod = period;
        team.Layout();
        team.DrawFirst();
        std::array<double, Cycles::kCompositeSize> composite{};
        CRecordingDC dc;

        EXPECT_FALSE(team.m_view.DrawCycle(&dc, 2, composite.data())) << period;
        EXPECT_EQ(dc.Count(Kind::Polyline), 0) << period;
        EXPECT_TRUE(std::all_of(composite.begin(), composite.end(), [](double v) { return v == 0; }));
    }
}

struct CompositeCase {
    const char* what;
    int members;
    bool absolute;
    int origin;
    // Nonzero scales the largest sum to the full swing; zero uses a fixed factor that gives a
    // single cycle half of it, 80 instead of 160 around an axis at 190.
    BOOL stretch;
    std::array<BOOL, 4> cycles; // emotional, intellectual, physical, intuitive
    int birthMonth;
    int birthDay;
    int birthYear;
    CPoint first;
    CPoint last;
    int lowest;
    int highest;
};
void PrintTo(const CompositeCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class CompositeShape : public testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeShape, ScalesTheSumOfTheShownCycles)
{
    const CompositeCase& c = GetParam();
    CChartTeam team;
    // The members are identical, so it does not matter which one is current. A second member
    // serves to switch to the stacked layout.
    for (int i = 0; i < c.members; ++i)
        team.Add(QStringLiteral("Ann"), c.birthMonth, c.birthDay, c.birthYear);
    // Show takes physical, intellectual, intuitive, emotional, while the table is ordered by cycle
    // number from 1 to 4. The indices 2, 1, 3, 0 translate between the two orders.
    team.Show(c.cycles[2], c.cycles[1], c.cycles[3], c.cycles[0], 0, 1);
    team.Layout(c.absolute);
    CCycloraView& view = team.m_view;
    view.m_bStretchComposite = c.stretch;
    team.DrawFirst(c.origin);
    std::array<double, Cycles::kCompositeSize> composite{};
    // The single cycles go to a context of their own, so that the one checked below holds nothing
    // but the composite stroke.
    CRecordingDC sums;
    for (int cycle = 1; cycle <= 4; ++cycle) {
        if (c.cycles[cycle - 1])
            view.DrawCycle(&sums, cycle, composite.data());
    }
    CRecordingDC dc;

    view.DrawComposite(&dc, composite.data(), 1);

    const auto strokes = dc.Strokes();
    ASSERT_EQ(strokes.size(), 1u);
    const std::vector<CPoint>& points = strokes.front().points;
    EXPECT_EQ(points.front(), c.first);
    // The composite ends on the last day line at x = 580, unlike a single cycle, which goes on to
    // 589.
    EXPECT_EQ(points.back(), c.last);
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](CPoint a, CPoint b) { return a.y < b.y; });
    EXPECT_EQ(low->y, c.lowest);
    EXPECT_EQ(high->y, c.highest);
    EXPECT_EQ(strokes.front().pen, (LOGPEN{PS_SOLID, 2, RGB(255, 0, 0)}));
}

// In the case born on day 20, the entries before x = 310 are 0, so the line begins there. The
// samples at 310 are not exactly 0 because of the pi in use, and cutting the tiny product leaves
// the point on the axis at 190.
INSTANTIATE_TEST_SUITE_P(
    Chart, CompositeShape,
    testing::Values(
        // Stretched, the physical cycle alone fills the same 16 units as its own curve.
        CompositeCase{"physical stretched", 1, false, 190, 1, {0, 0, 1, 0}, 7, 4, 1970, {10, 90}, {580, 146}, 30, 349},
        CompositeCase{"physical fixed is half as high",
                      1,
                      false,
                      190,
                      0,
                      {0, 0, 1, 0},
                      7,
                      4,
                      1970,
                      {10, 140},
                      {580, 168},
                      110,
                      269},
        CompositeCase{
            "four cycles stretched", 1, false, 190, 1, {1, 1, 1, 1}, 7, 4, 1970, {10, 56}, {580, 201}, 56, 350},
        // With the fixed factor four cycles can leave the frame; nothing holds them in.
        CompositeCase{"four cycles fixed", 1, false, 190, 0, {1, 1, 1, 1}, 7, 4, 1970, {10, 11}, {580, 205}, 11, 402},
        CompositeCase{
            "stacked absolute fixed", 2, true, -280, 0, {1, 1, 1, 1}, 7, 4, 1970, {10, -191}, {580, -287}, -386, -191},
        CompositeCase{"born on day 20", 1, false, 190, 1, {1, 1, 1, 1}, 3, 30, 2000, {310, 190}, {580, 268}, 30, 268}));

TEST(Composite, NothingShownDrawsNothing)
{
    CChartTeam team;
    team.Add();
    team.Layout();
    team.DrawFirst();
    std::array<double, Cycles::kCompositeSize> composite{};
    CRecordingDC dc;

    team.m_view.DrawComposite(&dc, composite.data(), 1);
    // A null buffer is accepted and counts as nothing to draw. The check below is on all recorded
    // calls, not just on strokes.
    team.m_view.DrawComposite(&dc, nullptr, 1);

    EXPECT_TRUE(dc.Calls().empty());
}

TEST(Composite, CompareModeTakesTheMemberColourAndThePenWidth)
{
    CChartTeam team;
    team.Add();
    team.Add();
    // Two members would normally halve the swing, but the values expected below still use the full
    // 160, so compare mode keeps the scale of the single layout.
    team.m_view.m_bCompare = 1;
    team.Layout();
    team.DrawFirst(190);
    std::array<double, Cycles::kCompositeSize> composite{};
    // The peak is 0.5, so the scale is 160 / 0.5 = 320 pixels per unit. That puts 0.5 at 190 + 160
    // and -0.25 at 190 - 80; the zeros that follow stay on the axis as part of the line.
    composite[100] = 0.5;
    composite[101] = -0.25;
    CRecordingDC dc;

    team.m_view.DrawComposite(&dc, composite.data(), 6);

    const auto strokes = dc.Strokes();
    ASSERT_EQ(strokes.size(), 1u);
    // In compare mode a width argument of 6 is expected to give a pen of 5, in yellow instead of
    // the red of the ordinary composite.
    EXPECT_EQ(strokes.front().pen, (LOGPEN{PS_SOLID, 5, RGB(255, 255, 0)}));
    // From the first entry that is not 0 to x = 580; the largest entry reaches the full 16 units.
    EXPECT_EQ(strokes.front().points.front(), (CPoint{100, 190 + 160}));
    EXPECT_EQ(strokes.front().points[1], (CPoint{101, 190 - 80}));
    EXPECT_EQ(strokes.front().points.back(), (CPoint{580, 190}));
}

} // namespace
