// CCompatibilityDlg: the compatibility of every pair of shown members in a chosen cycle at a chosen date.
#pragma once

#include "chart/Cycles.h"
#include "framework/widgets/Dialog.h"

#include <vector>

class CBeing;
class CCycloraDoc;

// Reads the team and changes nothing in it.
class CCompatibilityDlg : public CDialog {
public:
    CCompatibilityDlg();
    ~CCompatibilityDlg() override;

    CCycloraDoc* m_pDoc = nullptr; // set by the caller before DoModal; not owned
    Cycles::CCalendarDate m_date;  // the date the scores are taken at; the caller gives today
    CComboBox m_comboCycle;
    CEdit m_editDate;
    CGridCtrl m_grid;

    // What Copy puts on the clipboard: a line naming the cycle and the date, then the grid as tab-separated
    // lines, names heading rows and columns.
    QString TabSeparated() const;
    // What the dialog says under the grid: why the date is not taken, or that no member is shown.
    QString Problem() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    void OnSelchangeCycle();
    void OnChangeDate();
    void OnCopy();
    void FillGrid();
    void LayOut();
    void ShowProblem(const QString& problem);

    std::vector<const CBeing*> m_members;
    size_t m_nChoice = 0; // in Compatibility::kChoices
    class QLabel* m_pProblem = nullptr;

    static const CNotifyMapEntry<CCompatibilityDlg> kMessageMap[];
};
