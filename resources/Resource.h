// Resource and command identifiers: dialogs (IDD_), controls (IDC_) and commands (ID_), with their fixed values.
#pragma once

#include "framework/Types.h"

// Resources
constexpr UINT IDR_MAINFRAME = 128;  // menu, accelerators, icon, toolbar and document string
constexpr UINT IDR_CYCLORTYPE = 129; // the team file's icon
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_PASSWORD = 137;
constexpr UINT IDD_TEAM_MEMBERS = 138;
constexpr UINT IDD_TEAM_SETUP = 139;
constexpr UINT IDD_DISPLAY_MEMBERS = 140;
constexpr UINT IDD_HINTS = 141;
constexpr UINT IDD_COMPATIBILITY = 160;
constexpr UINT IDD_BEST_DAYS = 161;

// Standard dialog buttons
constexpr UINT IDC_OK = 1;     // IDOK as a control id
// The Password template gives this id to its Cancel button and IDC_OK to its default button.
constexpr UINT IDC_CANCEL = 2; // IDCANCEL as a control id

// Team members dialog
constexpr UINT IDC_MEMBER_NAME = 1001;
constexpr UINT IDC_BIRTH_MONTH = 1002;
constexpr UINT IDC_BIRTH_DAY = 1003;
constexpr UINT IDC_ADD_MEMBER = 1004;
// The year does not follow the day directly, since 1004 is the Add button. Code that needs the
// three date fields has to name them instead of counting up from the month.
constexpr UINT IDC_BIRTH_YEAR = 1005;
// Periods and phases run in the same order, physical, intuitive, intellectual, emotional, so a
// phase id is its period id plus 4: 1006 goes with 1010 and 1009 with 1013.
constexpr UINT IDC_PHYSICAL_PERIOD = 1006;
constexpr UINT IDC_INTUITIVE_PERIOD = 1007;
constexpr UINT IDC_INTELLECTUAL_PERIOD = 1008;
constexpr UINT IDC_EMOTIONAL_PERIOD = 1009;
constexpr UINT IDC_PHYSICAL_PHASE = 1010;
constexpr UINT IDC_INTUITIVE_PHASE = 1011;
constexpr UINT IDC_INTELLECTUAL_PHASE = 1012;
constexpr UINT IDC_EMOTIONAL_PHASE = 1013;
// The numbers between 1013 and this one belong partly to the Team Setup dialog below. The dialogs'
// ranges interleave, so a new id has to be checked against the whole list and not only its own
// group.
constexpr UINT IDC_FEMALE = 1021;
constexpr UINT IDC_SETUP_EDIT = 1022;
constexpr UINT IDC_DELETE_MEMBER = 1024;
constexpr UINT IDC_PASSWORD = 1035;
constexpr UINT IDC_CYCLE_SPIN = 1036;
constexpr UINT IDC_RESET_CYCLES = 1047;

// Team Setup dialog
constexpr UINT IDC_MENSTRUAL_GROUP = 1014;
constexpr UINT IDC_DISPLAY_GRAPH = 1016;
constexpr UINT IDC_CYCLE_START_MONTH = 1017;
constexpr UINT IDC_CYCLE_START_DAY = 1018;
constexpr UINT IDC_CYCLE_START_YEAR = 1019;
constexpr UINT IDC_MENSTRUAL_CYCLE = 1020;
constexpr UINT IDC_NO_PASSWORD = 1050;
constexpr UINT IDC_PERIOD_LENGTH = 1053;
constexpr UINT IDC_OVULATION_DAY = 1054;

// Password dialog
constexpr UINT IDC_PASSWORD_ENTRY = 1030;
// This is the push button of the Password dialog, while the similarly named IDC_PASSWORD_NEW is
// the edit field for the new password.
constexpr UINT IDC_NEW_PASSWORD = 1031;
constexpr UINT IDC_PASSWORD_NEW = 1032;
constexpr UINT IDC_PASSWORD_VERIFY = 1033;

// Display Members and Hints dialogs
constexpr UINT IDC_MEMBER_LIST = 1051;
constexpr UINT IDC_DISPLAY_CHECK = 1052;
constexpr UINT IDC_HINT_TABS = 1059;
constexpr UINT IDC_HINT_TEXT = 1060;
// Team Compatibility and Best Days dialogs
constexpr UINT IDC_COMPAT_CYCLE = 1101;
constexpr UINT IDC_COMPAT_DATE = 1102;
constexpr UINT IDC_COMPAT_GRID = 1103;
constexpr UINT IDC_COMPAT_COPY = 1104;
constexpr UINT IDC_BEST_FROM = 1111;
constexpr UINT IDC_BEST_TO = 1112;
// Here the order is physical, emotional, intellectual, intuitive, which is neither that of the
// period fields nor that of the View commands. An offset from one group must not be used in
// another.
constexpr UINT IDC_BEST_PHYSICAL = 1113;
constexpr UINT IDC_BEST_EMOTIONAL = 1114;
constexpr UINT IDC_BEST_INTELLECTUAL = 1115;
constexpr UINT IDC_BEST_INTUITIVE = 1116;
constexpr UINT IDC_BEST_LIST = 1117;

// Commands of the program
constexpr UINT ID_SETTING_TEAM_MEMBERS = 32773;
constexpr UINT ID_MONTH_BACK = 32775;
constexpr UINT ID_YEAR_BACK = 32778;
constexpr UINT ID_YEAR_FORWARD = 32779;
constexpr UINT ID_MONTH_FORWARD = 32780;
constexpr UINT ID_TODAY = 32785;
constexpr UINT ID_NORMAL_VIEW = 32786;
// The six ids from here to ID_VIEW_FEMALE are consecutive, 32789 to 32794, and in the order of
// their items in the View menu.
constexpr UINT ID_VIEW_PHYSICAL = 32789;
constexpr UINT ID_VIEW_INTELLECTUAL = 32790;
constexpr UINT ID_VIEW_EMOTIONAL = 32791;
constexpr UINT ID_VIEW_INTUITIVE = 32792;
constexpr UINT ID_VIEW_COMPOSITE = 32793;
constexpr UINT ID_VIEW_FEMALE = 32794;
constexpr UINT ID_PEN_WIDTH = 32795;
constexpr UINT ID_STRETCH_COMPOSITE = 32796;
constexpr UINT ID_DISPLAY_MEMBERS = 32799;
constexpr UINT ID_COMPARE_GRAPHS = 32801;
constexpr UINT ID_HELP_HINTS = 32803;
constexpr UINT ID_VIEW_COLORBLIND = 32820;
// Lies outside the run of the other curve commands, so a range test from ID_VIEW_PHYSICAL to
// ID_VIEW_FEMALE does not cover it.
constexpr UINT ID_VIEW_SECONDARY = 32910;
constexpr UINT ID_SETTING_COMPATIBILITY = 32911;
constexpr UINT ID_SETTING_BEST_DAYS = 32912;
constexpr UINT ID_VIEW_CRITICAL_DAYS = 32920;
constexpr UINT ID_FILE_EXPORT_CALENDAR = 32921;
constexpr UINT ID_VIEW_PLANNER = 32922;
constexpr UINT ID_FILE_IMPORT_MEMBERS = 32940;
constexpr UINT ID_FILE_EXPORT_MEMBERS = 32941;
// The list is not sorted by number, so the last line does not show the highest one in use: 32941
// stands just above.
constexpr UINT ID_SETTING_REMINDERS = 32937;

// Framework commands
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_FILE_MRU_FILE4 = 57619;
// From ID_FILE_MRU_FILE1 to here are 16 numbers, 57616 to 57631, of which the first four end at
// ID_FILE_MRU_FILE4. No other command may take a number in this run.
constexpr UINT ID_FILE_MRU_LAST = 57631;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_NEXT_PANE = 57680;
constexpr UINT ID_PREV_PANE = 57681;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;
// Marks separators in the menu and toolbar tables, so no command can have the id 0.
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;
