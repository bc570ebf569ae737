// The Best Days dialog's template: the range, the cycles to weigh, the best days found and Close.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

namespace {

using K = CControlKind;

const CDialogControl kControls[] = {
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "&From:"), 7, 9, 22, 8},
    {IDC_BEST_FROM, K::Edit, "", 32, 7, 60, 12, CTL_BORDER},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "&To:"), 100, 9, 16, 8},
    {IDC_BEST_TO, K::Edit, "", 118, 7, 60, 12, CTL_BORDER},
    {IDC_STATIC, K::GroupBox, QT_TRANSLATE_NOOP("Dialog", "Cycles to weigh"), 7, 24, 171, 38},
    {IDC_BEST_PHYSICAL, K::CheckBox, QT_TRANSLATE_NOOP("Dialog", "&Physical"), 14, 34, 70, 10},
    {IDC_BEST_EMOTIONAL, K::CheckBox, QT_TRANSLATE_NOOP("Dialog", "&Emotional"), 94, 34, 70, 10},
    {IDC_BEST_INTELLECTUAL, K::CheckBox, QT_TRANSLATE_NOOP("Dialog", "&Intellectual"), 14, 47, 70, 10},
    {IDC_BEST_INTUITIVE, K::CheckBox, QT_TRANSLATE_NOOP("Dialog", "I&ntuitive"), 94, 47, 70, 10},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "The best days (double-click one to show it on the chart):"), 7,
     68, 171, 8},
    {IDC_BEST_LIST, K::ListBox, "", 7, 79, 171, 110, CTL_BORDER | CTL_VSCROLL},
    {IDC_OK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "Close"), 128, 195, 50, 14},
};

} // namespace

const CDialogTemplate g_tmplBestDays = {
    IDD_BEST_DAYS,
    QT_TRANSLATE_NOOP("Dialog", "Best Days"),
    185,
    216,
    "MS Sans Serif",
    8,
    DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME,
    kControls,
};
