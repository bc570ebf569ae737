// The chart view's message map.
#include "commands/ViewMessageMap.h"

#include "chart/CycloraView.h"
#include "resources/Resource.h"

#include <array>

namespace {

using Entry = CMessageMapEntry<CCycloraView>;

const std::array kViewMap{
    Entry{ID_MONTH_BACK, &CCycloraView::OnMonthBack, nullptr},
    Entry{ID_MONTH_FORWARD, &CCycloraView::OnMonthForward, nullptr},
    Entry{ID_YEAR_BACK, &CCycloraView::OnYearBack, nullptr},
    Entry{ID_YEAR_FORWARD, &CCycloraView::OnYearForward, nullptr},
    Entry{ID_TODAY, &CCycloraView::OnToday, nullptr},
    Entry{ID_NORMAL_VIEW, &CCycloraView::OnNormalView, &CCycloraView::OnUpdateNormalView},
    Entry{ID_VIEW_PHYSICAL, &CCycloraView::OnViewPhysical, &CCycloraView::OnUpdateViewPhysical},
    Entry{ID_VIEW_INTELLECTUAL, &CCycloraView::OnViewIntellectual, &CCycloraView::OnUpdateViewIntellectual},
    Entry{ID_VIEW_EMOTIONAL, &CCycloraView::OnViewEmotional, &CCycloraView::OnUpdateViewEmotional},
    Entry{ID_VIEW_INTUITIVE, &CCycloraView::OnViewIntuitive, &CCycloraView::OnUpdateViewIntuitive},
    Entry{ID_VIEW_COMPOSITE, &CCycloraView::OnViewComposite, &CCycloraView::OnUpdateViewComposite},
    Entry{ID_VIEW_FEMALE, &CCycloraView::OnViewFemale, &CCycloraView::OnUpdateViewFemale},
    Entry{ID_PEN_WIDTH, &CCycloraView::OnPenWidth, &CCycloraView::OnUpdatePenWidth},
    Entry{ID_STRETCH_COMPOSITE, &CCycloraView::OnStretchComposite, &CCycloraView::OnUpdateStretchComposite},
    Entry{ID_COMPARE_GRAPHS, &CCycloraView::OnCompareGraphs, &CCycloraView::OnUpdateCompareGraphs},
    Entry{ID_DISPLAY_MEMBERS, &CCycloraView::OnDisplayMembers, nullptr},
    Entry{ID_HELP_HINTS, &CCycloraView::OnHelpHints, nullptr},
    // Printing belongs to the framework, which runs the view's printing hooks around the job.
    Entry{ID_FILE_PRINT, &CCycloraView::OnFilePrint, nullptr},
    Entry{ID_FILE_PRINT_PREVIEW, &CCycloraView::OnFilePrintPreview, nullptr},
};

} // namespace

bool RouteViewCommand(CCycloraView* view, UINT id, CCmdUI* pCmdUI)
{
    return view && DispatchCommand<CCycloraView>(view, kViewMap, id, pCmdUI);
}
