// Setting > Team Members: the document runs the Team members dialog on itself and refreshes the chart.
#include "editing/TeamMembersCommand.h"

#include "chart/CycloraView.h"
#include "editing/TeamMembersDlg.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"

namespace {

const CMessageMapEntry<CCycloraDoc> kDocumentMap[] = {
    {ID_SETTING_TEAM_MEMBERS, &CCycloraDoc::OnSettingTeamMembers, nullptr},
};

} // namespace

bool RouteDocumentCommand(CCycloraDoc* pDoc, UINT id, CCmdUI* pCmdUI)
{
    return pDoc && DispatchCommand(pDoc, std::span<const CMessageMapEntry<CCycloraDoc>>(kDocumentMap), id, pCmdUI);
}

void CCycloraDoc::OnSettingTeamMembers()
{
    // The dialog works on the member list itself; how it was closed tells nothing, the modified flag does.
    CTeamMembersDlg dlg;
    dlg.m_pDoc = this;
    dlg.DoModal();
    if (!IsModified())
        return;
    if (auto* view = dynamic_cast<CCycloraView*>(GetFirstView()))
        view->UpdateLayout();
    UpdateAllViews(nullptr, 0, nullptr);
}
