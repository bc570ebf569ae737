// The Display Members dialog's template: the sorted member list, the display check box and OK; no close box.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

namespace {

using K = CControlKind;

const CDialogControl kControls[] = {
    {IDC_OK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 111, 103, 31, 23},
    {IDC_MEMBER_LIST, K::ListBox, "", 5, 8, 140, 90, CTL_BORDER | CTL_VSCROLL | CTL_VSCROLL_ALWAYS | CTL_SORTED},
    {IDC_DISPLAY_CHECK, K::CheckBox, QT_TRANSLATE_NOOP("Dialog", "Have the Box  checked to Display  this Member"), 5,
     102, 95, 23, CTL_MULTILINE},
};

} // namespace

const CDialogTemplate g_tmplDisplayMembers = {
    IDD_DISPLAY_MEMBERS,
    QT_TRANSLATE_NOOP("Dialog", "Display Members"),
    151,
    130,
    "MS Sans Serif",
    8,
    DLG_CAPTION | DLG_MODALFRAME,
    kControls,
};
