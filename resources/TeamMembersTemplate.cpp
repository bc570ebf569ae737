// The Team members dialog's template: the name box, birth date, cycle block and female-data buttons.
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QtGlobal>

namespace {

using K = CControlKind;

// The month, day and year boxes are the only edits here without CTL_READONLY, so the birth date is
// typed in while the cycle figures below are only shown.
constexpr UINT kDateEdit = CTL_DIGITS | CTL_CENTER;
// Shared by the four boxes of the "Cycle" column, whole days that the user reads but cannot type
// over.
constexpr UINT kPeriodEdit = CTL_READONLY | CTL_DIGITS | CTL_CENTER;
// CTL_DIGITS is left out because this column is headed "Bios(+ / _)" and its values can carry a
// sign.
constexpr UINT kPhaseEdit = CTL_READONLY | CTL_CENTER;

// Each row gives id, kind, text, left, top, width, height and optional styles. QT_TRANSLATE_NOOP
// only marks a text for extraction; the literal, spaces included, is the key its translation is
// found by, so editing one orphans its translations. The name box's height counts the dropped
// list, as in Win32 templates: 20 + 57 = 77 reaches past the birth boxes at 50.
const CDialogControl kControls[] = {
    {IDC_MEMBER_NAME, K::ComboDropDown, "", 5, 20, 139, 57, CTL_VSCROLL},
    {IDC_BIRTH_MONTH, K::Edit, "", 30, 50, 20, 12, kDateEdit},
    {IDC_BIRTH_DAY, K::Edit, "", 55, 50, 20, 12, kDateEdit},
    {IDC_BIRTH_YEAR, K::Edit, "", 80, 50, 45, 12, kDateEdit},
    {IDC_ADD_MEMBER, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Add member"), 156, 58, 55, 20},
    {IDC_OK, K::DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 156, 135, 55, 20},
    {IDC_FEMALE, K::CheckBox, QT_TRANSLATE_NOOP("Dialog", "female gender"), 10, 209, 61, 10},
    {IDC_SETUP_EDIT, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Setup / Edit"), 70, 204, 50, 14},
    {IDC_PASSWORD, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Password"), 129, 204, 50, 14},
    {IDC_CANCEL, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 156, 165, 55, 20},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Name,  Nick, ets.."), 5, 10, 58, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Birth"), 5, 40, 15, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Month"), 30, 40, 21, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Day"), 60, 40, 14, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Year (four digit)"), 80, 40, 48, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Physical"), 15, 98, 27, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Intellectual"), 15, 118, 35, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Emotional"), 15, 138, 32, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Intuitive"), 15, 158, 26, 8},
    {IDC_PHYSICAL_PERIOD, K::Edit, "", 55, 96, 20, 12, kPeriodEdit},
    {IDC_INTUITIVE_PERIOD, K::Edit, "", 55, 156, 20, 12, kPeriodEdit},
    {IDC_INTELLECTUAL_PERIOD, K::Edit, "", 55, 116, 20, 12, kPeriodEdit},
    {IDC_EMOTIONAL_PERIOD, K::Edit, "", 55, 136, 20, 12, kPeriodEdit},
    {IDC_PHYSICAL_PHASE, K::Edit, "", 97, 96, 20, 12, kPhaseEdit},
    {IDC_INTUITIVE_PHASE, K::Edit, "", 97, 156, 20, 12, kPhaseEdit},
    {IDC_INTELLECTUAL_PHASE, K::Edit, "", 97, 116, 20, 12, kPhaseEdit},
    {IDC_EMOTIONAL_PHASE, K::Edit, "", 97, 136, 20, 12, kPhaseEdit},
    {IDC_STATIC, K::GroupBox, QT_TRANSLATE_NOOP("Dialog", "femail "), 5, 193, 184, 30},
    {IDC_DELETE_MEMBER, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Delete member"), 156, 86, 55, 20},
    {IDC_CYCLE_SPIN, K::Spin, "", 75, 174, 51, 15, CTL_HORZ | CTL_WRAP | CTL_SETBUDDYINT},
    {IDC_RESET_CYCLES, K::PushButton, QT_TRANSLATE_NOOP("Dialog", "Reset  Cycles "), 12, 174, 51, 15},
    {IDC_STATIC, K::GroupBox, "", 6, 63, 126, 132},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Cycle"), 57, 72, 18, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "Bios(+ / _)"), 90, 72, 34, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("Dialog", "(days)"), 75, 84, 20, 8},
};

} // namespace

// The controls must stay inside 217 by 227: the right-hand buttons end at 156 + 55 = 211 and the
// lowest group box at 193 + 30 = 223. A control added below or beside them needs a larger
// template.
const CDialogTemplate g_tmplTeamMembers = {
    IDD_TEAM_MEMBERS,
    QT_TRANSLATE_NOOP("Dialog", "Team members:"),
    217,
    227,
    "MS Sans Serif",
    8,
    DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME | DLG_CLIENTEDGE,
    kControls,
};
