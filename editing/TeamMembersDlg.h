// CTeamMembersDlg: the Team members dialog, which adds, renames, retunes and removes members directly in the
// team document's list, one member at a time through a working copy of its record.
#pragma once

#include "framework/widgets/Dialog.h"
#include "model/Being.h"

#include <QString>
#include <memory>

class CCycloraDoc;

class CTeamMembersDlg : public CDialog {
public:
    explicit CTeamMembersDlg(QWidget* pParent = nullptr);
    ~CTeamMembersDlg() override;
    bool DestroyWindow() override;

    // Whose data the working copy holds.
    enum : int {
        MODE_BLANK = 0,    // the new-member record's, or a new member being typed
        MODE_SELECTED = 1, // m_pMember's, unchanged
        MODE_EDITED = 2,   // m_pMember's, with changes not stored yet
    };

    CCycloraDoc* m_pDoc = nullptr;        // set by the caller before the dialog runs
    std::unique_ptr<CBeing> m_pNewMember; // the record behind the blank entry, not yet in the team
    CBeing* m_pMember = nullptr;          // the team member shown in the Selected and Edited modes
    int m_nMode = MODE_BLANK;
    int m_bFemale = 0; // what the "female gender" check box exchanges

    // The working copy of the member the mode names: every field but m_bDisplay is exchanged with the
    // controls and dialogs, and stored back into the record.
    CBeing m_workingCopy;

    // Copies a record into the working copy and back, unchecked, leaving the record's display flag as it
    // is. A member without a menstrual cycle never keeps a password, so DialogToRecord empties it first in
    // that case.
    void RecordToDialog(const CBeing* record);
    void DialogToRecord(CBeing* record);
    // Puts the working copy where the mode says (the shown member, the new-member record, or, while edits
    // wait for their commit, nowhere) and marks the team modified.
    void StoreWorkingCopy();
    // Whether the working copy's birth date exists in the calendar; says what is wrong in a box if not.
    bool CheckBirthDate();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;

    // A new record with every default; null when there is no memory for one. The seam by which tests run
    // the dialog out of memory.
    virtual std::unique_ptr<CBeing> CreateNewMember();

    void OnSetfocusCycleEdit(UINT nID);
    void OnResetCycles();
    void OnPassword();
    void OnSetupEdit();
    void OnAddMember();
    void OnSelchangeMemberName();
    void OnEditchangeMemberName();
    void OnDeleteMember();
    void OnChangeBirthDate();
    void OnDeltaposCycleSpin(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFemale();

private:
    void FillNameList();
    void SelectBlankEntry();
    void ClearNameAndDate();
    bool CheckName();
    // The name, the fields and the birth date as adding or committing needs them; the first fault has shown
    // its box and holds the focus.
    bool ValidateEntries();
    bool CommitEdits();
    void ExchangeName(CDataExchange* pDX);
    // The new-member record, made again if an earlier attempt found no memory; null (after the box) if
    // there still is none.
    CBeing* NewMember();
    void ReportNoMemory();
    void Enable(int nID, bool enable);
    bool IsEnabled(int nID) const;
    CComboBox& NameBox() const;
    CSpinButtonCtrl& Spin() const;

    static const CNotifyMapEntry<CTeamMembersDlg> kMessageMap[];
};
