// View > Critical Days: switches the chart's critical-day marks and keeps the choice in the user's settings.
#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"

#include <QSettings>

namespace {

const QString kSettingKey = QStringLiteral("View/CriticalDays");

} // namespace

void CViewCommands::OnViewCriticalDays()
{
    m_pView->m_bShowCritical = m_pView->m_bShowCritical ? 0 : 1;
    QSettings().setValue(kSettingKey, m_pView->m_bShowCritical != 0);
    m_pView->Invalidate(true);
}

void CViewCommands::OnUpdateViewCriticalDays(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowCritical ? 1 : 0);
}

void CViewCommands::RestoreCriticalDays(CCycloraView& view)
{
    view.m_bShowCritical = QSettings().value(kSettingKey, false).toBool() ? 1 : 0;
}
