// Dialog templates as plain data: caption, size and font of a dialog and its controls in dialog units.
#pragma once

#include "framework/Types.h"

#include <span>

// The id of controls nobody addresses (labels, frames); several controls may share it.
constexpr int IDC_STATIC = -1;

enum class CControlKind {
    PushButton,
    DefPushButton, // the button Enter presses
    Edit,
    ComboDropDown, // an edit field with a list that drops down
    ListBox,
    CheckBox, // automatic: a click toggles it before the dialog hears of it
    Static,   // a line or a block of text
    GroupBox,
    Spin, // up-down arrows that step a number shown in a buddy edit
    TabControl,
    Grid, // a table of cells under column headings and beside row headings, scrolling both ways
    Icon, // the application's icon
};

// Style flags of a control; each applies to the kinds named.
enum : UINT {
    CTL_DISABLED = 1u << 0,       // any: starts disabled (a static is then drawn grey)
    CTL_READONLY = 1u << 1,       // edit
    CTL_DIGITS = 1u << 2,         // edit: only the digits 0..9 can be typed
    CTL_CENTER = 1u << 3,         // edit, static: text centred
    CTL_PASSWORD = 1u << 4,       // edit: typed characters shown masked
    CTL_AUTOHSCROLL = 1u << 5,    // edit, combo: text scrolls sideways; without it typing stops at the right edge
    CTL_MULTILINE = 1u << 6,      // edit: several lines, wrapped at the right edge; check box: text wraps
    CTL_VSCROLL = 1u << 7,        // edit, list, combo: a vertical scroll bar when needed
    CTL_VSCROLL_ALWAYS = 1u << 8, // list: the vertical scroll bar shown even when not needed
    CTL_SORTED = 1u << 9,         // list, combo: entries kept in alphabetical order
    CTL_BORDER = 1u << 10,        // list, edit: a thin frame
    CTL_CLIENTEDGE = 1u << 11,    // edit: a sunken frame
    CTL_VTOP = 1u << 12,          // check box: text aligned to the top
    CTL_HORZ = 1u << 13,          // spin: left and right arrows rather than up and down
    CTL_WRAP = 1u << 14,          // spin: stepping past an end of the range goes to the other end
    CTL_SETBUDDYINT = 1u << 15,   // spin: writes its position into its buddy edit after each step
    CTL_NOPREFIX = 1u << 16,      // static: '&' is shown as it is
};

// Style flags of the dialog itself.
enum : UINT {
    DLG_CAPTION = 1u << 0,
    DLG_SYSMENU = 1u << 1, // a system menu and a close box
    DLG_MODALFRAME = 1u << 2,
    DLG_CLIENTEDGE = 1u << 3, // a sunken edge around the client area
};

struct CDialogControl {
    int id;
    CControlKind kind;
    const char* text; // UTF-8; "" for none
    int x, y, cx, cy; // dialog units
    UINT style = 0;
};

struct CDialogTemplate {
    UINT id;
    const char* caption;
    int cx, cy; // client area, dialog units
    const char* fontName;
    int fontPoints;
    UINT style;
    std::span<const CDialogControl> controls; // template order, which is also the tab order
};
