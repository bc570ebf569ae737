// The planner: every shown member's composite and critical days over a run of days, one cell a member and
// day, with the team's mean and count of critical members, the colour scale the cells are filled from, and
// what a screen reader hears of it.
#pragma once

#include "cycles/CalendarDate.h"
#include "cycles/DayReading.h"
#include "framework/Types.h"

#include <QString>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

class CBeing;
class CCycloraView;

namespace Planner {

// A picture covers at most a year and a day; the window offers these ranges, 13 weeks at first.
constexpr int kMaxDays = 366;
constexpr std::array<int, 4> kRangeWeeks = {4, 13, 26, 52};
constexpr int kDefaultWeeks = 13;

struct CCell {
    bool born = false;
    std::optional<double> composite; // the mean of the shown cycles; none before birth or with none shown
    Cycles::CCycleSet critical = 0;
};

struct CTeamDay {
    std::optional<double> mean; // of the members with a composite that day
    int critical = 0;           // members critical in any cycle that day
};

class CPlanner {
public:
    CPlanner() = default;
    // days is cut to 1 .. kMaxDays.
    CPlanner(std::vector<const CBeing*> members, const Cycles::CCalendarDate& first, int days, Cycles::CCycleSet shown);
    // The chart's shown members and cycles from the chart's first day on.
    static CPlanner OfView(const CCycloraView& view, int days);

    int Rows() const { return static_cast<int>(m_members.size()); }
    int Days() const { return m_nDays; }
    const CBeing& Member(int row) const { return *m_members[static_cast<size_t>(row)]; }
    CCell Cell(int row, int day) const;
    // What the picture reads of every cell, without the rest of it: the step of the scale the composite falls
    // in (none without a composite) and the critical cycles.
    std::optional<int> Step(int row, int day) const
    {
        const CStoredCell& stored = StoredAt(row, day);
        return stored.step == kNoStep ? std::nullopt : std::optional<int>(stored.step);
    }
    Cycles::CCycleSet Critical(int row, int day) const { return StoredAt(row, day).critical; }
    const CTeamDay& Team(int day) const { return m_team[static_cast<size_t>(day)]; }
    Cycles::CCalendarDate DateOf(int day) const { return Cycles::FromDayNumber(Cycles::DayNumber(m_first) + day); }
    int WeekdayOf(int day) const { return (m_nWeekday - 1 + day) % 7 + 1; }
    // The day that is date, or none outside the range.
    std::optional<int> DayOf(const Cycles::CCalendarDate& date) const;

private:
    std::vector<const CBeing*> m_members;
    Cycles::CCalendarDate m_first;
    int m_nWeekday = 1;
    int m_nDays = 0;
    // Read once when the planner is made: a picture of the year repaints many times, and each cell is four
    // sines. Eight bytes a cell, so that ten thousand members over a year stay under 30 MB; a float keeps far
    // more of a composite than its colour and its rounded readout show.
    struct CStoredCell {
        float composite; // NaN for none
        std::uint8_t critical;
        bool born;
        std::int8_t step; // of the composite, kept in what would be padding
    };
    static constexpr std::int8_t kNoStep = INT8_MIN;
    const CStoredCell& StoredAt(int row, int day) const
    {
        return m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_nDays) + static_cast<size_t>(day)];
    }
    std::vector<CStoredCell> m_cells;
    std::vector<CTeamDay> m_team;
};

// The scale runs in steps of ten from -100 (low) through a near white 0 to +100 (high): low red and high
// green, or in the colour-blind palette low orange and high blue, which every kind of colour vision tells
// apart. Values beyond the ends take the end colours.
constexpr int kScaleSteps = 10;
COLORREF ScaleColor(double value, bool colorBlind);
// The step a value falls in, -kScaleSteps .. kScaleSteps, and its colour.
int ScaleStep(double value);
COLORREF StepColor(int step, bool colorBlind);

// The texts a screen reader hears: the whole planner, and one cell.
QString Describe(const CPlanner& planner);
QString DescribeCell(const CPlanner& planner, int row, int day);
// "22 Dec 2026" in the chart's calendar.
QString DateText(const Cycles::CCalendarDate& date);

} // namespace Planner
