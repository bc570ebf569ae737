// The ground of every chart: the colour palette, the marker circle, the axis and day lines, the calendar rows
// and the month titles.
#include "chart/ChartFont.h"
#include "chart/Cycles.h"
#include "chart/CycloraView.h"
#include "chart/DrawingTools.h"

#include "cycles/CalendarNames.h"
#include "framework/Dc.h"

#include <array>

namespace {

constexpr int kDays = 39;
constexpr int kDayWidth = 15;
constexpr COLORREF kFrameGrey = RGB(90, 90, 90);
constexpr COLORREF kTitleRed = RGB(180, 0, 0);

} // namespace

CFont* SelectChartFont(CDC* pDC, CFont& font, int height, int width, int weight)
{
    if (font.CreateFont(height, width, 0, 0, weight, false, false, false, 0, 1, QStringLiteral("Arial")))
        return pDC->SelectObject(&font);
    return pDC->SelectObject(CFont::DeviceDefaultFont());
}

namespace {

struct CCurveStyle {
    COLORREF color;
    int penStyle; // of a curve drawn in this colour
};

// Every colour a curve is drawn in, by colour number: the six of the design, then the secondary cycles.
constexpr std::array<CCurveStyle, 10> kPalette = {{
    {RGB(0, 0, 0), PS_SOLID},     // any other number: member labels outside compare mode
    {RGB(255, 0, 0), PS_SOLID},   // composite; first compared member; the month marker
    {RGB(0, 0, 255), PS_SOLID},   // intellectual
    {RGB(0, 250, 0), PS_SOLID},   // intuitive
    {RGB(255, 0, 255), PS_SOLID}, // emotional
    {RGB(0, 255, 255), PS_SOLID}, // physical
    {RGB(255, 255, 0), PS_SOLID}, // sixth compared member
    {RGB(255, 140, 0), PS_DASH},  // aesthetic, orange
    {RGB(140, 70, 0), PS_DASH},   // awareness, brown
    {RGB(120, 0, 200), PS_DASH},  // spiritual, violet
}};

// The same numbers in the Okabe-Ito colours, which stay apart for every kind of colour blindness (a navy and
// a brown added, as far from the seven as they are from each other), and each curve with a pattern of its
// own, so that not even colour is needed to tell them apart.
constexpr std::array<CCurveStyle, 10> kColorBlindPalette = {{
    {RGB(0, 0, 0), PS_SOLID},             // labels
    {RGB(213, 94, 0), PS_SOLID},          // composite, vermillion
    {RGB(0, 114, 178), PS_DASH},          // intellectual, blue
    {RGB(0, 158, 115), PS_DASHDOT},       // intuitive, bluish green
    {RGB(204, 121, 167), PS_DASHDOTDOT},  // emotional, reddish purple
    {RGB(86, 180, 233), PS_LONGDASH},     // physical, sky blue
    {RGB(240, 228, 66), PS_LONGDASHDOT},  // sixth compared member, yellow
    {RGB(230, 159, 0), PS_WIDEDOT},       // aesthetic, orange
    {RGB(120, 60, 0), PS_LONGDASHDOTDOT}, // awareness, brown
    {RGB(0, 40, 100), PS_DASHDASHDOT},    // spiritual, navy
}};
int PaletteIndex(int colorNumber)
{
    return colorNumber >= 1 && colorNumber < int(kPalette.size()) ? colorNumber : 0;
}

} // namespace

COLORREF CCycloraView::CurveColor(int colorNumber)
{
    return colorNumber >= 1 && colorNumber <= 6 ? kPalette[colorNumber].color : kPalette[0].color;
}

COLORREF CCycloraView::SecondaryCycleColor(int cycle)
{
    return kPalette[Cycles::IsSecondary(cycle) ? ChartDrawing::CycleColorNumber(cycle) : 0].color;
}

COLORREF CCycloraView::PaletteColor(int colorNumber) const
{
    return (m_bColorBlindPalette ? kColorBlindPalette : kPalette)[PaletteIndex(colorNumber)].color;
}

int CCycloraView::PalettePenStyle(int colorNumber) const
{
    return (m_bColorBlindPalette ? kColorBlindPalette : kPalette)[PaletteIndex(colorNumber)].penStyle;
}

void CCycloraView::DrawMarker(CDC* pDC, int left, int top, int colorNumber, int size)
{
    // In the absolute mode y grows upward, so a circle that hangs down from top needs a negative size.
    if (m_nUnitY <= 0)
        size = -size;
    CBrush brush;
    if (!brush.CreateSolidBrush(PaletteColor(colorNumber)))
        return;
    CBrush* oldBrush = pDC->SelectObject(&brush);
    pDC->Ellipse(left, top, left + size, top + size);
    pDC->SelectObject(oldBrush);
}

void CCycloraView::DrawFrame(CDC* pDC)
{
    const int o = m_nOriginY;
    const int u = m_nUnitY;
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 4, kFrameGrey))
        return;
    CPen* oldPen = pDC->SelectObject(&pen);

    // The line of day 5, today after the Today command.
    pDC->MoveTo(85, o + 2 * u);
    pDC->LineTo(85, o + 36 * u);

    // The axis, and its arrow head at the right end.
    pDC->MoveTo(5, o + 19 * u);
    pDC->LineTo(600, o + 19 * u);
    pDC->LineTo(590, o + 18 * u);
    pDC->MoveTo(600, o + 19 * u);
    pDC->LineTo(590, o + 20 * u);

    // The curves swing 16 units either side of the axis, exactly between the ends of the day lines.
    CPen dotted;
    if (dotted.CreatePen(PS_DOT, 1, kFrameGrey)) {
        pDC->SelectObject(&dotted);
        for (int k = 0; k < kDays; ++k) {
            pDC->MoveTo(10 + kDayWidth * k, o + 3 * u);
            pDC->LineTo(10 + kDayWidth * k, o + 35 * u);
        }
    }
    pDC->SelectObject(oldPen);
}

namespace {

void NextDay(int& day, int& month, int& year)
{
    if (++day > Cycles::MonthLength(month, year)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

} // namespace

void CCycloraView::DrawCalendar(CDC* pDC)
{
    DrawCalendarRows(pDC);
    DrawMonthTitles(pDC);
}

void CCycloraView::DrawCalendarRows(CDC* pDC)
{
    const int o = m_nOriginY;
    const int u = m_nUnitY;
    // The text colour is left alone: it is black wherever the drawing pass calls this.
    CFont font;
    CFont* oldFont = SelectChartFont(pDC, font, 15, 6, 200);

    const int numberY = o + (m_nShownMembers < 2 ? 17 : 15) * u;
    int day = m_nStartDay;
    int month = m_nStartMonth;
    int year = m_nStartYear;
    for (int i = 0; i < kDays; ++i) {
        pDC->TextOut(5 + kDayWidth * i, numberY, QString::number(day));
        NextDay(day, month, year);
    }

    int weekday = m_nStartWeekday;
    for (int i = 0; i < kDays; ++i) {
        pDC->TextOut(5 + kDayWidth * i, o + 20 * u, Calendar::WeekdayName(weekday));
        weekday = weekday == 7 ? 1 : weekday + 1;
    }
    pDC->SelectObject(oldFont);
}

void CCycloraView::DrawMonthTitles(CDC* pDC)
{
    int day = m_nStartDay;
    int month = m_nStartMonth;
    int year = m_nStartYear;
    for (int i = 0; i < kDays; ++i) {
        const int x = 5 + kDayWidth * i;
        if (i == 6)
            DrawMonthTitle(pDC, x, month, year);
        // A month that starts inside the window is named again at its middle, kept clear of the right edge.
        if (day == 15 && i > 10)
            DrawMonthTitle(pDC, x >= 450 ? x - 60 : x, month, year);
        NextDay(day, month, year);
    }
}

void CCycloraView::DrawMonthTitle(CDC* pDC, int x, int month, int year)
{
    const int u = m_nUnitY;
    // Measured from the page top: in the stacked layout every panel's titles land in the first panel.
    const int y = (m_bCompare ? 35 : m_nShownMembers >= 2 ? 34 : 33) * u;
    CFont font;
    CFont* oldFont = SelectChartFont(pDC, font, 16, 0, 700);
    const COLORREF oldColor = pDC->SetTextColor(kTitleRed);
    pDC->TextOut(x, y, Calendar::MonthName(month) + QString::asprintf(" %d", year));
    pDC->SetTextColor(oldColor);
    pDC->SelectObject(oldFont);

    // Only the title of day 6 gets the red circle, beside the reference-day line; in both modes it covers
    // x - 16 .. x - 4, from 3 units above the title's top downward.
    if (x < 100) {
        if (u > 0)
            DrawMarker(pDC, x - 16, y - 3, 1, 12);
        else
            DrawMarker(pDC, x - 4, y + 3, 1, 12);
    }
}
