// The chart's switches that belong to the user rather than to a team: kept in the settings across sessions,
// never in a team file, whose bytes stay as they are.
#pragma once

#include "framework/Types.h"

#include <span>

class CCycloraView;

struct CViewPreference {
    const char* key; // in the settings file
    BOOL CCycloraView::*member;
};

// Every such switch, one row each.
std::span<const CViewPreference> ViewPreferences();
// Sets the view's switches from the settings; a switch never stored stays off.
void LoadViewPreferences(CCycloraView& view);
// Stores the switch of the view named by member.
void SaveViewPreference(const CCycloraView& view, BOOL CCycloraView::*member);
