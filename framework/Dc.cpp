// The device context base: GDI objects, their creation (which tests can refuse), selection state and the
// forwarding of drawing calls to the canvas behind the context.
#include "framework/Dc.h"

#include <utility>

namespace {
CGdiObject::CreationFilter& Filter()
{
    static CGdiObject::CreationFilter filter;
    return filter;
}
} // namespace

void CGdiObject::SetCreationFilter(CreationFilter filter)
{
    Filter() = std::move(filter);
}

bool CGdiObject::CreationAllowed(Kind kind)
{
    const CreationFilter& filter = Filter();
    return !filter || filter(kind);
}

bool CPen::CreatePen(int style, int width, COLORREF color)
{
    if (m_bCreated || !CreationAllowed(Kind::Pen))
        return false;
    m_log = {style, width, color};
    m_bCreated = true;
    return true;
}

CPen* CPen::StockDefaultPen()
{
    static CPen pen = [] {
        CPen p;
        p.m_bCreated = true;
        return p;
    }();
    return &pen;
}

bool CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_bCreated || !CreationAllowed(Kind::Brush))
        return false;
    m_color = color;
    m_bCreated = true;
    return true;
}

CBrush* CBrush::StockWhiteBrush()
{
    static CBrush brush = [] {
        CBrush b;
        b.m_bCreated = true;
        return b;
    }();
    return &brush;
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic, bool underline,
                       bool strikeOut, int charSet, int pitchAndFamily, const QString& face)
{
    if (m_bCreated || !CreationAllowed(Kind::Font))
        return false;
    m_log = {height,    width,     escapement, orientation,    weight, italic,
             underline, strikeOut, charSet,    pitchAndFamily, face,   false};
    m_bCreated = true;
    return true;
}

CFont* CFont::DeviceDefaultFont()
{
    static CFont font = [] {
        CFont f;
        f.m_log.stock = true;
        f.m_bCreated = true;
        return f;
    }();
    return &font;
}

CDC::CDC() : m_pPen(CPen::StockDefaultPen()), m_pBrush(CBrush::StockWhiteBrush()), m_pFont(CFont::DeviceDefaultFont())
{
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->IsCreated())
        return nullptr;
    DoSelectPen(*pen);
    return std::exchange(m_pPen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->IsCreated())
        return nullptr;
    DoSelectBrush(*brush);
    return std::exchange(m_pBrush, brush);
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->IsCreated())
        return nullptr;
    DoSelectFont(*font);
    return std::exchange(m_pFont, font);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    DoSetTextColor(color);
    return std::exchange(m_textColor, color);
}

void CDC::MoveTo(int x, int y)
{
    m_pos = {x, y};
    DoMoveTo(m_pos);
}

void CDC::LineTo(int x, int y)
{
    const CPoint to{x, y};
    DoLine(m_pos, to);
    m_pos = to;
}

void CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2)
        return;
    DoPolyline(points, count);
    m_pos = points[count - 1];
}

void CDC::TextOut(int x, int y, const QString& text)
{
    DoTextOut(x, y, text);
}

void CDC::Ellipse(int left, int top, int right, int bottom)
{
    DoEllipse({left, top, right, bottom});
}

void CDC::Polygon(const CPoint* points, int count)
{
    if (!points || count < 2)
        return;
    DoPolygon(points, count);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    DoFillSolidRect(rect, color);
}

void CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    DoIntersectClipRect({left, top, right, bottom});
}

bool CDC::RectVisible(const CRect& rect) const
{
    const CRect* paint = GetPaintRect();
    return !paint || paint->Intersects(rect);
}
