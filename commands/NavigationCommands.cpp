// The date window's five commands: a month or a year back or forward, and back to today.
#include "commands/ViewCommands.h"

#include "chart/CycloraView.h"

// A refused move repaints too: the chart simply shows the same window again.
void CViewCommands::OnMonthBack()
{
    m_pView->ShiftDate(-1);
    m_pView->Invalidate(true);
}

void CViewCommands::OnMonthForward()
{
    m_pView->ShiftDate(1);
    m_pView->Invalidate(true);
}

void CViewCommands::OnYearBack()
{
    m_pView->ShiftDate(-2);
    m_pView->Invalidate(true);
}

void CViewCommands::OnYearForward()
{
    m_pView->ShiftDate(2);
    m_pView->Invalidate(true);
}

void CViewCommands::OnToday()
{
    m_pView->ShiftDate(0);
    m_pView->Invalidate(true);
}
