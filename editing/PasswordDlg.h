// CPasswordDlg: sets, changes, removes and checks a member's password, which only ever leaves the dialog as
// its salted hash.
#pragma once

#include "framework/widgets/Dialog.h"

#include <QString>

class CPasswordDlg : public CDialog {
public:
    explicit CPasswordDlg(QWidget* pParent = nullptr);
    ~CPasswordDlg() override;
    // The typed texts are wiped from the edits and the fields as the window goes.
    bool DestroyWindow() override;

    int m_bChanged = 0;    // a new password was accepted; m_strPassword then holds its stored form
    int m_bCheck = 0;      // set by the caller: OK requires the current password
    int m_bSetMode = 0;    // set by the caller: opened to set or change the password
    QString m_strPassword; // in: the stored value (empty or a hash); out: the new one when m_bChanged
    QString m_strEntry;    // the current password as typed
    QString m_strNew;      // "Enter New"
    QString m_strVerify;   // "Verify"

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;

    void OnNewPassword();

private:
    // Whether typed text is the password behind the stored value (an empty one is matched by empty text).
    bool Matches(const QString& typed) const;
    bool AcceptNewPassword();
    void WipeTypedTexts();
    void Enable(int nID, bool enable);

    static const CNotifyMapEntry<CPasswordDlg> kMessageMap[];
};
