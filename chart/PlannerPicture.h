// The planner's picture: its geometry, how it is cut into pages, what lies under a point, and its drawing
// through a device context, in units that are one pixel on the screen and a hundredth of an inch on paper.
#pragma once

#include "framework/Types.h"

#include <optional>
#include <vector>

class CDC;

namespace Planner {

class CPlanner;

// A cell keeps at least this many pixels, on the screen and at an export's resolution.
constexpr int kMinCellPixels = 8;
constexpr int kDefaultCellWidth = 14;
constexpr int kMaxCellWidth = 48;
// The rows under the members: the team's mean, then the count of critical members.
constexpr int kTeamMeanRow = -1;
constexpr int kTeamCriticalRow = -2;

struct CLayout {
    int cellWidth = kDefaultCellWidth;
    int rowHeight = kDefaultCellWidth;
    int nameWidth = 160;

    static constexpr int kMonthRow = 14;
    static constexpr int kDayRow = 12;
    static constexpr int kWeekdayRow = 12;
    static constexpr int kWeekendBar = 3;
    static constexpr int kTeamGap = 4;
    static constexpr int kLegendHeight = 36;
    static constexpr int kLegendWidth = 660;

    int HeaderHeight() const { return kMonthRow + kDayRow + kWeekdayRow + kWeekendBar; }
    int TeamHeight() const { return kTeamGap + 2 * rowHeight; }
    // The layout of a picture at dpi pixels an inch (100 units an inch there): cells of cellWidth units, or
    // wider where that would come out under kMinCellPixels.
    static CLayout ForDpi(int dpi, int cellWidth = kDefaultCellWidth);
};

// A part of the planner drawn together: rows firstRow .. firstRow + rows - 1 and days likewise, under the
// day headings, beside the names, above the team rows and the legend.
struct CPage {
    int firstRow = 0;
    int rows = 0;
    int firstDay = 0;
    int days = 0;
    bool operator==(const CPage&) const = default;
};

CPage WholePlanner(const CPlanner& planner);
// In units, the legend included.
CSize PageSize(const CLayout& layout, const CPage& page);
// The part from the first row and day on that fits area (units): at least one row and one day.
CPage PageAt(const CPlanner& planner, const CLayout& layout, int firstRow, int firstDay, CSize area);
// The pages that print the planner on sheets of area units, rows down the pages first, then the next days.
std::vector<CPage> Pages(const CPlanner& planner, const CLayout& layout, CSize area);

struct CHit {
    int row; // a member's row, or kTeamMeanRow / kTeamCriticalRow
    int day;
    bool operator==(const CHit&) const = default;
};
// The cell under point (units from the page's top-left), or none.
std::optional<CHit> HitTest(const CLayout& layout, const CPage& page, CPoint point);
// The cell's rectangle in units; rows outside the page come out above or below it.
CRect CellRect(const CLayout& layout, const CPage& page, int row, int day);

struct CStyle {
    bool colorBlind = false;
    std::optional<int> today; // the planner's day that is today, outlined
};
// Draws the page with its top-left at (0, 0), y downward. Only the rows that meet the context's paint rect
// are drawn, so that a tall picture can be drawn a band at a time.
void DrawPage(CDC* pDC, const CPlanner& planner, const CLayout& layout, const CPage& page, const CStyle& style);

} // namespace Planner
