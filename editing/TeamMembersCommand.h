// CTeamMembersCommand: the document's command target for Setting > Team Members, working on the document it
// holds.
#pragma once

#include "framework/CmdTarget.h"

class CCycloraDoc;

class CTeamMembersCommand : public CCmdTarget {
public:
    // doc (not owned) must outlive this target.
    explicit CTeamMembersCommand(CCycloraDoc& doc) : m_pDoc(&doc) {}

    // The document's message map: runs the handler of id, or with pCmdUI its update-UI handler; true when
    // the document handles id.
    bool OnCmdMsg(UINT id, CCmdUI* pCmdUI) override;

    CCycloraDoc* GetDocument() const { return m_pDoc; }

    // Runs the Team members dialog on the document, then refreshes the chart.
    void OnSettingTeamMembers();

private:
    CCycloraDoc* m_pDoc;
};

// The same for a caller that holds only the document: a one-off CTeamMembersCommand on pDoc.
bool RouteDocumentCommand(CCycloraDoc* pDoc, UINT id, CCmdUI* pCmdUI);
