// The user's own chart switches and where the settings file keeps them.
#include "commands/ViewPreferences.h"

#include "chart/CycloraView.h"

#include <QSettings>
#include <algorithm>
#include <array>

namespace {

struct CViewPreference {
    const char* key; // in the settings file
    // The switches the one choice sets together (the three secondary cycles are one choice); unused ones null.
    std::array<BOOL CCycloraView::*, 3> members;
};

const std::array kPreferences{
    CViewPreference{"View/ColorBlindPalette", {&CCycloraView::m_bColorBlindPalette}},
    CViewPreference{"View/CriticalDays", {&CCycloraView::m_bShowCritical}},
    CViewPreference{"View/Planner", {&CCycloraView::m_bShowPlanner}},
    CViewPreference{
        "View/SecondaryCycles",
        {&CCycloraView::m_bShowAesthetic, &CCycloraView::m_bShowAwareness, &CCycloraView::m_bShowSpiritual}},
};

bool Holds(const CViewPreference& preference, BOOL CCycloraView::*member)
{
    return std::find(preference.members.begin(), preference.members.end(), member) != preference.members.end();
}

} // namespace

void LoadViewPreferences(CCycloraView& view)
{
    QSettings settings;
    for (const CViewPreference& preference : kPreferences) {
        const BOOL on = settings.value(QLatin1String(preference.key), false).toBool() ? 1 : 0;
        for (BOOL CCycloraView::*member : preference.members)
            if (member)
                view.*member = on;
    }
}

void SaveViewPreference(const CCycloraView& view, BOOL CCycloraView::*member)
{
    QSettings settings;
    for (const CViewPreference& preference : kPreferences)
        if (member && Holds(preference, member))
            settings.setValue(QLatin1String(preference.key), view.*member != 0);
}
