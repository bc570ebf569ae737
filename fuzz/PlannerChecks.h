// Drawing the planner of any team a readable file holds, from the first day, over the days and with the cycles
// and palette two bytes choose: shared by the planner fuzzer and the tests that replay what it found. A fault
// shows as a sanitizer's report.
#pragma once

#include "chart/Planner.h"
#include "chart/PlannerPicture.h"
#include "fuzz/ChartChecks.h"

#include <cstdint>

namespace plannercheck {

// A recording canvas that may take fills as cheaply as an image's pixels, so that the cells are drawn both
// ways, one by one and in runs.
class CCanvas : public CRecordingDC {
public:
    explicit CCanvas(bool cheapFills) : m_bCheapFills(cheapFills) {}
    bool FillsAreCheap() const override { return m_bCheapFills; }

private:
    bool m_bCheapFills;
};

// Input: a byte of switches (the first day, the four cycles shown, the palette), a byte for the number of days
// (0 one, 255 the most), then a team file. Returns whether the team read (and so was drawn).
inline bool DrawInput(QByteArrayView input)
{
    if (input.size() < 2)
        return false;
    CCycloraDoc doc;
    if (!teamcheck::LoadTeamFile(input.sliced(2), doc))
        return false;
    const auto switches = std::uint8_t(input[0]);
    const chartcheck::FirstDay& first = chartcheck::kFirstDays[switches & 7];
    const Cycles::CCycleSet shown =
        Cycles::ShownCycles((switches >> 3) & 1, (switches >> 4) & 1, (switches >> 5) & 1, (switches >> 6) & 1);
    const int days = std::max(1, std::uint8_t(input[1]) * Planner::kMaxDays / 255);
    const Planner::CPlanner planner(Cycles::ShownMembers(doc), {first.year, first.month, first.day}, days, shown);
    const Planner::CStyle style{bool(switches >> 7), planner.Days() / 2};
    for (const bool cheapFills : {false, true}) {
        CCanvas dc(cheapFills);
        Planner::DrawPage(&dc, planner, Planner::CLayout{}, Planner::WholePlanner(planner), style);
    }
    // Cut into the pages of a landscape sheet, as printing cuts it, in the wider cells of a 50-dpi PNG.
    const Planner::CLayout wide = Planner::CLayout::ForDpi(50);
    CCanvas dc(false);
    for (const Planner::CPage& page : Planner::Pages(planner, wide, {1000, 750})) {
        dc.Clear();
        Planner::DrawPage(&dc, planner, wide, page, style);
    }
    Planner::Describe(planner);
    Planner::DescribeCell(planner, planner.Rows() - 1, planner.Days() - 1);
    return true;
}

} // namespace plannercheck
