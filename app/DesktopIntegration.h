// The team file type, registered for the user the freedesktop way: a MIME package for *.zyk, a desktop
// entry that opens such files, and the two icons, all under the user's data folder.
#pragma once

#include <QString>
#include <QStringList>

// The files this program owns under the user's data folder (XDG_DATA_HOME), in the order they are written.
QStringList UserDesktopFiles();

// True when the program runs from an install, whose own desktop entry lies in the data folder beside its bin
// folder; the desktop then already knows it, from files its package manager owns.
bool IsInstalledProgram();

// Writes whichever of those files is missing, unless the program is installed; files already there, and every
// other program's files and associations, are left alone. Never reports anything: a desktop without these files
// still runs Cyclora.
void RegisterShellFileTypes();

// Removes those files, and the ones earlier versions wrote under other names; true when none of them is left.
bool UnregisterShellFileTypes();

// The embedded icons, desktop entry and MIME package; call once before any of them is used.
void InitAppResources();
