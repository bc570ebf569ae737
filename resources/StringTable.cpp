// The fixed texts of the program, and the lookup that joins them with the command table.
#include "resources/StringTable.h"

#include "resources/CommandTable.h"
#include "resources/Resource.h"

#include <QStringList>
#include <array>

namespace {

struct CStringEntry {
    UINT id;
    const char* text;
};

constexpr std::array kStrings{
    CStringEntry{IDR_MAINFRAME, "Cyclora\n\nCycra\nCyclor aFiles (*.zyk)\n.zyk\nCyclora\nCyclora Document"},
    CStringEntry{AFX_IDS_APP_TITLE, "Cyclora"},
    CStringEntry{AFX_IDS_IDLEMESSAGE, "Ready"},
    CStringEntry{AFX_IDS_UNTITLED, "Untitled"},
    CStringEntry{ID_INDICATOR_CAPS, "CAP"},
    CStringEntry{ID_INDICATOR_NUM, "NUM"},
    CStringEntry{ID_INDICATOR_SCRL, "SCRL"},
    CStringEntry{IDS_OPENFILE, "Open"},
    CStringEntry{IDS_SAVEFILE, "Save As"},
    CStringEntry{IDS_ALLFILTER, "All Files (*.*)"},
    CStringEntry{IDP_ASK_TO_SAVE, "Save changes to %1?"},
    CStringEntry{IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    CStringEntry{IDP_UNREG_DONE, "System registry entries have been removed and the INI file (if any) was deleted."},
    CStringEntry{IDP_UNREG_FAILURE, "Not all of the system registry entries (or INI file) were removed."},
    CStringEntry{IDP_NO_PRINTER, "No printer is installed."},
    CStringEntry{IDP_FAILED_TO_PRINT, "Failed to print %1."},
    CStringEntry{IDS_HASHING_PASSWORDS, "Protecting the passwords of %1..."},
    CStringEntry{IDS_CANCEL, "Cancel"},
};

const CStringEntry* FindString(UINT id)
{
    for (const auto& entry : kStrings) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString LoadString(UINT id)
{
    if (const CStringEntry* entry = FindString(id))
        return QString::fromUtf8(entry->text);
    if (const CCommandDef* command = FindCommand(id); command && command->prompt)
        return QString::fromUtf8(command->prompt) + QLatin1Char('\n') + QString::fromUtf8(command->tooltip);
    return {};
}

bool HasString(UINT id)
{
    if (FindString(id))
        return true;
    const CCommandDef* command = FindCommand(id);
    return command && command->prompt;
}

QString GetDocString(DocStringIndex index)
{
    return LoadString(IDR_MAINFRAME).split(QLatin1Char('\n')).value(static_cast<int>(index));
}

QString CommandPrompt(UINT id)
{
    return LoadString(id).section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(UINT id)
{
    return LoadString(id).section(QLatin1Char('\n'), 1, 1);
}
