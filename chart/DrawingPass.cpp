// The drawing pass: the whole month chart of the team, for the screen, printing, preview and export alike,
// in the single layout, the stacked layout (one panel per shown member) and compare mode.
#include "chart/CycloraView.h"

#include "chart/Cycles.h"
#include "chart/DrawingTools.h"
#include "chart/FemaleBand.h"
#include "framework/Dc.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

using ChartDrawing::Trunc;

namespace {

constexpr int kMaxCompared = 6;
// The four cycles the composite sums, in the order they are drawn and summed.
constexpr std::array<int, 4> kSummedCycles = {Cycles::Emotional, Cycles::Intellectual, Cycles::Physical,
                                              Cycles::Intuitive};
constexpr int kAxisUnits = 19;    // a chart's axis, in vertical units below its top
constexpr int kPanelHeight = 185; // one stacked panel, in logical units
constexpr int kCompareRowStep = 330;
constexpr int kCompareColumnStep = 200;
constexpr int kCompareFirstLabelX = 30;
constexpr int kMarkerSize = 15;

// Working state of one pass beyond the view's own fields.
struct CPassState {
    double* composite = nullptr; // none when the composite is not shown or could not be had
    int panelTop = 0;
    int colorNumber = 1;
    int drawn = 0;
    int labelX = 0;
    int labelY = 0;
    int markerShift = 0;
    bool bandClipped = false;               // a band has narrowed the clipping, which then holds to the end of the pass
    const CBeing* calendarMember = nullptr; // the member a single chart's calendar row belongs to
    const CBeing* lastShown = nullptr;
    bool titlesOnce = false; // the context draws the titles over themselves without changing a pixel
};

bool IsSingleLayout(const CCycloraView& view)
{
    return view.m_nShownMembers < 2 || view.m_bCompare;
}

bool ShowsBand(const CCycloraView& view, const CBeing& member)
{
    return view.m_bShowFemale && member.m_bDisplayFemale && !view.m_bCompare;
}

// A repaint of part of a stacked page draws only the panels whose drawing can reach the area being painted.
// Everything a panel draws stays inside the panel, except the composite curve (which swings up to twice a
// cycle's height without stretching, and at its last point may overshoot with it) and the month titles,
// which every panel draws into the first one. Panels are tested on their vertical reach only: a long label
// may run far to the right.
class CPanelFilter {
public:
    CPanelFilter(const CCycloraView& view, const CDC& dc, bool compositeDrawn)
        : m_view(view), m_dc(dc), m_bActive(!IsSingleLayout(view) && dc.GetPaintRect() != nullptr),
          m_bCompositeDrawn(compositeDrawn), m_nDown(view.m_nUnitY > 0 ? 1 : -1), m_nUnit(std::abs(view.m_nUnitY))
    {
    }

    // The legend's second row, when it has entries (the user's curves, the critical-day marks), ends 14 units
    // lower.
    bool LegendVisible() const
    {
        const bool appended =
            m_view.m_bShowAesthetic || m_view.m_bShowAwareness || m_view.m_bShowSpiritual || m_view.m_bShowCritical;
        return !m_bActive || DownRangeVisible(-kSlack, (appended ? 29 : 15) + kSlack);
    }

    bool TitlesVisible() const
    {
        // The titles stand at 34 units from the page top, 16 high, with a marker from 3 above them.
        return !m_bActive || DownRangeVisible(34 * m_nUnit - 3 - kSlack, 34 * m_nUnit + 16 + kSlack);
    }

    bool PanelVisible(const CBeing& member, int panelTop) const
    {
        if (!m_bActive)
            return true;
        if (PanelReachVisible(panelTop, kUnstretchedReach))
            return true;
        if (!m_bCompositeDrawn || !m_view.m_bStretchComposite)
            return false;
        const double reach = StretchedEndReach(member);
        return reach > kUnstretchedReach && PanelReachVisible(panelTop, reach);
    }

private:
    // Pens up to 5 units wide, antialiasing and glyphs that overhang their cells stay within this.
    static constexpr int kSlack = 10;
    // Four cycles of 8 units each.
    static constexpr double kUnstretchedReach = 32;

    bool DownRangeVisible(double from, double to) const
    {
        constexpr double kLimit = 1 << 30;
        const int a = static_cast<int>(std::clamp(from * m_nDown, -kLimit, kLimit));
        const int b = static_cast<int>(std::clamp(to * m_nDown, -kLimit, kLimit));
        constexpr int kWide = 1 << 30;
        return m_dc.RectVisible(CRect{-kWide, a, kWide, b});
    }

    // The panel itself and the composite's swing of reach units around its axis.
    bool PanelReachVisible(int panelTop, double reach) const
    {
        const double top = static_cast<double>(panelTop) * m_nDown;
        const double axis = top + kAxisUnits * m_nUnit;
        const double from = std::min(top, axis - reach * m_nUnit);
        const double to = std::max(top + kPanelHeight, axis + reach * m_nUnit);
        return DownRangeVisible(from - kSlack, to + kSlack);
    }

    // With stretching every point up to x = 579 stays within 16 units, being scaled by the largest of them;
    // only the last point, at 580, may go beyond. Since the largest is at least the value at 579, the last
    // point reaches at most 16 x |b(580)| / |b(579)| units.
    double StretchedEndReach(const CBeing& member) const
    {
        const std::int64_t age = Cycles::DaysSinceBirth(member, m_view.FirstDay());
        double before = 0;
        double last = 0;
        for (const int cycle : kSummedCycles) {
            if (!m_view.ShowsCycle(cycle))
                continue;
            const auto sampling = Cycles::Sample(age, Cycles::Length(member, cycle), Cycles::Correction(member, cycle));
            if (!sampling)
                continue;
            if (sampling->x0 <= 579)
                before += sampling->At(579);
            last += sampling->At(580);
        }
        if (last == 0)
            return 16;
        if (before == 0)
            return std::numeric_limits<double>::infinity();
        return 16 * std::fabs(last) / std::fabs(before) * 1.001;
    }

    const CCycloraView& m_view;
    const CDC& m_dc;
    bool m_bActive;
    bool m_bCompositeDrawn;
    int m_nDown; // +1 where y grows down the page, -1 where it grows up
    int m_nUnit;
};

// Every panel of the stacked layout draws the month titles into the first panel, each time over the last
// time and over what was drawn there since. Where each draw covers its own pixels with the same ones, the page
// comes out the same when they are drawn only where it shows: at the last panel, and, since the first band's
// clipping cuts off what a title draws beyond it, also just before that band.
bool DrawsTitles(const CCycloraView& view, const CPassState& pass)
{
    const CBeing& member = *view.m_pCurMember;
    return !pass.titlesOnce || &member == pass.lastShown ||
           (!pass.bandClipped && ShowsBand(view, member) && FemaleBand::WouldClip(view));
}

// Over every curve of the panel, so that no later curve hides a mark.
void DrawCrossingMarks(CCycloraView& view, CDC* pDC)
{
    for (const int cycle : kSummedCycles)
        if (view.ShowsCycle(cycle))
            view.DrawCrossingMarks(pDC, cycle);
    // Every crossing of a drawn cycle is ringed, the secondary cycles' too.
    for (const int cycle : {Cycles::Aesthetic, Cycles::Awareness, Cycles::Spiritual})
        if (view.ShowsCycle(cycle))
            view.DrawCrossingMarks(pDC, cycle);
}

void DrawMemberPanel(CCycloraView& view, CDC* pDC, CPassState& pass, bool single)
{
    const int u = view.m_nUnitY;
    if (!single) {
        view.m_nOriginY = pass.panelTop;
        view.DrawFrame(pDC);
        view.DrawCalendarRows(pDC);
        if (DrawsTitles(view, pass))
            view.DrawMonthTitles(pDC);
        view.m_nOriginY = pass.panelTop + kAxisUnits * u;
    } else if (!view.m_bCompare) {
        pass.calendarMember = view.m_pCurMember;
    }
    if (ShowsBand(view, *view.m_pCurMember)) {
        pass.bandClipped = pass.bandClipped || FemaleBand::WouldClip(view);
        view.DrawFemaleBand(pDC);
    }
    // The curves are drawn in the order of their numbers, which is also the order in which the composite
    // is summed; the secondary cycles come last and stay out of it.
    for (const Cycles::CCycleRow& row : Cycles::kCycleTable) {
        if (view.ShowsCycle(row.cycle))
            view.DrawCycle(pDC, row.cycle, Cycles::IsSecondary(row.cycle) ? nullptr : pass.composite);
    }
    if (view.m_bShowComposite && pass.composite) {
        view.DrawComposite(pDC, pass.composite, pass.colorNumber);
        view.DrawCompositeCriticalMarks(pDC, pass.composite, pass.colorNumber);
    }
    if (!view.m_bCompare)
        DrawCrossingMarks(view, pDC);
    // The frames round a panel's critical day numbers lie over its curves, which would hide them.
    if (!single && !view.m_bCompare) {
        const int origin = view.m_nOriginY;
        view.m_nOriginY = pass.panelTop;
        view.DrawCriticalDayFrames(pDC, *view.m_pCurMember);
        view.m_nOriginY = origin;
    }

    if (view.m_bCompare) {
        view.DrawMemberLabel(pDC, pass.colorNumber, pass.labelX, pass.labelY);
        view.DrawMarker(pDC, pass.labelX - pass.markerShift, pass.labelY, pass.colorNumber, kMarkerSize);
    } else {
        view.m_nOriginY = single ? 0 : pass.panelTop;
        view.DrawMemberLabel(pDC, 0, 0, 0);
    }
}

// A panel left out of a partial repaint still leaves on the page what reaches the painted area: the month
// titles in the first panel, and the band's clipping for every panel after it.
void SkipMemberPanel(CCycloraView& view, CDC* pDC, CPassState& pass, const CPanelFilter& filter)
{
    if (filter.TitlesVisible() && DrawsTitles(view, pass))
        view.DrawMonthTitles(pDC);
    // Every band clips to the same rectangle, so once is enough.
    if (!pass.bandClipped && ShowsBand(view, *view.m_pCurMember) && FemaleBand::WouldClip(view)) {
        const CRect clip = FemaleBand::ClipRect(view);
        pDC->IntersectClipRect(clip.left, clip.top, clip.right, clip.bottom);
        pass.bandClipped = true;
    }
}

void AdvanceToNextMember(const CCycloraView& view, CPassState& pass)
{
    const int u = view.m_nUnitY;
    if (view.m_bCompare) {
        // Three labels to a row.
        if (pass.colorNumber == 3) {
            pass.labelX = kCompareFirstLabelX;
            pass.labelY += u > 0 ? kCompareRowStep : -kCompareRowStep;
        } else {
            pass.labelX += kCompareColumnStep;
        }
        ++pass.colorNumber;
    } else {
        pass.panelTop += u > 0 ? kPanelHeight : -kPanelHeight;
    }
    ++pass.drawn;
    if (!view.m_bCompare)
        pass.colorNumber = 1;
}

void DrawMembers(CCycloraView& view, CDC* pDC, const CCycloraDoc& doc, CPassState& pass, const CPanelFilter& filter)
{
    const bool single = IsSingleLayout(view);
    for (CBeing* member : doc.m_memberList) {
        if (member->m_bDisplay)
            pass.lastShown = member;
    }
    for (CBeing* member : doc.m_memberList) {
        if (!member->m_bDisplay)
            continue;
        if (view.m_bCompare && pass.drawn == kMaxCompared)
            break;
        view.m_pCurMember = member;
        if (filter.PanelVisible(*member, pass.panelTop)) {
            DrawMemberPanel(view, pDC, pass, single);
            if (pass.composite)
                std::fill_n(pass.composite, Cycles::kCompositeSize, 0.0);
        } else {
            SkipMemberPanel(view, pDC, pass, filter);
        }
        AdvanceToNextMember(view, pass);
    }
}

} // namespace

void CCycloraView::OnDraw(CDC* pDC)
{
    // Compare mode compares composites, so it shows them whatever the menu says, for this pass only.
    const BOOL showComposite = m_bShowComposite;
    if (m_bCompare)
        m_bShowComposite = 1;
    std::unique_ptr<double[]> composite;
    if (m_bShowComposite)
        composite.reset(new (std::nothrow) double[Cycles::kCompositeSize]());

    const int u = m_nUnitY;
    CPassState pass;
    pass.composite = composite.get();
    if (m_bCompare) {
        pass.labelX = kCompareFirstLabelX;
        pass.labelY = Trunc(u * 0.1);
    }
    pass.markerShift = u > 0 ? 17 : 6;
    pass.titlesOnce = pDC->RedrawsUnchanged();
    const bool single = IsSingleLayout(*this);
    const CPanelFilter filter(*this, *pDC, pass.composite != nullptr);

    m_nOriginY = 0;
    if (single)
        DrawFrame(pDC);
    if (!m_bCompare && filter.LegendVisible())
        DrawLegend(pDC);
    m_nOriginY = kAxisUnits * u;
    const CCycloraDoc* doc = GetDocument();
    if (!doc || doc->m_memberList.IsEmpty())
        DrawNoMembersText(pDC);
    else
        DrawMembers(*this, pDC, *doc, pass, filter);

    composite.reset();
    m_nOriginY = 0;
    // The member pointer is only valid during the pass; the team may change before the next one.
    m_pCurMember = nullptr;
    if (single) {
        DrawCalendar(pDC);
        if (pass.calendarMember)
            DrawCriticalDayFrames(pDC, *pass.calendarMember);
    }
    // Last, over every curve, which would otherwise run through their words.
    if (filter.LegendVisible())
        DrawAddedLegend(pDC);
    m_bShowComposite = showComposite;
}
