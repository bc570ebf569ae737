// The main menu, the accelerator table and the toolbar of the main window.
#include "resources/MenuTable.h"

#include "resources/Resource.h"

#include <QtGlobal>
#include <array>

namespace {

// Describes the main window's commands in constant tables, which four functions hand out as spans
// without copying. The tables meet only in the command ids: ID_FILE_OPEN, for one, stands in the
// File menu, among the accelerators and on the toolbar, and is one command in all three. The order
// of the rows is the order of the items and buttons. Labels are only marked for translation here,
// so whoever shows them has to look them up in the context "Menu". A separator has a null text, so
// its id or flag must be tested before the text is used.
constexpr CMenuItemDef kSeparator{nullptr, ID_SEPARATOR, MF_SEPARATOR};

// The array takes its length from its rows, so an item can be added without changing a count. Each
// access letter occurs once in this menu, for example "v" for Print Preview because "P" belongs to
// Print and "r" to Print Setup; a new item needs a letter still free.
constexpr std::array kFileMenu{
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N"), ID_FILE_NEW, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S"), ID_FILE_SAVE, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Save &As..."), ID_FILE_SAVE_AS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Export Calendar..."), ID_FILE_EXPORT_CALENDAR, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Import Members..."), ID_FILE_IMPORT_MEMBERS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Export &Members..."), ID_FILE_EXPORT_MEMBERS, MF_STRING},
    kSeparator,
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Print...\tCtrl+P"), ID_FILE_PRINT, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Print Pre&view"), ID_FILE_PRINT_PREVIEW, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "P&rint Setup..."), ID_FILE_PRINT_SETUP, MF_STRING},
    kSeparator,
    // Stands for the whole recent-file list, which replaces it once it holds a file.
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Recent File"), ID_FILE_MRU_FILE1, MF_GRAYED},
    kSeparator,
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT, MF_STRING},
};

// The items from Physical to Female carry MF_CHECKED and so start with a check mark, while
// Secondary Cycles, Critical Days and the palette start without one. These flags are only the
// state written in the table and, being constant, do not follow later changes.
constexpr std::array kViewMenu{
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Toolbar\tCntr+T"), ID_VIEW_TOOLBAR, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Status Bar"), ID_VIEW_STATUS_BAR, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Compare &Graphs\tCntr+C"), ID_COMPARE_GRAPHS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "P&lanner"), ID_VIEW_PLANNER, MF_STRING},
    kSeparator,
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Physical"), ID_VIEW_PHYSICAL, MF_CHECKED},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Intellectual"), ID_VIEW_INTELLECTUAL, MF_CHECKED},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Emotional"), ID_VIEW_EMOTIONAL, MF_CHECKED},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "I&ntuitive"), ID_VIEW_INTUITIVE, MF_CHECKED},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Composite"), ID_VIEW_COMPOSITE, MF_CHECKED},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Female"), ID_VIEW_FEMALE, MF_CHECKED},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Secondary C&ycles"), ID_VIEW_SECONDARY, MF_STRING},
    kSeparator,
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Critical &Days"), ID_VIEW_CRITICAL_DAYS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Colour-&Blind Palette"), ID_VIEW_COLORBLIND, MF_STRING},
};

// Display Members, Normal View, Pen Width and Stretch Composite are on the toolbar too, under the
// same ids. An id changed here has to change in kToolbar as well, or the button and the item
// become different commands.
constexpr std::array kSettingMenu{
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Team Members\tCtr+T"), ID_SETTING_TEAM_MEMBERS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Display Members\tCntr+D"), ID_DISPLAY_MEMBERS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Team &Compatibility..."), ID_SETTING_COMPATIBILITY, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Best Days..."), ID_SETTING_BEST_DAYS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Reminders..."), ID_SETTING_REMINDERS, MF_STRING},
    kSeparator,
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Normal View\tCntr+N"), ID_NORMAL_VIEW, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Pen &Width\tCntr+W"), ID_PEN_WIDTH, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&Stretch Composite\tCntr+S"), ID_STRETCH_COMPOSITE, MF_STRING},
};

// Both commands can also be reached without the menu: Hints by F1 in kNavigationKeys, About by its
// toolbar button. The blank at the end of the Hints label is part of the key its translation is
// found by.
constexpr std::array kHelpMenu{
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "Hi&nts "), ID_HELP_HINTS, MF_STRING},
    CMenuItemDef{QT_TRANSLATE_NOOP("Menu", "&About Cyclora..."), ID_APP_ABOUT, MF_STRING},
};

// Each popup holds a span over its item array, so the arrays must stand above this table and keep
// static storage. A new popup needs its own array and a row here.
constexpr std::array kMenu{
    CPopupDef{QT_TRANSLATE_NOOP("Menu", "&File"), kFileMenu},
    CPopupDef{QT_TRANSLATE_NOOP("Menu", "&View"), kViewMenu},
    // The one popup without an access letter had no way in by Alt; "&Setting" shows the same word.
    CPopupDef{QT_TRANSLATE_NOOP("Menu", "&Setting"), kSettingMenu},
    CPopupDef{QT_TRANSLATE_NOOP("Menu", "&Help"), kHelpMenu},
};

// One row is one key, so a command with two keys has two rows: Undo has Ctrl+Z and Alt+Backspace.
// The fourteen rows serve ten commands. No key appears both here and in kNavigationKeys; before
// adding one, look in both tables, since the same key in each would name two commands.
constexpr std::array kAccelerators{
    CAccelDef{Qt::CTRL | Qt::Key_N, ID_FILE_NEW},         CAccelDef{Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
    CAccelDef{Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},        CAccelDef{Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
    CAccelDef{Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},        CAccelDef{Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    CAccelDef{Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},         CAccelDef{Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
    CAccelDef{Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},        CAccelDef{Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
    CAccelDef{Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},       CAccelDef{Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
    CAccelDef{QKeyCombination(Qt::Key_F6), ID_NEXT_PANE}, CAccelDef{Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
};

// The date buttons have no menu item; these keys reach them. Plain Page Up and Page Down stay with the
// chart, which scrolls by them at its real size. Ctrl+Q and F1 are the desktop's keys for quitting and help,
// both free in the accelerator table.
constexpr std::array kNavigationKeys{
    CAccelDef{Qt::CTRL | Qt::Key_Q, ID_APP_EXIT},
    CAccelDef{QKeyCombination(Qt::Key_F1), ID_HELP_HINTS},
    CAccelDef{Qt::CTRL | Qt::Key_PageUp, ID_MONTH_BACK},
    CAccelDef{Qt::CTRL | Qt::Key_PageDown, ID_MONTH_FORWARD},
    CAccelDef{Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp, ID_YEAR_BACK},
    CAccelDef{Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown, ID_YEAR_FORWARD},
    CAccelDef{Qt::CTRL | Qt::Key_Home, ID_TODAY},
};

// The icon is null, so the id has to be compared with ID_SEPARATOR before the path is used. The id
// comes first in this struct, whereas a menu item starts with its text.
constexpr CToolButtonDef kToolSeparator{ID_SEPARATOR, nullptr};

// Icon paths starting with ":/" are read from Qt's built-in resources, so a new picture must be
// added to those too. The five date buttons run from a year back to a year forward with Today in
// the middle, and each has a key in kNavigationKeys. Critical Days has to stay last, because the
// Hints text calls it the last toolbar button.
constexpr std::array kToolbar{
    CToolButtonDef{ID_FILE_OPEN, ":/icons/open.svg"},
    CToolButtonDef{ID_FILE_SAVE, ":/icons/save.svg"},
    kToolSeparator,
    CToolButtonDef{ID_EDIT_COPY, ":/icons/copy.svg"},
    CToolButtonDef{ID_FILE_PRINT, ":/icons/print.svg"},
    kToolSeparator,
    CToolButtonDef{ID_COMPARE_GRAPHS, ":/icons/compare.svg"},
    CToolButtonDef{ID_NORMAL_VIEW, ":/icons/normal-view.svg"},
    CToolButtonDef{ID_PEN_WIDTH, ":/icons/pen-width.svg"},
    CToolButtonDef{ID_STRETCH_COMPOSITE, ":/icons/stretch.svg"},
    CToolButtonDef{ID_DISPLAY_MEMBERS, ":/icons/members.svg"},
    kToolSeparator,
    CToolButtonDef{ID_YEAR_BACK, ":/icons/year-back.svg"},
    CToolButtonDef{ID_MONTH_BACK, ":/icons/month-back.svg"},
    CToolButtonDef{ID_TODAY, ":/icons/today.svg"},
    CToolButtonDef{ID_MONTH_FORWARD, ":/icons/month-forward.svg"},
    CToolButtonDef{ID_YEAR_FORWARD, ":/icons/year-forward.svg"},
    kToolSeparator,
    CToolButtonDef{ID_APP_ABOUT, ":/icons/about.svg"},
    kToolSeparator,
    CToolButtonDef{ID_VIEW_CRITICAL_DAYS, ":/icons/critical-days.svg"},
};

} // namespace

// The returned span and the item spans inside it refer to constants, so callers may keep them but
// cannot alter them.
std::span<const CPopupDef> MainMenu()
{
    return kMenu;
}

std::span<const CAccelDef> MainAccelerators()
{
    return kAccelerators;
}

// Handed out separately from MainAccelerators, so a caller that wants every key in these tables
// has to read both.
std::span<const CAccelDef> NavigationKeys()
{
    return kNavigationKeys;
}

std::span<const CToolButtonDef> MainToolbar()
{
    return kToolbar;
}
