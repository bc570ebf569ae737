// CHintsDlg: builds each tab's text from its fixed pieces and shows it when the tab is chosen; and the view's
// Hints command that opens it.
#include "commands/dialogs/HintsDlg.h"

#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "resources/DialogTemplates.h"
#include "resources/HintTexts.h"
#include "resources/Resource.h"

#include <QKeyEvent>
#include <QTabBar>

namespace {

// The positions the tabs are requested at. The fourth one lies past the end, so that tab is appended: it still
// comes fourth. The added tabs come last.
constexpr int kTabPositions[HINT_TAB_COUNT] = {0, 1, 2, 4, 5, 6};

// Ctrl+Tab and Ctrl+PgDown show the next page, with Shift or PgUp the one before, wherever the focus is in
// the dialog: the text box would take Ctrl+Tab for itself.
class CPageKeys : public QObject {
public:
    CPageKeys(QObject* parent, QTabBar* tabs) : QObject(parent), m_pTabs(tabs) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        int step = 0;
        if ((key->key() == Qt::Key_Tab && mods == Qt::ControlModifier) ||
            (key->key() == Qt::Key_PageDown && mods == Qt::ControlModifier))
            step = 1;
        else if (key->key() == Qt::Key_Backtab ||
                 (key->key() == Qt::Key_Tab && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
                 (key->key() == Qt::Key_PageUp && mods == Qt::ControlModifier))
            step = (key->modifiers() & Qt::ControlModifier) ? -1 : 0;
        if (step == 0)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        const int count = m_pTabs->count();
        m_pTabs->setCurrentIndex((m_pTabs->currentIndex() + step + count) % count);
        return true;
    }

private:
    QTabBar* m_pTabs;
};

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
    if (auto* tabs = qobject_cast<QTabBar*>(m_tabHints.GetWidget())) {
        auto* keys = new CPageKeys(GetWidget(), tabs);
        GetWidget()->installEventFilter(keys);
        for (QWidget* child : GetWidget()->findChildren<QWidget*>())
            child->installEventFilter(keys);
    }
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
