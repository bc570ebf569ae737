// Icons from the renderings made at build time.
#include "app/IconCache.h"

#include <QImage>
#include <QPixmap>

QIcon CachedIcon(const QString& resource)
{
    QIcon icon;
    for (int i = 0; i < kCachedIconCount; ++i) {
        const CCachedIcon& cached = kCachedIcons[i];
        if (resource != QLatin1String(cached.resource))
            continue;
        const QImage image(reinterpret_cast<const uchar*>(cached.pixels), cached.width, cached.height,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon.isNull() ? QIcon(resource) : icon;
}
