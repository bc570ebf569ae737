// CDisplayMembersDlg: the sorted list of member names and the check box that shows or hides one member; and
// the view's Display Members command that runs it.
#include "commands/dialogs/DisplayMembersDlg.h"

#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "model/CycloraDoc.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

const CNotifyMapEntry<CDisplayMembersDlg> CDisplayMembersDlg::kMessageMap[] = {
    NotifyEntry(LBN_SELCHANGE, IDC_MEMBER_LIST, &CDisplayMembersDlg::OnSelchangeMemberList),
    NotifyEntry(BN_CLICKED, IDC_DISPLAY_CHECK, &CDisplayMembersDlg::OnDisplayCheck),
};

CDisplayMembersDlg::CDisplayMembersDlg() : CDialog(g_tmplDisplayMembers) {}

CDisplayMembersDlg::~CDisplayMembersDlg() = default;

void CDisplayMembersDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MEMBER_LIST, m_listMembers);
    DDX_Control(pDX, IDC_DISPLAY_CHECK, m_checkDisplay);
}

bool CDisplayMembersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pDoc) {
        // The list box sorts the names, so an entry's position says nothing of the member's place in the team.
        for (const CBeing* member : m_pDoc->m_memberList)
            m_listMembers.AddString(member->m_strName);
    }
    m_pMember = nullptr;
    m_checkDisplay.EnableWindow(false);
    return true;
}

bool CDisplayMembersDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(this, std::span(kMessageMap), code, id, pNMHDR, pResult) ||
           CDialog::OnNotify(code, id, pNMHDR, pResult);
}

void CDisplayMembersDlg::OnSelchangeMemberList()
{
    const int selected = m_listMembers.GetCurSel();
    if (selected == CListBox::LB_ERR || !m_pDoc)
        return;
    const QString name = m_listMembers.GetText(selected);
    // Equal names make equal entries; either one addresses the first such member in team order.
    m_pMember = nullptr;
    for (CBeing* member : m_pDoc->m_memberList) {
        if (member->m_strName == name) {
            m_pMember = member;
            break;
        }
    }
    if (!m_pMember) {
        m_checkDisplay.EnableWindow(false);
        return;
    }
    m_checkDisplay.EnableWindow(true);
    // A flag the file brought with a value other than 0 or 1 shows unchecked; one click then stores 1.
    m_checkDisplay.SetCheck(m_pMember->m_bDisplay == 1 ? 1 : 0);
}

void CDisplayMembersDlg::OnDisplayCheck()
{
    if (!m_pMember || !m_pDoc)
        return;
    m_pMember->m_bDisplay = m_checkDisplay.GetCheck() == 1 ? 1 : 0;
    m_pDoc->SetModifiedFlag(TRUE);
}

void CViewCommands::OnDisplayMembers()
{
    CDisplayMembersDlg dlg;
    dlg.m_pDoc = m_pView->GetDocument();
    dlg.DoModal();
    // The flags changed in place and Esc undoes nothing, so the chart is laid out again however it closed.
    m_pView->UpdateLayout();
    m_pView->Invalidate(true);
}
