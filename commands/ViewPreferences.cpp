// The user's own chart switches and where the settings file keeps them.
#include "commands/ViewPreferences.h"

#include "chart/CycloraView.h"

#include <QSettings>
#include <array>

namespace {

const std::array kPreferences{
    CViewPreference{"View/ColorBlindPalette", &CCycloraView::m_bColorBlindPalette},
};

} // namespace

std::span<const CViewPreference> ViewPreferences()
{
    return kPreferences;
}

void LoadViewPreferences(CCycloraView& view)
{
    QSettings settings;
    for (const CViewPreference& preference : kPreferences)
        view.*preference.member = settings.value(QLatin1String(preference.key), false).toBool() ? 1 : 0;
}

void SaveViewPreference(const CCycloraView& view, BOOL CCycloraView::*member)
{
    QSettings settings;
    for (const CViewPreference& preference : kPreferences)
        if (preference.member == member)
            settings.setValue(QLatin1String(preference.key), view.*member != 0);
}
