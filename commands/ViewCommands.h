// CViewCommands: the chart view's command target, with the handlers of the date moves, the display toggles
// and the Display Members and Hints dialogs, working on the view it holds.
#pragma once

#include "framework/CmdTarget.h"

class CCycloraView;

class CViewCommands : public CCmdTarget {
public:
    // view (not owned) must outlive this target.
    explicit CViewCommands(CCycloraView& view) : m_pView(&view) {}

    // The view's message map: runs the handler of id, or with pCmdUI its update-UI handler; false when the
    // view has none, so that the command goes on along the route.
    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;

    CCycloraView* GetView() const { return m_pView; }

    // Date window
    void OnMonthBack();
    void OnMonthForward();
    void OnYearBack();
    void OnYearForward();
    void OnToday();

    // Display toggles
    void OnNormalView();
    void OnViewPhysical();
    void OnViewIntellectual();
    void OnViewEmotional();
    void OnViewIntuitive();
    void OnViewComposite();
    void OnViewFemale();
    void OnPenWidth();
    void OnStretchComposite();
    void OnCompareGraphs();
    void OnUpdateNormalView(CCmdUI* pCmdUI);
    void OnUpdateViewPhysical(CCmdUI* pCmdUI);
    void OnUpdateViewIntellectual(CCmdUI* pCmdUI);
    void OnUpdateViewEmotional(CCmdUI* pCmdUI);
    void OnUpdateViewIntuitive(CCmdUI* pCmdUI);
    void OnUpdateViewComposite(CCmdUI* pCmdUI);
    void OnUpdateViewFemale(CCmdUI* pCmdUI);
    void OnUpdatePenWidth(CCmdUI* pCmdUI);
    void OnUpdateStretchComposite(CCmdUI* pCmdUI);
    void OnUpdateCompareGraphs(CCmdUI* pCmdUI);
    // The user's own switches, kept in the settings.
    void OnColorBlindPalette();
    void OnViewPlanner();
    void OnUpdateViewPlanner(CCmdUI* pCmdUI);
    void OnUpdateColorBlindPalette(CCmdUI* pCmdUI);

    // The critical-day marks, a preference of the user's kept in the settings, never in the team file.
    void OnViewCriticalDays();
    void OnUpdateViewCriticalDays(CCmdUI* pCmdUI);

    // Dialogs
    void OnDisplayMembers();
    void OnHelpHints();

    // Team insight: the secondary cycles (a choice kept in the user's settings), the compatibility of every
    // pair and the best days.
    void OnViewSecondary();
    void OnUpdateViewSecondary(CCmdUI* pCmdUI);
    void OnTeamCompatibility();
    void OnBestDays();

    // Printing belongs to the framework, which runs the view's printing hooks around the job.
    void OnFilePrint();
    void OnFilePrintPreview();

private:
    CCycloraView* m_pView;
};
