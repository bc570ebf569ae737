// The document's message map: Setting > Team Members, which the document handles itself.
#pragma once

#include "framework/CmdTarget.h"

class CCycloraDoc;

// Runs the document's handler of id, or with pCmdUI its update-UI handler; true when the document handles id.
bool RouteDocumentCommand(CCycloraDoc* pDoc, UINT id, CCmdUI* pCmdUI);
