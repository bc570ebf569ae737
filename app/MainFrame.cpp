// The main window: bars and menus from the resource tables, update-UI, command routing, drops and closing.
#include "app/MainFrame.h"

#include "app/IconCache.h"
#include "app/KeyIndicators.h"
#include "app/PlannerHost.h"
#include "app/ViewHost.h"
#include "app/WindowPlacement.h"
#include "chart/CycloraView.h"
#include "cycles/DayReading.h"
#include "framework/widgets/DesktopPalette.h"
#include "resources/MenuTable.h"
#include "resources/Resource.h"
#include "resources/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QToolBar>
#include <algorithm>
#include <array>

namespace {

// A prompt that reads nothing still has to reach the status bar as such: an empty status tip would mean
// "the pointer left", which brings back "Ready".
const QString kEmptyPrompt = QStringLiteral(" ");

// The update-UI object for one action: check marks make the action checkable, and a handler that never
// enables or disables leaves that to whether the command has a handler at all.
class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(UINT id, QAction* action) : CCmdUI(id), m_pAction(action) {}
    void SetCheck(int check) override
    {
        CCmdUI::SetCheck(check);
        m_pAction->setCheckable(true);
        m_pAction->setChecked(check != 0);
    }
    void Enable(bool enable) override
    {
        CCmdUI::Enable(enable);
        m_bEnableChanged = true;
        m_pAction->setEnabled(enable);
    }
    bool m_bEnableChanged = false;

private:
    QAction* m_pAction;
};

using FrameEntry = CMessageMapEntry<CMainFrame>;

const std::array kFrameMap{
    FrameEntry{ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolbar, &CMainFrame::OnUpdateViewToolbar},
    FrameEntry{ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateViewStatusBar},
};

constexpr std::array kIndicators{ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

QString MenuText(const char* text)
{
    return QCoreApplication::translate("Menu", text);
}

} // namespace

CMessagePane::CMessagePane(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void CMessagePane::SetFullText(const QString& text)
{
    m_strText = text;
    Elide();
}

QSize CMessagePane::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize CMessagePane::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

void CMessagePane::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void CMessagePane::Elide()
{
    const QString shown = fontMetrics().elidedText(m_strText, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == m_strText ? QString() : m_strText);
}

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent), m_pMessage(new CMessagePane(this))
{
    setObjectName(QStringLiteral("statusBar"));
    addWidget(m_pMessage, 1);
    for (UINT id : kIndicators) {
        auto* pane = new QLabel(LoadString(id), this);
        pane->setFrameShape(QFrame::StyledPanel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + 12);
        addPermanentWidget(pane);
        m_indicators.push_back(pane);
    }
    SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE));
    UpdateKeyIndicators();
    QCoreApplication::instance()->installEventFilter(this);
}

void CStatusBar::UpdateKeyIndicators()
{
    const std::optional<unsigned> lit = ReadLockKeys();
    constexpr std::array kLocks{LOCK_CAPS, LOCK_NUM, LOCK_SCROLL};
    for (size_t i = 0; i < m_indicators.size(); ++i) {
        QLabel* pane = m_indicators[i];
        if (!lit) {
            pane->setText(LoadString(kIndicators[i]));
            pane->setEnabled(false);
            continue;
        }
        // As with any key indicator, a lock that is off leaves its pane blank.
        pane->setEnabled(true);
        pane->setText((*lit & kLocks[i]) ? LoadString(kIndicators[i]) : QString());
    }
}

bool CStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateKeyIndicators();
    } else if (event->type() == QEvent::ApplicationActivate) {
        UpdateKeyIndicators();
    }
    return QStatusBar::eventFilter(watched, event);
}

QString CStatusBar::GetMessageText() const
{
    return m_pMessage->FullText();
}

void CStatusBar::SetMessageText(const QString& text)
{
    m_pMessage->SetFullText(text);
}

CMainFrame::CMainFrame(CPrintManager& printing)
    : m_pView(std::make_unique<CCycloraView>()), m_pViewHost(new CViewHost(printing, this))
{
    PreCreateWindow();
    OnCreate();
}

CMainFrame::~CMainFrame()
{
    // The host goes with the window's children; the view must not keep pointing at it.
    m_pViewHost->SetView(nullptr);
}

void CMainFrame::PreCreateWindow()
{
    resize(615, 460);
    setWindowIcon(CachedIcon(QStringLiteral(":/icons/cyclora.svg")));
    OnUpdateFrameTitle(LoadString(AFX_IDS_UNTITLED));
}

bool CMainFrame::OnCreate()
{
    m_pViewHost->SetView(m_pView.get());
    m_pCentral = new QStackedWidget(this);
    m_pCentral->addWidget(m_pViewHost);
    m_pPlannerPane = new CPlannerPane(m_pCentral);
    m_pCentral->addWidget(m_pPlannerPane);
    m_pPlannerPane->Host()->SetView(m_pView.get());
    setCentralWidget(m_pCentral);
    connect(m_pViewHost, &CViewHost::viewChanged, this, &CMainFrame::SyncPlanner);
    connect(m_pPlannerPane->Host(), &CPlannerHost::openChart, this, &CMainFrame::OpenChartAt);
    m_pViewHost->SetPrintSubstitute([this]() -> CView* {
        return m_pView->m_bShowPlanner ? m_pPlannerPane->Host()->PrintView(m_pViewHost) : nullptr;
    });
    BuildMenu();
    BuildAccelerators();
    if (!BuildToolBar())
        return false;
    BuildStatusBar();
    setAcceptDrops(true);
    return true;
}

QAction* CMainFrame::CommandAction(UINT id)
{
    if (QAction* existing = FindAction(id))
        return existing;
    auto* action = new QAction(this);
    action->setStatusTip(HasString(id) && !CommandPrompt(id).isEmpty() ? CommandPrompt(id) : kEmptyPrompt);
    action->setToolTip(CommandTooltip(id));
    action->setIconVisibleInMenu(false);
    action->setMenuRole(QAction::NoRole);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_actions[id] = action;
    return action;
}

QAction* CMainFrame::FindAction(UINT id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::BuildMenu()
{
    for (const CPopupDef& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(MenuText(popup.text));
        for (const CMenuItemDef& item : popup.items) {
            if (item.flags & MF_SEPARATOR) {
                menu->addSeparator();
                continue;
            }
            if (item.id == ID_FILE_MRU_FILE1) {
                for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE4; ++id) {
                    QAction* entry = CommandAction(id);
                    menu->addAction(entry);
                    m_recentFiles.push_back(entry);
                }
                m_strRecentFilePlaceholder = MenuText(item.text);
                UpdateRecentFileMenu();
                continue;
            }
            QAction* action = CommandAction(item.id);
            // The text after the tab is a label the menu shows on the right; it never becomes a shortcut.
            action->setText(MenuText(item.text));
            if (item.flags & MF_CHECKED) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            action->setEnabled(!(item.flags & MF_GRAYED));
            menu->addAction(action);
        }
        connect(menu, &QMenu::aboutToShow, this, [this] {
            UpdateRecentFileMenu();
            UpdateCommandUI();
        });
    }
}

void CMainFrame::BuildAccelerators()
{
    for (const CAccelDef& accel : MainAccelerators())
        m_accelerators.push_back(AddKey(accel));
    for (const CAccelDef& accel : NavigationKeys())
        m_navigationKeys.push_back(AddKey(accel));
}

QAction* CMainFrame::AddKey(const CAccelDef& accel)
{
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(accel.keys));
    action->setShortcutContext(Qt::WindowShortcut);
    const UINT id = accel.id;
    connect(action, &QAction::triggered, this, [this, id] {
        // A key does what its command's menu item or button would do, and nothing when no one handles it.
        CCmdUI probe(id);
        probe.m_bQueryHandler = true;
        if (RouteCommand(id, &probe))
            OnCommand(id);
    });
    addAction(action);
    return action;
}

bool CMainFrame::BuildToolBar()
{
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("toolBar"));
    m_wndToolBar->setWindowTitle(QCoreApplication::translate("CMainFrame", "Toolbar"));
    m_wndToolBar->setIconSize(QSize(25, 15));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    const QPalette& palette = m_wndToolBar->palette();
    const std::optional<QColor> darkBackground =
        IsDarkPalette(palette) ? std::optional(palette.color(QPalette::Button)) : std::nullopt;
    for (const CToolButtonDef& button : MainToolbar()) {
        if (button.id == ID_SEPARATOR) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* action = CommandAction(button.id);
        const QIcon icon = CachedIcon(QString::fromUtf8(button.icon), darkBackground);
        if (icon.isNull())
            return false;
        action->setIcon(icon);
        if (action->text().isEmpty())
            action->setText(CommandTooltip(button.id));
        m_wndToolBar->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    return true;
}

void CMainFrame::BuildStatusBar()
{
    m_wndStatusBar = new CStatusBar(this);
    setStatusBar(m_wndStatusBar);
}

void CMainFrame::OnCommand(UINT id)
{
    RouteCommand(id, nullptr);
    // Menus are brought up to date as they open; the toolbar's pressed buttons must follow at once.
    UpdateCommandUI();
}

bool CMainFrame::RouteCommand(UINT id, CCmdUI* pCmdUI)
{
    return std::any_of(m_route.begin(), m_route.end(),
                       [id, pCmdUI](CCmdTarget* target) { return target->OnCmdMsg(id, pCmdUI); });
}

bool CMainFrame::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    return DispatchCommand<CMainFrame>(this, kFrameMap, id, pCmdUI);
}

void CMainFrame::UpdateCommandUI()
{
    for (const auto& [id, action] : m_actions) {
        CActionCmdUI ui(id, action);
        RouteCommand(id, &ui);
        if (ui.m_bEnableChanged)
            continue;
        CCmdUI probe(id);
        probe.m_bQueryHandler = true;
        action->setEnabled(RouteCommand(id, &probe));
    }
}

void CMainFrame::UpdateRecentFileMenu()
{
    const QString currentDir = QDir::currentPath();
    for (int i = 0; i < static_cast<int>(m_recentFiles.size()); ++i) {
        QAction* entry = m_recentFiles[static_cast<size_t>(i)];
        const QString name = m_callbacks.recentFileName ? m_callbacks.recentFileName(i, currentDir) : QString();
        if (name.isEmpty()) {
            // An empty list shows the menu's own greyed entry in place of the files.
            entry->setVisible(i == 0);
            entry->setText(m_strRecentFilePlaceholder);
            continue;
        }
        QString escaped = name;
        escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
        entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(escaped));
        entry->setVisible(true);
    }
}

void CMainFrame::SetCallbacks(CFrameCallbacks callbacks)
{
    m_callbacks = std::move(callbacks);
    UpdateRecentFileMenu();
}

void CMainFrame::SyncPlanner()
{
    if (!m_pCentral)
        return;
    QWidget* shown = m_pView->m_bShowPlanner ? static_cast<QWidget*>(m_pPlannerPane) : m_pViewHost;
    if (m_pView->m_bShowPlanner)
        m_pPlannerPane->Host()->ViewChanged();
    if (m_pCentral->currentWidget() != shown) {
        const bool focused = m_pCentral->currentWidget()->isAncestorOf(QApplication::focusWidget()) ||
                             m_pCentral->currentWidget() == QApplication::focusWidget();
        m_pCentral->setCurrentWidget(shown);
        if (focused)
            (m_pView->m_bShowPlanner ? static_cast<QWidget*>(m_pPlannerPane->Host()) : m_pViewHost)->setFocus();
    }
}

void CMainFrame::OpenChartAt(int day, int row)
{
    const Cycles::CCalendarDate date = Cycles::FromDayNumber(Cycles::DayNumber(m_pView->FirstDay()) + day);
    if (m_pView->m_bShowPlanner)
        OnCommand(ID_VIEW_PLANNER);
    m_pView->ShowReferenceDay(date);
    // The window starts five days before the reference day.
    m_pViewHost->ShowDay(5, row);
    m_pViewHost->setFocus();
}

void CMainFrame::OnUpdateFrameTitle(const QString& documentTitle)
{
    setWindowTitle(documentTitle + QStringLiteral(" - ") + LoadString(AFX_IDS_APP_TITLE));
    if (m_pViewHost)
        m_pViewHost->SetDocumentTitle(documentTitle);
}

void CMainFrame::ActivateFrame()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void CMainFrame::OnViewToolbar()
{
    m_wndToolBar->setVisible(m_wndToolBar->isHidden());
}

void CMainFrame::OnViewStatusBar()
{
    m_wndStatusBar->setVisible(m_wndStatusBar->isHidden());
}

void CMainFrame::OnUpdateViewToolbar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndToolBar->isHidden() ? 0 : 1);
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndStatusBar->isHidden() ? 0 : 1);
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty())
            m_wndStatusBar->SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE));
        else
            m_wndStatusBar->SetMessageText(tip == kEmptyPrompt ? QString() : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_callbacks.canClose && !m_callbacks.canClose()) {
        event->ignore();
        return;
    }
    SaveWindowPlacement(*this, QLatin1String(kMainWindowPlacement));
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    if (!m_callbacks.openFile)
        return;
    event->acceptProposedAction();
    ActivateFrame();
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            m_callbacks.openFile(url.toLocalFile());
    }
    UpdateCommandUI();
}
