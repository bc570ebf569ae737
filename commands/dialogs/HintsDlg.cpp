// CHintsDlg: builds each tab's text from its fixed pieces and shows it when the tab is chosen; and the view's
// Hints command that opens it.
#include "commands/dialogs/HintsDlg.h"

#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "resources/DialogTemplates.h"
#include "resources/HintTexts.h"
#include "resources/Resource.h"

namespace {

// The positions the tabs are requested at. The fourth lies past the end, so that tab is appended: it still
// comes fourth. The planner's page comes last.
constexpr int kTabPositions[HINT_TAB_COUNT] = {0, 1, 2, 4, 5};

} // namespace

const CNotifyMapEntry<CHintsDlg> CHintsDlg::kMessageMap[] = {
    NotifyEntry(TCN_SELCHANGE, IDC_HINT_TABS, &CHintsDlg::OnSelchangeHintTabs),
};

CHintsDlg::CHintsDlg() : CDialog(g_tmplHints) {}

CHintsDlg::~CHintsDlg() = default;

QString CHintsDlg::BuildText(int tab)
{
    return JoinHintPieces(HintTabPieces(tab));
}

QString CHintsDlg::BuildStartText()
{
    return JoinHintPieces(HintStartPieces());
}

void CHintsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HINT_TEXT, m_editText);
    DDX_Control(pDX, IDC_HINT_TABS, m_tabHints);
    DDX_Text(pDX, IDC_HINT_TEXT, m_strText);
}

bool CHintsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int tab = 0; tab < HINT_TAB_COUNT; ++tab)
        m_tabHints.InsertItem(kTabPositions[tab], HintTabLabel(tab));
    return true;
}

bool CHintsDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(this, std::span(kMessageMap), code, id, pNMHDR, pResult) ||
           CDialog::OnNotify(code, id, pNMHDR, pResult);
}

void CHintsDlg::OnSelchangeHintTabs(NMHDR*, LRESULT* pResult)
{
    // The tab with the focus is the one just chosen, by click or by arrow key.
    m_strText = BuildText(m_tabHints.GetCurFocus());
    UpdateData(false);
    if (pResult)
        *pResult = 0;
}

void CViewCommands::OnHelpHints()
{
    CHintsDlg dlg;
    dlg.m_strText = CHintsDlg::BuildStartText();
    dlg.DoModal();
}
