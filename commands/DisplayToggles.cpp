// The view's display toggles: the six curves, pen width, composite stretch and compare mode, with the
// check marks their menu items and toolbar buttons show.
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

void CCycloraView::OnViewPhysical()
{
    ToggleCurve(*this, m_bShowPhysical);
}
void CCycloraView::OnViewIntellectual()
{
    ToggleCurve(*this, m_bShowIntellectual);
}
void CCycloraView::OnViewEmotional()
{
    ToggleCurve(*this, m_bShowEmotional);
}
void CCycloraView::OnViewIntuitive()
{
    ToggleCurve(*this, m_bShowIntuitive);
}
void CCycloraView::OnViewComposite()
{
    ToggleCurve(*this, m_bShowComposite);
}
void CCycloraView::OnViewFemale()
{
    ToggleCurve(*this, m_bShowFemale);
}

void CCycloraView::OnPenWidth()
{
    m_nPenWidth = m_nPenWidth == m_nWidePen ? m_nThinPen : m_nWidePen;
    Invalidate(true);
}

void CCycloraView::OnStretchComposite()
{
    m_bStretchComposite = m_bStretchComposite == 0 ? 1 : 0;
    Invalidate(true);
}

void CCycloraView::OnCompareGraphs()
{
    m_bCompare = m_bCompare == 0 ? 1 : 0;
    UpdateLayout();
    Invalidate(true);
}

void CCycloraView::OnUpdateNormalView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nUnitY <= 0 ? 1 : 0);
}
void CCycloraView::OnUpdateViewPhysical(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowPhysical > 0 ? 1 : 0);
}
void CCycloraView::OnUpdateViewIntellectual(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowIntellectual > 0 ? 1 : 0);
}
void CCycloraView::OnUpdateViewEmotional(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowEmotional > 0 ? 1 : 0);
}
void CCycloraView::OnUpdateViewIntuitive(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowIntuitive > 0 ? 1 : 0);
}
void CCycloraView::OnUpdateViewComposite(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowComposite > 0 ? 1 : 0);
}
void CCycloraView::OnUpdateViewFemale(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowFemale > 0 ? 1 : 0);
}
void CCycloraView::OnUpdatePenWidth(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nPenWidth != m_nWidePen ? 1 : 0);
}

// Checked while the composite is drawn with the fixed factor, as the command's prompt describes it.
void CCycloraView::OnUpdateStretchComposite(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bStretchComposite != 1 ? 1 : 0);
}

void CCycloraView::OnUpdateCompareGraphs(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bCompare == 1 ? 1 : 0);
}
