// The Password dialog's template: the current password, and a new one typed twice.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

namespace {

using K = CControlKind;

// Lays out the Password dialog as a constant template: an entry field, a framed part for a new
// password and its repetition, and the OK and Cancel buttons. The three edit fields share this
// style, so a change to the masking reaches all of them.
constexpr UINT kMasked = CTL_PASSWORD | CTL_AUTOHSCROLL;

// The labels and the frame share IDC_STATIC, so a lookup by that id cannot tell them apart; a
// label that code must change needs its own id.
const CDialogControl kControls[] = {
    {IDC_OK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 9, 106, 50, 14},
    {IDC_CANCEL, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 111, 106, 50, 14},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Please enter pasword up to 8 characters"), 11, 6, 74, 19},
    {IDC_PASSWORD_ENTRY, K::Edit, "", 120, 10, 35, 12, kMasked},
    {IDC_STATIC, K::GroupBox, "", 5, 30, 160, 72},
    {IDC_NEW_PASSWORD, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "New Password"), 10, 40, 52, 14},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Enter New"), 75, 46, 34, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Verify"), 75, 65, 18, 8},
    {IDC_PASSWORD_NEW, K::Edit, "", 120, 44, 35, 12, kMasked},
    {IDC_PASSWORD_VERIFY, K::Edit, "", 120, 63, 35, 12, kMasked},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "To cancel Password  click 'New  Password' "), 12, 78, 140, 8,
     CTL_DISABLED},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "then click 'OK' button"), 14, 89, 68, 8, CTL_DISABLED},
};

} // namespace

// The height of 124 leaves four units below the buttons, which start at 106 and are 14 high.
const CDialogTemplate g_tmplPassword = {
    IDD_PASSWORD,
    QT_TRANSLATE_NOOP("Dialog", "Password"),
    172,
    124,
    "MS Sans Serif",
    8,
    DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME,
    kControls,
};
