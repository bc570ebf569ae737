// The program's icons as pixels, rendered from their SVG files when the program is built, and the icons made
// from them.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <cstdint>
#include <optional>

// One rendering of an icon: premultiplied ARGB pixels, row by row.
struct CCachedIcon {
    const char* resource; // the SVG's resource path, ":/icons/NAME.svg"
    int width;
    int height;
    const std::uint32_t* pixels;
};
extern const CCachedIcon kCachedIcons[];
extern const int kCachedIconCount;

// The icon of an SVG resource from its renderings; the SVG itself only when none was made of it. Given the
// dark background it stands on, its strokes that would vanish there (black, navy, pure blue) turn lighter.
QIcon CachedIcon(const QString& resource, std::optional<QColor> darkBackground = std::nullopt);

// The variant of a picture for a dark background: every pixel that keeps less than 3:1 against it, the
// contrast asked of graphical objects, is lightened in its own hue just enough; the others stay.
QImage LightVariant(const QImage& image, const QColor& background);
