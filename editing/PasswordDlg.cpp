// The Password dialog: the current password first, then a new one typed twice, checked and hashed here.
#include "editing/PasswordDlg.h"

#include <QCoreApplication>

#include "framework/MessageService.h"
#include "model/Password.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

namespace {

// Looked up when shown, so that it is in the language loaded at start.
QString Caption()
{
    return QCoreApplication::translate("CPasswordDlg", "Team Setup");
}
constexpr int kMaxPasswordChars = 8;

} // namespace

const CNotifyMapEntry<CPasswordDlg> CPasswordDlg::kMessageMap[] = {
    NotifyEntry(BN_CLICKED, IDC_NEW_PASSWORD, &CPasswordDlg::OnNewPassword),
};

bool CPasswordDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(this, kMessageMap, code, id, pNMHDR, pResult) || CDialog::OnNotify(code, id, pNMHDR, pResult);
}

CPasswordDlg::CPasswordDlg(QWidget* pParent) : CDialog(g_tmplPassword, pParent) {}

CPasswordDlg::~CPasswordDlg()
{
    WipeTypedTexts();
}

bool CPasswordDlg::DestroyWindow()
{
    WipeTypedTexts();
    return CDialog::DestroyWindow();
}

void CPasswordDlg::WipeTypedTexts()
{
    // The edits let go of their texts first, so that the fields hold the only copies and are wiped in place.
    if (GetWidget()) {
        for (int id : {IDC_PASSWORD_ENTRY, IDC_PASSWORD_NEW, IDC_PASSWORD_VERIFY})
            SetDlgItemText(id, QString());
    }
    WipeString(m_strEntry);
    WipeString(m_strNew);
    WipeString(m_strVerify);
}

void CPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PASSWORD_ENTRY, m_strEntry);
    DDV_MaxChars(pDX, m_strEntry, kMaxPasswordChars);
    DDX_Text(pDX, IDC_PASSWORD_NEW, m_strNew);
    DDV_MaxChars(pDX, m_strNew, kMaxPasswordChars);
    DDX_Text(pDX, IDC_PASSWORD_VERIFY, m_strVerify);
    DDV_MaxChars(pDX, m_strVerify, kMaxPasswordChars);
}

bool CPasswordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bSetMode && m_strPassword.isEmpty()) {
        // No password yet: there is none to give first.
        Enable(IDC_PASSWORD_ENTRY, false);
        Enable(IDC_NEW_PASSWORD, false);
        GotoDlgCtrl(GetDlgItem(IDC_PASSWORD_NEW));
    } else {
        Enable(IDC_PASSWORD_NEW, false);
        Enable(IDC_PASSWORD_VERIFY, false);
        GotoDlgCtrl(GetDlgItem(IDC_PASSWORD_ENTRY));
    }
    return TRUE;
}

bool CPasswordDlg::Matches(const QString& typed) const
{
    return VerifyPassword(typed, m_strPassword);
}

void CPasswordDlg::OnNewPassword()
{
    if (!UpdateData(TRUE))
        return;
    if (!Matches(m_strEntry)) {
        MessageBeep(MB_ICONEXCLAMATION);
        AfxMessageBox(QCoreApplication::translate("CPasswordDlg", " Please enter correct Password"), Caption(),
                      MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_PASSWORD_ENTRY));
        return;
    }
    Enable(IDC_PASSWORD_ENTRY, false);
    Enable(IDC_PASSWORD_NEW, true);
    Enable(IDC_PASSWORD_VERIFY, true);
    GotoDlgCtrl(GetDlgItem(IDC_PASSWORD_NEW));
}

void CPasswordDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_bCheck && !Matches(m_strEntry)) {
        AfxMessageBox(QCoreApplication::translate("CPasswordDlg", "Please re-entry password or select 'Cancel'"),
                      Caption(), MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_PASSWORD_ENTRY));
        return;
    }
    // With the current-password edit put aside, the two new edits are the ones in use.
    if (!GetDlgItem(IDC_PASSWORD_ENTRY)->IsWindowEnabled()) {
        if (m_strNew != m_strVerify) {
            MessageBeep(MB_ICONEXCLAMATION);
            AfxMessageBox(QCoreApplication::translate("CPasswordDlg", " Please re-type  Password"), Caption(),
                          MB_ICONEXCLAMATION);
            GotoDlgCtrl(GetDlgItem(IDC_PASSWORD_NEW));
            return;
        }
        if (!AcceptNewPassword())
            return;
    }
    CDialog::OnOK();
}

bool CPasswordDlg::AcceptNewPassword()
{
    if (m_strNew.isEmpty()) {
        m_strPassword.clear();
    } else {
        const QString hash = HashPassword(m_strNew);
        // Hashing fails only for want of memory; an empty result must not pass for "no password".
        if (hash.isEmpty()) {
            AfxMessageBox(QCoreApplication::translate("CPasswordDlg", "Not enough memory!"), Caption(),
                          MB_ICONEXCLAMATION);
            return false;
        }
        m_strPassword = hash;
    }
    m_bChanged = 1;
    return true;
}

void CPasswordDlg::Enable(int nID, bool enable)
{
    if (CWnd* control = GetDlgItem(nID))
        control->EnableWindow(enable);
}
