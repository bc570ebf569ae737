// View > Critical Days: switches the chart's critical-day marks and keeps the choice in the user's settings.
#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "commands/ViewPreferences.h"

void CViewCommands::OnViewCriticalDays()
{
    m_pView->m_bShowCritical = m_pView->m_bShowCritical ? 0 : 1;
    SaveViewPreference(*m_pView, &CCycloraView::m_bShowCritical);
    m_pView->Invalidate(true);
}

void CViewCommands::OnUpdateViewCriticalDays(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowCritical ? 1 : 0);
}
