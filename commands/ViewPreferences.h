// The chart's switches that belong to the user rather than to a team: kept in the settings across sessions,
// never in a team file, whose bytes stay as they are.
#pragma once

#include "framework/Types.h"

class CCycloraView;

// Sets the view's switches from the settings; a switch never stored stays off.
void LoadViewPreferences(CCycloraView& view);
// Stores the choice that holds member, as the view has it now.
void SaveViewPreference(const CCycloraView& view, BOOL CCycloraView::*member);
