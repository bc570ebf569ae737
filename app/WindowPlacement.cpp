// The size and place of windows across runs.
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace {

// How much of a window's top band must lie on a screen for the user to reach its title bar.
constexpr int kGrabWidth = 100;
constexpr int kGrabHeight = 24;

QString Key(const QString& group, const char* name)
{
    return group + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

std::optional<QRect> PlacementOnScreens(const QRect& saved, const QList<QRect>& screens)
{
    if (!saved.isValid())
        return std::nullopt;
    const QRect titleBand(saved.topLeft(), QSize(saved.width(), std::min(kGrabHeight, saved.height())));
    for (const QRect& screen : screens) {
        const QRect reachable = titleBand & screen;
        if (reachable.width() < std::min(kGrabWidth, saved.width()) || reachable.height() <= 0)
            continue;
        QRect placed = saved;
        placed.setSize(placed.size().boundedTo(screen.size()));
        return placed;
    }
    return std::nullopt;
}

void SaveWindowPlacement(const QWidget& window, const QString& key)
{
    QSettings settings;
    const QRect geometry = window.isMaximized() ? window.normalGeometry() : window.geometry();
    if (settings.value(Key(key, "Geometry")).toRect() == geometry &&
        settings.value(Key(key, "Maximized")).toBool() == window.isMaximized())
        return;
    settings.setValue(Key(key, "Geometry"), geometry);
    settings.setValue(Key(key, "Maximized"), window.isMaximized());
}

bool RestoreWindowPlacement(QWidget& window, const QString& key)
{
    const QSettings settings;
    if (!settings.contains(Key(key, "Geometry")))
        return false;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const std::optional<QRect> placed = PlacementOnScreens(settings.value(Key(key, "Geometry")).toRect(), screens);
    if (!placed)
        return false;
    window.setGeometry(*placed);
    return settings.value(Key(key, "Maximized")).toBool();
}
