// The critical-day marks of the drawing pass, on the recording context and in a picture: where the rings,
// frames and discs go against the tests' reference computation, and that nothing changes while they are off.
#include "framework/QtDc.h"
#include "tests/chart/ChartPass.h"
#include "tests/support/GuiApp.h"
#include "tests/support/ReferenceCycles.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>

using namespace ReferenceCycles;

namespace {

// Every test draws the window that starts on 10 March 2000.
const year_month_day kFirstDay = 2000y / March / 10;

// The curve colours in reading order: physical, emotional, intellectual, intuitive.
constexpr std::array<COLORREF, 4> kCycleColors = {RGB(0, 255, 255), RGB(255, 0, 255), RGB(0, 0, 255), RGB(0, 250, 0)};

void Tune(CBeing& being, const CMemberTuning& tuning)
{
    const CBeing made = MakeMember(tuning);
    being.m_nBirthYear = made.m_nBirthYear;
    being.m_nBirthMonth = made.m_nBirthMonth;
    being.m_nBirthDay = made.m_nBirthDay;
    being.m_nPhysicalPeriod = made.m_nPhysicalPeriod;
    being.m_nPhysicalPhase = made.m_nPhysicalPhase;
    being.m_nEmotionalPeriod = made.m_nEmotionalPeriod;
    being.m_nEmotionalPhase = made.m_nEmotionalPhase;
    being.m_nIntellectualPeriod = made.m_nIntellectualPeriod;
    being.m_nIntellectualPhase = made.m_nIntellectualPhase;
    being.m_nIntuitivePeriod = made.m_nIntuitivePeriod;
    being.m_nIntuitivePhase = made.m_nIntuitivePhase;
}

// The x of every axis crossing of one cycle in the window, from the birth day on and up to the curve's end.
std::multiset<int> ExpectedCrossings(const CMemberTuning& member, int cycleIndex)
{
    const CCycleTuning& c = member.cycles[cycleIndex];
    const std::int64_t firstAge = ChartAge(member.birth, kFirstDay);
    std::multiset<int> xs;
    for (int k = 0; k < 39; ++k) {
        const std::int64_t age = firstAge + k;
        if (age < 0 || !ExpectedCritical(age, c))
            continue;
        // The crossing is the half period inside the day; a period of 2 or less would hold two.
        const long double halfPeriods = std::ceil(2.0L * (age + c.correction) / c.period);
        const long double offset = halfPeriods * c.period / 2 - c.correction - firstAge;
        const long x = std::lround(10 + 15 * offset);
        if (x <= 589)
            xs.insert(static_cast<int>(x));
    }
    return xs;
}

// The days of the window that are critical for at least `strength` of the shown cycles: two for a frame,
// three for a double one.
std::set<int> ExpectedDays(const CMemberTuning& member, const std::array<bool, 4>& shown, int strength = 2)
{
    std::set<int> days;
    for (int k = 0; k < 39; ++k) {
        const CExpectedDay day = ExpectedDay(member, year_month_day{sys_days{kFirstDay} + std::chrono::days{k}});
        int count = 0;
        for (int i = 0; i < 4; ++i)
            count += shown[i] && day.critical.contains(kCycleNames[i]);
        if (count >= strength)
            days.insert(k);
    }
    return days;
}

std::pair<int, int> Center(const CRecordedShape& shape)
{
    return {(shape.points[0].x + shape.points[1].x) / 2, (shape.points[0].y + shape.points[1].y) / 2};
}

// Rings: white ellipses outlined 2 units wide, by pen colour.
std::map<COLORREF, std::multiset<std::pair<int, int>>> Rings(const CRecordingDC& dc)
{
    std::map<COLORREF, std::multiset<std::pair<int, int>>> rings;
    for (const CRecordedShape& shape : dc.Shapes())
        if (shape.kind == CRecordedCall::Kind::Ellipse && shape.brushColor == RGB(255, 255, 255) &&
            shape.pen.width == 2)
            rings[shape.pen.color].insert(Center(shape));
    return rings;
}

// Frames on a calendar row: closed red strokes of five points, by top and day; the legend's samples at the
// page's top are none of them. An outer frame's left lies 3 units before its day.
std::set<std::pair<int, int>> Frames(const CRecordingDC& dc)
{
    std::set<std::pair<int, int>> frames;
    for (const CRecordedStroke& stroke : dc.Strokes())
        if (stroke.points.size() == 5 && stroke.pen.color == RGB(255, 0, 0) && stroke.points[0] == stroke.points[4] &&
            std::abs(stroke.points[0].y) > 60)
            frames.insert({stroke.points[0].y, (stroke.points[0].x + 3 - 4) / 15});
    return frames;
}

bool HasLegendText(const CRecordingDC& dc, const QString& word)
{
    const auto texts = dc.Texts();
    return std::any_of(texts.begin(), texts.end(), [&word](const CRecordedText& t) { return t.text == word; });
}

bool HasCriticalLegend(const CRecordingDC& dc)
{
    const auto texts = dc.Texts();
    return std::any_of(texts.begin(), texts.end(), [](const CRecordedText& t) { return t.text == "critical"; });
}

struct CMarkCase {
    const char* what;
    std::vector<CMemberTuning> members;
    std::array<bool, 4> shown; // reading order
    bool absolute;
};
void PrintTo(const CMarkCase& c, std::ostream* os)
{
    *os << c.what;
}

const CMarkCase kMarkCases[] = {
    {"one member", {{1970y / July / 4, kStandard}}, {1, 1, 1, 1}, false},
    {"absolute mode, tuned", {{1985y / March / 3, kTuned}}, {1, 1, 1, 1}, true},
    {"born inside the window", {{2000y / March / 20, kStandard}}, {1, 1, 1, 1}, false},
    {"two cycles shown", {{2000y / March / 20, kTuned}}, {0, 1, 0, 1}, false},
    {"stacked panels", {{1970y / July / 4, kStandard}, {2000y / March / 14, kTuned}}, {1, 1, 1, 1}, false},
    {"stacked, absolute, short periods",
     {{1999y / December / 31, {{{10, 5}, {11, -3}, {12, 0}, {13, 99}}}}, {1970y / July / 4, kStandard}},
     {1, 0, 1, 1},
     true},
};

class Marks : public testing::TestWithParam<CMarkCase> {
protected:
    void Draw(CRecordingDC& dc, bool compare = false)
    {
        const CMarkCase& c = GetParam();
        for (const CMemberTuning& tuning : c.members)
            Tune(*m_team.Add(), tuning);
        m_team.Show(c.shown[0], c.shown[2], c.shown[3], c.shown[1], 0, 1);
        m_team.m_view.m_bCompare = compare;
        m_team.Layout(c.absolute);
        m_team.m_view.m_bShowCritical = 1;
        m_team.m_view.OnDraw(&dc);
    }
    // The axis of the member's panel, and the top of the frame round a day number on its calendar row.
    int Axis(size_t member) const { return PanelTop(member) + 19 * m_team.m_view.m_nUnitY; }
    int FrameTop(size_t member) const
    {
        const int u = m_team.m_view.m_nUnitY;
        return PanelTop(member) + (GetParam().members.size() < 2 ? 17 : 15) * u - (u > 0 ? 1 : -1);
    }
    int PanelTop(size_t member) const
    {
        return GetParam().members.size() < 2 ? 0 : static_cast<int>(member) * (m_team.m_view.m_nUnitY > 0 ? 185 : -185);
    }

    CChartTeam m_team;
};

TEST_P(Marks, RingsSitOnTheAxisWhereEachShownCycleCrosses)
{
    CRecordingDC dc;
    Draw(dc);
    const CMarkCase& c = GetParam();
    std::map<COLORREF, std::multiset<std::pair<int, int>>> expected;
    for (size_t m = 0; m < c.members.size(); ++m)
        for (int i = 0; i < 4; ++i)
            if (c.shown[i])
                for (int x : ExpectedCrossings(c.members[m], i))
                    expected[kCycleColors[i]].insert({x, Axis(m)});
    std::map<COLORREF, std::multiset<std::pair<int, int>>> rings = Rings(dc);
    rings.erase(RGB(0, 0, 0)); // the legend's sample ring
    EXPECT_EQ(rings, expected);
    EXPECT_TRUE(HasCriticalLegend(dc));
}

TEST_P(Marks, DoubleDaysAreFramedOnTheirMembersCalendarRow)
{
    CRecordingDC dc;
    Draw(dc);
    const CMarkCase& c = GetParam();
    const int down = m_team.m_view.m_nUnitY > 0 ? 1 : -1;
    std::set<std::pair<int, int>> expected;
    for (size_t m = 0; m < c.members.size(); ++m) {
        for (int day : ExpectedDays(c.members[m], c.shown))
            expected.insert({FrameTop(m), day});
        for (int day : ExpectedDays(c.members[m], c.shown, 3))
            expected.insert({FrameTop(m) - 3 * down, day});
    }
    EXPECT_EQ(Frames(dc), expected);
    EXPECT_TRUE(HasLegendText(dc, "double"));
    EXPECT_TRUE(HasLegendText(dc, "triple"));
    EXPECT_FALSE(HasLegendText(dc, "double critical"));

    // No curve of a panel is drawn after its frames, which would hide the framed day numbers.
    const std::vector<CRecordedStroke> strokes = dc.Strokes();
    for (size_t m = 0; m < c.members.size(); ++m) {
        const int top = PanelTop(m), bottom = top + (down > 0 ? 185 : -185);
        const auto inPanel = [&](const CPoint& p) {
            return std::min(top, bottom) <= p.y && p.y < std::max(top, bottom);
        };
        std::optional<size_t> firstFrame;
        for (size_t i = 0; i < strokes.size() && !firstFrame; ++i)
            if (strokes[i].points.size() == 5 && strokes[i].pen.color == RGB(255, 0, 0) &&
                inPanel(strokes[i].points[0]) && std::abs(strokes[i].points[0].y) > 60)
                firstFrame = i;
        if (!firstFrame)
            continue;
        for (size_t i = *firstFrame; i < strokes.size(); ++i)
            EXPECT_FALSE(strokes[i].pen.width == m_team.m_view.m_nPenWidth && strokes[i].points.size() > 5 &&
                         inPanel(strokes[i].points.front()))
                << "a curve over member " << m << "'s frames";
    }
}

TEST_P(Marks, ComparedCompositesCarryTheirMembersDoubleDays)
{
    CRecordingDC dc;
    Draw(dc, true);
    const CMarkCase& c = GetParam();
    // Each member's composite, in its colour, with the y it passes at every x.
    const COLORREF memberColors[] = {RGB(255, 0, 0), RGB(0, 0, 255)};
    std::map<COLORREF, std::map<int, int>> composites;
    for (const CRecordedStroke& stroke : dc.Strokes())
        if (stroke.pen.width == m_team.m_view.m_nPenWidth)
            for (const CPoint& p : stroke.points)
                composites[stroke.pen.color][p.x] = p.y;
    // The marks are diamonds, a shape no member's disc has: top, right, bottom, left corners.
    std::map<COLORREF, std::set<int>> discs;
    for (const CRecordedShape& shape : dc.Shapes()) {
        if (shape.kind == CRecordedCall::Kind::Ellipse && shape.pen.color == RGB(0, 0, 0) &&
            std::abs(shape.points[1].x - shape.points[0].x) == 14)
            ADD_FAILURE() << "a round critical mark, like a member's disc";
        if (shape.kind != CRecordedCall::Kind::Polygon || shape.points.size() != 4 || shape.pen.color != RGB(0, 0, 0) ||
            shape.points[1].x - shape.points[3].x != 14 || shape.brushColor == RGB(128, 128, 128))
            continue;
        const int x = shape.points[0].x, y = shape.points[1].y;
        EXPECT_EQ(composites[shape.brushColor][x], y) << "a mark off its composite at x " << x;
        discs[shape.brushColor].insert((x - 10) / 15);
    }
    std::map<COLORREF, std::set<int>> expected;
    for (size_t m = 0; m < c.members.size(); ++m)
        if (const std::set<int> days = ExpectedDays(c.members[m], c.shown); !days.empty())
            expected[memberColors[m]] = days;
    EXPECT_EQ(discs, expected);
    EXPECT_TRUE(Rings(dc).empty());
    EXPECT_TRUE(Frames(dc).empty());
    // The legend names the compare mode's mark, and only it.
    EXPECT_FALSE(HasCriticalLegend(dc));
    EXPECT_FALSE(HasLegendText(dc, "double"));
    EXPECT_TRUE(HasLegendText(dc, "double critical"));
}

INSTANTIATE_TEST_SUITE_P(CriticalMarks, Marks, testing::ValuesIn(kMarkCases));

// Everything the pass records, call by call, with the state in force.
std::vector<std::tuple<CRecordedCall::Kind, std::vector<CPoint>, CRect, QString, CDrawState>>
Recording(const CRecordingDC& dc)
{
    std::vector<std::tuple<CRecordedCall::Kind, std::vector<CPoint>, CRect, QString, CDrawState>> calls;
    for (const CRecordedCall& call : dc.Calls()) {
        const auto points = dc.Points(call);
        calls.emplace_back(call.kind, std::vector<CPoint>(points.begin(), points.end()), call.rect, call.text,
                           dc.State(call));
    }
    return calls;
}

TEST(CriticalMarks, OffDrawsExactlyTheChartItDrewBefore)
{
    for (bool compare : {false, true}) {
        for (int members : {1, 3}) {
            CChartTeam team;
            Tune(*team.Add(), {2000y / March / 20, kStandard});
            for (int i = 1; i < members; ++i)
                team.Add();
            team.Show(1, 1, 1, 1, 1, 1);
            team.m_view.m_bCompare = compare;
            team.Layout();
            CRecordingDC before;
            team.m_view.OnDraw(&before);
            team.m_view.m_bShowCritical = 1;
            CRecordingDC on;
            team.m_view.OnDraw(&on);
            team.m_view.m_bShowCritical = 0;
            CRecordingDC after;
            team.m_view.OnDraw(&after);
            EXPECT_EQ(Recording(after), Recording(before)) << compare << members;
            EXPECT_NE(Recording(on), Recording(before)) << compare << members;
        }
    }
}

// At 100 dpi one logical unit is one pixel; y grows downward from the chart's top.
QImage Printed(CChartTeam& team)
{
    EnsureGuiApplication();
    team.Layout(true);
    QImage image(610, 370, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CQtDC dc(painter, CQtMapping::LoEnglish(100, 100));
    team.m_view.OnDraw(&dc);
    return image;
}

TEST(CriticalMarks, RingShowsInThePictureWithTheCurveHiddenInside)
{
    CChartTeam team;
    // Born on the window's fourth day: the physical curve starts there on the axis, and next crosses it at
    // 11.5 days, between days 14 and 15 of the window.
    team.Add(QStringLiteral("Ann"), 3, 13, 2000);
    team.Show(1, 0, 0, 0, 0, 0);
    const int x = 228; // 10 + 15 x 14.5, rounded
    const QImage without = Printed(team);
    team.m_view.m_bShowCritical = 1;
    const QImage with = Printed(team);
    EXPECT_NE(without.pixelColor(x, 190), QColor(Qt::white)); // the curve, on the axis
    EXPECT_EQ(with.pixelColor(x, 190), QColor(Qt::white));    // inside the ring
    // The ring's outline, in the curve's cyan (smoothed at its edges).
    for (int ringX : {x - 4, x + 4}) {
        const QColor ring = with.pixelColor(ringX, 190);
        EXPECT_TRUE(ring.red() < 60 && ring.green() > 200 && ring.blue() > 200)
            << ringX << " " << ring.name().toStdString();
    }
}

} // namespace
