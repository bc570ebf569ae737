// The program's icons as pixels, rendered from their SVG files when the program is built, and the icons made
// from them.
#pragma once

#include <QIcon>
#include <QString>
#include <cstdint>

// One rendering of an icon: premultiplied ARGB pixels, row by row.
struct CCachedIcon {
    const char* resource; // the SVG's resource path, ":/icons/NAME.svg"
    int width;
    int height;
    const std::uint32_t* pixels;
};
extern const CCachedIcon kCachedIcons[];
extern const int kCachedIconCount;

// The icon of an SVG resource from its renderings; the SVG itself only when none was made of it.
QIcon CachedIcon(const QString& resource);
