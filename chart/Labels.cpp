// The chart's texts that are not calendar: the legend, the member labels and the empty-team text.
#include "chart/CycloraView.h"

#include "chart/Cycles.h"
#include "chart/DrawingTools.h"
#include "framework/Dc.h"
#include "framework/Language.h"
#include "model/Being.h"

#include <QCoreApplication>
#include <QLocale>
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

// What the user may add is named on rows of its own under the design's one, only while it is drawn: the
// shown secondary cycles, then the critical-day marks. The rows start under the legend's names, each entry a
// sample or mark with its name beside it, on a white backing that no curve runs through.
struct CAppendedEntry {
    int cycle;
    const char* text;
};
constexpr std::array<CAppendedEntry, 3> kAppendedLegend = {{
    {Cycles::Aesthetic, QT_TRANSLATE_NOOP("CCycloraView", "aesthetic")},
    {Cycles::Awareness, QT_TRANSLATE_NOOP("CCycloraView", "awareness")},
    {Cycles::Spiritual, QT_TRANSLATE_NOOP("CCycloraView", "spiritual")},
}};
constexpr int kAppendedFirstX = 220;
// In compare mode the rows go under the first row of member labels, clear of its first two columns.
constexpr int kCompareAppendedFirstX = 430;
// Rows, in logical units below the first, a little more than the legend's font is high: the colour-blind
// samples under the first row's names stay clear of them.
constexpr int kAppendedRowUnits = 16;
constexpr int kCompareAppendedRowUnits = 19;
// The room a mark or sample takes before its name, and between one entry and the next.
constexpr int kMarkRoom = 16;
constexpr int kEntryGap = 10;
// The legend's bold 15-unit face averages under this many units a character; a name's backing takes this
// much, as the layer has no font metrics of its own.
constexpr int kUnitsPerCharacter = 8;

// The marks' names: a ring on a curve where it crosses the axis, a frame round the number of a day critical
// for two cycles and a double frame for three or more; in compare mode a diamond on the composite.
constexpr const char* kCriticalLegendText = QT_TRANSLATE_NOOP("CCycloraView", "critical");
constexpr const char* kDoubleLegendText = QT_TRANSLATE_NOOP("CCycloraView", "double");
constexpr const char* kTripleLegendText = QT_TRANSLATE_NOOP("CCycloraView", "triple");
constexpr const char* kCompareLegendText = QT_TRANSLATE_NOOP("CCycloraView", "double critical");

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

// The page's width in logical units, the most of a name that the label can show.
constexpr qsizetype kMaxLabelNameLength = 610;

// The label's date pattern: the translation's; without one, the date locale's short form (with the year in
// full) wherever dates are not written month first, so that en_GB and en_IE read day first.
QString LabelDatePattern()
{
    const QString pattern = QCoreApplication::translate(
        "CCycloraView", "M/d/yyyy",
        "The birth date in a member's label: d or dd the day, M or MM the month, yyyy the year");
    const QLocale dates = DateLocale();
    if (UiLocale().language() != QLocale::C || WritesMonthFirst(dates))
        return pattern;
    QString format = dates.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString MemberLabel(const CBeing& member)
{
    const QString pattern = LabelDatePattern();
    return ChartDrawing::TextAsFarAs(member.m_strName, kMaxLabelNameLength) + QStringLiteral(" : ") +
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

void CCycloraView::DrawAddedLegend(CDC* pDC)
{
    const int u = m_nUnitY;
    const int down = u > 0 ? 1 : -1;
    const int firstRow = Trunc(u * 0.1);
    const int rowStep = (m_bCompare ? kCompareAppendedRowUnits : kAppendedRowUnits) * down;
    const int firstX = m_bCompare ? kCompareAppendedFirstX : kAppendedFirstX;
    int rowTop = firstRow + rowStep;
    int x = firstX;
    ChartDrawing::CChartFontSelection selectFont(pDC, 15, 0, FW_BOLD);
    ChartDrawing::CTextColorRestore restoreColor(pDC);

    // One entry: its backing, its mark (drawn by mark with the entry's left and the row's middle), its name.
    const auto entry = [&](const char* text, COLORREF color, const auto& mark) {
        const QString name = QCoreApplication::translate("CCycloraView", text);
        const int width = kMarkRoom + kUnitsPerCharacter * static_cast<int>(name.size());
        CPen white;
        CBrush backing;
        if (white.CreatePen(PS_SOLID, 1, RGB(255, 255, 255)) && backing.CreateSolidBrush(RGB(255, 255, 255))) {
            CSelection<CPen> selectPen(pDC, &white);
            CSelection<CBrush> selectBrush(pDC, &backing);
            const int bottom = rowTop + 16 * down;
            const CPoint box[] = {{x - 2, rowTop}, {x + width + 2, rowTop}, {x + width + 2, bottom}, {x - 2, bottom}};
            pDC->Polygon(box, 4);
        }
        mark(x, rowTop + 8 * down);
        pDC->SetTextColor(color);
        pDC->TextOut(x + kMarkRoom, rowTop, name);
        x += width + kEntryGap;
    };

    if (!m_bCompare) {
        bool any = false;
        for (const CAppendedEntry& appended : kAppendedLegend) {
            if (!ShowsCycle(appended.cycle))
                continue;
            const int colorNumber = ChartDrawing::CycleColorNumber(appended.cycle);
            entry(appended.text, PaletteColor(colorNumber), [&](int left, int middle) {
                CPen pen;
                if (!pen.CreatePen(PalettePenStyle(colorNumber), 2, PaletteColor(colorNumber)))
                    return;
                CSelection<CPen> selectPen(pDC, &pen);
                pDC->MoveTo(left, middle);
                pDC->LineTo(left + kMarkRoom - 3, middle);
            });
            any = true;
        }
        if (any) {
            rowTop += rowStep;
            x = firstX;
        }
    }
    if (!m_bShowCritical)
        return;
    CPen black;
    CBrush white;
    if (!black.CreatePen(PS_SOLID, 2, RGB(0, 0, 0)) || !white.CreateSolidBrush(RGB(255, 255, 255)))
        return;
    const auto frame = [&](int left, int middle, int grow) {
        const int l = left + 1 - grow, r = left + 11 + grow;
        const int t = middle - (5 + grow) * down, b = middle + (5 + grow) * down;
        const CPoint box[] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        pDC->Polyline(box, 5);
    };
    if (m_bCompare) {
        entry(kCompareLegendText, RGB(0, 0, 0), [&](int left, int middle) {
            CPen pen;
            CBrush grey;
            if (!pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)) || !grey.CreateSolidBrush(RGB(128, 128, 128)))
                return;
            CSelection<CPen> selectPen(pDC, &pen);
            CSelection<CBrush> selectBrush(pDC, &grey);
            CriticalDiamond(pDC, left + 6, middle, 6);
        });
        return;
    }
    entry(kCriticalLegendText, RGB(0, 0, 0), [&](int left, int middle) {
        CSelection<CPen> selectPen(pDC, &black);
        CSelection<CBrush> selectBrush(pDC, &white);
        pDC->Ellipse(left + 2, middle - 4 * down, left + 10, middle + 4 * down);
    });
    CPen red;
    if (!red.CreatePen(PS_SOLID, 2, PaletteColor(1)))
        return;
    entry(kDoubleLegendText, RGB(0, 0, 0), [&](int left, int middle) {
        CSelection<CPen> selectPen(pDC, &red);
        frame(left, middle, 0);
    });
    entry(kTripleLegendText, RGB(0, 0, 0), [&](int left, int middle) {
        CSelection<CPen> selectPen(pDC, &red);
        // Three units apart, as the calendar row's two frames are.
        frame(left, middle, -1);
        frame(left, middle, 2);
    });
}
