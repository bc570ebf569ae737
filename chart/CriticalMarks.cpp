// The critical-day marks: rings on the curves where they cross the axis, frames round a member's double or
// stronger critical days on the calendar row (doubled from three cycles on), and diamonds on a compared
// composite.
#include "chart/CycloraView.h"

#include "chart/DrawingTools.h"
#include "cycles/DayReading.h"
#include "framework/Dc.h"
#include "model/Being.h"

#include <cmath>

using ChartDrawing::CSelection;

namespace {

// A day is marked on the calendar row from two critical cycles on.
constexpr int kMarkedStrength = 2;
// Frames round a calendar day and the legend's text use this colour number of the palette.
constexpr int kFrameColorNumber = 1;
// Wider than the compared composites' wide pen, and outlined, so that a diamond stands out on its own line.
constexpr int kCompareDiscRadius = 7;

Cycles::CCycleSet ShownCycles(const CCycloraView& view)
{
    return Cycles::ShownCycles(view.m_bShowPhysical, view.m_bShowEmotional, view.m_bShowIntellectual,
                               view.m_bShowIntuitive);
}

// The ring's radius: smaller in the stacked layout's half-height panels.
int RingRadius(const CCycloraView& view)
{
    return std::abs(view.m_nUnitY) >= 10 ? 4 : 3;
}

// A circle of the given radius round (x, y), outlined in the pen and filled with the brush selected.
void Circle(CDC* pDC, int x, int y, int radius)
{
    pDC->Ellipse(x - radius, y - radius, x + radius, y + radius);
}

// How many of the shown cycles make the member's day k of the window critical.
int Strength(const CBeing& member, std::int64_t firstDayNumber, int k, Cycles::CCycleSet shown)
{
    const Cycles::CDayReading reading = Cycles::ReadDay(member, firstDayNumber + k, 0);
    return Cycles::Count(reading.critical & shown);
}

// Whether the member's day k of the window is critical for at least kMarkedStrength of the shown cycles.
bool IsMarkedDay(const CBeing& member, std::int64_t firstDayNumber, int k, Cycles::CCycleSet shown)
{
    return Strength(member, firstDayNumber, k, shown) >= kMarkedStrength;
}

// From three cycles on a day's frame is doubled, this far outside the first.
constexpr int kTripleStrength = 3;
constexpr int kSecondFrameUnits = 3;

} // namespace

void CCycloraView::DrawCrossingMarks(CDC* pDC, int cycle)
{
    if (!m_bShowCritical || !m_pCurMember)
        return;
    CPen pen;
    CBrush white;
    if (!pen.CreatePen(PS_SOLID, 2, PaletteColor(ChartDrawing::CycleColorNumber(cycle))) ||
        !white.CreateSolidBrush(RGB(255, 255, 255)))
        return;
    CSelection<CPen> selectPen(pDC, &pen);
    CSelection<CBrush> selectBrush(pDC, &white);
    const std::int64_t age = Cycles::DaysSinceBirth(*m_pCurMember, FirstDay());
    const int radius = RingRadius(*this);
    for (const Cycles::CCrossing& crossing : Cycles::Crossings(*m_pCurMember, cycle, age, Cycles::kWindowDays)) {
        const double x = Cycles::kFirstDayX + Cycles::kDayWidth * crossing.offset;
        // The curve ends at its last sample; a crossing after it would float beside nothing.
        if (x > Cycles::kLastSampleX)
            break;
        Circle(pDC, static_cast<int>(std::lround(x)), m_nOriginY, radius);
    }
}

void CCycloraView::DrawCriticalDayFrames(CDC* pDC, const CBeing& member)
{
    if (!m_bShowCritical || m_bCompare)
        return;
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 2, PaletteColor(kFrameColorNumber)))
        return;
    CSelection<CPen> selectPen(pDC, &pen);
    const int u = m_nUnitY;
    const int down = u > 0 ? 1 : -1;
    // Round the day's number, which the calendar row draws 15 units high from this top.
    const int top = m_nOriginY + (m_nShownMembers < 2 ? 17 : 15) * u - down;
    const int bottom = top + 17 * down;
    const std::int64_t first = Cycles::DayNumber(FirstDay());
    const Cycles::CCycleSet shown = ShownCycles(*this);
    for (int k = 0; k < Cycles::kWindowDays; ++k) {
        const int strength = Strength(member, first, k, shown);
        if (strength < kMarkedStrength)
            continue;
        const int left = 4 + Cycles::kDayWidth * k;
        const int right = left + Cycles::kDayWidth - 1;
        const CPoint frame[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        pDC->Polyline(frame, 5);
        if (strength >= kTripleStrength) {
            const int g = kSecondFrameUnits;
            const int t = top - g * down, b = bottom + g * down;
            const CPoint outer[] = {{left - g, t}, {right + g, t}, {right + g, b}, {left - g, b}, {left - g, t}};
            pDC->Polyline(outer, 5);
        }
    }
}

void CCycloraView::DrawCompositeCriticalMarks(CDC* pDC, const double* composite, int colorNumber)
{
    if (!m_bShowCritical || !m_bCompare || !m_pCurMember || !composite)
        return;
    const auto scaling = ChartDrawing::ScaleComposite(composite, m_bStretchComposite);
    CPen pen;
    CBrush brush;
    if (!scaling || !pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)) || !brush.CreateSolidBrush(PaletteColor(colorNumber)))
        return;
    CSelection<CPen> selectPen(pDC, &pen);
    CSelection<CBrush> selectBrush(pDC, &brush);
    const std::int64_t first = Cycles::DayNumber(FirstDay());
    const Cycles::CCycleSet shown = ShownCycles(*this);
    for (int k = 0; k < Cycles::kWindowDays; ++k) {
        const int x = Cycles::kFirstDayX + Cycles::kDayWidth * k;
        if (x < scaling->firstX || x > ChartDrawing::kCompositeScaledEnd ||
            !IsMarkedDay(*m_pCurMember, first, k, shown))
            continue;
        // Where the composite's line passes the day, computed as DrawComposite computes it.
        CriticalDiamond(pDC, x, ChartDrawing::CompositeY(composite, x, *scaling, m_nUnitY, m_nOriginY),
                        kCompareDiscRadius);
    }
}

void CCycloraView::CriticalDiamond(CDC* pDC, int x, int y, int radius)
{
    const CPoint corners[] = {{x, y - radius}, {x + radius, y}, {x, y + radius}, {x - radius, y}};
    pDC->Polygon(corners, 4);
}
