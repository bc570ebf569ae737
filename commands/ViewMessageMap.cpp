// The chart view's message map: which of CViewCommands' handlers answers each command.
#include "commands/ViewMessageMap.h"

#include "chart/CycloraView.h"
#include "commands/ViewCommands.h"
#include "resources/Resource.h"

#include <array>

namespace {

using Entry = CMessageMapEntry<CViewCommands>;

// A row ties a command id to the handler that runs it and to the one that refreshes its menu item
// or button; nullptr in the last column marks a command that has no state to show, such as a date
// move or a dialog. The array's size is deduced from its rows, so a new command needs a row here
// and no count to change.
const std::array kViewMap{
    Entry{ID_MONTH_BACK, &CViewCommands::OnMonthBack, nullptr},
    Entry{ID_MONTH_FORWARD, &CViewCommands::OnMonthForward, nullptr},
    Entry{ID_YEAR_BACK, &CViewCommands::OnYearBack, nullptr},
    Entry{ID_YEAR_FORWARD, &CViewCommands::OnYearForward, nullptr},
    Entry{ID_TODAY, &CViewCommands::OnToday, nullptr},
    Entry{ID_NORMAL_VIEW, &CViewCommands::OnNormalView, &CViewCommands::OnUpdateNormalView},
    Entry{ID_VIEW_PHYSICAL, &CViewCommands::OnViewPhysical, &CViewCommands::OnUpdateViewPhysical},
    Entry{ID_VIEW_INTELLECTUAL, &CViewCommands::OnViewIntellectual, &CViewCommands::OnUpdateViewIntellectual},
    Entry{ID_VIEW_EMOTIONAL, &CViewCommands::OnViewEmotional, &CViewCommands::OnUpdateViewEmotional},
    Entry{ID_VIEW_INTUITIVE, &CViewCommands::OnViewIntuitive, &CViewCommands::OnUpdateViewIntuitive},
    Entry{ID_VIEW_COMPOSITE, &CViewCommands::OnViewComposite, &CViewCommands::OnUpdateViewComposite},
    Entry{ID_VIEW_FEMALE, &CViewCommands::OnViewFemale, &CViewCommands::OnUpdateViewFemale},
    Entry{ID_PEN_WIDTH, &CViewCommands::OnPenWidth, &CViewCommands::OnUpdatePenWidth},
    Entry{ID_STRETCH_COMPOSITE, &CViewCommands::OnStretchComposite, &CViewCommands::OnUpdateStretchComposite},
    Entry{ID_COMPARE_GRAPHS, &CViewCommands::OnCompareGraphs, &CViewCommands::OnUpdateCompareGraphs},
    Entry{ID_VIEW_CRITICAL_DAYS, &CViewCommands::OnViewCriticalDays, &CViewCommands::OnUpdateViewCriticalDays},
    Entry{ID_VIEW_COLORBLIND, &CViewCommands::OnColorBlindPalette, &CViewCommands::OnUpdateColorBlindPalette},
    Entry{ID_VIEW_PLANNER, &CViewCommands::OnViewPlanner, &CViewCommands::OnUpdateViewPlanner},
    Entry{ID_DISPLAY_MEMBERS, &CViewCommands::OnDisplayMembers, nullptr},
    Entry{ID_HELP_HINTS, &CViewCommands::OnHelpHints, nullptr},
    Entry{ID_VIEW_SECONDARY, &CViewCommands::OnViewSecondary, &CViewCommands::OnUpdateViewSecondary},
    Entry{ID_SETTING_COMPATIBILITY, &CViewCommands::OnTeamCompatibility, nullptr},
    Entry{ID_SETTING_BEST_DAYS, &CViewCommands::OnBestDays, nullptr},
    Entry{ID_FILE_PRINT, &CViewCommands::OnFilePrint, nullptr},
    Entry{ID_FILE_PRINT_PREVIEW, &CViewCommands::OnFilePrintPreview, nullptr},
};

} // namespace

// One table serves both uses, so running a command and refreshing its check mark go by the same
// row.
bool CViewCommands::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    return DispatchCommand<CViewCommands>(this, kViewMap, id, pCmdUI);
}

// Unlike the toggles that flip a field of the view and repaint, this one changes nothing here and
// leaves the whole step to the view.
void CViewCommands::OnNormalView()
{
    m_pView->OnNormalView();
}

void CViewCommands::OnFilePrint()
{
    m_pView->OnFilePrint();
}

void CViewCommands::OnFilePrintPreview()
{
    m_pView->OnFilePrintPreview();
}

// The null test comes before the view is dereferenced, so a caller may pass a null pointer and
// simply gets the answer for a command not handled.
bool RouteViewCommand(CCycloraView* view, UINT id, CCmdUI* pCmdUI)
{
    if (!view)
        return false;
    // The target lives on the stack for this one call and holds just a pointer to the view. State
    // that must last between commands therefore belongs in the view, and no handler may leave
    // behind a pointer to its target.
    CViewCommands commands(*view);
    return commands.OnCmdMsg(id, pCmdUI);
}
