// The string table: the program's fixed texts by id, and the command prompts and tooltips joined from the
// command table, read the way the window layer asks for them.
#pragma once

#include "framework/Types.h"

#include <QString>

// Identifiers of the fixed texts that are not commands.
enum : UINT {
    AFX_IDS_APP_TITLE = 57344,   // "Cyclora"
    AFX_IDS_IDLEMESSAGE = 57345, // "Ready"
    AFX_IDS_UNTITLED = 61443,    // "Untitled"
    IDS_OPENFILE = 61700,        // caption of the Open dialog
    IDS_SAVEFILE,                // caption of the Save As dialog
    IDS_ALLFILTER,               // "All Files (*.*)"
    IDP_ASK_TO_SAVE,             // "Save changes to %1?"
    IDP_FAILED_TO_CREATE_DOC,    // "Failed to create empty document."
    IDP_UNREG_DONE,
    IDP_UNREG_FAILURE,
    IDP_NO_PRINTER,
    IDP_FAILED_TO_PRINT,
    IDS_HASHING_PASSWORDS, // label of the progress of a save that hashes an old file's passwords
    IDS_CANCEL,            // "Cancel"
};

// Fields of the document string (string IDR_MAINFRAME), separated by "\n" there.
enum class DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

// The text with that id; empty when the table has none. A command's entry is "prompt\ntooltip".
QString LoadString(UINT id);
// Whether the table has an entry for id at all (a command with no prompt has none).
bool HasString(UINT id);
// One field of the document string.
QString GetDocString(DocStringIndex index);
// The status-bar prompt and the tooltip of a command: the two halves of its entry.
QString CommandPrompt(UINT id);
QString CommandTooltip(UINT id);
