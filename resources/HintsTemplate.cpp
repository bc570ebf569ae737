// The Hints dialog's template: the tab strip over a read-only text box that wraps its lines; no buttons.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

namespace {

using K = CControlKind;

const CDialogControl kControls[] = {
    {IDC_HINT_TABS, K::TabControl, "", 7, 7, 251, 18},
    // Without sideways scrolling the text box wraps long lines at its right edge.
    {IDC_HINT_TEXT, K::Edit, "", 7, 26, 252, 117,
     CTL_MULTILINE | CTL_READONLY | CTL_VSCROLL | CTL_BORDER | CTL_CLIENTEDGE},
};

} // namespace

const CDialogTemplate g_tmplHints = {
    IDD_HINTS, QT_TRANSLATE_NOOP("Dialog", "Cyclora: Help"), 267, 150, "MS Sans Serif", 8, DLG_CAPTION | DLG_SYSMENU,
    kControls,
};
