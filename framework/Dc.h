// The device context: the drawing vocabulary of the chart (pens, brushes, fonts, lines, texts, shapes, clipping)
// in logical coordinates, independent of the canvas behind it.
#pragma once

#include "framework/Types.h"

#include <QString>
#include <functional>

enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4 };
// Patterns of our own for wide curves, beyond the classic five, so that up to nine curves can each have one.
enum : int { PS_LONGDASH = 8, PS_LONGDASHDOT = 9, PS_LONGDASHDOTDOT = 10, PS_WIDEDOT = 11, PS_DASHDASHDOT = 12 };
enum : int { FW_NORMAL = 400, FW_BOLD = 700 };

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Font };
    virtual ~CGdiObject() = default;
    bool IsCreated() const { return m_bCreated; }
    virtual Kind GetKind() const = 0;

    // Tests make creation fail for one kind of object, to prove that the step that needed it draws nothing.
    using CreationFilter = std::function<bool(Kind)>; // returns false to refuse
    static void SetCreationFilter(CreationFilter filter);

protected:
    static bool CreationAllowed(Kind kind);
    bool m_bCreated = false;
};

struct LOGPEN {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = RGB(0, 0, 0);
    bool operator==(const LOGPEN&) const = default;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    bool CreatePen(int style, int width, COLORREF color);
    Kind GetKind() const override { return Kind::Pen; }
    const LOGPEN& GetLogPen() const { return m_log; }
    // The pen every context starts with: black, one pixel, solid; always available.
    static CPen* StockDefaultPen();

private:
    LOGPEN m_log;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    bool CreateSolidBrush(COLORREF color);
    Kind GetKind() const override { return Kind::Brush; }
    COLORREF GetColor() const { return m_color; }
    // The brush every context starts with: solid white; always available.
    static CBrush* StockWhiteBrush();

private:
    COLORREF m_color = RGB(255, 255, 255);
};

struct LOGFONT {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int pitchAndFamily = 0;
    QString faceName;
    bool stock = false; // the device's default font, used when a requested font cannot be made
    bool operator==(const LOGFONT&) const = default;
};

class CFont : public CGdiObject {
public:
    CFont() = default;
    // The chart's requests: face, height, width and weight; escapement, orientation, italic, underline,
    // strike-out 0, character set 0, default precisions and quality; pitch-and-family as given.
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic, bool underline,
                    bool strikeOut, int charSet, int pitchAndFamily, const QString& face);
    Kind GetKind() const override { return Kind::Font; }
    const LOGFONT& GetLogFont() const { return m_log; }
    // The stock device default font; always available.
    static CFont* DeviceDefaultFont();

private:
    LOGFONT m_log;
};

// The base keeps the selection state (pen, brush, font, text colour) that every canvas shares; the canvases
// only draw. A context starts with the stock black pen, the stock white brush, the device default font and
// black text. Selection returns the previous object so callers can put it back; selecting an object that was
// never created (or none) changes nothing and returns nullptr. A selected object must outlive its selection.
class CDC {
public:
    CDC();
    virtual ~CDC() = default;

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }

    CPen* GetCurrentPen() const { return m_pPen; }
    CBrush* GetCurrentBrush() const { return m_pBrush; }
    CFont* GetCurrentFont() const { return m_pFont; }
    CPoint GetCurrentPosition() const { return m_pos; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The same lines as MoveTo(points[0]) and LineTo for each further point, in one call.
    void Polyline(const CPoint* points, int count);
    void TextOut(int x, int y, const QString& text);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(const CPoint* points, int count);
    // Fills the rectangle (logical units) with a colour, without pen or brush: what a picture of many
    // coloured cells needs, at the cost of a rectangle fill rather than an outlined shape.
    void FillSolidRect(const CRect& rect, COLORREF color);
    // Narrows the clip region to the rectangle (logical units); it stays until the context goes away.
    void IntersectClipRect(int left, int top, int right, int bottom);

    // The logical area that needs painting, for drawing only what meets it; null when everything does.
    virtual const CRect* GetPaintRect() const { return nullptr; }
    // Whether the logical rectangle meets the area that needs painting.
    bool RectVisible(const CRect& rect) const;
    // Whether drawing the same lines, shapes and texts again over themselves, in the pen now selected, leaves
    // every pixel as it was: so where nothing is smoothed against what lies beneath (texts stand on opaque
    // cells). A pass may then draw once what it would draw many times over itself.
    virtual bool RedrawsUnchanged() const { return true; }
    // Whether a fill costs little beyond its pixels, as where fills go straight into an image: many small fills
    // then beat fewer larger ones with lines drawn over them, which elsewhere (a painter, a vector device) keep
    // the calls and the file smaller.
    virtual bool FillsAreCheap() const { return false; }

protected:
    // What each canvas implements, with the selection state above already in force.
    virtual void DoSelectPen(const CPen&) {}
    virtual void DoSelectBrush(const CBrush&) {}
    virtual void DoSelectFont(const CFont&) {}
    virtual void DoSetTextColor(COLORREF) {}
    virtual void DoMoveTo(CPoint) {}
    virtual void DoLine(CPoint from, CPoint to) = 0;
    virtual void DoPolyline(const CPoint* points, int count) = 0;
    virtual void DoTextOut(int x, int y, const QString& text) = 0;
    virtual void DoEllipse(const CRect& rect) = 0;
    virtual void DoPolygon(const CPoint* points, int count) = 0;
    virtual void DoFillSolidRect(const CRect& rect, COLORREF color) = 0;
    virtual void DoIntersectClipRect(const CRect& rect) = 0;

    CPen* m_pPen;
    CBrush* m_pBrush;
    CFont* m_pFont;
    COLORREF m_textColor = RGB(0, 0, 0);
    CPoint m_pos;
};
