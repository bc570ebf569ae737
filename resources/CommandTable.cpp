// The command table. Prompts and tooltips keep their own spelling and blanks: they are what the user sees.
#include "resources/CommandTable.h"

#include "resources/Resource.h"

#include <array>

namespace {

constexpr std::array kCommands{
    CCommandDef{ID_FILE_NEW, "ID_FILE_NEW", "Create a new document", "New"},
    CCommandDef{ID_FILE_OPEN, "ID_FILE_OPEN", "Open an existing document", "Open"},
    CCommandDef{ID_FILE_SAVE, "ID_FILE_SAVE", "Save the active document", "Save"},
    CCommandDef{ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS", "Save the active document with a new name", "Save As"},
    CCommandDef{ID_FILE_EXPORT_CALENDAR, "ID_FILE_EXPORT_CALENDAR",
                "Write the shown members' critical days into a calendar file", "Export Calendar"},
    CCommandDef{ID_FILE_PRINT, "ID_FILE_PRINT", "Print the active document", "Print"},
    CCommandDef{ID_FILE_PRINT_PREVIEW, "ID_FILE_PRINT_PREVIEW", "Display full pages", "Print Preview"},
    CCommandDef{ID_FILE_PRINT_SETUP, "ID_FILE_PRINT_SETUP", "Change the printer and printing options", "Print Setup"},
    CCommandDef{ID_FILE_MRU_FILE1, "ID_FILE_MRU_FILE1", "Open this document", ""},
    CCommandDef{ID_FILE_MRU_FILE1 + 1, "ID_FILE_MRU_FILE2", "Open this document", ""},
    CCommandDef{ID_FILE_MRU_FILE1 + 2, "ID_FILE_MRU_FILE3", "Open this document", ""},
    CCommandDef{ID_FILE_MRU_FILE4, "ID_FILE_MRU_FILE4", "Open this document", ""},
    CCommandDef{ID_APP_EXIT, "ID_APP_EXIT", "Quit the application; prompts to save documents", "Exit"},
    CCommandDef{ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", "Show or hide the toolbar", "Toggle ToolBar"},
    CCommandDef{ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", "Show or hide the status bar", "Toggle StatusBar"},
    CCommandDef{ID_COMPARE_GRAPHS, "ID_COMPARE_GRAPHS", "Compare composite graphs: up to six members", "Compare "},
    CCommandDef{ID_VIEW_PHYSICAL, "ID_VIEW_PHYSICAL", "Display Physical graph", ""},
    CCommandDef{ID_VIEW_INTELLECTUAL, "ID_VIEW_INTELLECTUAL", "Display Itellectual graph", ""},
    CCommandDef{ID_VIEW_EMOTIONAL, "ID_VIEW_EMOTIONAL", "Display Emotional graph", ""},
    CCommandDef{ID_VIEW_INTUITIVE, "ID_VIEW_INTUITIVE", "Display Intuitive graph", ""},
    CCommandDef{ID_VIEW_COMPOSITE, "ID_VIEW_COMPOSITE", "Display Composite(Integral) graph", ""},
    CCommandDef{ID_VIEW_FEMALE, "ID_VIEW_FEMALE", "Display Female graph", ""},
    CCommandDef{ID_VIEW_CRITICAL_DAYS, "ID_VIEW_CRITICAL_DAYS", "Mark the critical days on the chart", "Critical Days"},
    CCommandDef{ID_SETTING_TEAM_MEMBERS, "ID_SETTING_TEAM_MEMBERS", "Add, delete, edit team members.", ""},
    CCommandDef{ID_DISPLAY_MEMBERS, "ID_DISPLAY_MEMBERS", "Set Display permitions for every member",
                "Display member On//Off"},
    CCommandDef{ID_VIEW_SECONDARY, "ID_VIEW_SECONDARY", "Display the aesthetic, awareness and spiritual graphs", ""},
    CCommandDef{ID_SETTING_COMPATIBILITY, "ID_SETTING_COMPATIBILITY",
                "Show how closely every pair of shown members runs in step", ""},
    CCommandDef{ID_SETTING_BEST_DAYS, "ID_SETTING_BEST_DAYS", "Find the days that suit the shown members best", ""},
    CCommandDef{ID_NORMAL_VIEW, "ID_NORMAL_VIEW", "Toggle AutoStretch/Normal View ", "Size-to-fit On//Off"},
    CCommandDef{ID_PEN_WIDTH, "ID_PEN_WIDTH", "Toggle Drawing Pen Width", "Pen Width"},
    CCommandDef{ID_STRETCH_COMPOSITE, "ID_STRETCH_COMPOSITE", "Absolute View of Composite Graph ",
                "Composite Graph Size-to-fit On//Of"},
    CCommandDef{ID_HELP_HINTS, "ID_HELP_HINTS", nullptr, ""},
    CCommandDef{ID_VIEW_COLORBLIND, "ID_VIEW_COLORBLIND",
                "Draw the curves in colours that colour-blind eyes tell apart, each with its own pattern",
                "Colour-Blind Palette"},
    CCommandDef{ID_APP_ABOUT, "ID_APP_ABOUT", "", "About"},
    CCommandDef{ID_EDIT_COPY, "ID_EDIT_COPY", "Copy the selection and put it on the Clipboard", "Copy"},
    CCommandDef{ID_YEAR_BACK, "ID_YEAR_BACK", "One year backward", "Year back"},
    CCommandDef{ID_MONTH_BACK, "ID_MONTH_BACK", "One month backward", "Month back"},
    CCommandDef{ID_TODAY, "ID_TODAY", "Set  current date in view", "Today"},
    CCommandDef{ID_MONTH_FORWARD, "ID_MONTH_FORWARD", "One month forward", "Month forward"},
    CCommandDef{ID_YEAR_FORWARD, "ID_YEAR_FORWARD", "One year forward", "Year forward"},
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
