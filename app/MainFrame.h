// CMainFrame: the program's one window, with the menu, accelerators, toolbar and status bar built from the
// resource tables, the chart view in its client area, and the routing of every command.
#pragma once

#include "framework/CmdTarget.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCycloraView;
class CPlannerPane;
class CPrintManager;
class CViewHost;
struct CAccelDef;
class QAction;
class QMenu;
class QStackedWidget;
class QToolBar;

// The status bar's message pane: a text too long for the pane is cut short with an ellipsis and held whole in
// the tooltip, so that no text ever widens the window.
class CMessagePane : public QLabel {
    Q_OBJECT
public:
    explicit CMessagePane(QWidget* parent);
    QString FullText() const { return m_strText; }
    void SetFullText(const QString& text);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();
    QString m_strText;
};

// The status bar: the message pane, then the CAP, NUM and SCRL indicators.
class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent);
    // The message pane's text ("Ready" when idle).
    QString GetMessageText() const;
    void SetMessageText(const QString& text);
    // The indicator panes, left to right.
    std::vector<QLabel*> GetIndicators() const { return m_indicators; }
    // Shows which lock keys are on; where that cannot be read the panes show their names greyed.
    void UpdateKeyIndicators();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMessagePane* m_pMessage;
    std::vector<QLabel*> m_indicators;
};

// What the window asks of whoever runs it.
struct CFrameCallbacks {
    // May the window close now? (A modified team asks to be saved first.) Unset: always.
    std::function<bool()> canClose;
    // Opens a file dropped on the window.
    std::function<void(const QString& path)> openFile;
    // The File menu's text for recent file index, shortened against currentDir; empty past the list's end.
    std::function<QString(int index, const QString& currentDir)> recentFileName;
};

class CMainFrame : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CPrintManager& printing);
    ~CMainFrame() override;

    CCycloraView* GetActiveView() const { return m_pView.get(); }
    CViewHost* GetViewHost() const { return m_pViewHost; }
    // The planner, shown instead of the chart while View > Planner is on.
    CPlannerPane* GetPlannerPane() const { return m_pPlannerPane; }
    // Shows the planner or the chart as the view's switch has it.
    void SyncPlanner();
    // Leaves the planner for the chart at the planner's day, with the row's member in view and the cursor there.
    void OpenChartAt(int day, int row);
    CStatusBar* GetStatusBar() const { return m_wndStatusBar; }
    QToolBar* GetToolBar() const { return m_wndToolBar; }

    // The action that menu items and toolbar buttons of a command share; nullptr for an unknown id.
    QAction* FindAction(UINT id) const;
    // The hidden actions that carry the accelerator table.
    const std::vector<QAction*>& GetAcceleratorActions() const { return m_accelerators; }
    // The File menu's entries standing for the recent-file list, in order.
    const std::vector<QAction*>& GetRecentFileActions() const { return m_recentFiles; }

    // The targets a command is offered to, in order (view, document, frame, application); the first that
    // handles it ends the route. Until it is set the frame offers commands only to itself.
    void SetRoute(std::vector<CCmdTarget*> route) { m_route = std::move(route); }
    void SetCallbacks(CFrameCallbacks callbacks);

    // Sends command id along the route.
    void OnCommand(UINT id);
    // Asks every command's update handler for its check mark, and disables commands nobody handles.
    void UpdateCommandUI();
    // Shows the recent-file list in the File menu.
    void UpdateRecentFileMenu();
    // "<document title> - Cyclora".
    void OnUpdateFrameTitle(const QString& documentTitle);
    // Brings the window to the front.
    void ActivateFrame();

    // The route itself: true when a target runs (or, with pCmdUI, updates) the command.
    bool RouteCommand(UINT id, CCmdUI* pCmdUI);
    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;

    // Frame commands
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnUpdateViewToolbar(CCmdUI* pCmdUI);
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PreCreateWindow();
    bool OnCreate();
    QAction* CommandAction(UINT id);
    void BuildMenu();
    void BuildAccelerators();
    QAction* AddKey(const CAccelDef& accel);
    bool BuildToolBar();
    void BuildStatusBar();

    CStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    std::unique_ptr<CCycloraView> m_pView;
    CViewHost* m_pViewHost = nullptr;
    QStackedWidget* m_pCentral = nullptr;
    CPlannerPane* m_pPlannerPane = nullptr;
    std::map<UINT, QAction*> m_actions;
    std::vector<QAction*> m_accelerators;
    std::vector<QAction*> m_navigationKeys; // the date commands, which have no menu item
    std::vector<QAction*> m_recentFiles;
    QString m_strRecentFilePlaceholder;
    std::vector<CCmdTarget*> m_route{this};
    CFrameCallbacks m_callbacks;
};
