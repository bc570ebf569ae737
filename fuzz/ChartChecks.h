// Drawing any team a readable file holds, in the layout and mode one byte of switches chooses: shared by the
// chart fuzzer and the tests that replay what it found. A fault shows as a sanitizer's report.
#pragma once

#include "chart/CycloraView.h"
#include "framework/RecordingDc.h"
#include "fuzz/TeamChecks.h"

#include <cstdint>

namespace chartcheck {

struct FirstDay {
    int day, month, year, weekday;
};

// First days the window can show, at the ends of its years and around leap days.
constexpr FirstDay kFirstDays[] = {
    {10, 3, 2000, 6}, {1, 1, 0, 7},  {31, 12, 9999, 6}, {28, 2, 2024, 4},
    {1, 3, 1900, 5},  {15, 6, 1, 6}, {29, 1, 1999, 6},  {24, 12, 1815, 1},
};

inline void SetUp(CCycloraView& view, std::uint8_t switches)
{
    const FirstDay& first = kFirstDays[switches & 7];
    view.m_nStartDay = first.day;
    view.m_nStartMonth = first.month;
    view.m_nStartYear = first.year;
    view.m_nStartWeekday = first.weekday;
    view.m_bCompare = (switches >> 3) & 1;
    view.m_bStretchComposite = (switches >> 4) & 1;
    view.m_nPenWidth = (switches >> 5) & 1 ? view.m_nThinPen : view.m_nWidePen;
    view.m_bShowAesthetic = view.m_bShowAwareness = view.m_bShowSpiritual = (switches >> 7) & 1;
    view.UpdateLayout();
    if ((switches >> 6) & 1)
        view.OnNormalView();
}

// Input: one byte of view switches, then a team file. Returns whether the team read (and so was drawn).
inline bool DrawInput(QByteArrayView input)
{
    if (input.isEmpty())
        return false;
    CCycloraDoc doc;
    if (!teamcheck::LoadTeamFile(input.sliced(1), doc))
        return false;
    CCycloraView view;
    view.SetDocument(&doc);
    SetUp(view, std::uint8_t(input.front()));
    CRecordingDC dc;
    view.OnDraw(&dc);
    return true;
}

} // namespace chartcheck
