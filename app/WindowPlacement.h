// Where the main window and the resizable dialogs were last: their size and place, kept in the user's
// settings and given back only on a screen that is there.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

// The settings group of the main window's placement.
constexpr const char* kMainWindowPlacement = "Window";

// The saved rectangle as it may be shown on screens (their available areas): where its title bar lies
// enough on one of them to be grabbed, and shrunk to that screen's size; none when no screen holds it (a
// screen since unplugged, say), so that the window opens where and as large as it would without settings.
std::optional<QRect> PlacementOnScreens(const QRect& saved, const QList<QRect>& screens);

// The window's last normal geometry and whether it was maximized, under the settings group `key`.
void SaveWindowPlacement(const QWidget& window, const QString& key);
// Gives the window its last geometry where a screen holds it, and the maximized state; returns whether the
// window is to be shown maximized. Changes nothing without saved settings.
bool RestoreWindowPlacement(QWidget& window, const QString& key);
