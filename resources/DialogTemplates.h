// The dialog templates of the program, one per dialog; each is defined in the resources file named after it.
#pragma once

#include "framework/DialogTemplate.h"

extern const CDialogTemplate g_tmplAboutBox; // IDD_ABOUTBOX (100), AboutBoxTemplate.cpp
// The About box's licence line, which --version prints too: translate it in the context "Dialog".
extern const char* const g_szLicenseLine;
extern const CDialogTemplate g_tmplPassword;       // IDD_PASSWORD (137), PasswordTemplate.cpp
extern const CDialogTemplate g_tmplTeamMembers;    // IDD_TEAM_MEMBERS (138), TeamMembersTemplate.cpp
extern const CDialogTemplate g_tmplTeamSetup;      // IDD_TEAM_SETUP (139), TeamSetupTemplate.cpp
extern const CDialogTemplate g_tmplDisplayMembers; // IDD_DISPLAY_MEMBERS (140), DisplayMembersTemplate.cpp
extern const CDialogTemplate g_tmplHints;          // IDD_HINTS (141), HintsTemplate.cpp
extern const CDialogTemplate g_tmplCompatibility;  // IDD_COMPATIBILITY (160), CompatibilityTemplate.cpp
extern const CDialogTemplate g_tmplBestDays;       // IDD_BEST_DAYS (161), BestDaysTemplate.cpp
