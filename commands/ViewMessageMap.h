// The chart view's message map, for a caller that holds only the view.
#pragma once

#include "framework/CmdTarget.h"

class CCycloraView;

// Runs the view's handler of id (or with pCmdUI its update-UI handler) through a CViewCommands on view;
// false when the view has none, so that the command goes on to the document, the frame and the application.
bool RouteViewCommand(CCycloraView* view, UINT id, CCmdUI* pCmdUI);
