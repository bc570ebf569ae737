// CQtDC: a device context that draws on a QPainter, with the view's two mappings from logical units to the
// painter's device pixels (scale-to-fit, and 0.01 inch with y upward) and a paint rect for partial repaints.
#pragma once

#include "framework/Dc.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

class QPainter;
class CScrollView;

// How logical units become device pixels: device = logical × scale + offset, per axis.
struct CQtMapping {
    double scaleX = 1.0;
    double scaleY = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double dpiY = 96.0; // the device's vertical resolution, for the stock font's size

    // Logical (0, 0)..(page.cx, page.cy) onto device (0, 0)..(target.width, target.height), x and y scaled
    // separately, y downward.
    static CQtMapping ScaleToFit(CSize page, QSize targetPixels, double dpiY = 96.0);
    // MM_LOENGLISH: 100 logical units per inch at the device's resolution, y upward, so the page lies at y <= 0
    // with its top-left corner at device (0, 0) less the scroll position (device pixels).
    static CQtMapping LoEnglish(double dpiX, double dpiY, QPoint scrollPixels = {});
    // The mapping a scroll view is in: its scale-to-fit page onto the target, or its absolute mode at the
    // device's resolution scrolled by scrollPixels (ignored in scale-to-fit).
    static CQtMapping ForView(const CScrollView& view, QSize targetPixels, double dpiX, double dpiY,
                              QPoint scrollPixels = {});
    // Device pixels a page of logical size takes in the absolute mode (what the host scrolls over).
    static QSize LoEnglishPageSize(CSize page, double dpiX, double dpiY);

    QPointF ToDevice(CPoint p) const { return {p.x * scaleX + offsetX, p.y * scaleY + offsetY}; }
    // The device rectangle of a logical one, normalized.
    QRectF ToDevice(const CRect& r) const;
    // The smallest logical rectangle (normalized, top < bottom numerically) that covers a device rectangle.
    CRect ToLogical(const QRect& device) const;
};

// Drawing on a painter through a mapping. The painter must be active; the context saves its state on
// construction and restores it on destruction.
//
//   QPainter painter(&image);
//   CQtDC dc(painter, CQtMapping::ForView(view, image.size(), dpi, dpi, scroll), event->rect());
//   view.OnDraw(&dc);
//
// paintRect (device pixels) is the area a partial repaint needs: drawing is clipped to it and GetPaintRect
// gives it in logical units, so the drawing can skip what lies outside it.
//
// Pens are as wide as their width in logical units along x, at least one pixel; dotted pens are one pixel.
// Fonts take their height in logical units along y: positive is the cell height (ascent plus descent),
// negative the character height; a width of 0 keeps the face's own proportions, another width is the average
// character width in logical units along x. "Arial" is matched by an Arial-metric face where Arial itself is
// missing (Liberation Sans). Texts are drawn with their cell's top-left at the point, on an opaque white cell.
class CQtDC : public CDC {
public:
    CQtDC(QPainter& painter, const CQtMapping& mapping, std::optional<QRect> paintRect = std::nullopt);
    ~CQtDC() override;
    CQtDC(const CQtDC&) = delete;
    CQtDC& operator=(const CQtDC&) = delete;

    const CRect* GetPaintRect() const override { return m_logicalPaintRect ? &*m_logicalPaintRect : nullptr; }
    const CQtMapping& GetMapping() const { return m_mapping; }
    // Pixels only, only where the pen is thin (wider lines and shapes are smoothed), and only where logical
    // pixels are whole device pixels (a screen scaled by 1.25 smooths every edge).
    bool RedrawsUnchanged() const override;
    // Where every fill goes into the image's pixels, by a mapping of whole pixels.
    bool FillsAreCheap() const override { return m_pixels && m_pixels->wholeMapping; }

    // The Qt font a request comes out as under a mapping, on a device whose fonts take fontDpi points per inch
    // (QPaintDevice::logicalDpiY).
    static QFont MakeFont(const LOGFONT& log, const CQtMapping& mapping, double fontDpi);

protected:
    void DoSelectPen(const CPen& pen) override;
    void DoSelectBrush(const CBrush& brush) override;
    void DoSelectFont(const CFont& font) override;
    void DoSetTextColor(COLORREF color) override;
    void DoLine(CPoint from, CPoint to) override;
    void DoPolyline(const CPoint* points, int count) override;
    void DoTextOut(int x, int y, const QString& text) override;
    void DoEllipse(const CRect& rect) override;
    void DoPolygon(const CPoint* points, int count) override;
    void DoFillSolidRect(const CRect& rect, COLORREF color) override;
    void DoIntersectClipRect(const CRect& rect) override;

private:
    // An image of 32-bit pixels, painted opaquely with the painter shifted by whole pixels at most, takes the
    // fills that map onto whole pixels straight into its pixels: a planner of a team's year is hundreds of
    // thousands of small fills, each of which costs the painter several times what writing its few pixels does.
    // Clipping by whole pixels keeps it; anything else (a vector device, a widget, a painter scaled or rotated,
    // a clip of fractions) leaves every fill to the painter.
    struct CPixelTarget {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        QRect clip; // device pixels
        QPoint shift;
        // The mapping with the shift in whole numbers, when it is whole: then every fill is.
        std::optional<std::array<int, 4>> wholeMapping; // scale x, y; offset x, y
    };
    static std::optional<CPixelTarget> PixelTargetOf(QPainter& painter);

    struct FontEntry;
    FontEntry& EntryFor(const LOGFONT& log) const;
    QPointF Map(CPoint p) const;
    void TextOutScaled(QPointF topLeft, const QString& text);
    bool KeepDotPhase(QPointF& from, QPointF to) const;
    void UseTextPen();
    void UseLinePen();
    void MapPoints(const CPoint* points, int count);
    bool FillPixels(const CRect& rect, COLORREF color);
    void FillPixelRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, COLORREF color);

    QPainter& m_painter;
    CQtMapping m_mapping;
    std::optional<CRect> m_logicalPaintRect;
    QPen m_pen;
    bool m_bThinPen = true;            // one device pixel: drawn on pixel centres so that it stays crisp
    FontEntry* m_pFontEntry = nullptr; // the selected font, kept in a cache shared by every context
    bool m_bRaster = false;
    bool m_bStretchByTransform = false; // the device drops a font's stretch: narrowed texts are scaled instead
    QColor m_qTextColor;
    // The colours of the latest fills: a picture of many cells fills in few colours, and making a QColor costs
    // more than filling a small rectangle.
    struct FillColor {
        COLORREF key = RGB(255, 255, 255);
        QColor color = Qt::white;
    };
    std::array<FillColor, 64> m_fillColors;
    std::optional<CPixelTarget> m_pixels;
    bool m_bPainterHasTextPen = false;
    std::vector<QPointF> m_mapped; // reused for polylines and polygons
};
