// The view's display toggles: the six curves, pen width, composite stretch and compare mode, with the
// check marks their menu items and toolbar buttons show.
#include "commands/ViewCommands.h"
#include "commands/ViewPreferences.h"

#include "chart/CycloraView.h"
#include "model/CycloraDoc.h"

namespace {

BOOL Flipped(BOOL value)
{
    return value == 1 ? 0 : 1;
}

// The document keeps the curve choices in the team file, but an empty team has nothing worth saving, so a
// toggle there must not mark the document modified.
void StoreGraphSettings(CCycloraView& view)
{
    CCycloraDoc* doc = view.GetDocument();
    if (!doc || doc->m_memberList.IsEmpty())
        return;
    doc->SetGraphSettings(view.m_bShowPhysical, view.m_bShowIntellectual, view.m_bShowIntuitive, view.m_bShowEmotional,
                          view.m_bShowFemale, view.m_bShowComposite);
}

void ToggleCurve(CCycloraView& view, BOOL& field)
{
    field = Flipped(field);
    StoreGraphSettings(view);
    view.Invalidate(true);
}

} // namespace

void CViewCommands::OnViewPhysical()
{
    ToggleCurve(*m_pView, m_pView->m_bShowPhysical);
}
void CViewCommands::OnViewIntellectual()
{
    ToggleCurve(*m_pView, m_pView->m_bShowIntellectual);
}
void CViewCommands::OnViewEmotional()
{
    ToggleCurve(*m_pView, m_pView->m_bShowEmotional);
}
void CViewCommands::OnViewIntuitive()
{
    ToggleCurve(*m_pView, m_pView->m_bShowIntuitive);
}
void CViewCommands::OnViewComposite()
{
    ToggleCurve(*m_pView, m_pView->m_bShowComposite);
}
void CViewCommands::OnViewFemale()
{
    ToggleCurve(*m_pView, m_pView->m_bShowFemale);
}

void CViewCommands::OnPenWidth()
{
    CCycloraView& view = *m_pView;
    view.m_nPenWidth = view.m_nPenWidth == view.m_nWidePen ? view.m_nThinPen : view.m_nWidePen;
    view.Invalidate(true);
}

void CViewCommands::OnStretchComposite()
{
    m_pView->m_bStretchComposite = m_pView->m_bStretchComposite == 0 ? 1 : 0;
    m_pView->Invalidate(true);
}

void CViewCommands::OnCompareGraphs()
{
    m_pView->m_bCompare = m_pView->m_bCompare == 0 ? 1 : 0;
    m_pView->UpdateLayout();
    m_pView->Invalidate(true);
}

void CViewCommands::OnUpdateNormalView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_nUnitY <= 0 ? 1 : 0);
}
void CViewCommands::OnUpdateViewPhysical(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowPhysical > 0 ? 1 : 0);
}
void CViewCommands::OnUpdateViewIntellectual(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowIntellectual > 0 ? 1 : 0);
}
void CViewCommands::OnUpdateViewEmotional(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowEmotional > 0 ? 1 : 0);
}
void CViewCommands::OnUpdateViewIntuitive(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowIntuitive > 0 ? 1 : 0);
}
void CViewCommands::OnUpdateViewComposite(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowComposite > 0 ? 1 : 0);
}
void CViewCommands::OnUpdateViewFemale(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowFemale > 0 ? 1 : 0);
}
void CViewCommands::OnUpdatePenWidth(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_nPenWidth != m_pView->m_nWidePen ? 1 : 0);
}

// Checked while the composite is drawn with the fixed factor, as the command's prompt describes it.
void CViewCommands::OnUpdateStretchComposite(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bStretchComposite != 1 ? 1 : 0);
}

void CViewCommands::OnUpdateCompareGraphs(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bCompare == 1 ? 1 : 0);
}

void CViewCommands::OnColorBlindPalette()
{
    m_pView->m_bColorBlindPalette = m_pView->m_bColorBlindPalette ? 0 : 1;
    SaveViewPreference(*m_pView, &CCycloraView::m_bColorBlindPalette);
    m_pView->Invalidate(true);
}

void CViewCommands::OnUpdateColorBlindPalette(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bColorBlindPalette ? 1 : 0);
}

// The window shows the planner or the chart as the switch has it; the chart's own state stays untouched.
void CViewCommands::OnViewPlanner()
{
    m_pView->m_bShowPlanner = m_pView->m_bShowPlanner ? 0 : 1;
    SaveViewPreference(*m_pView, &CCycloraView::m_bShowPlanner);
    m_pView->Invalidate(true);
}

void CViewCommands::OnUpdateViewPlanner(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pView->m_bShowPlanner ? 1 : 0);
}
