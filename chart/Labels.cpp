// The chart's texts that are not calendar: the legend, the member labels and the empty-team text.
#include "chart/CycloraView.h"

#include "chart/Cycles.h"
#include "chart/DrawingTools.h"
#include "framework/Dc.h"
#include "model/Being.h"

#include <QCoreApplication>
#include <array>

using ChartDrawing::CSelection;
using ChartDrawing::Trunc;

namespace {

struct CLegendEntry {
    int x;
    const char* text;
    COLORREF color;
    int colorNumber; // of the curve it names; 0 for none
};

// The legend keeps colours of its own, most a shade darker than the curves they name.
constexpr std::array<CLegendEntry, 7> kLegend = {{
    {170, QT_TRANSLATE_NOOP("CCycloraView", "Legend: "), RGB(0, 0, 0), 0},
    {220, QT_TRANSLATE_NOOP("CCycloraView", "composite"), RGB(250, 0, 0), 1},
    {285, QT_TRANSLATE_NOOP("CCycloraView", "emotional"), RGB(250, 0, 250), 4},
    {350, QT_TRANSLATE_NOOP("CCycloraView", "intellectual"), RGB(0, 0, 250), 2},
    {421, QT_TRANSLATE_NOOP("CCycloraView", "physical"), RGB(0, 250, 250), 5},
    {479, QT_TRANSLATE_NOOP("CCycloraView", "intuitive"), RGB(0, 250, 0), 3},
    {530, QT_TRANSLATE_NOOP("CCycloraView", "female"), RGB(255, 255, 0), 0},
}};
// With the colour-blind palette each name is underlined with a stretch of its curve's pattern, this long.
constexpr int kSampleLength = 50;
// Below the name's baseline, in vertical units, clear of the second row.
constexpr int kSampleUnits = 12;

// Curves the user may add are named on a second row, only while they are shown, one after another in these
// columns: the first row has no room left, and a curve that is not drawn should not be named.
struct CAppendedEntry {
    int cycle;
    const char* text;
};
constexpr std::array<CAppendedEntry, 3> kAppendedLegend = {{
    {Cycles::Aesthetic, QT_TRANSLATE_NOOP("CCycloraView", "aesthetic")},
    {Cycles::Awareness, QT_TRANSLATE_NOOP("CCycloraView", "awareness")},
    {Cycles::Spiritual, QT_TRANSLATE_NOOP("CCycloraView", "spiritual")},
}};
constexpr std::array<int, 6> kAppendedColumns = {220, 285, 360, 421, 479, 530};
// The second row, in logical units below the first: in the single layout it ends where the day lines begin.
constexpr int kAppendedRowUnits = 14;

// The critical-day marks' entry takes the second row's last column, which the curves above never reach: a
// ring like the marks on the curves, then the text.
constexpr int kCriticalLegendX = 530;
constexpr int kCriticalLegendTextX = 544;
constexpr const char* kCriticalLegendText = "critical";

struct CTextLine {
    int units; // vertical units from the page top
    const char* text;
};

constexpr std::array<CTextLine, 3> kNoMembersText = {{
    {8, QT_TRANSLATE_NOOP("CCycloraView", "There are no team members in currently open file!")},
    {10, QT_TRANSLATE_NOOP("CCycloraView", "Please, go to menu, select \"Setting\", \"Team Members\"")},
    {12, QT_TRANSLATE_NOOP("CCycloraView", "to  add  an entry  in  current  file ...")},
}};

constexpr COLORREF kNoMembersColor = RGB(0, 220, 100);

// A date written by pattern: d and dd the day, M and MM the month (dd and MM two digits at least), a run of
// y the year in full. Every other character stands as it is. The fields are the record's numbers, which
// need not make a valid date, so no date class formats them.
QString FormatDate(const QString& pattern, int day, int month, int year)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter)
            ++run;
        if (letter == u'd' || letter == u'M')
            text += QString::number(letter == u'd' ? day : month).rightJustified(run >= 2 ? 2 : 1, u'0');
        else if (letter == u'y')
            text += QString::number(year);
        else
            text += QString(run, letter);
        i += run;
    }
    return text;
}

// No glyph of the label's font that shows is narrower than one logical unit, so no more characters of a name
// than the page is wide can show. A damaged or hostile file may hold a name of millions: shaping all of them
// would take gigabytes for text past the page's edge.
constexpr qsizetype kMaxLabelNameLength = 610;

QString VisibleName(const QString& name)
{
    if (name.size() <= kMaxLabelNameLength)
        return name;
    const qsizetype cut =
        name.at(kMaxLabelNameLength - 1).isHighSurrogate() ? kMaxLabelNameLength - 1 : kMaxLabelNameLength;
    return name.left(cut);
}

QString MemberLabel(const CBeing& member)
{
    const QString pattern = QCoreApplication::translate(
        "CCycloraView", "M/d/yyyy",
        "The birth date in a member's label: d or dd the day, M or MM the month, yyyy the year");
    return VisibleName(member.m_strName) + QStringLiteral(" : ") +
           FormatDate(pattern, member.m_nBirthDay, member.m_nBirthMonth, member.m_nBirthYear);
}

} // namespace

void CCycloraView::DrawLegend(CDC* pDC)
{
    ChartDrawing::CChartFontSelection selectFont(pDC, 15, 0, FW_BOLD);
    const int y = Trunc(m_nUnitY * 0.1);
    for (const CLegendEntry& entry : kLegend) {
        const bool sampled = m_bColorBlindPalette && entry.colorNumber;
        pDC->SetTextColor(sampled ? PaletteColor(entry.colorNumber) : entry.color);
        pDC->TextOut(entry.x, y, QCoreApplication::translate("CCycloraView", entry.text));
        if (sampled)
            DrawLegendSample(pDC, entry.colorNumber, entry.x, y);
    }
    const int appendedY = y + (m_nUnitY > 0 ? kAppendedRowUnits : -kAppendedRowUnits);
    size_t column = 0;
    for (const CAppendedEntry& entry : kAppendedLegend) {
        if (!ShowsCycle(entry.cycle))
            continue;
        const int colorNumber = ChartDrawing::CycleColorNumber(entry.cycle);
        pDC->SetTextColor(PaletteColor(colorNumber));
        pDC->TextOut(kAppendedColumns[column], appendedY, QCoreApplication::translate("CCycloraView", entry.text));
        if (m_bColorBlindPalette)
            DrawLegendSample(pDC, colorNumber, kAppendedColumns[column], appendedY);
        ++column;
    }
    pDC->SetTextColor(RGB(0, 0, 0));
}

void CCycloraView::DrawLegendSample(CDC* pDC, int colorNumber, int x, int y)
{
    CPen pen;
    if (!pen.CreatePen(PalettePenStyle(colorNumber), 2, PaletteColor(colorNumber)))
        return;
    CSelection<CPen> selectPen(pDC, &pen);
    const int sampleY = y + (m_nUnitY > 0 ? kSampleUnits : -kSampleUnits);
    pDC->MoveTo(x, sampleY);
    pDC->LineTo(x + kSampleLength, sampleY);
}

void CCycloraView::DrawMemberLabel(CDC* pDC, int colorNumber, int x, int y)
{
    if (!m_pCurMember)
        return;
    if (x == 0 && y == 0) {
        x = 10;
        y = m_nOriginY + Trunc(m_nUnitY * 0.1);
    }
    ChartDrawing::CChartFontSelection selectFont(pDC, 17, 0, FW_BOLD);
    ChartDrawing::CTextColorRestore restoreColor(pDC);
    pDC->SetTextColor(PaletteColor(colorNumber));
    pDC->TextOut(x, y, MemberLabel(*m_pCurMember));
}

void CCycloraView::DrawNoMembersText(CDC* pDC)
{
    ChartDrawing::CChartFontSelection selectFont(pDC, 20, 0, FW_BOLD);
    ChartDrawing::CTextColorRestore restoreColor(pDC);
    pDC->SetTextColor(kNoMembersColor);
    for (const CTextLine& line : kNoMembersText)
        pDC->TextOut(100, line.units * m_nUnitY, QCoreApplication::translate("CCycloraView", line.text));
}

void CCycloraView::DrawCriticalLegend(CDC* pDC)
{
    if (!m_bShowCritical || m_bCompare)
        return;
    const int u = m_nUnitY;
    const int down = u > 0 ? 1 : -1;
    const int y = Trunc(u * 0.1) + kAppendedRowUnits * down;
    {
        CPen pen;
        CBrush white;
        if (pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0)) && white.CreateSolidBrush(RGB(255, 255, 255))) {
            CSelection<CPen> selectPen(pDC, &pen);
            CSelection<CBrush> selectBrush(pDC, &white);
            pDC->Ellipse(kCriticalLegendX + 1, y + 2 * down, kCriticalLegendX + 9, y + 10 * down);
        }
    }
    ChartDrawing::CChartFontSelection selectFont(pDC, 15, 0, FW_BOLD); // the legend's own font, ready in the font cache
    ChartDrawing::CTextColorRestore restoreColor(pDC);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->TextOut(kCriticalLegendTextX, y, QString::fromLatin1(kCriticalLegendText));
}
