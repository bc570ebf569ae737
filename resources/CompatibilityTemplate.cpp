// The Team Compatibility dialog's template: the cycle and the date the scores are taken at, the matrix of the
// shown members, Copy and Close.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

namespace {

using K = CControlKind;

const CDialogControl kControls[] = {
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "&Cycle:"), 7, 9, 26, 8},
    {IDC_COMPAT_CYCLE, K::ComboDropDown, "", 36, 7, 80, 80, CTL_VSCROLL},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "&Date:"), 128, 9, 22, 8},
    {IDC_COMPAT_DATE, K::Edit, "", 152, 7, 60, 12, CTL_BORDER},
    {IDC_STATIC, K::Static,
     QT_TRANSLATE_NOOP("Dialog", "Compatibility of the &shown members, 100 in step, 0 opposite:"), 7, 25, 300, 8},
    {IDC_COMPAT_GRID, K::Grid, "", 7, 36, 386, 210},
    {IDC_COMPAT_COPY, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "C&opy"), 290, 252, 50, 14},
    {IDC_OK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "Close"), 343, 252, 50, 14},
};

} // namespace

const CDialogTemplate g_tmplCompatibility = {
    IDD_COMPATIBILITY,
    QT_TRANSLATE_NOOP("Dialog", "Team Compatibility"),
    400,
    273,
    "MS Sans Serif",
    8,
    DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME,
    kControls,
};
