// The fixed texts of the program, and the lookup that joins them with the command table.
#include "resources/StringTable.h"

#include "resources/CommandTable.h"
#include "resources/Resource.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace {

// Finds the text for a numeric id, first in the table of fixed strings and then in the command
// table. A command's prompt and tooltip are joined by a line break, and CommandPrompt and
// CommandTooltip cut that text apart again. GetDocString picks one field from the document string
// in the same table. Translation takes place at each lookup, so the tables hold only source texts.
struct CStringEntry {
    UINT id;
    const char* text;
};

// The first row with a matching id wins, so a second row with the same id would never be found. A
// "%1" stays in the text LoadString returns, for the caller to fill in.
constexpr std::array kStrings{
    CStringEntry{IDR_MAINFRAME, "Cyclora\n\nCycra\nCyclor aFiles (*.zyk)\n.zyk\nCyclora\nCyclora Document"},
    CStringEntry{AFX_IDS_APP_TITLE, "Cyclora"},
    CStringEntry{AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "Ready")},
    CStringEntry{AFX_IDS_UNTITLED, QT_TRANSLATE_NOOP("StringTable", "Untitled")},
    CStringEntry{ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("StringTable", "CAP")},
    CStringEntry{ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("StringTable", "NUM")},
    CStringEntry{ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("StringTable", "SCRL")},
    CStringEntry{IDS_OPENFILE, QT_TRANSLATE_NOOP("StringTable", "Open")},
    CStringEntry{IDS_SAVEFILE, QT_TRANSLATE_NOOP("StringTable", "Save As")},
    CStringEntry{IDS_ALLFILTER, QT_TRANSLATE_NOOP("StringTable", "All Files (*.*)")},
    CStringEntry{IDP_ASK_TO_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save changes to %1?")},
    CStringEntry{IDP_FAILED_TO_CREATE_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to create empty document.")},
    CStringEntry{IDP_UNREG_DONE,
                 QT_TRANSLATE_NOOP("StringTable",
                                   "System registry entries have been removed and the INI file (if any) was deleted.")},
    CStringEntry{
        IDP_UNREG_FAILURE,
        QT_TRANSLATE_NOOP("StringTable", "Not all of the system registry entries (or INI file) were removed.")},
    CStringEntry{IDP_NO_PRINTER, QT_TRANSLATE_NOOP("StringTable", "No printer is installed.")},
    CStringEntry{IDP_FAILED_TO_PRINT, QT_TRANSLATE_NOOP("StringTable", "Failed to print %1.")},
    CStringEntry{IDS_HASHING_PASSWORDS, QT_TRANSLATE_NOOP("StringTable", "Protecting the passwords of %1...")},
    CStringEntry{IDS_CANCEL, QT_TRANSLATE_NOOP("StringTable", "Cancel")},
};

// The fields of the document string that people read; the others are names and endings the program and the
// desktop go by, which stay as they are in every language.
[[maybe_unused]] constexpr const char* kDocStringTexts[] = {
    QT_TRANSLATE_NOOP("StringTable", "Cyclor aFiles (*.zyk)"),
    QT_TRANSLATE_NOOP("StringTable", "Cyclora Document"),
};

// Returns the text itself when no translation exists, which is how unmarked strings pass through
// unchanged.
QString Translated(const char* text)
{
    return QCoreApplication::translate("StringTable", text);
}

// The pointer refers to the constant table and needs no release; it is null for an unknown id.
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
    // A fixed string takes precedence over a command with the same id.
    if (const CStringEntry* entry = FindString(id))
        return Translated(entry->text);
    // The prompt alone decides whether a command counts as having a text; HasString applies the
    // same test and must change with this one.
    if (const CCommandDef* command = FindCommand(id); command && command->prompt)
        return QCoreApplication::translate("Command", command->prompt) + QLatin1Char('\n') +
               QCoreApplication::translate("Command", command->tooltip);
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
    // Splitting keeps empty fields, so the two line breaks after the first name count and index 3
    // gives "Cyclor aFiles (*.zyk)". An index past the last field gives an empty string.
    const QString field = LoadString(IDR_MAINFRAME).split(QLatin1Char('\n')).value(static_cast<int>(index));
    // The field is looked up again by itself, because kDocStringTexts marks single fields for
    // translation and not the whole string.
    return Translated(field.toUtf8().constData());
}

QString CommandPrompt(UINT id)
{
    // A text without a line break, such as "Ready", is returned whole.
    return LoadString(id).section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(UINT id)
{
    // A text without a line break has no second part, so the result is empty.
    return LoadString(id).section(QLatin1Char('\n'), 1, 1);
}
