// The drawing pass: which steps run, in which order and where, in each layout and in compare mode.
#include "chart/Cycles.h"
#include "framework/QtDc.h"
#include "tests/chart/ChartPass.h"
#include "tests/support/GuiApp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Kind = CRecordedCall::Kind;

QString ColorName(COLORREF color)
{
    switch (color) {
    case RGB(255, 0, 0):
        return "red";
    case RGB(0, 0, 255):
        return "blue";
    case RGB(0, 250, 0):
        return "green";
    case RGB(255, 0, 255):
        return "magenta";
    case RGB(0, 255, 255):
        return "cyan";
    case RGB(255, 255, 0):
        return "yellow";
    case RGB(0, 0, 0):
        return "black";
    default:
        return QString::number(color, 16);
    }
}

QString Point(CPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x).arg(p.y);
}

// Names the drawing steps from what they left in the log. A step's calls come together: a run of calls of
// the same step is one entry, named by the call that tells where it stands. Curves, labels and markers are
// one call each.
class CStepReader {
public:
    explicit CStepReader(const CRecordingDC& dc)
    {
        for (const CRecordedCall& call : dc.Calls())
            Read(dc, call);
    }
    QStringList steps;

private:
    void Read(const CRecordingDC& dc, const CRecordedCall& call)
    {
        const CDrawState& state = dc.State(call);
        const auto points = dc.Points(call);
        switch (call.kind) {
        case Kind::Line:
        case Kind::Polyline:
            if (state.pen.color == RGB(90, 90, 90)) {
                const bool axis = points.size() == 2 && points[0].x == 5 && points[1].x == 600;
                Add("frame", axis ? QStringLiteral("frame %1").arg(points[0].y) : QString());
            } else {
                Add("curve", QStringLiteral("curve %1 %2").arg(ColorName(state.pen.color)).arg(state.pen.width), true);
            }
            break;
        case Kind::Text:
            ReadText(call, state, points[0]);
            break;
        case Kind::Ellipse:
            if (std::abs(call.rect.Width()) == 12)
                Add("calendar", {});
            else
                Add("marker",
                    QStringLiteral("marker %1 %2")
                        .arg(Point({call.rect.left, call.rect.top}), ColorName(state.brushColor)),
                    true);
            break;
        case Kind::Polygon:
            Add("band", "band");
            break;
        default:
            break;
        }
    }

    void ReadText(const CRecordedCall& call, const CDrawState& state, CPoint at)
    {
        switch (state.font.height) {
        case 11:
            Add("band", "band");
            break;
        case 15:
            if (state.font.width == 6)
                Add("calendar", QStringLiteral("calendar %1").arg(at.y));
            else
                Add("legend", call.text == "Legend: " ? QStringLiteral("legend %1").arg(at.y) : QString());
            break;
        case 16:
            Add("calendar", {});
            break;
        case 17:
            Add("label",
                QStringLiteral("label %1 %2 %3")
                    .arg(call.text.section(' ', 0, 0), Point(at), ColorName(state.textColor)),
                true);
            break;
        case 20:
            Add("no members", "no members");
            break;
        default:
            Add("?", call.text);
        }
    }

    void Add(const QString& type, const QString& name, bool single = false)
    {
        if (!single && type == m_lastType) {
            if (steps.back().isEmpty())
                steps.back() = name;
            return;
        }
        m_lastType = type;
        steps.push_back(name);
    }

    QString m_lastType;
};

void GiveBand(CBeing* member)
{
    member->m_nMenstrualCycle = 28;
    member->m_nPeriodLength = 5;
    member->m_nCycleStartMonth = 3;
    member->m_nCycleStartDay = 1;
    member->m_nCycleStartYear = 2000;
}

struct PassCase {
    const char* what;
    std::function<void(CChartTeam&)> setUp;
    QStringList steps;
};
void PrintTo(const PassCase& c, std::ostream* os)
{
    PrintCase(c, os);
}

class PassOrder : public testing::TestWithParam<PassCase> {};

TEST_P(PassOrder, DrawsTheStepsOfTheLayoutInOrder)
{
    const PassCase& c = GetParam();
    CChartTeam team;
    team.Show(1, 1, 1, 1, 1, 1);
    c.setUp(team);
    CRecordingDC dc;

    team.m_view.OnDraw(&dc);

    EXPECT_EQ(CStepReader(dc).steps, c.steps) << c.what;
}

QStringList StackedPanel(int top, int sign, const QString& name)
{
    return {QStringLiteral("frame %1").arg(top + 95 * sign),
            QStringLiteral("calendar %1").arg(top + 75 * sign),
            "band",
            "curve magenta 2",
            "curve blue 2",
            "curve cyan 2",
            "curve green 2",
            "curve red 2",
            QStringLiteral("label %1 10,%2 black").arg(name).arg(top)};
}

void Members(CChartTeam& team, const QStringList& names, bool band = false)
{
    for (const QString& name : names) {
        CBeing* member = team.Add(name);
        if (band)
            GiveBand(member);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chart, PassOrder,
    testing::Values(
        PassCase{"single",
                 [](CChartTeam& t) {
                     Members(t, {"Ann"}, true);
                     t.Layout();
                 },
                 {"frame 190", "legend 1", "band", "curve magenta 5", "curve blue 5", "curve cyan 5", "curve green 5",
                  "curve red 2", "label Ann 10,1 black", "calendar 170"}},
        PassCase{"single, absolute, hidden members around",
                 [](CChartTeam& t) {
                     Members(t, {"Bob", "Ann", "Cy"}, true);
                     t.m_doc.m_memberList.GetAt(0)->m_bDisplay = 0;
                     t.m_doc.m_memberList.GetAt(2)->m_bDisplay = 0;
                     t.Layout(true);
                 },
                 {"frame -190", "legend -1", "band", "curve magenta 5", "curve blue 5", "curve cyan 5", "curve green 5",
                  "curve red 2", "label Ann 10,-1 black", "calendar -170"}},
        PassCase{"single, only the composite, no band for this member",
                 [](CChartTeam& t) {
                     Members(t, {"Ann"}, true);
                     t.Show(0, 0, 0, 0, 1, 1);
                     t.Layout();
                     t.m_view.m_bShowPhysical = 1; // a toggle changed the view's copy only
                     t.m_doc.m_memberList.GetHead()->m_bDisplayFemale = 0;
                 },
                 {"frame 190", "legend 1", "curve cyan 5", "curve red 2", "label Ann 10,1 black", "calendar 170"}},
        PassCase{"stacked",
                 [](CChartTeam& t) {
                     Members(t, {"Ann", "Bob", "Cy"}, true);
                     t.Layout();
                 },
                 QStringList{"legend 0"} + StackedPanel(0, 1, "Ann") + StackedPanel(185, 1, "Bob") +
                     StackedPanel(370, 1, "Cy")},
        PassCase{"stacked, absolute, one hidden",
                 [](CChartTeam& t) {
                     Members(t, {"Ann", "Bob", "Cy"}, true);
                     t.m_doc.m_memberList.GetAt(1)->m_bDisplay = 0;
                     t.Layout(true);
                 },
                 QStringList{"legend 0"} + StackedPanel(0, -1, "Ann") + StackedPanel(-185, -1, "Cy")},
        PassCase{"compare",
                 [](CChartTeam& t) {
                     Members(t, {"Ann", "Bob", "Cy", "Dee"}, true);
                     t.m_view.m_bCompare = 1;
                     t.Layout();
                 },
                 {"frame 190", "curve red 5", "label Ann 30,1 red", "marker 13,1 red", "curve blue 5",
                  "label Bob 230,1 blue", "marker 213,1 blue", "curve green 5", "label Cy 430,1 green",
                  "marker 413,1 green", "curve magenta 5", "label Dee 30,331 magenta", "marker 13,331 magenta",
                  "calendar 150"}},
        PassCase{"compare, absolute, thin pen",
                 [](CChartTeam& t) {
                     Members(t, {"Ann", "Bob"});
                     t.m_view.m_bCompare = 1;
                     t.Layout(true);
                     t.m_view.m_nPenWidth = t.m_view.m_nThinPen;
                 },
                 {"frame -190", "curve red 2", "label Ann 30,-1 red", "marker 24,-1 red", "curve blue 2",
                  "label Bob 230,-1 blue", "marker 224,-1 blue", "calendar -150"}},
        PassCase{"compare without cycles",
                 [](CChartTeam& t) {
                     Members(t, {"Ann", "Bob"});
                     t.Show(0, 0, 0, 0, 1, 0);
                     t.m_view.m_bCompare = 1;
                     t.Layout();
                 },
                 {"frame 190", "label Ann 30,1 red", "marker 13,1 red", "label Bob 230,1 blue", "marker 213,1 blue",
                  "calendar 150"}},
        PassCase{
            "empty team", [](CChartTeam& t) { t.Layout(); }, {"frame 190", "legend 1", "no members", "calendar 170"}},
        PassCase{"empty team, absolute",
                 [](CChartTeam& t) { t.Layout(true); },
                 {"frame -190", "legend -1", "no members", "calendar -170"}},
        PassCase{"all hidden",
                 [](CChartTeam& t) {
                     Members(t, {"Ann", "Bob"});
                     for (CBeing* member : t.m_doc.m_memberList)
                         member->m_bDisplay = 0;
                     t.Layout();
                 },
                 {"frame 190", "legend 1", "calendar 170"}}));

// The stacked panels that draw the month titles: a title is known by its font, its panel by the calendar row
// drawn just before it.
std::vector<int> TitledPanels(const CRecordingDC& dc)
{
    std::vector<int> titled;
    int panel = -1;
    for (const CRecordedCall& call : dc.Calls()) {
        if (call.kind != Kind::Text)
            continue;
        const CDrawState& state = dc.State(call);
        if (state.font.height == 15 && state.font.width == 6)
            panel = dc.Points(call)[0].y / 185;
        else if (state.font.height == 16 && (titled.empty() || titled.back() != panel))
            titled.push_back(panel);
    }
    return titled;
}

// The titles every stacked panel would put into the first panel are drawn where the page shows them: at the
// last shown panel, and before the first band narrows the clipping, which cuts off what lies beyond it.
TEST(Pass, StackedDrawsTheMonthTitlesOnlyWhereThePageShowsThem)
{
    struct Case {
        const char* what;
        std::vector<int> bands; // members with a band
        std::vector<int> titledPanels;
    };
    const Case cases[] = {
        {"no band", {}, {4}},
        {"bands from the third member", {2, 3}, {2, 4}},
        {"a band in the first panel", {0}, {0, 4}},
        {"a band in the last panel only", {4}, {4}},
    };
    // A context that smooths what it draws gets them in every panel, as each panel draws them.
    class CSmoothingDC : public CRecordingDC {
    public:
        bool RedrawsUnchanged() const override { return false; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChartTeam team;
        team.Show(1, 1, 1, 1, 1, 0);
        for (int i = 0; i < 6; ++i) {
            CBeing* member = team.Add(QStringLiteral("M%1").arg(i));
            if (std::find(c.bands.begin(), c.bands.end(), i) != c.bands.end())
                GiveBand(member);
        }
        team.m_doc.m_memberList.GetAt(5)->m_bDisplay = 0; // the last shown is the fifth
        team.Layout();
        CRecordingDC dc;
        CSmoothingDC smoothing;

        team.m_view.OnDraw(&dc);
        team.m_view.OnDraw(&smoothing);

        EXPECT_EQ(TitledPanels(dc), c.titledPanels);
        EXPECT_EQ(TitledPanels(smoothing), (std::vector<int>{0, 1, 2, 3, 4}));
    }
}

TEST(Pass, CompareDrawsTheFirstSixShownMembers)
{
    CChartTeam team;
    team.Show(1, 0, 0, 0, 0, 0);
    Members(team, {"A", "B", "hidden", "C", "D", "E", "F", "G", "H"});
    team.m_doc.m_memberList.GetAt(2)->m_bDisplay = 0;
    team.m_view.m_bCompare = 1;
    team.Layout();
    CRecordingDC dc;

    team.m_view.OnDraw(&dc);

    QStringList labels;
    for (const QString& step : CStepReader(dc).steps)
        if (step.startsWith("label"))
            labels << step;
    EXPECT_EQ(labels, (QStringList{"label A 30,1 red", "label B 230,1 blue", "label C 430,1 green",
                                   "label D 30,331 magenta", "label E 230,331 cyan", "label F 430,331 yellow"}));
    EXPECT_EQ(dc.Count(Kind::Polyline), 6);
}

TEST(Pass, LeavesTheViewAsItFoundIt)
{
    for (BOOL composite : {0, 1}) {
        CChartTeam team;
        team.Show(1, 1, 1, 1, 0, composite);
        Members(team, {"Ann", "Bob"});
        team.m_view.m_bCompare = 1;
        team.Layout();
        CRecordingDC dc;

        team.m_view.OnDraw(&dc);

        EXPECT_EQ(team.m_view.m_bShowComposite, composite);
        EXPECT_EQ(team.m_view.m_nOriginY, 0);
        EXPECT_EQ(team.m_view.m_pCurMember, nullptr);
        EXPECT_EQ(dc.GetCurrentPen(), CPen::StockDefaultPen());
        EXPECT_EQ(dc.GetCurrentBrush(), CBrush::StockWhiteBrush());
        EXPECT_EQ(dc.GetCurrentFont(), CFont::DeviceDefaultFont());
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    }
}

// The composite of each member is its own: the sum starts from nothing for every panel.
TEST(Pass, EveryMemberSumsAFreshComposite)
{
    auto compositeOf = [](const QStringList& order, const QString& name) {
        CChartTeam team;
        team.Show(1, 1, 1, 1, 0, 1);
        for (const QString& n : order)
            team.Add(n, n == "Ann" ? 7 : 2, n == "Ann" ? 4 : 29, n == "Ann" ? 1970 : 1988);
        team.Layout();
        CRecordingDC dc;
        team.m_view.OnDraw(&dc);
        std::vector<std::vector<CPoint>> composites;
        for (const CRecordedStroke& stroke : dc.Strokes())
            if (stroke.pen == LOGPEN{PS_SOLID, 2, RGB(255, 0, 0)})
                composites.push_back(stroke.points);
        const int panel = static_cast<int>(order.indexOf(name));
        std::vector<CPoint> points = composites.at(panel);
        for (CPoint& p : points)
            p.y -= 185 * panel;
        return points;
    };
    const std::vector<CPoint> second = compositeOf({"Ann", "Bob"}, "Bob");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second, compositeOf({"Bob", "Ann"}, "Bob"));
}

TEST(Pass, BandClipHoldsForEverythingAfterIt)
{
    CChartTeam team;
    team.Show(1, 1, 1, 1, 1, 1);
    Members(team, {"Ann", "Bob"});
    GiveBand(team.m_doc.m_memberList.GetAt(0));
    team.Layout();
    CRecordingDC dc;

    team.m_view.OnDraw(&dc);

    const auto clips = dc.CallsOf(Kind::Clip);
    ASSERT_EQ(clips.size(), 1u);
    const CRecordedCall* last = &dc.Calls().back();
    EXPECT_EQ(dc.State(*last).clip, (CRect{5, 0, 603, 370}));
}

// Only a damaged file holds such numbers; the chart draws what it can of them and nothing fails.
TEST(Pass, DamagedMembersDrawWithoutFailing)
{
    EnsureGuiApplication();
    CChartTeam team;
    team.Show(1, 1, 1, 1, 1, 1);
    for (int extreme : {INT_MIN, -1, 0, 1, INT_MAX}) {
        CBeing* member = team.Add(QStringLiteral("X"), extreme, extreme, extreme);
        member->m_nPhysicalPeriod = extreme;
        member->m_nEmotionalPeriod = extreme;
        member->m_nIntellectualPeriod = 1;
        member->m_nIntuitivePeriod = INT_MAX;
        member->m_nPhysicalPhase = extreme;
        member->m_nEmotionalPhase = INT_MIN;
        member->m_nMenstrualCycle = extreme;
        member->m_nPeriodLength = INT_MIN;
        member->m_nOvulationDay = INT_MAX;
        member->m_nCycleStartYear = extreme;
        member->m_nCycleStartMonth = extreme;
        member->m_nCycleStartDay = extreme;
        // A plausible member with a cycle longer than any window, and a period longer than the cycle.
        CBeing* other = team.Add(QStringLiteral("Y"), 5, 5, 1980);
        other->m_nMenstrualCycle = INT_MAX;
        other->m_nPeriodLength = INT_MAX;
        other->m_nOvulationDay = extreme;
        other->m_nCycleStartYear = 1999;
    }
    for (bool absolute : {false, true}) {
        team.Layout(absolute);
        for (BOOL stretch : {0, 1}) {
            team.m_view.m_bStretchComposite = stretch;
            CRecordingDC dc;
            team.m_view.OnDraw(&dc);
            EXPECT_GT(dc.Count(Kind::Polyline), 0);
            QImage image(305, 370, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            CQtDC qtDc(painter, CQtMapping::ScaleToFit(team.m_view.m_sizePage, image.size()));
            team.m_view.OnDraw(&qtDc);
        }
    }
}

} // namespace
