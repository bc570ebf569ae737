// CQtDC: the view's mappings onto device pixels, and pens, brushes, fonts and texts on a QPainter.
#include "framework/QtDc.h"

#include "framework/View.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

CQtMapping CQtMapping::ScaleToFit(CSize page, QSize targetPixels, double dpiY)
{
    CQtMapping m;
    m.scaleX = page.cx > 0 ? double(targetPixels.width()) / page.cx : 1.0;
    m.scaleY = page.cy > 0 ? double(targetPixels.height()) / page.cy : 1.0;
    m.dpiY = dpiY;
    return m;
}

CQtMapping CQtMapping::LoEnglish(double dpiX, double dpiY, QPoint scrollPixels)
{
    CQtMapping m;
    m.scaleX = dpiX / 100.0;
    m.scaleY = -dpiY / 100.0;
    m.offsetX = -scrollPixels.x();
    m.offsetY = -scrollPixels.y();
    m.dpiY = dpiY;
    return m;
}

CQtMapping CQtMapping::ForView(const CScrollView& view, QSize targetPixels, double dpiX, double dpiY,
                               QPoint scrollPixels)
{
    if (view.IsScaleToFit())
        return ScaleToFit(view.GetTotalSize(), targetPixels, dpiY);
    return LoEnglish(dpiX, dpiY, scrollPixels);
}

QSize CQtMapping::LoEnglishPageSize(CSize page, double dpiX, double dpiY)
{
    return {int(std::ceil(page.cx * dpiX / 100.0)), int(std::ceil(page.cy * dpiY / 100.0))};
}

QRectF CQtMapping::ToDevice(const CRect& r) const
{
    return QRectF(ToDevice(CPoint{r.left, r.top}), ToDevice(CPoint{r.right, r.bottom})).normalized();
}

CRect CQtMapping::ToLogical(const QRect& device) const
{
    const double x1 = (device.left() - offsetX) / scaleX;
    const double x2 = (device.left() + device.width() - offsetX) / scaleX;
    const double y1 = (device.top() - offsetY) / scaleY;
    const double y2 = (device.top() + device.height() - offsetY) / scaleY;
    return {int(std::floor(std::min(x1, x2))), int(std::floor(std::min(y1, y2))), int(std::ceil(std::max(x1, x2))),
            int(std::ceil(std::max(y1, y2)))};
}

namespace {

// A face's proportions, relative to its em size, which font requests are translated with.
struct FaceMetrics {
    double cellPerEm = 1.0;     // ascent plus descent
    double avgWidthPerEm = 0.5; // average character width
};

const FaceMetrics& MetricsOf(const QFont& font)
{
    static thread_local std::map<std::pair<QString, int>, FaceMetrics> cache;
    const auto key = std::make_pair(font.family(), int(font.weight()));
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont reference = font;
        reference.setStretch(QFont::Unstretched);
        reference.setPixelSize(1000);
        const QFontMetricsF fm(reference);
        FaceMetrics metrics;
        if (fm.ascent() + fm.descent() > 0)
            metrics.cellPerEm = (fm.ascent() + fm.descent()) / 1000.0;
        if (fm.averageCharWidth() > 0)
            metrics.avgWidthPerEm = fm.averageCharWidth() / 1000.0;
        it = cache.emplace(key, metrics).first;
    }
    return it->second;
}

// Where Arial itself is missing, fontconfig's metric twin stands in, so texts keep Arial's widths.
QString FamilyFor(const QString& face)
{
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        static const QString arial = QFontDatabase::hasFamily(QStringLiteral("Arial"))
                                         ? QStringLiteral("Arial")
                                         : QStringLiteral("Liberation Sans");
        return arial;
    }
    return face;
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A coordinate that is a whole pixel, well inside what an int holds.
bool IsWholePixel(double v)
{
    return v == std::floor(v) && std::abs(v) < 1 << 30;
}

// The stock font is a device font: a fixed size in device pixels, about 12 points, whatever the mapping.
constexpr double kStockFontPoints = 12.0;

// A wide line with round caps and joins through points whose x only grows, as the polygon of the pixels it
// covers: in every pixel column the span of the centres within half the width. Such a line covers one
// interval in each column, so the polygon never crosses itself, and filling it unsmoothed paints the pixels
// of the stroke many times faster than stroking. False when x does not grow: the painter strokes those.
class CWideLineOutline {
public:
    bool Make(const std::vector<QPointF>& points, double width)
    {
        std::vector<QPointF>& outline = m_outline;
        const size_t n = points.size();
        if (n < 2)
            return false;
        for (size_t i = 1; i < n; ++i)
            if (!(points[i].x() > points[i - 1].x()))
                return false;
        m_r = width / 2;
        MakeBands(points);
        outline.clear();
        m_lower.clear();
        const int first = int(std::floor(points.front().x() - m_r));
        const int last = int(std::ceil(points.back().x() + m_r));
        size_t from = 0; // the first point that may reach the current column, or start a segment that does
        for (int column = first; column <= last; ++column) {
            const double c = column + 0.5;
            while (from + 2 < n && points[from + 1].x() < c - m_r)
                ++from;
            double lo = std::numeric_limits<double>::infinity();
            double hi = -lo;
            for (size_t i = from; i < n && points[i].x() <= c + m_r; ++i) {
                WidenByDisc(points[i], c, lo, hi);
                if (i + 1 < n)
                    WidenByBand(m_bands[i], c, lo, hi);
            }
            if (lo <= hi) {
                outline.emplace_back(c, lo);
                m_lower.emplace_back(c, hi);
            }
        }
        outline.insert(outline.end(), m_lower.rbegin(), m_lower.rend());
        return !m_lower.empty();
    }

    const std::vector<QPointF>& Outline() const { return m_outline; }

private:
    // The points within r of a segment's line whose foot lies on the segment itself, cut by a vertical line.
    struct Band {
        double ax, ay, bx;
        double slope; // dy / dx
        double reach; // r × length / dx: half the band's height along a vertical line
        double dx, dy, lengthSquared;
    };

    void MakeBands(const std::vector<QPointF>& points)
    {
        m_bands.resize(points.size() - 1);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const QPointF a = points[i];
            const QPointF b = points[i + 1];
            Band& band = m_bands[i];
            band.ax = a.x();
            band.ay = a.y();
            band.bx = b.x();
            band.dx = b.x() - a.x();
            band.dy = b.y() - a.y();
            band.lengthSquared = band.dx * band.dx + band.dy * band.dy;
            band.slope = band.dy / band.dx;
            band.reach = m_r * std::sqrt(band.lengthSquared) / band.dx;
        }
    }

    void WidenByDisc(QPointF centre, double c, double& lo, double& hi) const
    {
        const double dx = c - centre.x();
        if (dx * dx <= m_r * m_r) {
            const double h = std::sqrt(m_r * m_r - dx * dx);
            lo = std::min(lo, centre.y() - h);
            hi = std::max(hi, centre.y() + h);
        }
    }

    static void WidenByBand(const Band& band, double c, double& lo, double& hi)
    {
        const double onLine = band.ay + (c - band.ax) * band.slope;
        double from = onLine - band.reach;
        double to = onLine + band.reach;
        // The foot lies on the segment where 0 <= (c - ax) dx + (y - ay) dy <= length².
        const double along = (c - band.ax) * band.dx;
        if (band.dy != 0) {
            const double y0 = band.ay - along / band.dy;
            const double y1 = band.ay + (band.lengthSquared - along) / band.dy;
            from = std::max(from, std::min(y0, y1));
            to = std::min(to, std::max(y0, y1));
        } else if (c < band.ax || c > band.bx) {
            return;
        }
        if (from <= to) {
            lo = std::min(lo, from);
            hi = std::max(hi, to);
        }
    }

    double m_r = 0;
    std::vector<Band> m_bands;
    std::vector<QPointF> m_outline;
    std::vector<QPointF> m_lower;
};

} // namespace

// A font as one mapping and device make it, with the texts drawn in it so far laid out once: the chart
// draws the same day numbers and names in every repaint, and laying text out costs more than drawing it.
struct CQtDC::FontEntry {
    QFont font;
    double ascent = 0;
    double cellHeight = 0;
    // The same font at its own proportions and the horizontal factor that narrows or widens it as requested,
    // for devices that drop a font's stretch (SVG).
    QFont unstretched;
    double stretchFactor = 1.0;
    struct Text {
        QStaticText layout;
        double width;
    };
    QHash<QString, Text> texts;

    const Text& Laid(const QString& text, const QPaintDevice* device)
    {
        auto it = texts.constFind(text);
        if (it == texts.constEnd()) {
            if (texts.size() >= kMaxTexts)
                texts.clear();
            QStaticText layout(text);
            layout.setTextFormat(Qt::PlainText);
            layout.setPerformanceHint(QStaticText::AggressiveCaching);
            layout.prepare(QTransform(), font);
            const double width = QFontMetricsF(font, device).horizontalAdvance(text);
            it = texts.insert(text, {layout, width});
        }
        return *it;
    }
    static constexpr qsizetype kMaxTexts = 2048;
};

CQtDC::FontEntry& CQtDC::EntryFor(const LOGFONT& log) const
{
    using Key = std::tuple<int, int, int, bool, bool, bool, bool, QString, double, double, double, int>;
    static thread_local std::map<Key, FontEntry> cache;
    const double fontDpi = m_painter.device()->logicalDpiY();
    const Key key{log.height, log.width,    log.weight,       log.italic,       log.underline, log.strikeOut,
                  log.stock,  log.faceName, m_mapping.scaleX, m_mapping.scaleY, fontDpi,       int(m_mapping.dpiY)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= 64)
            cache.clear();
        FontEntry entry;
        entry.font = MakeFont(log, m_mapping, fontDpi);
        const QFontMetricsF fm(entry.font, m_painter.device());
        entry.ascent = fm.ascent();
        entry.cellHeight = fm.ascent() + fm.descent();
        entry.unstretched = entry.font;
        if (const int stretch = entry.font.stretch(); stretch > 0 && stretch != QFont::Unstretched) {
            entry.unstretched.setStretch(QFont::Unstretched);
            entry.stretchFactor = stretch / 100.0;
        }
        it = cache.emplace(key, std::move(entry)).first;
    }
    return it->second;
}

QFont CQtDC::MakeFont(const LOGFONT& log, const CQtMapping& mapping, double fontDpi)
{
    QFont font(FamilyFor(log.stock || log.faceName.isEmpty() ? QStringLiteral("Arial") : log.faceName));
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(log.italic);
    font.setUnderline(log.underline);
    font.setStrikeOut(log.strikeOut);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (log.stock || log.height == 0) {
        // Below 6 dpi the size would round to no pixel at all, which Qt refuses; one pixel is what shows.
        font.setPixelSize(std::max(1, int(std::lround(kStockFontPoints * mapping.dpiY / 72.0))));
        return font;
    }
    font.setWeight(QFont::Weight(std::clamp(log.weight, 1, 1000)));

    const FaceMetrics& metrics = MetricsOf(font);
    const double height = std::abs(log.height * mapping.scaleY);
    const double emPixels = log.height > 0 ? height / metrics.cellPerEm : height;
    // QFont's pixel size is whole pixels; a point size at the device's own resolution keeps the fractions.
    font.setPointSizeF(std::max(emPixels, 0.5) * 72.0 / fontDpi);
    if (log.width != 0) {
        const double wanted = std::abs(log.width * mapping.scaleX);
        const int stretch = int(std::lround(100.0 * wanted / (metrics.avgWidthPerEm * emPixels)));
        font.setStretch(std::clamp(stretch, 1, 4000));
    }
    return font;
}

CQtDC::CQtDC(QPainter& painter, const CQtMapping& mapping, std::optional<QRect> paintRect)
    : m_painter(painter), m_mapping(mapping)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    const QPaintEngine* engine = m_painter.paintEngine();
    m_bRaster = engine && engine->type() == QPaintEngine::Raster;
    m_bStretchByTransform = engine && engine->type() == QPaintEngine::SVG;
    // Before the paint rect's clip, which the target keeps itself; a clip the painter came with is unknown.
    m_pixels = PixelTargetOf(m_painter);
    if (m_pixels && IsWholePixel(m_mapping.scaleX) && IsWholePixel(m_mapping.scaleY) &&
        IsWholePixel(m_mapping.offsetX) && IsWholePixel(m_mapping.offsetY))
        m_pixels->wholeMapping = {int(m_mapping.scaleX), int(m_mapping.scaleY),
                                  int(m_mapping.offsetX) + m_pixels->shift.x(),
                                  int(m_mapping.offsetY) + m_pixels->shift.y()};
    if (paintRect) {
        m_painter.setClipRect(*paintRect, Qt::IntersectClip);
        m_logicalPaintRect = m_mapping.ToLogical(*paintRect);
        if (m_pixels)
            m_pixels->clip &= paintRect->translated(m_pixels->shift);
    }
    DoSelectPen(*m_pPen);
    DoSelectBrush(*m_pBrush);
    DoSelectFont(*m_pFont);
    DoSetTextColor(CDC::m_textColor);
}

CQtDC::~CQtDC()
{
    m_painter.restore();
}

bool CQtDC::RedrawsUnchanged() const
{
    const QTransform t = m_painter.deviceTransform();
    const auto whole = [](double v) { return v == std::floor(v); };
    return m_bRaster && m_bThinPen && t.type() <= QTransform::TxScale && whole(t.m11()) && whole(t.m22()) &&
           whole(t.dx()) && whole(t.dy());
}

QPointF CQtDC::Map(CPoint p) const
{
    QPointF d = m_mapping.ToDevice(p);
    if (m_bThinPen)
        d = {std::floor(d.x()) + 0.5, std::floor(d.y()) + 0.5};
    return d;
}

void CQtDC::MapPoints(const CPoint* points, int count)
{
    m_mapped.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_mapped[size_t(i)] = Map(points[i]);
}

namespace {

// Dash patterns in pen widths, as Qt measures them.
void SetPenPattern(QPen& pen, int style)
{
    switch (style) {
    case PS_DOT:
        pen.setStyle(Qt::DotLine);
        break;
    case PS_DASH:
        pen.setStyle(Qt::DashLine);
        break;
    case PS_DASHDOT:
        pen.setStyle(Qt::DashDotLine);
        break;
    case PS_DASHDOTDOT:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case PS_LONGDASH:
        pen.setDashPattern({7, 3});
        break;
    case PS_LONGDASHDOT:
        pen.setDashPattern({7, 3, 1, 3});
        break;
    case PS_LONGDASHDOTDOT:
        pen.setDashPattern({7, 3, 1, 3, 1, 3});
        break;
    case PS_WIDEDOT:
        pen.setDashPattern({1, 4});
        break;
    case PS_DASHDASHDOT:
        pen.setDashPattern({3, 2, 3, 2, 1, 2});
        break;
    default:
        break;
    }
}

} // namespace

void CQtDC::DoSelectPen(const CPen& pen)
{
    const LOGPEN& log = pen.GetLogPen();
    const double width = std::abs(log.width * m_mapping.scaleX);
    m_bThinPen = log.style == PS_DOT || width <= 1.0;
    m_pen = QPen(ToQColor(log.color));
    if (m_bThinPen) {
        m_pen.setWidth(1);
        m_pen.setCosmetic(true);
        m_pen.setCapStyle(Qt::FlatCap);
    } else {
        m_pen.setWidthF(width);
        m_pen.setCapStyle(Qt::RoundCap);
        m_pen.setJoinStyle(Qt::RoundJoin);
    }
    SetPenPattern(m_pen, log.style);
    // One-pixel lines lie on pixel centres; smoothing them would only blur them (and costs the dotted ones
    // a slow path).
    m_painter.setRenderHint(QPainter::Antialiasing, !m_bThinPen);
    m_painter.setPen(m_pen);
    m_bPainterHasTextPen = false;
}

void CQtDC::DoSelectBrush(const CBrush& brush)
{
    m_painter.setBrush(QBrush(ToQColor(brush.GetColor())));
}

void CQtDC::DoSelectFont(const CFont& font)
{
    m_pFontEntry = &EntryFor(font.GetLogFont());
    m_painter.setFont(m_pFontEntry->font);
}

void CQtDC::DoSetTextColor(COLORREF color)
{
    m_qTextColor = ToQColor(color);
    // The painter may still hold the text pen of the old colour; the next text must not reuse it, and the next
    // line or outline must still learn that the painter's pen is a text pen.
    if (m_bPainterHasTextPen)
        m_painter.setPen(m_qTextColor);
}

// Texts and lines share the painter's pen; it is switched only when the kind of drawing changes, since a
// calendar row is many texts in a row.
void CQtDC::UseTextPen()
{
    if (!m_bPainterHasTextPen) {
        m_painter.setPen(m_qTextColor);
        m_bPainterHasTextPen = true;
    }
}

void CQtDC::UseLinePen()
{
    if (m_bPainterHasTextPen) {
        m_painter.setPen(m_pen);
        m_bPainterHasTextPen = false;
    }
}

void CQtDC::DoLine(CPoint from, CPoint to)
{
    UseLinePen();
    QPointF a = Map(from);
    const QPointF b = Map(to);
    if (m_pen.style() == Qt::DotLine && m_bRaster && !KeepDotPhase(a, b))
        return;
    m_painter.drawLine(a, b);
}

// The raster painter starts a dotted line's pattern afresh where the line enters the image, so a picture
// drawn in bands would show its dots out of step at the seams. A steep line that begins above or below the
// image therefore begins instead a whole number of patterns further on, inside it, where the pattern stands
// as it would have. False when nothing of the line is left to draw.
bool CQtDC::KeepDotPhase(QPointF& from, QPointF to) const
{
    constexpr double kPattern = 3; // a one-pixel dot and a two-pixel gap
    const double dy = to.y() - from.y();
    if (std::abs(dy) < std::abs(to.x() - from.x()) || dy == 0)
        return true;
    const QPaintDevice* device = m_painter.device();
    if (!device)
        return true;
    const double top = 0;
    const double bottom = device->height();
    double skip = 0;
    if (dy > 0 && from.y() < top)
        skip = std::ceil((top - from.y()) / kPattern) * kPattern;
    else if (dy < 0 && from.y() > bottom)
        skip = std::ceil((from.y() - bottom) / kPattern) * kPattern;
    if (skip == 0)
        return true;
    if (skip >= std::abs(dy))
        return false;
    from += (to - from) * (skip / std::abs(dy));
    return true;
}

void CQtDC::DoPolyline(const CPoint* points, int count)
{
    MapPoints(points, count);
    static thread_local CWideLineOutline wideLine; // its buffers are kept from one curve to the next
    // The outline is of a solid line; dashes are left to the painter.
    if (m_bRaster && !m_bThinPen && m_pen.style() == Qt::SolidLine && m_painter.worldTransform().isIdentity() &&
        wideLine.Make(m_mapped, m_pen.widthF())) {
        // The chart's curves: a wide stroke of hundreds of short segments is by far the dearest thing the
        // painter draws, so it gets the outline of its pixels instead.
        // Saving and restoring the painter would replay its clipping; only three settings change.
        const QBrush brush = m_painter.brush();
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_pen.color());
        m_painter.drawPolygon(wideLine.Outline().data(), int(wideLine.Outline().size()), Qt::WindingFill);
        m_painter.setBrush(brush);
        m_painter.setPen(m_pen);
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_bPainterHasTextPen = false;
        return;
    }
    UseLinePen();
    m_painter.drawPolyline(m_mapped.data(), count);
}

void CQtDC::DoTextOut(int x, int y, const QString& text)
{
    const QPointF d = m_mapping.ToDevice(CPoint{x, y});
    const QPointF topLeft(std::round(d.x()), std::round(d.y()));
    FontEntry& entry = *m_pFontEntry;
    if (m_bStretchByTransform && entry.stretchFactor != 1.0) {
        TextOutScaled(topLeft, text);
        return;
    }
    // Vector devices (PDF, SVG, printers) get plain text runs, which they keep as text.
    const FontEntry::Text* laid = m_bRaster ? &entry.Laid(text, m_painter.device()) : nullptr;
    const double width = laid ? laid->width : QFontMetricsF(entry.font, m_painter.device()).horizontalAdvance(text);
    // The cell's background in whole pixels, as an opaque text cell is: drawing the same text again over it
    // then changes no pixel, and the stacked chart draws its month titles once for all panels.
    m_painter.fillRect(QRectF(topLeft, QSizeF(width, entry.cellHeight)).toAlignedRect(), Qt::white);
    UseTextPen();
    if (laid)
        m_painter.drawStaticText(topLeft, laid->layout);
    else
        m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + entry.ascent), text);
}

// A narrowed font drawn at its own proportions under a horizontal scale, which the SVG generator keeps as a
// transform where it would write the font's stretch away.
void CQtDC::TextOutScaled(QPointF topLeft, const QString& text)
{
    const FontEntry& entry = *m_pFontEntry;
    const double width = QFontMetricsF(entry.unstretched, m_painter.device()).horizontalAdvance(text);
    const QTransform old = m_painter.worldTransform();
    QTransform scaled = old;
    scaled.translate(topLeft.x(), topLeft.y()).scale(entry.stretchFactor, 1.0);
    m_painter.setWorldTransform(scaled);
    m_painter.fillRect(QRectF(0, 0, width, entry.cellHeight), Qt::white);
    UseTextPen();
    m_painter.setFont(entry.unstretched);
    m_painter.drawText(QPointF(0, entry.ascent), text);
    m_painter.setFont(entry.font);
    m_painter.setWorldTransform(old);
}

void CQtDC::DoEllipse(const CRect& rect)
{
    QRectF r = m_mapping.ToDevice(rect);
    if (m_bThinPen)
        r.adjust(0.5, 0.5, -0.5, -0.5);
    UseLinePen();
    m_painter.drawEllipse(r);
}

void CQtDC::DoPolygon(const CPoint* points, int count)
{
    MapPoints(points, count);
    UseLinePen();
    m_painter.drawPolygon(m_mapped.data(), count, Qt::OddEvenFill);
}

std::optional<CQtDC::CPixelTarget> CQtDC::PixelTargetOf(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (!device || device->devType() != QInternal::Image || !engine || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return std::nullopt;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (painter.hasClipping() || painter.opacity() != 1.0 ||
        (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source))
        return std::nullopt;
    // The painter has the image to itself, so its pixels are not shared and taking them copies nothing.
    if (!image->isDetached())
        return std::nullopt;
    return CPixelTarget{image->bits(), image->bytesPerLine(), image->rect(), QPoint(int(t.dx()), int(t.dy())), {}};
}

// False where the rectangle does not map onto whole pixels; the painter then fills it.
bool CQtDC::FillPixels(const CRect& rect, COLORREF color)
{
    if (const auto& whole = m_pixels->wholeMapping) {
        const std::array<int, 4>& m = *whole;
        const auto x = [&m](int v) { return std::int64_t(v) * m[0] + m[2]; };
        const auto y = [&m](int v) { return std::int64_t(v) * m[1] + m[3]; };
        FillPixelRect(x(rect.left), y(rect.top), x(rect.right), y(rect.bottom), color);
        return true;
    }
    const double x1 = rect.left * m_mapping.scaleX + m_mapping.offsetX;
    const double x2 = rect.right * m_mapping.scaleX + m_mapping.offsetX;
    const double y1 = rect.top * m_mapping.scaleY + m_mapping.offsetY;
    const double y2 = rect.bottom * m_mapping.scaleY + m_mapping.offsetY;
    if (!IsWholePixel(x1) || !IsWholePixel(x2) || !IsWholePixel(y1) || !IsWholePixel(y2))
        return false;
    const QPoint shift = m_pixels->shift;
    FillPixelRect(std::int64_t(x1) + shift.x(), std::int64_t(y1) + shift.y(), std::int64_t(x2) + shift.x(),
                  std::int64_t(y2) + shift.y(), color);
    return true;
}

// The device rectangle between two corners, in any order, clipped.
void CQtDC::FillPixelRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, COLORREF color)
{
    const CPixelTarget& target = *m_pixels;
    const auto left = int(std::max<std::int64_t>(std::min(x1, x2), target.clip.left()));
    const auto right = int(std::min<std::int64_t>(std::max(x1, x2), target.clip.right() + 1));
    const auto top = int(std::max<std::int64_t>(std::min(y1, y2), target.clip.top()));
    const auto bottom = int(std::min<std::int64_t>(std::max(y1, y2), target.clip.bottom() + 1));
    if (left >= right)
        return;
    const QRgb pixel = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    uchar* line = target.bits + qsizetype(top) * target.stride;
    for (int y = top; y < bottom; ++y, line += target.stride)
        std::fill_n(reinterpret_cast<QRgb*>(line) + left, right - left, pixel);
}

void CQtDC::DoFillSolidRect(const CRect& rect, COLORREF color)
{
    if (m_pixels && FillPixels(rect, color))
        return;
    FillColor& cached = m_fillColors[(color * 2654435761u) >> 26];
    if (cached.key != color) {
        cached.key = color;
        cached.color = ToQColor(color);
    }
    // Whole pixels take the painter's faster way for integer rectangles.
    const QRectF device = m_mapping.ToDevice(rect);
    const QRect pixels = device.toRect();
    if (QRectF(pixels) == device)
        m_painter.fillRect(pixels, cached.color);
    else
        m_painter.fillRect(device, cached.color);
}

void CQtDC::DoIntersectClipRect(const CRect& rect)
{
    const QRectF device = m_mapping.ToDevice(rect);
    m_painter.setClipRect(device, Qt::IntersectClip);
    if (!m_pixels)
        return;
    const QRect pixels = device.toAlignedRect();
    if (QRectF(pixels) == device)
        m_pixels->clip &= pixels.translated(m_pixels->shift);
    else
        m_pixels.reset();
}
