// Icons from the renderings made at build time.
#include "app/IconCache.h"

#include "framework/widgets/DesktopPalette.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

namespace {

// The least contrast a button's strokes keep against a dark toolbar.
constexpr double kGraphicContrast = 3.0;

} // namespace

QImage LightVariant(const QImage& image, const QColor& background)
{
    QImage light = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < light.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(light.scanLine(y));
        for (int x = 0; x < light.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            const QColor color = QColor::fromRgba(row[x]);
            QColor lighter = ReadableOn(QColor(color.rgb()), background, kGraphicContrast);
            lighter.setAlpha(color.alpha());
            row[x] = lighter.rgba();
        }
    }
    return light.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QIcon CachedIcon(const QString& resource, std::optional<QColor> darkBackground)
{
    QIcon icon;
    for (int i = 0; i < kCachedIconCount; ++i) {
        const CCachedIcon& cached = kCachedIcons[i];
        if (resource != QLatin1String(cached.resource))
            continue;
        const QImage image(reinterpret_cast<const uchar*>(cached.pixels), cached.width, cached.height,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(darkBackground ? LightVariant(image, *darkBackground) : image));
    }
    if (!icon.isNull() || !darkBackground)
        return icon.isNull() ? QIcon(resource) : icon;
    const QIcon svg(resource);
    QIcon light;
    for (const QSize& size : {QSize(25, 15), QSize(50, 30)})
        light.addPixmap(QPixmap::fromImage(LightVariant(svg.pixmap(size).toImage(), *darkBackground)));
    return light;
}
