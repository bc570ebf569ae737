// CHintsDlg: fixed help texts under four tabs, shown read-only.
#pragma once

#include "framework/widgets/Dialog.h"

#include <QString>

class CHintsDlg : public CDialog {
public:
    CHintsDlg();
    ~CHintsDlg() override;

    // The text for a tab index: 0 Getting Started, 1 Features, 2 Specific Commands, any other About Biorhythm.
    static QString BuildText(int tab);
    // The text the dialog opens with.
    static QString BuildStartText();

    CEdit m_editText;
    CTabCtrl m_tabHints;
    QString m_strText; // what the text box shows; the caller puts the start text here before DoModal

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    void OnSelchangeHintTabs(NMHDR* pNMHDR, LRESULT* pResult);

    static const CNotifyMapEntry<CHintsDlg> kMessageMap[];
};
