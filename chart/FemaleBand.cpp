// The female band of the member being drawn: one yellow segment per menstrual cycle, thicker during the
// period, with a red triangle on each ovulation day.
#include "chart/FemaleBand.h"

#include "chart/Cycles.h"
#include "chart/CycloraView.h"
#include "chart/DrawingTools.h"
#include "framework/Dc.h"
#include "model/Being.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <optional>

using ChartDrawing::CSelection;
using ChartDrawing::PinX;
using ChartDrawing::Trunc;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

std::optional<std::int64_t> BandStart(const CCycloraView& view)
{
    if (!view.m_pCurMember)
        return std::nullopt;
    return Cycles::MenstrualStart(*view.m_pCurMember, view.FirstDay());
}

// Lengths along the band, in logical units.
struct CBandGeometry {
    std::int64_t start;     // S: the latest cycle start on or before the first day shown
    std::int64_t cycle;     // C
    std::int64_t period;    // t
    std::int64_t ovulation; // V
    int top;                // h: the band's top line
    int unit;               // u
};

void DrawSegment(CDC* pDC, const CBandGeometry& g, std::int64_t a)
{
    const int h = g.top;
    const int u = g.unit;
    const std::array<CPoint, 6> corners = {{
        {PinX(a), h},
        {PinX(a + 10), h + 4 * u},
        {PinX(a + g.period - 10), h + 4 * u},
        {PinX(a + g.period), h + 3 * u},
        {PinX(a + g.cycle - 10), h + 3 * u},
        {PinX(a + g.cycle), h},
    }};
    pDC->Polygon(corners.data(), static_cast<int>(corners.size()));
    pDC->TextOut(PinX(a + 15), h + Trunc(4.8 * u), QCoreApplication::translate("CCycloraView", "period"));
}

void DrawOvulation(CDC* pDC, const CBandGeometry& g, std::int64_t a)
{
    const int h = g.top;
    const int u = g.unit;
    const std::int64_t k = a + g.ovulation;
    const std::array<CPoint, 3> corners = {{
        {PinX(k - 45), h + 2 * u},
        {PinX(k), h + 6 * u},
        {PinX(k + 45), h + 2 * u},
    }};
    pDC->Polygon(corners.data(), static_cast<int>(corners.size()));
    pDC->TextOut(PinX(k - 22), h + 6 * u + u / 5, QCoreApplication::translate("CCycloraView", "ovulation"));
}

} // namespace

CRect FemaleBand::ClipRect(const CCycloraView& view)
{
    if (view.m_nUnitY >= 0)
        return {5, 0, 603, view.m_sizePage.cy};
    return {5, 0, 600, -view.m_sizePage.cy};
}

bool FemaleBand::WouldClip(const CCycloraView& view)
{
    if (!BandStart(view))
        return false;
    CPen pen;
    CBrush brush;
    return pen.CreatePen(PS_SOLID, 2, kBlack) && brush.CreateSolidBrush(kYellow);
}

void CCycloraView::DrawFemaleBand(CDC* pDC)
{
    const auto start = BandStart(*this);
    if (!start)
        return;
    const CBeing& member = *m_pCurMember;
    const CBandGeometry g{*start,
                          15 * static_cast<std::int64_t>(member.m_nMenstrualCycle),
                          15 * static_cast<std::int64_t>(member.m_nPeriodLength),
                          15 * static_cast<std::int64_t>(member.m_nOvulationDay),
                          m_nOriginY + 4 * m_nUnitY,
                          m_nUnitY};

    ChartDrawing::CChartFontSelection selectFont(pDC, 11, 0, FW_BOLD);
    ChartDrawing::CTextColorRestore restoreColor(pDC);
    pDC->SetTextColor(kBlack);
    CPen pen;
    CBrush yellow;
    if (!pen.CreatePen(PS_SOLID, 2, kBlack) || !yellow.CreateSolidBrush(kYellow))
        return;
    CSelection<CPen> selectPen(pDC, &pen);
    CSelection<CBrush> selectYellow(pDC, &yellow);

    // The band reaches left of the window whenever a cycle started before the first day shown; the clip keeps
    // it inside the frame. It is left in force, so everything the pass draws after a band is held to it.
    const CRect clip = FemaleBand::ClipRect(*this);
    pDC->IntersectClipRect(clip.left, clip.top, clip.right, clip.bottom);

    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !(g.start + g.cycle < 600))
            break;
        DrawSegment(pDC, g, g.start + i * g.cycle);
    }

    CBrush red;
    if (!red.CreateSolidBrush(kRed))
        return;
    CSelection<CBrush> selectRed(pDC, &red);
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !(g.start + 2 * g.cycle - 45 < 600))
            break;
        DrawOvulation(pDC, g, g.start + i * g.cycle);
    }
}
