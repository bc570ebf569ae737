// The cycle curves and the composite curve of the member being drawn.
#include "chart/CycloraView.h"

#include "chart/Cycles.h"
#include "chart/DrawingTools.h"
#include "framework/Dc.h"
#include "model/Being.h"

#include <array>
#include <cmath>

using ChartDrawing::CSelection;
using ChartDrawing::CycleColorNumber;
using ChartDrawing::Trunc;

namespace {

// The view's copy of each cycle's show setting, by cycle number.
constexpr std::array<BOOL CCycloraView::*, 8> kShowField = {
    nullptr,
    &CCycloraView::m_bShowEmotional,
    &CCycloraView::m_bShowIntellectual,
    &CCycloraView::m_bShowPhysical,
    &CCycloraView::m_bShowIntuitive,
    &CCycloraView::m_bShowAesthetic,
    &CCycloraView::m_bShowAwareness,
    &CCycloraView::m_bShowSpiritual,
};

} // namespace

bool CCycloraView::ShowsCycle(int cycle) const
{
    return Cycles::IsCycle(cycle) && this->*kShowField[static_cast<size_t>(cycle)];
}

bool CCycloraView::DrawCycle(CDC* pDC, int cycle, double* composite)
{
    // The secondary cycles are dashed, so that they never pass for one of the four, and stay out of the
    // composite, which is the four's alone.
    const bool secondary = Cycles::IsSecondary(cycle);
    const int colorNumber = CycleColorNumber(cycle);
    CPen pen;
    if (!m_pCurMember || !pen.CreatePen(PalettePenStyle(colorNumber), m_nPenWidth, PaletteColor(colorNumber)))
        return false;
    if (secondary)
        composite = nullptr;
    const auto sampling = Cycles::Sample(*m_pCurMember, cycle, FirstDay());
    if (!sampling)
        return false;

    if (!m_bCompare) {
        CSelection<CPen> selectPen(pDC, &pen);
        const int o = m_nOriginY;
        const double amplitude = 16 * m_nUnitY;
        std::array<CPoint, Cycles::kCompositeSize> points;
        int count = 0;
        // The first point cuts the product before adding the origin, the others cut the sum; the two differ
        // by a unit where product and origin have opposite signs, and the chart has always drawn it so.
        points[count++] = {sampling->x0, o + Trunc(amplitude * sampling->At(sampling->x0))};
        for (int x = sampling->x0 + 1; x <= Cycles::kLastSampleX; ++x)
            points[count++] = {x, Trunc(amplitude * sampling->At(x) + o)};
        pDC->Polyline(points.data(), count);
    }
    if (m_bShowComposite && composite)
        Cycles::Accumulate(*sampling, composite);
    return true;
}

void CCycloraView::DrawComposite(CDC* pDC, const double* composite, int colorNumber)
{
    CPen pen;
    if (!composite ||
        !pen.CreatePen(PalettePenStyle(colorNumber), m_bCompare ? m_nPenWidth : 2, PaletteColor(colorNumber)))
        return;
    const std::optional<ChartDrawing::CCompositeScale> scaling =
        ChartDrawing::ScaleComposite(composite, m_bStretchComposite);
    if (!scaling)
        return;

    CSelection<CPen> selectPen(pDC, &pen);
    std::array<CPoint, Cycles::kCompositeSize> points;
    int count = 0;
    for (int x = scaling->firstX; x <= ChartDrawing::kCompositeScaledEnd; ++x)
        points[count++] = {x, ChartDrawing::CompositeY(composite, x, *scaling, m_nUnitY, m_nOriginY)};
    pDC->Polyline(points.data(), count);
}
