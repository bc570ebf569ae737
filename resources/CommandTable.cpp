// The command table. Prompts and tooltips keep their own spelling and blanks: they are what the user sees.
#include "resources/CommandTable.h"

#include "resources/Resource.h"

#include <QtGlobal>
#include <array>

namespace {

constexpr std::array kCommands{
    CCommandDef{ID_FILE_NEW, "ID_FILE_NEW", QT_TRANSLATE_NOOP("Command", "Create a new document"),
                QT_TRANSLATE_NOOP("Command", "New")},
    CCommandDef{ID_FILE_OPEN, "ID_FILE_OPEN", QT_TRANSLATE_NOOP("Command", "Open an existing document"),
                QT_TRANSLATE_NOOP("Command", "Open")},
    CCommandDef{ID_FILE_SAVE, "ID_FILE_SAVE", QT_TRANSLATE_NOOP("Command", "Save the active document"),
                QT_TRANSLATE_NOOP("Command", "Save")},
    CCommandDef{ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS",
                QT_TRANSLATE_NOOP("Command", "Save the active document with a new name"),
                QT_TRANSLATE_NOOP("Command", "Save As")},
    CCommandDef{ID_FILE_EXPORT_CALENDAR, "ID_FILE_EXPORT_CALENDAR",
                QT_TRANSLATE_NOOP("Command", "Write the shown members' critical days into a calendar file"),
                QT_TRANSLATE_NOOP("Command", "Export Calendar")},
    CCommandDef{ID_FILE_IMPORT_MEMBERS, "ID_FILE_IMPORT_MEMBERS",
                QT_TRANSLATE_NOOP("Command", "Add the people of an address book or a spreadsheet to the team"),
                QT_TRANSLATE_NOOP("Command", "Import Members")},
    CCommandDef{ID_FILE_EXPORT_MEMBERS, "ID_FILE_EXPORT_MEMBERS",
                QT_TRANSLATE_NOOP("Command", "Write the shown members into an address book or a spreadsheet file"),
                QT_TRANSLATE_NOOP("Command", "Export Members")},
    CCommandDef{ID_FILE_PRINT, "ID_FILE_PRINT", QT_TRANSLATE_NOOP("Command", "Print the active document"),
                QT_TRANSLATE_NOOP("Command", "Print")},
    CCommandDef{ID_FILE_PRINT_PREVIEW, "ID_FILE_PRINT_PREVIEW", QT_TRANSLATE_NOOP("Command", "Display full pages"),
                QT_TRANSLATE_NOOP("Command", "Print Preview")},
    CCommandDef{ID_FILE_PRINT_SETUP, "ID_FILE_PRINT_SETUP",
                QT_TRANSLATE_NOOP("Command", "Change the printer and printing options"),
                QT_TRANSLATE_NOOP("Command", "Print Setup")},
    CCommandDef{ID_FILE_MRU_FILE1, "ID_FILE_MRU_FILE1", QT_TRANSLATE_NOOP("Command", "Open this document"), ""},
    CCommandDef{ID_FILE_MRU_FILE1 + 1, "ID_FILE_MRU_FILE2", QT_TRANSLATE_NOOP("Command", "Open this document"), ""},
    CCommandDef{ID_FILE_MRU_FILE1 + 2, "ID_FILE_MRU_FILE3", QT_TRANSLATE_NOOP("Command", "Open this document"), ""},
    CCommandDef{ID_FILE_MRU_FILE4, "ID_FILE_MRU_FILE4", QT_TRANSLATE_NOOP("Command", "Open this document"), ""},
    CCommandDef{ID_APP_EXIT, "ID_APP_EXIT",
                QT_TRANSLATE_NOOP("Command", "Quit the application; prompts to save documents"),
                QT_TRANSLATE_NOOP("Command", "Exit")},
    CCommandDef{ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", QT_TRANSLATE_NOOP("Command", "Show or hide the toolbar"),
                QT_TRANSLATE_NOOP("Command", "Toggle ToolBar")},
    CCommandDef{ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", QT_TRANSLATE_NOOP("Command", "Show or hide the status bar"),
                QT_TRANSLATE_NOOP("Command", "Toggle StatusBar")},
    CCommandDef{ID_COMPARE_GRAPHS, "ID_COMPARE_GRAPHS",
                QT_TRANSLATE_NOOP("Command", "Compare composite graphs: up to six members"),
                QT_TRANSLATE_NOOP("Command", "Compare ")},
    CCommandDef{ID_VIEW_PHYSICAL, "ID_VIEW_PHYSICAL", QT_TRANSLATE_NOOP("Command", "Display Physical graph"), ""},
    CCommandDef{ID_VIEW_INTELLECTUAL, "ID_VIEW_INTELLECTUAL", QT_TRANSLATE_NOOP("Command", "Display Itellectual graph"),
                ""},
    CCommandDef{ID_VIEW_EMOTIONAL, "ID_VIEW_EMOTIONAL", QT_TRANSLATE_NOOP("Command", "Display Emotional graph"), ""},
    CCommandDef{ID_VIEW_INTUITIVE, "ID_VIEW_INTUITIVE", QT_TRANSLATE_NOOP("Command", "Display Intuitive graph"), ""},
    CCommandDef{ID_VIEW_COMPOSITE, "ID_VIEW_COMPOSITE",
                QT_TRANSLATE_NOOP("Command", "Display Composite(Integral) graph"), ""},
    CCommandDef{ID_VIEW_FEMALE, "ID_VIEW_FEMALE", QT_TRANSLATE_NOOP("Command", "Display Female graph"), ""},
    CCommandDef{ID_VIEW_CRITICAL_DAYS, "ID_VIEW_CRITICAL_DAYS",
                QT_TRANSLATE_NOOP("Command", "Mark the critical days on the chart"),
                QT_TRANSLATE_NOOP("Command", "Critical Days")},
    CCommandDef{ID_VIEW_PLANNER, "ID_VIEW_PLANNER",
                QT_TRANSLATE_NOOP("Command", "Show the season at a glance: a row for each shown member, a cell for "
                                             "each day"),
                QT_TRANSLATE_NOOP("Command", "Planner")},
    CCommandDef{ID_SETTING_TEAM_MEMBERS, "ID_SETTING_TEAM_MEMBERS",
                QT_TRANSLATE_NOOP("Command", "Add, delete, edit team members."), ""},
    CCommandDef{ID_DISPLAY_MEMBERS, "ID_DISPLAY_MEMBERS",
                QT_TRANSLATE_NOOP("Command", "Set Display permitions for every member"),
                QT_TRANSLATE_NOOP("Command", "Display member On//Off")},
    CCommandDef{ID_VIEW_SECONDARY, "ID_VIEW_SECONDARY",
                QT_TRANSLATE_NOOP("Command", "Display the aesthetic, awareness and spiritual graphs"), ""},
    CCommandDef{ID_SETTING_COMPATIBILITY, "ID_SETTING_COMPATIBILITY",
                QT_TRANSLATE_NOOP("Command", "Show how closely every pair of shown members runs in step"), ""},
    CCommandDef{ID_SETTING_BEST_DAYS, "ID_SETTING_BEST_DAYS",
                QT_TRANSLATE_NOOP("Command", "Find the days that suit the shown members best"), ""},
    CCommandDef{ID_SETTING_REMINDERS, "ID_SETTING_REMINDERS",
                QT_TRANSLATE_NOOP("Command", "Have the desktop remind you of this team's critical days every day"), ""},
    CCommandDef{ID_NORMAL_VIEW, "ID_NORMAL_VIEW", QT_TRANSLATE_NOOP("Command", "Toggle AutoStretch/Normal View "),
                QT_TRANSLATE_NOOP("Command", "Size-to-fit On//Off")},
    CCommandDef{ID_PEN_WIDTH, "ID_PEN_WIDTH", QT_TRANSLATE_NOOP("Command", "Toggle Drawing Pen Width"),
                QT_TRANSLATE_NOOP("Command", "Pen Width")},
    CCommandDef{ID_STRETCH_COMPOSITE, "ID_STRETCH_COMPOSITE",
                QT_TRANSLATE_NOOP("Command", "Absolute View of Composite Graph "),
                QT_TRANSLATE_NOOP("Command", "Composite Graph Size-to-fit On//Of")},
    CCommandDef{ID_HELP_HINTS, "ID_HELP_HINTS", nullptr, ""},
    CCommandDef{
        ID_VIEW_COLORBLIND, "ID_VIEW_COLORBLIND",
        QT_TRANSLATE_NOOP("Command",
                          "Draw the curves in colours that colour-blind eyes tell apart, each with its own pattern"),
        QT_TRANSLATE_NOOP("Command", "Colour-Blind Palette")},
    CCommandDef{ID_APP_ABOUT, "ID_APP_ABOUT", "", QT_TRANSLATE_NOOP("Command", "About")},
    CCommandDef{ID_EDIT_COPY, "ID_EDIT_COPY",
                QT_TRANSLATE_NOOP("Command", "Copy the selection and put it on the Clipboard"),
                QT_TRANSLATE_NOOP("Command", "Copy")},
    CCommandDef{ID_YEAR_BACK, "ID_YEAR_BACK", QT_TRANSLATE_NOOP("Command", "One year backward"),
                QT_TRANSLATE_NOOP("Command", "Year back")},
    CCommandDef{ID_MONTH_BACK, "ID_MONTH_BACK", QT_TRANSLATE_NOOP("Command", "One month backward"),
                QT_TRANSLATE_NOOP("Command", "Month back")},
    CCommandDef{ID_TODAY, "ID_TODAY", QT_TRANSLATE_NOOP("Command", "Set  current date in view"),
                QT_TRANSLATE_NOOP("Command", "Today")},
    CCommandDef{ID_MONTH_FORWARD, "ID_MONTH_FORWARD", QT_TRANSLATE_NOOP("Command", "One month forward"),
                QT_TRANSLATE_NOOP("Command", "Month forward")},
    CCommandDef{ID_YEAR_FORWARD, "ID_YEAR_FORWARD", QT_TRANSLATE_NOOP("Command", "One year forward"),
                QT_TRANSLATE_NOOP("Command", "Year forward")},
    // Keys of the accelerator table that reach no handler in this program.
    CCommandDef{ID_EDIT_UNDO, "ID_EDIT_UNDO", nullptr, ""},
    CCommandDef{ID_EDIT_CUT, "ID_EDIT_CUT", nullptr, ""},
    CCommandDef{ID_EDIT_PASTE, "ID_EDIT_PASTE", nullptr, ""},
    CCommandDef{ID_NEXT_PANE, "ID_NEXT_PANE", nullptr, ""},
    CCommandDef{ID_PREV_PANE, "ID_PREV_PANE", nullptr, ""},
};

} // namespace

std::span<const CCommandDef> CommandTable()
{
    return kCommands;
}

const CCommandDef* FindCommand(UINT id)
{
    for (const auto& command : kCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}
