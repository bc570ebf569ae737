// Setting > Team Members: the Team members dialog on the document, then the chart refreshed.
#include "editing/TeamMembersCommand.h"

#include "chart/CycloraView.h"
#include "editing/TeamMembersDlg.h"
#include "model/CycloraDoc.h"
#include "resources/Resource.h"

#include <array>

namespace {

using Entry = CMessageMapEntry<CTeamMembersCommand>;

const std::array kDocumentMap{
    Entry{ID_SETTING_TEAM_MEMBERS, &CTeamMembersCommand::OnSettingTeamMembers, nullptr},
};

} // namespace

bool CTeamMembersCommand::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    return DispatchCommand<CTeamMembersCommand>(this, kDocumentMap, id, pCmdUI);
}

bool RouteDocumentCommand(CCycloraDoc* pDoc, UINT id, CCmdUI* pCmdUI)
{
    if (!pDoc)
        return false;
    CTeamMembersCommand command(*pDoc);
    return command.OnCmdMsg(id, pCmdUI);
}

void CTeamMembersCommand::OnSettingTeamMembers()
{
    // The dialog works on the member list itself; how it was closed tells nothing, the modified flag does.
    CTeamMembersDlg dlg;
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
    if (!m_pDoc->IsModified())
        return;
    if (auto* view = dynamic_cast<CCycloraView*>(m_pDoc->GetFirstView()))
        view->UpdateLayout();
    m_pDoc->UpdateAllViews(nullptr, 0, nullptr);
}
