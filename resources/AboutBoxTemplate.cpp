// The About box's template: the icon, the program's name and version, a notice, the licence, the home page,
// and OK.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

constexpr const char* g_szLicenseLine = QT_TRANSLATE_NOOP("Dialog", "License GPL-3.0-or-later");

namespace {

using K = CControlKind;

const CDialogControl kControls[] = {
    {IDC_STATIC, K::Icon, "", 13, 2, 21, 20},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Cyclora Version 1.4"), 48, 4, 64, 8, CTL_NOPREFIX},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "by Loomwork"), 48, 12, 66, 8},
    {IDC_OK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 116, 1, 32, 14},
    // The licence takes the blank line under the notice, so the text column keeps its rhythm.
    {IDC_STATIC, K::Static, g_szLicenseLine, 48, 20, 82, 8},
    {IDC_STATIC, K::Static, "", 2, 29, 144, 17},
    // The address line names where the program lives and takes its reports (the build's CYCLORA_HOMEPAGE).
    {IDC_STATIC, K::Static, CYCLORA_HOMEPAGE_TEXT, 35, 46, 60, 8},
};

} // namespace

const CDialogTemplate g_tmplAboutBox = {
    IDD_ABOUTBOX, QT_TRANSLATE_NOOP("Dialog", "About Cyclora"), 152,       59, "MS Sans Serif",
    10,           DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME,   kControls,
};
