// The colour-blind-safe palette: its curve colours stay apart for protanopes, deuteranopes and tritanopes,
// every curve has a pattern of its own, and the curves, composites, labels and legend all follow it.
#include "chart/Cycles.h"
#include "chart/Planner.h"
#include "tests/chart/ChartPass.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
struct CDeficiency {
    const char* name;
    Matrix m;
};
constexpr std::array<CDeficiency, 4> kVision = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

struct CLab {
    double l, a, b;
};

double ToLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// sRGB (D65) to CIE L*a*b* of the colour as someone with the deficiency sees it.
CLab SeenAs(COLORREF color, const Matrix& m)
{
    const std::array<double, 3> rgb = {ToLinear(GetRValue(color)), ToLinear(GetGValue(color)),
                                       ToLinear(GetBValue(color))};
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE76(const CLab& p, const CLab& q)
{
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// The curves' colour numbers: composite and first compared member 1, the four cycles 2 to 5, the sixth
// compared member 6, the secondary cycles 7 to 9.
constexpr int kCurveColors = 9;

CCycloraView ColorBlindView()
{
    CCycloraView view;
    view.m_bColorBlindPalette = 1;
    return view;
}

} // namespace

TEST(ColorBlindPalette, EveryPairOfCurveColoursStaysApartForEveryKindOfVision)
{
    const CCycloraView view = ColorBlindView();
    for (const CDeficiency& vision : kVision)
        for (int a = 1; a <= kCurveColors; ++a)
            for (int b = a + 1; b <= kCurveColors; ++b) {
                const double distance =
                    DeltaE76(SeenAs(view.PaletteColor(a), vision.m), SeenAs(view.PaletteColor(b), vision.m));
                EXPECT_GE(distance, 15) << vision.name << ": colours " << a << " and " << b;
            }
}

// The check is no formality: the design's own colours fail it (its cyan and green run together for a
// tritanope, its red and green for a deuteranope).
TEST(ColorBlindPalette, TheStandardPaletteFailsTheSameCheck)
{
    const CCycloraView view;
    double closest = 1e9;
    for (const CDeficiency& vision : kVision)
        for (int a = 1; a <= kCurveColors; ++a)
            for (int b = a + 1; b <= kCurveColors; ++b)
                closest = std::min(
                    closest, DeltaE76(SeenAs(view.PaletteColor(a), vision.m), SeenAs(view.PaletteColor(b), vision.m)));
    EXPECT_LT(closest, 15);
}

TEST(ColorBlindPalette, EveryCurveHasAPatternOfItsOwn)
{
    const CCycloraView view = ColorBlindView();
    std::set<int> patterns;
    for (int number = 1; number <= kCurveColors; ++number)
        patterns.insert(view.PalettePenStyle(number));
    EXPECT_EQ(patterns.size(), size_t(kCurveColors));
    EXPECT_FALSE(patterns.count(PS_DOT)) << "a dotted pen is a thin one, too thin for a curve";
}

// Off, the chart is the design's: solid cycles in the classic colours. On, every curve, the compared
// composites, the member labels and the legend take the palette's colours and patterns.
TEST(ColorBlindPalette, TheDrawingFollowsThePaletteInForce)
{
    for (BOOL colorBlind : {0, 1}) {
        CChartTeam team;
        team.Add();
        team.Show(1, 1, 1, 1, 0, 1);
        team.m_view.m_bColorBlindPalette = colorBlind;
        team.m_view.m_bShowAesthetic = 1;
        team.Layout();
        team.DrawFirst(190);
        const CCycloraView& view = team.m_view;
        std::array<double, Cycles::kCompositeSize> composite{};
        const std::array<std::pair<int, int>, 5> cycles = {{{Cycles::Physical, 5},
                                                            {Cycles::Emotional, 4},
                                                            {Cycles::Intellectual, 2},
                                                            {Cycles::Intuitive, 3},
                                                            {Cycles::Aesthetic, 7}}};
        for (const auto& [cycle, number] : cycles) {
            CRecordingDC dc;
            ASSERT_TRUE(team.m_view.DrawCycle(&dc, cycle, composite.data()));
            ASSERT_EQ(dc.Strokes().size(), 1u);
            const LOGPEN pen = dc.Strokes().front().pen;
            EXPECT_EQ(pen.color, view.PaletteColor(number)) << cycle;
            EXPECT_EQ(pen.style, view.PalettePenStyle(number)) << cycle;
            if (!colorBlind) {
                EXPECT_EQ(pen.color, cycle == Cycles::Aesthetic ? CCycloraView::SecondaryCycleColor(cycle)
                                                                : CCycloraView::CurveColor(number));
            }
        }
        CRecordingDC composed;
        team.m_view.DrawComposite(&composed, composite.data(), 1);
        ASSERT_EQ(composed.Strokes().size(), 1u);
        EXPECT_EQ(composed.Strokes().front().pen.color, view.PaletteColor(1));

        CRecordingDC legend;
        team.m_view.DrawLegend(&legend);
        std::map<QString, COLORREF> named;
        for (const CRecordedText& text : legend.Texts())
            named[text.text] = text.color;
        EXPECT_EQ(named["physical"], colorBlind ? view.PaletteColor(5) : RGB(0, 250, 250));
        // Under each curve's name, a stretch of its pattern; none in the design's legend. The secondary
        // cycles' names have theirs beside them, in either palette.
        std::set<int> samples;
        for (const CRecordedSegment& segment : legend.Segments())
            samples.insert(segment.pen.style);
        EXPECT_EQ(samples.size(), colorBlind ? 5u : 0u);
        CRecordingDC added;
        team.m_view.DrawAddedLegend(&added);
        std::map<QString, COLORREF> addedNames;
        for (const CRecordedText& text : added.Texts())
            addedNames[text.text] = text.color;
        EXPECT_EQ(addedNames["aesthetic"], view.PaletteColor(7));
        ASSERT_EQ(added.Segments().size(), 1u);
        EXPECT_EQ(added.Segments().front().pen.style, view.PalettePenStyle(7));

        CRecordingDC label;
        team.m_view.DrawMemberLabel(&label, 4, 20, 20);
        ASSERT_EQ(label.Texts().size(), 1u);
        EXPECT_EQ(label.Texts().front().color, view.PaletteColor(4));
    }
}

// The planner's fills: a low day and a high day of the same strength stay apart for every kind of vision in
// the colour-blind scale, from a third of the way out; the red-green scale runs together for a deuteranope.
TEST(ColorBlindPalette, ThePlannerScaleKeepsLowAndHighApart)
{
    for (const bool colorBlind : {true, false}) {
        double closest = 1e9;
        for (const CDeficiency& vision : kVision)
            for (int value = 30; value <= 100; value += 10) {
                const double distance = DeltaE76(SeenAs(Planner::ScaleColor(-value, colorBlind), vision.m),
                                                 SeenAs(Planner::ScaleColor(value, colorBlind), vision.m));
                closest = std::min(closest, distance);
                if (colorBlind) {
                    EXPECT_GE(distance, 25) << vision.name << " at " << value;
                }
            }
        if (!colorBlind) {
            EXPECT_LT(closest, 10);
        }
    }
}
