// The Team Setup dialog's template: a member's menstrual cycle, period, ovulation day and cycle start date.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

namespace {

using K = CControlKind;

// Used by the date boxes and the period length. The cycle length and ovulation day leave
// CTL_DIGITS out, so code that reads those two cannot count on getting digits alone.
constexpr UINT kNumberEdit = CTL_DIGITS | CTL_CENTER;

// The ranges "20-33", "3-7" and "10-22" are plain labels: they limit nothing in this table and
// must be kept in step by hand with whatever checks the numbers. The group box and the password
// notice have ids of their own, so code can address each of them, which the labels sharing
// IDC_STATIC do not allow.
const CDialogControl kControls[] = {
    {IDC_OK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 6, 158, 50, 14},
    {IDC_CANCEL, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 80, 157, 50, 14},
    {IDC_MENSTRUAL_GROUP, K::GroupBox, QT_TRANSLATE_NOOP("Dialog", "menstrual  cycle"), 5, 2, 124, 152},
    {IDC_DISPLAY_GRAPH, K::CheckBox, QT_TRANSLATE_NOOP("Dialog", "display graph "), 24, 15, 59, 10, CTL_VTOP},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Last known date when cycle started"), 10, 113, 115, 8,
     CTL_DISABLED},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Month"), 12, 124, 21, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Day"), 57, 124, 14, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Year (for digit)"), 83, 124, 44, 8},
    {IDC_CYCLE_START_MONTH, K::Edit, "", 12, 137, 20, 12, kNumberEdit},
    {IDC_CYCLE_START_DAY, K::Edit, "", 52, 137, 20, 12, kNumberEdit},
    {IDC_CYCLE_START_YEAR, K::Edit, "", 86, 137, 35, 12, kNumberEdit},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Menstrual  cycle"), 9, 68, 52, 8},
    {IDC_MENSTRUAL_CYCLE, K::Edit, "", 90, 66, 20, 12, CTL_CENTER},
    {IDC_NO_PASSWORD, K::Static, QT_TRANSLATE_NOOP("Dialog", "No Password set !"), 27, 33, 58, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Period"), 9, 85, 21, 8},
    {IDC_PERIOD_LENGTH, K::Edit, "", 90, 82, 20, 12, kNumberEdit},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Please set your specific numbers"), 15, 52, 104, 8,
     CTL_DISABLED},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Ovulation day"), 9, 100, 44, 8},
    {IDC_OVULATION_DAY, K::Edit, "", 90, 100, 20, 12, CTL_CENTER | CTL_AUTOHSCROLL},
    {IDC_STATIC, K::Static, "20-33", 65, 68, 19, 8, CTL_DISABLED},
    {IDC_STATIC, K::Static, "3-7", 69, 84, 11, 8, CTL_DISABLED},
    {IDC_STATIC, K::Static, "10-22", 64, 101, 19, 8, CTL_DISABLED},
};

} // namespace

// Everything has to fit 133 by 178: Cancel ends at 80 + 50 = 130 across, and OK at 158 + 14 = 172
// down. The name kControls can recur in the other template because each array sits in an anonymous
// namespace.
const CDialogTemplate g_tmplTeamSetup = {
    IDD_TEAM_SETUP,
    QT_TRANSLATE_NOOP("Dialog", "Team Setup"),
    133,
    178,
    "MS Sans Serif",
    8,
    DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME,
    kControls,
};
