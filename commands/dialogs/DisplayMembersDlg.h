// CDisplayMembersDlg: picks a team member by name and switches whether the chart draws that member.
#pragma once

#include "framework/widgets/Dialog.h"

class CBeing;
class CCycloraDoc;

// Each click on the check box goes straight into the member record and marks the team modified, so closing
// the dialog either way keeps every change.
class CDisplayMembersDlg : public CDialog {
public:
    CDisplayMembersDlg();
    ~CDisplayMembersDlg() override;

    CBeing* m_pMember = nullptr;   // the member chosen in the list; not owned
    CCycloraDoc* m_pDoc = nullptr; // set by the caller before DoModal; not owned
    CListBox m_listMembers;
    CButton m_checkDisplay;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    void OnSelchangeMemberList();
    void OnDisplayCheck();

    static const CNotifyMapEntry<CDisplayMembersDlg> kMessageMap[];
};
