// CBestDaysDlg: the best days of the shown members over a range, and the chart moved to one of them.
#pragma once

#include "cycles/BestDays.h"
#include "framework/widgets/Dialog.h"

#include <vector>

class CCycloraView;

// Reads the team and changes nothing in it; a double-clicked day becomes the chart's reference day.
class CBestDaysDlg : public CDialog {
public:
    CBestDaysDlg();
    ~CBestDaysDlg() override;

    CCycloraView* m_pView = nullptr; // set by the caller before DoModal; its document is the team; not owned
    Cycles::CCalendarDate m_from;    // the range the dialog opens on; the caller gives the next 90 days
    Cycles::CCalendarDate m_to;
    CEdit m_editFrom;
    CEdit m_editTo;
    CListBox m_listDays;

    // The days listed, best first.
    const std::vector<BestDays::CBestDay>& Listed() const { return m_best; }

    static constexpr int kListed = 10;

    // Why the list is empty, in the user's words; the command line says the same.
    static QString EmptyText(BestDays::EmptyReason reason);
    // What the dialog says under an empty list; empty while days are listed.
    QString Explanation() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    void OnChangeRange();
    void OnCycle();
    void OnDblclkDays();
    void LayOut();
    void FillList();
    Cycles::CCycleSet ChosenCycles() const;

    std::vector<BestDays::CBestDay> m_best;
    class QLabel* m_pExplanation = nullptr;
    class QPushButton* m_pShow = nullptr;
    bool m_bRangeRead = true; // both dates read as dates

    static const CNotifyMapEntry<CBestDaysDlg> kMessageMap[];
};
