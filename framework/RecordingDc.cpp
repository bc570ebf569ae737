// CRecordingDC: the call log and the views tests read from it.
#include "framework/RecordingDc.h"

#include <algorithm>

CRecordingDC::CRecordingDC(int expectedCalls, int expectedPoints)
{
    m_calls.reserve(static_cast<size_t>(std::max(expectedCalls, 0)));
    m_points.reserve(static_cast<size_t>(std::max(expectedPoints, 0)));
    m_states.reserve(256);
    CDrawState initial;
    initial.pen = m_pPen->GetLogPen();
    initial.brushColor = m_pBrush->GetColor();
    initial.font = m_pFont->GetLogFont();
    initial.textColor = m_textColor;
    m_states.push_back(initial);
}

// States are shared by every call made while they hold; a selection copies the state only when some call
// already refers to the current one.
CDrawState& CRecordingDC::ChangeState()
{
    if (m_bStateShared) {
        m_states.push_back(m_states.back());
        m_bStateShared = false;
    }
    return m_states.back();
}

CRecordedCall& CRecordingDC::Record(CRecordedCall::Kind kind, const CPoint* points, int count)
{
    CRecordedCall& call = m_calls.emplace_back();
    call.kind = kind;
    call.state = static_cast<int>(m_states.size()) - 1;
    call.firstPoint = static_cast<int>(m_points.size());
    call.pointCount = count;
    m_points.insert(m_points.end(), points, points + count);
    m_bStateShared = true;
    return call;
}

void CRecordingDC::DoSelectPen(const CPen& pen)
{
    ChangeState().pen = pen.GetLogPen();
    Record(CRecordedCall::Kind::SelectPen);
}

void CRecordingDC::DoSelectBrush(const CBrush& brush)
{
    ChangeState().brushColor = brush.GetColor();
    Record(CRecordedCall::Kind::SelectBrush);
}

void CRecordingDC::DoSelectFont(const CFont& font)
{
    ChangeState().font = font.GetLogFont();
    Record(CRecordedCall::Kind::SelectFont);
}

void CRecordingDC::DoSetTextColor(COLORREF color)
{
    ChangeState().textColor = color;
    Record(CRecordedCall::Kind::SetTextColor);
}

void CRecordingDC::DoMoveTo(CPoint at)
{
    Record(CRecordedCall::Kind::MoveTo, &at, 1);
}

void CRecordingDC::DoLine(CPoint from, CPoint to)
{
    const CPoint ends[2] = {from, to};
    Record(CRecordedCall::Kind::Line, ends, 2);
}

void CRecordingDC::DoPolyline(const CPoint* points, int count)
{
    Record(CRecordedCall::Kind::Polyline, points, count);
}

void CRecordingDC::DoTextOut(int x, int y, const QString& text)
{
    const CPoint at{x, y};
    Record(CRecordedCall::Kind::Text, &at, 1).text = text;
}

void CRecordingDC::DoEllipse(const CRect& rect)
{
    Record(CRecordedCall::Kind::Ellipse).rect = rect;
}

void CRecordingDC::DoPolygon(const CPoint* points, int count)
{
    Record(CRecordedCall::Kind::Polygon, points, count);
}

void CRecordingDC::DoFillSolidRect(const CRect& rect, COLORREF color)
{
    CRecordedCall& call = Record(CRecordedCall::Kind::Fill);
    call.rect = rect;
    call.color = color;
}

void CRecordingDC::DoIntersectClipRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    CDrawState& state = ChangeState();
    if (state.clip) {
        const CRect& c = *state.clip;
        state.clip = CRect{std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right),
                           std::min(c.bottom, r.bottom)};
    } else {
        state.clip = r;
    }
    Record(CRecordedCall::Kind::Clip).rect = rect;
}

std::span<const CPoint> CRecordingDC::Points(const CRecordedCall& call) const
{
    return std::span<const CPoint>(m_points).subspan(static_cast<size_t>(call.firstPoint),
                                                     static_cast<size_t>(call.pointCount));
}

int CRecordingDC::Count(CRecordedCall::Kind kind) const
{
    return static_cast<int>(std::ranges::count(m_calls, kind, &CRecordedCall::kind));
}

std::vector<const CRecordedCall*> CRecordingDC::CallsOf(CRecordedCall::Kind kind) const
{
    std::vector<const CRecordedCall*> found;
    for (const CRecordedCall& call : m_calls)
        if (call.kind == kind)
            found.push_back(&call);
    return found;
}

std::vector<CRecordedText> CRecordingDC::Texts() const
{
    std::vector<CRecordedText> texts;
    for (const CRecordedCall& call : m_calls) {
        if (call.kind != CRecordedCall::Kind::Text)
            continue;
        const CDrawState& state = State(call);
        texts.push_back({Points(call)[0], call.text, state.font, state.textColor});
    }
    return texts;
}

std::vector<CRecordedSegment> CRecordingDC::Segments() const
{
    std::vector<CRecordedSegment> segments;
    for (const CRecordedCall& call : m_calls) {
        if (call.kind != CRecordedCall::Kind::Line && call.kind != CRecordedCall::Kind::Polyline)
            continue;
        const auto points = Points(call);
        for (size_t i = 1; i < points.size(); ++i)
            segments.push_back({points[i - 1], points[i], State(call).pen});
    }
    return segments;
}

std::vector<CRecordedStroke> CRecordingDC::Strokes() const
{
    std::vector<CRecordedStroke> strokes;
    bool open = false; // the last stroke may still grow by a LineTo from its end with the same pen
    for (const CRecordedCall& call : m_calls) {
        const auto points = Points(call);
        const LOGPEN& pen = State(call).pen;
        switch (call.kind) {
        case CRecordedCall::Kind::MoveTo:
        case CRecordedCall::Kind::SelectPen:
            open = false;
            break;
        case CRecordedCall::Kind::Line:
            if (open && strokes.back().points.back() == points[0] && strokes.back().pen == pen) {
                strokes.back().points.push_back(points[1]);
            } else {
                strokes.push_back({{points[0], points[1]}, pen});
                open = true;
            }
            break;
        case CRecordedCall::Kind::Polyline:
            strokes.push_back({{points.begin(), points.end()}, pen});
            open = false;
            break;
        default:
            break;
        }
    }
    return strokes;
}

std::vector<CRecordedShape> CRecordingDC::Shapes() const
{
    std::vector<CRecordedShape> shapes;
    for (const CRecordedCall& call : m_calls) {
        const CDrawState& state = State(call);
        if (call.kind == CRecordedCall::Kind::Ellipse) {
            shapes.push_back({call.kind,
                              {{call.rect.left, call.rect.top}, {call.rect.right, call.rect.bottom}},
                              state.pen,
                              state.brushColor,
                              state.clip});
        } else if (call.kind == CRecordedCall::Kind::Polygon) {
            const auto points = Points(call);
            shapes.push_back({call.kind, {points.begin(), points.end()}, state.pen, state.brushColor, state.clip});
        }
    }
    return shapes;
}

std::vector<CRecordedFill> CRecordingDC::Fills() const
{
    std::vector<CRecordedFill> fills;
    for (const CRecordedCall& call : m_calls)
        if (call.kind == CRecordedCall::Kind::Fill)
            fills.push_back({call.rect, call.color, State(call).clip});
    return fills;
}

void CRecordingDC::Clear()
{
    const CDrawState current = m_states.back();
    m_calls.clear();
    m_points.clear();
    m_states.clear();
    m_states.push_back(current);
    m_bStateShared = false;
}
