// The Team Setup dialog: its exchange, today's date for a cycle start never set, and OK's plausibility check.
#include "editing/TeamSetupDlg.h"

#include <QCoreApplication>

#include "framework/Clock.h"
#include "framework/MessageService.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

CTeamSetupDlg::CTeamSetupDlg(QWidget* pParent) : CDialog(g_tmplTeamSetup, pParent) {}

CTeamSetupDlg::~CTeamSetupDlg() = default;

void CTeamSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MENSTRUAL_CYCLE, m_editCycle);
    DDX_Control(pDX, IDC_NO_PASSWORD, m_staticNoPassword);
    DDX_Text(pDX, IDC_CYCLE_START_DAY, m_record.m_nCycleStartDay);
    DDV_MinMaxInt(pDX, m_record.m_nCycleStartDay, 1, 31);
    DDX_Text(pDX, IDC_CYCLE_START_MONTH, m_record.m_nCycleStartMonth);
    DDV_MinMaxInt(pDX, m_record.m_nCycleStartMonth, 1, 12);
    DDX_Check(pDX, IDC_DISPLAY_GRAPH, m_record.m_bDisplayFemale);
    DDX_Text(pDX, IDC_CYCLE_START_YEAR, m_record.m_nCycleStartYear);
    DDV_MinMaxInt(pDX, m_record.m_nCycleStartYear, 1000, 10000);
    DDX_Text(pDX, IDC_PERIOD_LENGTH, m_record.m_nPeriodLength);
    DDV_MinMaxInt(pDX, m_record.m_nPeriodLength, 0, 15);
    DDX_Text(pDX, IDC_MENSTRUAL_CYCLE, m_record.m_nMenstrualCycle);
    DDV_MinMaxInt(pDX, m_record.m_nMenstrualCycle, 0, 40);
    DDX_Text(pDX, IDC_OVULATION_DAY, m_record.m_nOvulationDay);
    DDV_MinMaxInt(pDX, m_record.m_nOvulationDay, 0, 30);
}

bool CTeamSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bPasswordSet)
        m_staticNoPassword.SetWindowText(QString());
    // A start year below 5 is the record's "never set" (1); today is the likeliest start to edit from.
    if (m_record.m_nCycleStartYear < 5) {
        const CLocalDate today = AfxGetToday();
        m_record.m_nCycleStartDay = today.day;
        m_record.m_nCycleStartMonth = today.month;
        m_record.m_nCycleStartYear = today.year;
        UpdateData(FALSE);
    }
    return TRUE;
}

void CTeamSetupDlg::OnOK()
{
    // A value that fails here has shown its message; the fields after it keep their previous values, which
    // the check below then looks at all the same.
    UpdateData(TRUE);
    if (m_record.m_nOvulationDay >= m_record.m_nMenstrualCycle || m_record.m_nOvulationDay <= 0 ||
        m_record.m_nPeriodLength <= 0) {
        AfxMessageBox(QCoreApplication::translate("CTeamSetupDlg", "Please check  entries!"), MB_OK);
        return;
    }
    // An empty cycle is the way to switch the female data off.
    if (m_editCycle.GetWindowText().isEmpty())
        m_editCycle.SetWindowText(QStringLiteral("0"));
    CDialog::OnOK();
}
