// The command vocabulary: every command a menu item, toolbar button or key can send, with its status-bar
// prompt and toolbar tooltip.
#pragma once

#include "framework/Types.h"

#include <span>

struct CCommandDef {
    UINT id;
    const char* name;    // the identifier's name, for messages and tests
    const char* prompt;  // status-bar prompt; nullptr when the command has no string at all
    const char* tooltip; // toolbar tooltip; empty when there is none
};

std::span<const CCommandDef> CommandTable();
// The row of id, or nullptr.
const CCommandDef* FindCommand(UINT id);
