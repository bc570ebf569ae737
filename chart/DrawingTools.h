// Small helpers the chart's drawing steps share: selections that put the previous object back, the
// truncation of computed coordinates, the cycles' colours and the composite's scale.
#pragma once

#include "chart/ChartFont.h"
#include "chart/Cycles.h"
#include "framework/Dc.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace ChartDrawing {

// The start of text that a run of units logical units can show, never cut inside a character: no glyph of the
// chart's fonts that shows is narrower than one unit. A damaged or hostile file may hold a name of millions of
// characters, and shaping all of them would take gigabytes for text nobody sees.
inline QString TextAsFarAs(const QString& text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    return text.left(units > 0 && text.at(units - 1).isHighSurrogate() ? units - 1 : units);
}

// Selects the chart's font request for the guard's lifetime and puts the previous font back.
class CChartFontSelection {
public:
    CChartFontSelection(CDC* pDC, int height, int width, int weight)
        : m_pDC(pDC), m_pOld(SelectChartFont(pDC, m_font, height, width, weight))
    {
    }
    ~CChartFontSelection()
    {
        if (m_pOld)
            m_pDC->SelectObject(m_pOld);
    }
    CChartFontSelection(const CChartFontSelection&) = delete;
    CChartFontSelection& operator=(const CChartFontSelection&) = delete;

private:
    CDC* m_pDC;
    CFont m_font;
    CFont* m_pOld;
};

// Keeps an object selected for the guard's lifetime. Declare the object before the guard, so that it is
// deselected before it is destroyed.
template <class T> class CSelection {
public:
    CSelection(CDC* pDC, T* object) : m_pDC(pDC), m_pOld(pDC->SelectObject(object)) {}
    ~CSelection()
    {
        if (m_pOld)
            m_pDC->SelectObject(m_pOld);
    }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;

private:
    CDC* m_pDC;
    T* m_pOld;
};

// Restores the text colour in force when the guard was made.
class CTextColorRestore {
public:
    explicit CTextColorRestore(CDC* pDC) : m_pDC(pDC), m_old(pDC->GetTextColor()) {}
    ~CTextColorRestore() { m_pDC->SetTextColor(m_old); }
    CTextColorRestore(const CTextColorRestore&) = delete;
    CTextColorRestore& operator=(const CTextColorRestore&) = delete;

private:
    CDC* m_pDC;
    COLORREF m_old;
};

// Cuts toward zero. Values beyond what a coordinate can hold (a composite scaled by a near-zero maximum)
// saturate instead of overflowing; they lie far off the page either way.
inline int Trunc(double value)
{
    constexpr int kLimit = 1 << 30;
    if (std::isnan(value))
        return 0;
    if (value < -kLimit)
        return -kLimit;
    if (value > kLimit)
        return kLimit;
    return static_cast<int>(value);
}

// Horizontal positions computed from stored cycle lengths; a damaged file could push them beyond int. Every
// shape drawn from them has edges that are either horizontal or at most 90 units wide, so pinning far-away
// corners this far out changes nothing on the page.
inline int PinX(std::int64_t x)
{
    constexpr std::int64_t kFar = 100000;
    return static_cast<int>(x < -kFar ? -kFar : (x > kFar ? kFar : x));
}

// The colour number each cycle is drawn in, from the cycle table; 0 (black) for a number that is no cycle.
inline int CycleColorNumber(int cycle)
{
    return Cycles::IsCycle(cycle) ? Cycles::Row(cycle).colorNumber : 0;
}

// The composite is drawn up to x = 580 and scaled from the entries before it.
constexpr int kCompositeScaledEnd = 580;

struct CCompositeScale {
    int firstX;   // the first entry that is not 0, where the curve begins
    double scale; // vertical units per unit of the sum
};

// None when the composite holds nothing to draw.
inline std::optional<CCompositeScale> ScaleComposite(const double* composite, bool stretch)
{
    const double* const end = composite + kCompositeScaledEnd;
    const double* const first = std::find_if(composite, end, [](double v) { return v != 0; });
    if (first == end)
        return std::nullopt;
    double scale = 8;
    if (stretch) {
        double largest = 0;
        for (const double* v = composite; v != end; ++v)
            largest = std::max(largest, std::fabs(*v));
        scale = 16 / largest;
    }
    return CCompositeScale{static_cast<int>(first - composite), scale};
}

// The composite's y at x: the first point cuts the product before adding the origin, the others cut the
// sum, as the curves of the cycles do.
inline int CompositeY(const double* composite, int x, const CCompositeScale& scaling, int unitY, int originY)
{
    if (x == scaling.firstX)
        return originY + Trunc(unitY * composite[x] * scaling.scale);
    return Trunc(composite[x] * unitY * scaling.scale + originY);
}

} // namespace ChartDrawing
