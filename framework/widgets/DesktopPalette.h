// The colours of the program's windows: the desktop's own palette, a dark Fusion palette when the desktop is
// dark, and texts kept readable against the background they stand on.
#pragma once

#include <QColor>
#include <QPalette>

class QApplication;
class QStyle;

// The contrast ratio of two colours as the web's accessibility guidelines measure it: 1 (none) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour nearest to text, in its own hue, that keeps at least ratio against background: text itself when
// it already does, else darker or lighter, whichever way the background leaves more room.
QColor ReadableOn(const QColor& text, const QColor& background, double ratio = 4.5);

// Whether a palette draws light text on dark windows.
bool IsDarkPalette(const QPalette& palette);

// The dark palette the program uses with the Fusion style when the desktop is dark.
QPalette DarkFusionPalette();
// The Fusion style as the dark palette needs it: check boxes framed visibly.
QStyle* CreateDarkStyle();

// The least contrast a greyed text keeps against its background.
constexpr double kDisabledContrast = 3.0;

// Greyed texts (disabled labels, buttons, hints) made readable against the palette's windows and fields, yet
// visibly dimmer than the enabled texts.
void MakeDisabledTextReadable(QPalette& palette);

// Follows the desktop: its palette as Qt reads it, or the dark Fusion palette when that palette, or a GTK
// theme named dark in GTK_THEME, says the desktop is dark. Greyed texts stay readable in both.
void ApplyDesktopPalette(QApplication& app);
