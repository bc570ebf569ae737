// The planner's geometry, pages, hit test and drawing: headings, names, cells, marks, team rows, legend.
#include "chart/PlannerPicture.h"

#include "chart/DrawingTools.h"
#include "chart/Planner.h"
#include "framework/Dc.h"
#include "model/Being.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>

namespace Planner {

namespace {

// Places a planner on pages, draws a page and finds the cell under a point. A CLayout holds the
// sizes and a CPage the span of rows and days; positions are derived from these two by the small
// geometry functions, which drawing and HitTest share, so that a click lands on the cell that was
// drawn. PageAt fits one page into an area and Pages repeats it until the planner is covered.
// DrawPage paints from the headings down, limits names and cells to the rows that need painting,
// and puts today's frame on top.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kWeekend = RGB(190, 190, 190);
// The pitch of the legend's boxes; each is filled one unit narrower, which leaves a gap to the
// next.
constexpr int kLegendBox = 12;
// From this step of the scale on, a fill is dark enough that a black mark needs a white rim to stand out.
constexpr int kDarkStep = 5;

int GridTop(const CLayout& layout)
{
    return layout.HeaderHeight();
}

int GridBottom(const CLayout& layout, const CPage& page)
{
    return GridTop(layout) + page.rows * layout.rowHeight;
}

int LegendTop(const CLayout& layout, const CPage& page)
{
    return GridBottom(layout, page) + layout.TeamHeight() + 6;
}

// day counts from the planner's first day, not the page's, as it does throughout the drawing
// functions and in HitTest.
int DayLeft(const CLayout& layout, const CPage& page, int day)
{
    return layout.nameWidth + (day - page.firstDay) * layout.cellWidth;
}

// Weekday 1 is Sunday and 7 Saturday, whatever the locale takes for a weekend.
bool IsWeekend(int weekday)
{
    return weekday == 1 || weekday == 7;
}

// The rows of the page that meet the rows of units [top, bottom).
std::pair<int, int> RowsMeeting(const CLayout& layout, const CPage& page, int top, int bottom)
{
    // The first row rounds down and the last, which is one past the end, rounds up, so that rows
    // touched in part are included. With rows of 12, units 10 to 37 below the grid's top give 10 /
    // 12 = 0 and 48 / 12 = 4: rows 0 to 3. The clamps turn an area wholly above or below the grid
    // into an empty range.
    const int first = std::clamp((top - GridTop(layout)) / layout.rowHeight, 0, page.rows);
    const int last = std::clamp((bottom - GridTop(layout) + layout.rowHeight - 1) / layout.rowHeight, 0, page.rows);
    return {page.firstRow + first, page.firstRow + std::max(first, last)};
}

// A cell's fill leaves its right and bottom edge white, so that the days and members stay apart.
CRect FillRect(const CRect& cell)
{
    return {cell.left, cell.top, cell.right - 1, cell.bottom - 1};
}

// A small square for one critical cycle, a larger one for two, and for three or four the larger one with a
// frame round the cell: black, on a white rim where the fill is dark, so that each reads on the darkest fill
// as on the palest. Drawn as fills, as the cells are, since a year of a big team has tens of thousands.
void DrawMark(CDC* pDC, const CRect& cell, int critical, bool darkFill)
{
    if (critical <= 0)
        return;
    // The square is centred in the filled part, without the white edge. In a 12 by 12 cell size is
    // 11, the centre lies 5 in from the left and top, and r is 1 for one cycle and 2 for two or
    // more: squares 3 and 5 wide.
    const int size = std::min(cell.Width(), cell.Height()) - 1;
    const int cx = cell.left + (size - 1) / 2;
    const int cy = cell.top + (size - 1) / 2;
    const int r = critical == 1 ? std::max(1, size / 6) : std::max(2, size / 4);
    // The frame lies inside the white edges; its upright sides leave out the corners, which the
    // top and bottom bars have filled.
    if (critical >= 3) {
        const int right = cell.right - 1;
        const int bottom = cell.bottom - 1;
        pDC->FillSolidRect({cell.left, cell.top, right, cell.top + 1}, kBlack);
        pDC->FillSolidRect({cell.left, bottom - 1, right, bottom}, kBlack);
        pDC->FillSolidRect({cell.left, cell.top + 1, cell.left + 1, bottom - 1}, kBlack);
        pDC->FillSolidRect({right - 1, cell.top + 1, right, bottom - 1}, kBlack);
    }
    // One unit wider on each side than the black square, and so has to be drawn before it.
    if (darkFill)
        pDC->FillSolidRect({cx - r - 1, cy - r - 1, cx + r + 2, cy + r + 2}, kWhite);
    pDC->FillSolidRect({cx - r, cy - r, cx + r + 1, cy + r + 1}, kBlack);
}

// Whether a cell's fill is dark enough for its mark to need a white rim.
bool IsDark(std::optional<int> step)
{
    // Both ends of the scale darken, hence the absolute value; a cell without a step has no fill
    // and needs no rim.
    return step && std::abs(*step) >= kDarkStep;
}

// The scale's colours looked up once for a picture's many cells.
class CScaleColors {
public:
    explicit CScaleColors(bool colorBlind)
    {
        for (int step = -kScaleSteps; step <= kScaleSteps; ++step)
            m_colors[static_cast<size_t>(step + kScaleSteps)] = StepColor(step, colorBlind);
    }
    // Does not clamp as StepColor does: the step must lie within -kScaleSteps .. kScaleSteps,
    // which the steps stored by the planner do.
    COLORREF Of(int step) const { return m_colors[static_cast<size_t>(step + kScaleSteps)]; }

private:
    std::array<COLORREF, 2 * kScaleSteps + 1> m_colors;
};

void DrawHeadings(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page)
{
    const QLocale locale;
    const ChartDrawing::CTextColorRestore color(pDC);
    pDC->SetTextColor(kBlack);
    {
        // The block ends the bold font's selection before the font for the days is selected.
        const ChartDrawing::CChartFontSelection font(pDC, CLayout::kMonthRow - 1, 0, FW_BOLD);
        for (int day = page.firstDay; day < page.firstDay + page.days; ++day) {
            const Cycles::CCalendarDate date = planner.DateOf(day);
            // The page's first day is labelled too, so that a page starting in mid-month still
            // names its month.
            if (day == page.firstDay || date.day == 1)
                pDC->TextOut(DayLeft(layout, page, day) + 1, 0,
                             QStringLiteral("%1 %2").arg(locale.standaloneMonthName(date.month)).arg(date.year));
        }
    }
    // Two digits side by side in the narrowest cell.
    const ChartDrawing::CChartFontSelection font(pDC, CLayout::kDayRow - 1, std::max(2, (layout.cellWidth - 2) / 2),
                                                 FW_NORMAL);
    for (int day = page.firstDay; day < page.firstDay + page.days; ++day) {
        const int x = DayLeft(layout, page, day) + 1;
        const int weekday = planner.WeekdayOf(day);
        pDC->TextOut(x, CLayout::kMonthRow, QString::number(planner.DateOf(day).day));
        // QLocale counts the week from Monday.
        pDC->TextOut(x, CLayout::kMonthRow + CLayout::kDayRow,
                     locale.standaloneDayName(weekday == 1 ? 7 : weekday - 1, QLocale::NarrowFormat));
        // x stands one unit inside the cell for the text; the bar takes that back to span the
        // whole cell, directly above the grid.
        if (IsWeekend(weekday)) {
            const int top = GridTop(layout) - CLayout::kWeekendBar;
            pDC->FillSolidRect({x - 1, top, x - 1 + layout.cellWidth, GridTop(layout)}, kWeekend);
        }
    }
}

void DrawNames(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page, int firstRow, int lastRow)
{
    const ChartDrawing::CTextColorRestore color(pDC);
    pDC->SetTextColor(kBlack);
    const ChartDrawing::CChartFontSelection font(pDC, std::max(8, layout.rowHeight - 2), 0, FW_NORMAL);
    for (int row = firstRow; row < lastRow; ++row)
        pDC->TextOut(2, CellRect(layout, page, row, page.firstDay).top,
                     ChartDrawing::TextAsFarAs(planner.Member(row).m_strName, layout.nameWidth));
    // These two lines have to match the tops that CellRect gives kTeamMeanRow and
    // kTeamCriticalRow. They are written whatever range of rows is asked for.
    const int teamTop = GridBottom(layout, page) + CLayout::kTeamGap;
    pDC->TextOut(2, teamTop, Tr(QT_TRANSLATE_NOOP("Planner", "Team")));
    pDC->TextOut(2, teamTop + layout.rowHeight, Tr(QT_TRANSLATE_NOOP("Planner", "Critical members")));
}

// Neighbouring days of a member often fall in the same step of the scale: each run of them is one fill, the
// white line between the days one fill down all the rows, and the marks come last.
void DrawCellRuns(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page,
                  const CScaleColors& colors, int firstRow, int lastRow)
{
    const int lastDay = page.firstDay + page.days;
    for (int row = firstRow; row < lastRow; ++row) {
        const CRect first = CellRect(layout, page, row, page.firstDay);
        // Has no step of its own: the body moves day on, past one empty cell or past a whole run.
        for (int day = page.firstDay; day < lastDay;) {
            const std::optional<int> step = planner.Step(row, day);
            if (!step) {
                ++day;
                continue;
            }
            const int start = day;
            // Leaves day one past the run. With steps 3, 3, 4 from day 0 it stops at day 2, the
            // fill is two cells wide, and the next run starts at day 2.
            while (++day < lastDay && planner.Step(row, day) == step) {
            }
            const int left = first.left + (start - page.firstDay) * layout.cellWidth;
            pDC->FillSolidRect({left, first.top, left + (day - start) * layout.cellWidth, first.bottom - 1},
                               colors.Of(*step));
        }
    }
    const int top = CellRect(layout, page, firstRow, page.firstDay).top;
    const int bottom = CellRect(layout, page, lastRow, page.firstDay).top;
    // The run fills have covered the gaps between days, so these lines must follow them.
    for (int day = page.firstDay; day < lastDay; ++day) {
        const int right = CellRect(layout, page, firstRow, day).right;
        pDC->FillSolidRect({right - 1, top, right, bottom}, kWhite);
    }
    for (int row = firstRow; row < lastRow; ++row)
        for (int day = page.firstDay; day < lastDay; ++day)
            if (const Cycles::CCycleSet critical = planner.Critical(row, day)) {
                const std::optional<int> step = planner.Step(row, day);
                DrawMark(pDC, CellRect(layout, page, row, day), Cycles::Count(critical), IsDark(step));
            }
}

// Each cell a fill of its own, which leaves its white edges unfilled, and its mark at once, while its pixels
// are still at hand: the white lines drawn down a big picture's rows would each fetch every row's pixels again.
void DrawCellsOneByOne(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page,
                       const CScaleColors& colors, int firstRow, int lastRow)
{
    const int lastDay = page.firstDay + page.days;
    for (int row = firstRow; row < lastRow; ++row)
        for (int day = page.firstDay; day < lastDay; ++day) {
            const std::optional<int> step = planner.Step(row, day);
            const Cycles::CCycleSet critical = planner.Critical(row, day);
            // A cell with neither fill nor mark is passed over before its rectangle is worked out.
            if (!step && !critical)
                continue;
            const CRect cell = CellRect(layout, page, row, day);
            if (step)
                pDC->FillSolidRect(FillRect(cell), colors.Of(*step));
            if (critical)
                DrawMark(pDC, cell, Cycles::Count(critical), IsDark(step));
        }
}

void DrawCells(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page, bool colorBlind,
               int firstRow, int lastRow)
{
    // With no rows to paint, the colours need not be looked up.
    if (firstRow >= lastRow)
        return;
    const CScaleColors colors(colorBlind);
    // Both ways leave the same cells and marks, but the runs paint the line between days white,
    // while single cells leave it showing what lies beneath.
    if (pDC->FillsAreCheap())
        DrawCellsOneByOne(pDC, planner, layout, page, colors, firstRow, lastRow);
    else
        DrawCellRuns(pDC, planner, layout, page, colors, firstRow, lastRow);
}

void DrawTeam(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page, bool colorBlind)
{
    const ChartDrawing::CTextColorRestore color(pDC);
    pDC->SetTextColor(kBlack);
    const ChartDrawing::CChartFontSelection font(pDC, std::max(8, layout.rowHeight - 3),
                                                 std::max(2, (layout.cellWidth - 2) / 2), FW_NORMAL);
    for (int day = page.firstDay; day < page.firstDay + page.days; ++day) {
        const CTeamDay& team = planner.Team(day);
        // A day without a mean stays unfilled, which tells it apart from a mean of 0; likewise a
        // count of 0 is left blank below.
        if (team.mean)
            pDC->FillSolidRect(FillRect(CellRect(layout, page, kTeamMeanRow, day)), ScaleColor(*team.mean, colorBlind));
        if (team.critical > 0) {
            const CRect cell = CellRect(layout, page, kTeamCriticalRow, day);
            pDC->TextOut(cell.left + 1, cell.top + 1, QString::number(team.critical));
        }
    }
}

void DrawToday(CDC* pDC, const CLayout& layout, const CPage& page, int today)
{
    // today is a day of the planner and may lie on another page, or on none.
    if (today < page.firstDay || today >= page.firstDay + page.days)
        return;
    CPen outline;
    if (!outline.CreatePen(PS_SOLID, 2, kBlack))
        return;
    // Declared after the pen, so that the selection ends before the pen is destroyed.
    const ChartDrawing::CSelection<CPen> pen(pDC, &outline);
    // One unit left of the cell, which puts both upright lines on the white gaps beside the day
    // instead of over its fill.
    const int left = DayLeft(layout, page, today) - 1;
    const int right = left + layout.cellWidth;
    const int top = CLayout::kMonthRow;
    const int bottom = GridBottom(layout, page) + layout.TeamHeight();
    // Polyline does not close a figure, so the first corner is repeated at the end.
    const std::array<CPoint, 5> frame = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
    pDC->Polyline(frame.data(), int(frame.size()));
}

void DrawLegend(CDC* pDC, const CLayout& layout, const CPage& page, bool colorBlind)
{
    const int top = LegendTop(layout, page);
    const ChartDrawing::CTextColorRestore color(pDC);
    pDC->SetTextColor(kBlack);
    const ChartDrawing::CChartFontSelection font(pDC, 11, 0, FW_NORMAL);
    pDC->TextOut(2, top, Tr(QT_TRANSLATE_NOOP("Planner", "composite")));
    const int scaleLeft = layout.nameWidth;
    // The middle value of each step is sent through ScaleColor: step -3 becomes -30, which
    // ScaleStep turns back into -3.
    for (int step = -kScaleSteps; step <= kScaleSteps; ++step) {
        const int left = scaleLeft + (step + kScaleSteps) * kLegendBox;
        pDC->FillSolidRect({left, top, left + kLegendBox - 1, top + kLegendBox},
                           ScaleColor(step * 100.0 / kScaleSteps, colorBlind));
    }
    const int labels = top + kLegendBox + 2;
    pDC->TextOut(scaleLeft, labels, QString(QChar(0x2212)) + QStringLiteral("100"));
    pDC->TextOut(scaleLeft + kScaleSteps * kLegendBox, labels, QStringLiteral("0"));
    pDC->TextOut(scaleLeft + 2 * kScaleSteps * kLegendBox - 8, labels, QStringLiteral("+100"));

    // Holds the untranslated texts, as the macro only marks them for translation; Tr looks them up
    // when they are drawn. Entry i goes with the mark for i + 1 cycles, and DrawMark draws three
    // and four alike.
    static constexpr std::array<const char*, 3> kMarks = {QT_TRANSLATE_NOOP("Planner", "one critical cycle"),
                                                          QT_TRANSLATE_NOOP("Planner", "two"),
                                                          QT_TRANSLATE_NOOP("Planner", "three or four")};
    int x = scaleLeft + (2 * kScaleSteps + 1) * kLegendBox + 24;
    for (int i = 0; i < int(kMarks.size()); ++i) {
        const CRect sample{x, top, x + 14, top + 14};
        pDC->FillSolidRect(FillRect(sample), ScaleColor(0, colorBlind));
        DrawMark(pDC, sample, i + 1, false);
        pDC->TextOut(x + 18, top, Tr(kMarks[static_cast<size_t>(i)]));
        // The first text is the longest and gets more room; a longer text needs these widths
        // changed.
        x += i == 0 ? 150 : 80;
    }
}

} // namespace

CLayout CLayout::ForDpi(int dpi, int cellWidth)
{
    CLayout layout;
    // The fewest units, at 100 to the inch, that cover kMinCellPixels, rounded up. For a minimum
    // of 4 pixels at 96 dpi, 495 / 96 gives 5 units, or 4.8 pixels, where 4 units would be 3.84. A
    // dpi of 0 or less counts as 1, so that nothing is divided by 0.
    const int least = (kMinCellPixels * 100 + std::max(1, dpi) - 1) / std::max(1, dpi);
    layout.cellWidth = std::max(cellWidth, least);
    layout.rowHeight = std::max(kDefaultCellWidth, least);
    return layout;
}

CPage WholePlanner(const CPlanner& planner)
{
    return {0, planner.Rows(), 0, planner.Days()};
}

CSize PageSize(const CLayout& layout, const CPage& page)
{
    // A page of few days is still as wide as the legend needs.
    return {std::max(layout.nameWidth + page.days * layout.cellWidth, CLayout::kLegendWidth),
            LegendTop(layout, page) + CLayout::kLegendHeight};
}

CPage PageAt(const CPlanner& planner, const CLayout& layout, int firstRow, int firstDay, CSize area)
{
    CPage page;
    page.firstRow = std::clamp(firstRow, 0, std::max(0, planner.Rows() - 1));
    // Needs a planner of at least one day: with none the upper bound would be below the lower,
    // which std::clamp does not allow.
    page.firstDay = std::clamp(firstDay, 0, planner.Days() - 1);
    // The top of the legend on an empty page is the height taken by everything above it except the
    // members' rows.
    const int rowsRoom = area.cy - LegendTop(layout, {}) - CLayout::kLegendHeight;
    const int daysRoom = area.cx - layout.nameWidth;
    // At least one row and one day are given even where the area is too small for them, so that
    // Pages moves on with each page.
    page.rows = std::clamp(rowsRoom / layout.rowHeight, 1, std::max(1, planner.Rows() - page.firstRow));
    page.days = std::clamp(daysRoom / layout.cellWidth, 1, planner.Days() - page.firstDay);
    // Undoes the minimum of one row when there are no members.
    if (planner.Rows() == 0)
        page.rows = 0;
    return page;
}

std::vector<CPage> Pages(const CPlanner& planner, const CLayout& layout, CSize area)
{
    std::vector<CPage> pages;
    for (int day = 0; day < planner.Days();) {
        CPage page;
        // The end is tested after the page is added, so that a planner without members still gets
        // pages for its team rows and legend. With 25 members and room for 10, the pages start at
        // rows 0, 10 and 20.
        for (int row = 0;;) {
            page = PageAt(planner, layout, row, day, area);
            pages.push_back(page);
            row += std::max(1, page.rows);
            if (row >= planner.Rows())
                break;
        }
        // The pages of one span of days share the same width, since PageAt takes it from the first
        // day and the area, not from the rows; the last page can stand for all of them.
        day += page.days;
    }
    return pages;
}

std::optional<CHit> HitTest(const CLayout& layout, const CPage& page, CPoint point)
{
    // Has to come before the divisions: they round towards 0, so a point just left of the grid
    // would otherwise count as the first day.
    if (point.x < layout.nameWidth || point.y < GridTop(layout))
        return std::nullopt;
    const int day = page.firstDay + (point.x - layout.nameWidth) / layout.cellWidth;
    if (day >= page.firstDay + page.days)
        return std::nullopt;
    if (point.y < GridBottom(layout, page))
        return CHit{page.firstRow + (point.y - GridTop(layout)) / layout.rowHeight, day};
    // Negative within the gap between the members and the team rows, which belongs to no cell.
    const int team = point.y - GridBottom(layout, page) - CLayout::kTeamGap;
    if (team < 0 || team >= 2 * layout.rowHeight)
        return std::nullopt;
    return CHit{team < layout.rowHeight ? kTeamMeanRow : kTeamCriticalRow, day};
}

CRect CellRect(const CLayout& layout, const CPage& page, int row, int day)
{
    const int left = DayLeft(layout, page, day);
    // For the two team rows this top means nothing and is replaced below. The rectangle includes
    // the white edges, so neighbouring cells meet without a gap.
    int top = GridTop(layout) + (row - page.firstRow) * layout.rowHeight;
    if (row == kTeamMeanRow)
        top = GridBottom(layout, page) + CLayout::kTeamGap;
    else if (row == kTeamCriticalRow)
        top = GridBottom(layout, page) + CLayout::kTeamGap + layout.rowHeight;
    return {left, top, left + layout.cellWidth, top + layout.rowHeight};
}

void DrawPage(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page, const CStyle& style)
{
    const CSize size = PageSize(layout, page);
    const CRect* paint = pDC->GetPaintRect();
    // Without a paint rectangle the whole page is drawn.
    const CRect area = paint ? paint->Normalized() : CRect{0, 0, size.cx, size.cy};
    if (area.top < GridTop(layout))
        DrawHeadings(pDC, planner, layout, page);
    const auto [firstRow, lastRow] = RowsMeeting(layout, page, area.top, area.bottom);
    DrawNames(pDC, planner, layout, page, firstRow, lastRow);
    DrawCells(pDC, planner, layout, page, style.colorBlind, firstRow, lastRow);
    // The team rows and legend are drawn whole once the area reaches below the members, not cut to
    // it as the rows are.
    if (area.bottom > GridBottom(layout, page)) {
        DrawTeam(pDC, planner, layout, page, style.colorBlind);
        DrawLegend(pDC, layout, page, style.colorBlind);
    }
    // Comes last, as the fills of the cells and team rows would otherwise cover parts of the
    // frame.
    if (style.today)
        DrawToday(pDC, layout, page, *style.today);
}

} // namespace Planner
