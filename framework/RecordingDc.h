// CRecordingDC: a device context that draws nothing and records every call in logical coordinates, with the
// pen, brush, font, text colour and clip in force, so that tests can read what a drawing step did.
#pragma once

#include "framework/Dc.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

// What was in force when a call was made.
struct CDrawState {
    LOGPEN pen;
    COLORREF brushColor = RGB(255, 255, 255);
    LOGFONT font;
    COLORREF textColor = RGB(0, 0, 0);
    std::optional<CRect> clip; // the intersection of every IntersectClipRect so far, normalized
    bool operator==(const CDrawState&) const = default;
};

struct CRecordedCall {
    enum class Kind {
        SelectPen,
        SelectBrush,
        SelectFont,
        SetTextColor,
        MoveTo,
        Line,
        Polyline,
        Text,
        Ellipse,
        Polygon,
        Fill,
        Clip
    };
    Kind kind;
    int state = 0;      // index of the state in force (after the call, for selections)
    int firstPoint = 0; // the call's points in the shared point log
    int pointCount = 0; // MoveTo 1, Line 2, Text 1, Polyline and Polygon as given, none otherwise
    CRect rect;         // Ellipse, Fill and Clip, as passed
    COLORREF color = 0; // Fill
    QString text;       // Text
};

// Convenience views for assertions, built on demand from the log.
struct CRecordedText {
    CPoint at;
    QString text;
    LOGFONT font;
    COLORREF color;
};
struct CRecordedSegment {
    CPoint from;
    CPoint to;
    LOGPEN pen;
    bool operator==(const CRecordedSegment&) const = default;
};
// A connected line: a Polyline, or a MoveTo (or the position a line started from) followed by LineTo calls.
struct CRecordedStroke {
    std::vector<CPoint> points;
    LOGPEN pen;
};
struct CRecordedShape {
    CRecordedCall::Kind kind;   // Ellipse or Polygon
    std::vector<CPoint> points; // Polygon corners; for an Ellipse its two corners (left, top), (right, bottom)
    LOGPEN pen;
    COLORREF brushColor;
    std::optional<CRect> clip;
};

struct CRecordedFill {
    CRect rect;
    COLORREF color;
    std::optional<CRect> clip;
};

class CRecordingDC : public CDC {
public:
    // expectedCalls and expectedPoints reserve the log, so recording allocates nothing while it fits.
    explicit CRecordingDC(int expectedCalls = 256, int expectedPoints = 4096);

    // The area a partial repaint asks for (logical units); std::nullopt paints everything.
    void SetPaintRect(std::optional<CRect> rect) { m_paintRect = rect; }
    const CRect* GetPaintRect() const override { return m_paintRect ? &*m_paintRect : nullptr; }

    const std::vector<CRecordedCall>& Calls() const { return m_calls; }
    std::span<const CPoint> Points(const CRecordedCall& call) const;
    const CDrawState& State(const CRecordedCall& call) const { return m_states[call.state]; }
    int Count(CRecordedCall::Kind kind) const;
    std::vector<const CRecordedCall*> CallsOf(CRecordedCall::Kind kind) const;

    std::vector<CRecordedText> Texts() const;
    // Every line drawn, whether by LineTo or as a piece of a Polyline, in drawing order.
    std::vector<CRecordedSegment> Segments() const;
    std::vector<CRecordedStroke> Strokes() const;
    // Ellipses and polygons in drawing order.
    std::vector<CRecordedShape> Shapes() const;
    // FillSolidRect calls in drawing order.
    std::vector<CRecordedFill> Fills() const;

    // Forgets the log; the selection state stays.
    void Clear();

protected:
    void DoSelectPen(const CPen& pen) override;
    void DoSelectBrush(const CBrush& brush) override;
    void DoSelectFont(const CFont& font) override;
    void DoSetTextColor(COLORREF color) override;
    void DoMoveTo(CPoint at) override;
    void DoLine(CPoint from, CPoint to) override;
    void DoPolyline(const CPoint* points, int count) override;
    void DoTextOut(int x, int y, const QString& text) override;
    void DoEllipse(const CRect& rect) override;
    void DoPolygon(const CPoint* points, int count) override;
    void DoFillSolidRect(const CRect& rect, COLORREF color) override;
    void DoIntersectClipRect(const CRect& rect) override;

private:
    CDrawState& ChangeState();
    CRecordedCall& Record(CRecordedCall::Kind kind, const CPoint* points = nullptr, int count = 0);

    std::vector<CRecordedCall> m_calls;
    std::vector<CPoint> m_points;
    std::vector<CDrawState> m_states;
    bool m_bStateShared = false; // the last state is referred to by a call, so a change needs a new entry
    std::optional<CRect> m_paintRect;
};
