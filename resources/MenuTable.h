// The main window's menu, accelerator table and toolbar, as data.
#pragma once

#include "framework/Types.h"

#include <QKeyCombination>
#include <span>

// Item flags, as the menu resource carries them.
enum : UINT { MF_STRING = 0x0, MF_GRAYED = 0x1, MF_CHECKED = 0x8, MF_SEPARATOR = 0x800 };

struct CMenuItemDef {
    const char* text; // "&" marks the mnemonic; after "\t" comes a label shown on the right, never a key
    UINT id;          // ID_SEPARATOR for a separator
    UINT flags;
};

struct CPopupDef {
    const char* text;
    std::span<const CMenuItemDef> items;
};

struct CAccelDef {
    QKeyCombination keys;
    UINT id;
};

struct CToolButtonDef {
    UINT id;          // ID_SEPARATOR for a separator
    const char* icon; // resource path of the button's picture
};

// Menu IDR_MAINFRAME, popups left to right.
std::span<const CPopupDef> MainMenu();
// Accelerator table IDR_MAINFRAME.
std::span<const CAccelDef> MainAccelerators();
// Keys beyond the accelerator table: for the commands that only a toolbar button offers, so that the
// keyboard reaches every command, and the desktop's keys for Exit and Hints.
std::span<const CAccelDef> NavigationKeys();
// Toolbar IDR_MAINFRAME, buttons and separators left to right.
std::span<const CToolButtonDef> MainToolbar();
