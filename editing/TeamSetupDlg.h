// CTeamSetupDlg: a female member's menstrual cycle, period, ovulation day and last cycle start, with a red
// warning when no password guards them.
#pragma once

#include "editing/ColorStatic.h"
#include "framework/widgets/Dialog.h"

class CTeamSetupDlg : public CDialog {
public:
    explicit CTeamSetupDlg(QWidget* pParent = nullptr);
    ~CTeamSetupDlg() override;

    // The seven values edited, named as in CBeing; given and taken back by the caller.
    int m_nCycleStartDay = 0;
    int m_nCycleStartMonth = 0;
    int m_bDisplayFemale = 0;
    int m_nCycleStartYear = 0;
    int m_nPeriodLength = 0;
    int m_nMenstrualCycle = 0;
    int m_nOvulationDay = 0;
    int m_bPasswordSet = 0; // set by the caller when the Password dialog was passed on the way in

    CEdit m_editCycle;
    CColorStatic m_staticNoPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
};
