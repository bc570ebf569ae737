// The Best Days dialog: the ten best days of the range for the cycles ticked, found again on every change.
#include "commands/dialogs/BestDaysDlg.h"

#include "chart/CycloraView.h"
#include "commands/dialogs/DateText.h"
#include "model/CycloraDoc.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <array>

namespace {

struct CCycleBox {
    int id;
    int cycle;
};
constexpr std::array<CCycleBox, 4> kCycleBoxes = {{{IDC_BEST_PHYSICAL, Cycles::Physical},
                                                   {IDC_BEST_EMOTIONAL, Cycles::Emotional},
                                                   {IDC_BEST_INTELLECTUAL, Cycles::Intellectual},
                                                   {IDC_BEST_INTUITIVE, Cycles::Intuitive}}};

} // namespace

const CNotifyMapEntry<CBestDaysDlg> CBestDaysDlg::kMessageMap[] = {
    NotifyEntry(EN_CHANGE, IDC_BEST_FROM, &CBestDaysDlg::OnChangeRange),
    NotifyEntry(EN_CHANGE, IDC_BEST_TO, &CBestDaysDlg::OnChangeRange),
    NotifyEntry(BN_CLICKED, IDC_BEST_PHYSICAL, &CBestDaysDlg::OnCycle),
    NotifyEntry(BN_CLICKED, IDC_BEST_EMOTIONAL, &CBestDaysDlg::OnCycle),
    NotifyEntry(BN_CLICKED, IDC_BEST_INTELLECTUAL, &CBestDaysDlg::OnCycle),
    NotifyEntry(BN_CLICKED, IDC_BEST_INTUITIVE, &CBestDaysDlg::OnCycle),
    NotifyEntry(LBN_DBLCLK, IDC_BEST_LIST, &CBestDaysDlg::OnDblclkDays),
};

CBestDaysDlg::CBestDaysDlg() : CDialog(g_tmplBestDays) {}

CBestDaysDlg::~CBestDaysDlg() = default;

void CBestDaysDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_BEST_FROM, m_editFrom);
    DDX_Control(pDX, IDC_BEST_TO, m_editTo);
    DDX_Control(pDX, IDC_BEST_LIST, m_listDays);
}

bool CBestDaysDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Cycles::CCycleSet defaults = BestDays::DefaultCycles();
    for (const CCycleBox& box : kCycleBoxes)
        CheckDlgButton(box.id, (defaults & Cycles::Bit(box.cycle)) ? 1 : 0);
    m_editFrom.SetWindowText(DateText::Format(m_from));
    m_editTo.SetWindowText(DateText::Format(m_to));
    FillList();
    return true;
}

bool CBestDaysDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(this, kMessageMap, code, id, pNMHDR, pResult) || CDialog::OnNotify(code, id, pNMHDR, pResult);
}

Cycles::CCycleSet CBestDaysDlg::ChosenCycles() const
{
    Cycles::CCycleSet cycles = 0;
    for (const CCycleBox& box : kCycleBoxes) {
        if (IsDlgButtonChecked(box.id))
            cycles |= Cycles::Bit(box.cycle);
    }
    return cycles;
}

void CBestDaysDlg::OnChangeRange()
{
    // Half-typed dates empty the list until the range reads again.
    const auto from = DateText::Parse(m_editFrom.GetWindowText());
    const auto to = DateText::Parse(m_editTo.GetWindowText());
    m_bRangeRead = from && to;
    if (m_bRangeRead) {
        m_from = *from;
        m_to = *to;
    }
    FillList();
}

void CBestDaysDlg::OnCycle()
{
    FillList();
}

void CBestDaysDlg::FillList()
{
    if (!m_listDays.GetWidget())
        return;
    m_best.clear();
    if (m_bRangeRead && m_pView && m_pView->GetDocument() && !Cycles::CheckRange(m_from, m_to)) {
        m_best = BestDays::Rank(Cycles::ShownMembers(*m_pView->GetDocument()), m_from, m_to, ChosenCycles(), kListed);
    }
    m_listDays.ResetContent();
    for (const BestDays::CBestDay& day : m_best)
        m_listDays.AddString(DateText::Format(day.date) + QStringLiteral("    ") + QString::number(day.score, 'f', 1));
}

void CBestDaysDlg::OnDblclkDays()
{
    const int index = m_listDays.GetCurSel();
    if (!m_pView || index < 0 || static_cast<size_t>(index) >= m_best.size())
        return;
    m_pView->ShowReferenceDay(m_best[static_cast<size_t>(index)].date);
    m_pView->Invalidate(true);
}
