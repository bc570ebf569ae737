// The team-insight commands of the view: the secondary cycles switch and the Team Compatibility and Best Days
// dialogs.
#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "commands/ViewPreferences.h"
#include "commands/dialogs/BestDaysDlg.h"
#include "commands/dialogs/CompatibilityDlg.h"
#include "cycles/CalendarDate.h"
#include "framework/Clock.h"

namespace {

// The range Best Days opens on: today and the 89 days after it.
constexpr int kBestDaysRange = 90;

Cycles::CCalendarDate Today()
{
    const CLocalDate today = AfxGetToday();
    return {today.year, today.month, today.day};
}

void ShowSecondary(CCycloraView& view, bool show)
{
    view.m_bShowAesthetic = show;
    view.m_bShowAwareness = show;
    view.m_bShowSpiritual = show;
}

} // namespace

void CViewCommands::OnViewSecondary()
{
    const bool show = !(m_pView->m_bShowAesthetic || m_pView->m_bShowAwareness || m_pView->m_bShowSpiritual);
    ShowSecondary(*m_pView, show);
    SaveViewPreference(*m_pView, &CCycloraView::m_bShowAesthetic);
    m_pView->Invalidate(true);
}

void CViewCommands::OnUpdateViewSecondary(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowAesthetic || m_pView->m_bShowAwareness || m_pView->m_bShowSpiritual ? 1 : 0);
}

void CViewCommands::OnTeamCompatibility()
{
    CCompatibilityDlg dlg;
    dlg.m_pDoc = m_pView->GetDocument();
    dlg.m_date = Today();
    dlg.DoModal();
}

void CViewCommands::OnBestDays()
{
    CBestDaysDlg dlg;
    dlg.m_pView = m_pView;
    dlg.m_from = Today();
    // Near 9999-12-31 the range ends there.
    dlg.m_to = Cycles::RangeEnd(dlg.m_from, kBestDaysRange).value_or(Cycles::CCalendarDate{Cycles::kLastYear, 12, 31});
    dlg.DoModal();
}
