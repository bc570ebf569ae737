// The date window's five commands: a month or a year back or forward, and back to today.
#include "chart/CycloraView.h"

// A refused move repaints too: the chart simply shows the same window again.
void CCycloraView::OnMonthBack()
{
    ShiftDate(-1);
    Invalidate(true);
}

void CCycloraView::OnMonthForward()
{
    ShiftDate(1);
    Invalidate(true);
}

void CCycloraView::OnYearBack()
{
    ShiftDate(-2);
    Invalidate(true);
}

void CCycloraView::OnYearForward()
{
    ShiftDate(2);
    Invalidate(true);
}

void CCycloraView::OnToday()
{
    ShiftDate(0);
    Invalidate(true);
}
