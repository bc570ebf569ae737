// CTeamSetupDlg: a female member's menstrual cycle, period, ovulation day and last cycle start, with a red
// warning when no password guards them.
#pragma once

#include "editing/ColorStatic.h"
#include "framework/widgets/Dialog.h"
#include "model/Being.h"

class CTeamSetupDlg : public CDialog {
public:
    explicit CTeamSetupDlg(QWidget* pParent = nullptr);
    ~CTeamSetupDlg() override;

    // The member's record, given and taken back by the caller; the dialog edits its seven female-cycle
    // fields (cycle, period, ovulation day, cycle start, display flag) and leaves the rest alone.
    CBeing m_record;
    int m_bPasswordSet = 0; // set by the caller when the Password dialog was passed on the way in

    CEdit m_editCycle;
    CColorStatic m_staticNoPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
};
