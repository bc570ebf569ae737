// The Team members dialog: its exchange, modes, name list, adding, committing and removing members, the
// birth-date check and the cycle tuning controls.
#include "editing/TeamMembersDlg.h"

#include <QCoreApplication>

#include "editing/PasswordDlg.h"
#include "editing/TeamSetupDlg.h"

#include "cycles/CalendarDate.h"
#include "cycles/CalendarNames.h"
#include "framework/MessageService.h"
#include "framework/widgets/ControlWidgets.h"
#include "model/CycloraDoc.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

// Looked up when shown, so that it is in the language loaded at start.
QString AddingCaption()
{
    return QCoreApplication::translate("CTeamMembersDlg", "Adding new member");
}

// The period edits "Reset  Cycles " puts back to a new member's lengths, and in this order.
struct StandardLength {
    int id;
    std::int32_t CBeing::*period;
};
constexpr StandardLength kStandardLengths[] = {
    {IDC_EMOTIONAL_PERIOD, &CBeing::m_nEmotionalPeriod},
    {IDC_INTELLECTUAL_PERIOD, &CBeing::m_nIntellectualPeriod},
    {IDC_INTUITIVE_PERIOD, &CBeing::m_nIntuitivePeriod},
    {IDC_PHYSICAL_PERIOD, &CBeing::m_nPhysicalPeriod},
};

// The period edits are exactly the ones with a standard length.
bool IsPeriodEdit(UINT id)
{
    return std::ranges::any_of(kStandardLengths, [id](const StandardLength& length) { return UINT(length.id) == id; });
}

// A signed decimal number at the start of text, after blanks; 0 when there is none.
int LeadingInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value <= INT_MAX; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    value = std::min<long long>(value, INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

QString WithoutLeadingSpace(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i);
}

// What is wrong with a date whose day, month and year already lie in 1..31, 1..12 and 1000..10000, or empty.
QString BirthDateProblem(int day, int month, int year)
{
    int limit = Cycles::CommonMonthLength(month);
    if (month == 2) {
        if (!Cycles::IsLeapYear(year))
            return day > 28 ? QCoreApplication::translate("CTeamMembersDlg", "In non Leap year the number of days "
                                                                             "\n     in February is less then 29")
                            : QString();
        limit = 29;
    }
    if (day <= limit)
        return {};
    return QCoreApplication::translate("CTeamMembersDlg", "The number of days in %1 \n should not exceed  %2",
                                       "%1 the month's name, %2 its number of days")
        .arg(Calendar::MonthName(month))
        .arg(limit);
}

} // namespace

const CNotifyMapEntry<CTeamMembersDlg> CTeamMembersDlg::kMessageMap[] = {
    NotifyEntry(EN_SETFOCUS, IDC_EMOTIONAL_PHASE, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(EN_SETFOCUS, IDC_INTELLECTUAL_PHASE, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(EN_SETFOCUS, IDC_INTUITIVE_PHASE, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(EN_SETFOCUS, IDC_PHYSICAL_PHASE, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(BN_CLICKED, IDC_RESET_CYCLES, &CTeamMembersDlg::OnResetCycles),
    NotifyEntry(EN_SETFOCUS, IDC_INTUITIVE_PERIOD, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(EN_SETFOCUS, IDC_PHYSICAL_PERIOD, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(EN_SETFOCUS, IDC_INTELLECTUAL_PERIOD, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(EN_SETFOCUS, IDC_EMOTIONAL_PERIOD, &CTeamMembersDlg::OnSetfocusCycleEdit),
    NotifyEntry(BN_CLICKED, IDC_PASSWORD, &CTeamMembersDlg::OnPassword),
    NotifyEntry(BN_CLICKED, IDC_SETUP_EDIT, &CTeamMembersDlg::OnSetupEdit),
    NotifyEntry(BN_CLICKED, IDC_ADD_MEMBER, &CTeamMembersDlg::OnAddMember),
    NotifyEntry(CBN_SELCHANGE, IDC_MEMBER_NAME, &CTeamMembersDlg::OnSelchangeMemberName),
    NotifyEntry(CBN_EDITCHANGE, IDC_MEMBER_NAME, &CTeamMembersDlg::OnEditchangeMemberName),
    NotifyEntry(BN_CLICKED, IDC_DELETE_MEMBER, &CTeamMembersDlg::OnDeleteMember),
    NotifyEntry(EN_CHANGE, IDC_BIRTH_DAY, &CTeamMembersDlg::OnChangeBirthDate),
    NotifyEntry(EN_CHANGE, IDC_BIRTH_MONTH, &CTeamMembersDlg::OnChangeBirthDate),
    NotifyEntry(EN_CHANGE, IDC_BIRTH_YEAR, &CTeamMembersDlg::OnChangeBirthDate),
    NotifyEntry(UDN_DELTAPOS, IDC_CYCLE_SPIN, &CTeamMembersDlg::OnDeltaposCycleSpin),
    NotifyEntry(BN_CLICKED, IDC_FEMALE, &CTeamMembersDlg::OnFemale),
};

bool CTeamMembersDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(this, kMessageMap, code, id, pNMHDR, pResult) || CDialog::OnNotify(code, id, pNMHDR, pResult);
}

CTeamMembersDlg::CTeamMembersDlg(QWidget* pParent) : CDialog(g_tmplTeamMembers, pParent) {}

CTeamMembersDlg::~CTeamMembersDlg() = default;

bool CTeamMembersDlg::DestroyWindow()
{
    // The record behind the blank entry never joined the team, so it goes with the window.
    m_pNewMember.reset();
    return CDialog::DestroyWindow();
}

std::unique_ptr<CBeing> CTeamMembersDlg::CreateNewMember()
{
    return std::unique_ptr<CBeing>(new (std::nothrow) CBeing);
}

void CTeamMembersDlg::ReportNoMemory()
{
    AfxMessageBox(QCoreApplication::translate("CTeamMembersDlg", "Not enough memory!"),
                  QCoreApplication::translate("CTeamMembersDlg", "Team Setup"), MB_ICONEXCLAMATION);
}

CBeing* CTeamMembersDlg::NewMember()
{
    if (!m_pNewMember) {
        m_pNewMember = CreateNewMember();
        if (!m_pNewMember)
            ReportNoMemory();
    }
    return m_pNewMember.get();
}

void CTeamMembersDlg::RecordToDialog(const CBeing* record)
{
    m_workingCopy = *record;
}

void CTeamMembersDlg::DialogToRecord(CBeing* record)
{
    if (m_workingCopy.m_nMenstrualCycle == 0)
        m_workingCopy.m_strPassword.clear();
    const BOOL display = record->m_bDisplay;
    *record = m_workingCopy;
    record->m_bDisplay = display;
}

void CTeamMembersDlg::StoreWorkingCopy()
{
    if (m_nMode == MODE_SELECTED) {
        DialogToRecord(m_pMember);
    } else if (m_nMode == MODE_BLANK) {
        if (CBeing* record = NewMember())
            DialogToRecord(record);
    }
    m_pDoc->SetModifiedFlag(TRUE);
}

void CTeamMembersDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_BIRTH_DAY, m_workingCopy.m_nBirthDay);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nBirthDay, 1, 31);
    DDX_Text(pDX, IDC_BIRTH_MONTH, m_workingCopy.m_nBirthMonth);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nBirthMonth, 1, 12);
    DDX_Text(pDX, IDC_BIRTH_YEAR, m_workingCopy.m_nBirthYear);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nBirthYear, 1000, 10000);
    DDX_Text(pDX, IDC_EMOTIONAL_PERIOD, m_workingCopy.m_nEmotionalPeriod);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nEmotionalPeriod, 10, 99);
    DDX_Check(pDX, IDC_FEMALE, m_bFemale);
    DDX_Text(pDX, IDC_INTELLECTUAL_PERIOD, m_workingCopy.m_nIntellectualPeriod);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nIntellectualPeriod, 10, 99);
    DDX_Text(pDX, IDC_INTUITIVE_PERIOD, m_workingCopy.m_nIntuitivePeriod);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nIntuitivePeriod, 10, 99);
    ExchangeName(pDX);
    DDX_Text(pDX, IDC_PHYSICAL_PERIOD, m_workingCopy.m_nPhysicalPeriod);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nPhysicalPeriod, 10, 99);
    DDX_Text(pDX, IDC_EMOTIONAL_PHASE, m_workingCopy.m_nEmotionalPhase);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nEmotionalPhase, -16, 16);
    DDX_Text(pDX, IDC_INTELLECTUAL_PHASE, m_workingCopy.m_nIntellectualPhase);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nIntellectualPhase, -16, 16);
    DDX_Text(pDX, IDC_INTUITIVE_PHASE, m_workingCopy.m_nIntuitivePhase);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nIntuitivePhase, -16, 16);
    DDX_Text(pDX, IDC_PHYSICAL_PHASE, m_workingCopy.m_nPhysicalPhase);
    DDV_MinMaxInt(pDX, m_workingCopy.m_nPhysicalPhase, -16, 16);
}

void CTeamMembersDlg::ExchangeName(CDataExchange* pDX)
{
    // The entry of exactly this name wins over the first one that merely begins with it ("Bob" after "Bobby",
    // "ann" after "Anna"): showing another member's name would turn the next commit into a rename, or into a
    // refusal as a duplicate.
    if (!pDX->m_bSaveAndValidate && !pDX->HasFailed()) {
        CComboBox& box = NameBox();
        for (int i = 0; i < box.GetCount(); ++i) {
            if (box.GetLBText(i) == m_workingCopy.m_strName) {
                pDX->PrepareCtrl(IDC_MEMBER_NAME);
                box.SetCurSel(i);
                return;
            }
        }
    }
    DDX_CBString(pDX, IDC_MEMBER_NAME, m_workingCopy.m_strName);
}

bool CTeamMembersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Spin().SetRange(-16, 16);
    Spin().SetBase(10);
    // The template lists its controls in no visible order, and its arrows shift all four cycles at once
    // without an edit of their own to keep the focus for.
    Spin().UpDown()->SetArrowsTakeFocus(true);
    SetTabOrderByPosition();
    m_nMode = MODE_BLANK;
    for (int id : {IDC_FEMALE, IDC_SETUP_EDIT, IDC_PASSWORD, IDC_CYCLE_SPIN, IDC_RESET_CYCLES, IDC_DELETE_MEMBER,
                   IDC_ADD_MEMBER})
        Enable(id, false);

    m_pNewMember = CreateNewMember();
    if (!m_pNewMember) {
        // Without the record behind the blank entry there is nothing the dialog could show or add.
        ReportNoMemory();
        EndDialog(IDCANCEL);
        return TRUE;
    }
    FillNameList();
    SelectBlankEntry();
    RecordToDialog(m_pNewMember.get());
    UpdateData(FALSE);
    ClearNameAndDate();
    return TRUE;
}

void CTeamMembersDlg::FillNameList()
{
    CComboBox& box = NameBox();
    box.ResetContent();
    box.AddString(m_pNewMember ? m_pNewMember->m_strName : QString());
    for (const CBeing* member : m_pDoc->m_memberList)
        box.AddString(member->m_strName);
}

void CTeamMembersDlg::SelectBlankEntry()
{
    CComboBox& box = NameBox();
    for (int i = 0; i < box.GetCount(); ++i) {
        if (box.GetLBText(i).isEmpty()) {
            box.SetCurSel(i);
            return;
        }
    }
    box.SetCurSel(-1);
}

void CTeamMembersDlg::ClearNameAndDate()
{
    for (int id : {IDC_BIRTH_DAY, IDC_BIRTH_MONTH, IDC_BIRTH_YEAR})
        SetDlgItemText(id, QString());
    NameBox().SetWindowText(QString());
}

void CTeamMembersDlg::OnEditchangeMemberName()
{
    if (!IsEnabled(IDC_ADD_MEMBER) && m_nMode == MODE_BLANK) {
        for (int id : {IDC_ADD_MEMBER, IDC_CYCLE_SPIN, IDC_RESET_CYCLES, IDC_FEMALE})
            Enable(id, true);
        Enable(IDOK, false);
    }
    if (m_nMode == MODE_SELECTED)
        m_nMode = MODE_EDITED;
}

void CTeamMembersDlg::OnSelchangeMemberName()
{
    if (m_nMode == MODE_EDITED) {
        // The pick arrives while the edit field still shows the name as the user left it, which is the name
        // the commit checks and stores.
        if (!CommitEdits()) {
            // Keep showing the edited member: no entry selected, the user's text in the edit field.
            const QString edited = NameBox().GetWindowText();
            NameBox().SetCurSel(-1);
            NameBox().SetWindowText(edited);
            return;
        }
        m_pDoc->SetModifiedFlag(TRUE);
        m_nMode = MODE_SELECTED;
        FillNameList();
    }

    const int selected = NameBox().GetCurSel();
    const QString text = selected >= 0 ? NameBox().GetLBText(selected) : QString();
    if (text.isEmpty()) {
        if (CBeing* record = NewMember())
            RecordToDialog(record);
        UpdateData(FALSE);
        m_nMode = MODE_BLANK;
        ClearNameAndDate();
        for (int id : {IDC_DELETE_MEMBER, IDC_CYCLE_SPIN, IDC_RESET_CYCLES, IDC_ADD_MEMBER, IDC_SETUP_EDIT,
                       IDC_PASSWORD, IDC_FEMALE})
            Enable(id, false);
        return;
    }
    if (m_pDoc->m_memberList.IsEmpty())
        return;

    m_pMember = m_pDoc->m_memberList.GetTail();
    for (CBeing* member : m_pDoc->m_memberList) {
        if (member->m_strName == text) {
            m_pMember = member;
            break;
        }
    }
    RecordToDialog(m_pMember);
    UpdateData(FALSE);
    Enable(IDC_ADD_MEMBER, false);
    Enable(IDC_DELETE_MEMBER, true);
    m_nMode = MODE_SELECTED;
    for (int id : {IDC_CYCLE_SPIN, IDC_FEMALE, IDC_RESET_CYCLES})
        Enable(id, true);
    const bool female = m_workingCopy.m_nMenstrualCycle != 0;
    CheckDlgButton(IDC_FEMALE, female ? 1 : 0);
    Enable(IDC_SETUP_EDIT, female);
    Enable(IDC_PASSWORD, female);
}

void CTeamMembersDlg::OnChangeBirthDate()
{
    if (m_nMode == MODE_SELECTED)
        m_nMode = MODE_EDITED;
}

bool CTeamMembersDlg::CheckName()
{
    const QString name = WithoutLeadingSpace(NameBox().GetWindowText());
    NameBox().SetWindowText(name);
    if (name.isEmpty()) {
        AfxMessageBox(QCoreApplication::translate("CTeamMembersDlg", "Please enter Name or press Cancel"),
                      AddingCaption(), MB_ICONSTOP);
        NameBox().SetFocus();
        return false;
    }
    if (m_nMode == MODE_EDITED && name == m_pMember->m_strName)
        return true;
    for (const CBeing* member : m_pDoc->m_memberList) {
        if (member->m_strName == name) {
            AfxMessageBox(QCoreApplication::translate("CTeamMembersDlg", "The Name you  enter already exist!"),
                          AddingCaption(), MB_ICONSTOP);
            NameBox().SetFocus();
            return false;
        }
    }
    return true;
}

bool CTeamMembersDlg::CheckBirthDate()
{
    const QString problem =
        BirthDateProblem(m_workingCopy.m_nBirthDay, m_workingCopy.m_nBirthMonth, m_workingCopy.m_nBirthYear);
    if (problem.isEmpty())
        return true;
    AfxMessageBox(problem, QCoreApplication::translate("CTeamMembersDlg", "Birthday Setup"), MB_ICONSTOP);
    return false;
}

bool CTeamMembersDlg::ValidateEntries()
{
    if (!CheckName() || !UpdateData(TRUE))
        return false;
    if (!CheckBirthDate()) {
        GetDlgItem(IDC_BIRTH_DAY)->SetFocus();
        return false;
    }
    return true;
}

void CTeamMembersDlg::OnAddMember()
{
    if (!ValidateEntries())
        return;
    CBeing* record = NewMember();
    if (!record)
        return;
    DialogToRecord(record);
    m_pDoc->m_memberList.AddTail(std::move(m_pNewMember));
    m_pDoc->SetModifiedFlag(TRUE);
    Enable(IDC_ADD_MEMBER, false);
    m_pMember = record;
    m_pNewMember = CreateNewMember();
    if (!m_pNewMember)
        ReportNoMemory();
    NameBox().AddString(m_workingCopy.m_strName);
    Enable(IDC_DELETE_MEMBER, true);
    m_nMode = MODE_SELECTED;
    Enable(IDOK, true);
}

bool CTeamMembersDlg::CommitEdits()
{
    if (!ValidateEntries())
        return false;
    DialogToRecord(m_pMember);
    return true;
}

void CTeamMembersDlg::OnDeleteMember()
{
    // Deleting cannot be undone, not even by the dialog's Cancel, so the question must be one the user can
    // decline: No and Esc keep the member.
    const int answer = AfxMessageBox(QCoreApplication::translate("CTeamMembersDlg", "Delete this member?"),
                                     QCoreApplication::translate("CTeamMembersDlg", "Team Setup: removing..."),
                                     MB_ICONQUESTION | MB_YESNO);
    if (answer != IDYES || m_nMode != MODE_SELECTED)
        return;
    m_pDoc->m_memberList.Remove(m_pMember);
    m_pDoc->SetModifiedFlag(TRUE);
    m_pMember = nullptr;

    FillNameList();
    if (CBeing* record = NewMember())
        RecordToDialog(record);
    UpdateData(FALSE);
    m_nMode = MODE_BLANK;
    Enable(IDC_DELETE_MEMBER, false);
    SelectBlankEntry();
    ClearNameAndDate();
}

void CTeamMembersDlg::OnOK()
{
    if (m_nMode == MODE_EDITED) {
        if (!CommitEdits())
            return;
        m_pDoc->SetModifiedFlag(TRUE);
        m_nMode = MODE_SELECTED;
    } else if (m_nMode == MODE_BLANK) {
        OnCancel();
        return;
    }
    CDialog::OnOK();
}

void CTeamMembersDlg::OnCancel()
{
    if (IsEnabled(IDC_ADD_MEMBER)) {
        // A new member was being typed: abandon it, but stay open.
        for (int id : {IDC_ADD_MEMBER, IDC_CYCLE_SPIN, IDC_RESET_CYCLES, IDC_FEMALE})
            Enable(id, false);
        Enable(IDOK, true);
        m_nMode = MODE_BLANK;
        ClearNameAndDate();
        return;
    }
    CDialog::OnCancel();
}

void CTeamMembersDlg::OnSetfocusCycleEdit(UINT nID)
{
    CSpinButtonCtrl& spin = Spin();
    if (IsPeriodEdit(nID))
        spin.SetRange(10, 100);
    else
        spin.SetRange(-16, 16);
    spin.SetBuddy(GetDlgItem(static_cast<int>(nID)));
    spin.SetPos(LeadingInteger(GetDlgItemText(static_cast<int>(nID))));
}

void CTeamMembersDlg::OnDeltaposCycleSpin(NMHDR*, LRESULT* pResult)
{
    if (m_nMode == MODE_SELECTED)
        m_nMode = MODE_EDITED;
    *pResult = 0;
}

void CTeamMembersDlg::OnResetCycles()
{
    const CBeing standard;
    for (const StandardLength& length : kStandardLengths)
        SetDlgItemText(length.id, QString::number(standard.*length.period));
    if (m_nMode == MODE_SELECTED)
        m_nMode = MODE_EDITED;
}

void CTeamMembersDlg::OnFemale()
{
    if (IsDlgButtonChecked(IDC_FEMALE)) {
        Enable(IDC_SETUP_EDIT, true);
        return;
    }
    Enable(IDC_SETUP_EDIT, false);
    Enable(IDC_PASSWORD, false);
    m_workingCopy.m_nMenstrualCycle = 0;
    m_workingCopy.m_nCycleStartDay = 1;
    m_workingCopy.m_nCycleStartMonth = 1;
    m_workingCopy.m_nCycleStartYear = 1000;
    m_workingCopy.m_bDisplayFemale = 1;
    m_workingCopy.m_strPassword.clear();
    m_workingCopy.m_nPeriodLength = 0;
    // The reset is a change of the shown member like any other: it waits for the commit, which OK or picking
    // another entry then makes, instead of being dropped without a word.
    if (m_nMode == MODE_SELECTED)
        m_nMode = MODE_EDITED;
}

void CTeamMembersDlg::OnSetupEdit()
{
    CTeamSetupDlg setup;
    if (!m_workingCopy.m_strPassword.isEmpty()) {
        CPasswordDlg password;
        password.m_strPassword = m_workingCopy.m_strPassword;
        password.m_bCheck = 1;
        if (password.DoModal() != IDOK)
            return;
        if (password.m_bChanged) {
            m_workingCopy.m_strPassword = password.m_strPassword;
            StoreWorkingCopy();
        }
        setup.m_bPasswordSet = 1;
    }

    // The record goes in after the password step, which may have changed the password.
    setup.m_record = m_workingCopy;
    if (setup.DoModal() != IDOK)
        return;
    m_workingCopy = setup.m_record;
    Enable(IDC_PASSWORD, m_workingCopy.m_nMenstrualCycle != 0);
    StoreWorkingCopy();
}

void CTeamMembersDlg::OnPassword()
{
    CPasswordDlg password;
    password.m_strPassword = m_workingCopy.m_strPassword;
    password.m_bSetMode = 1;
    if (password.DoModal() == IDOK && password.m_bChanged) {
        m_workingCopy.m_strPassword = password.m_strPassword;
        StoreWorkingCopy();
    }
}

void CTeamMembersDlg::Enable(int nID, bool enable)
{
    if (CWnd* control = GetDlgItem(nID))
        control->EnableWindow(enable);
}

bool CTeamMembersDlg::IsEnabled(int nID) const
{
    const CWnd* control = GetDlgItem(nID);
    return control && control->IsWindowEnabled();
}

CComboBox& CTeamMembersDlg::NameBox() const
{
    return *static_cast<CComboBox*>(GetDlgItem(IDC_MEMBER_NAME));
}

CSpinButtonCtrl& CTeamMembersDlg::Spin() const
{
    return *static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_CYCLE_SPIN));
}
