// The icons rendered at build time: every toolbar button and the window have theirs, at the sizes the window
// asks for, so that a start never falls back to parsing SVG.
#include "app/IconCache.h"
#include "framework/widgets/DesktopPalette.h"
#include "resources/MenuTable.h"
#include "resources/Resource.h"
#include "tests/support/GuiApp.h"

#include <QPixmap>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

std::set<std::pair<int, int>> RenderedSizes(const QString& resource)
{
    std::set<std::pair<int, int>> sizes;
    for (int i = 0; i < kCachedIconCount; ++i)
        if (resource == QLatin1String(kCachedIcons[i].resource))
            sizes.emplace(kCachedIcons[i].width, kCachedIcons[i].height);
    return sizes;
}

TEST(IconCache, HoldsEveryToolbarButtonAndTheWindowIcon)
{
    for (const CToolButtonDef& button : MainToolbar()) {
        if (button.id == ID_SEPARATOR)
            continue;
        EXPECT_EQ(RenderedSizes(QString::fromUtf8(button.icon)), (std::set<std::pair<int, int>>{{25, 15}, {50, 30}}))
            << button.icon;
    }
    EXPECT_TRUE(RenderedSizes(QStringLiteral(":/icons/cyclora.svg")).count({32, 32})) << "window icon";
}

TEST(IconCache, MakesTheIconFromItsPixels)
{
    EnsureGuiApplication();
    const QIcon icon = CachedIcon(QStringLiteral(":/icons/open.svg"));
    const QImage image = icon.pixmap(QSize(25, 15)).toImage();
    ASSERT_EQ(image.size(), QSize(25, 15));
    // The folder's yellow fills the middle of the button.
    EXPECT_GT(qAlpha(image.pixel(12, 9)), 200);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

// On a dark toolbar every button's strokes keep 3:1 against it, the black and navy ones too; the colours
// that already stand out there stay as they are.
TEST(IconCache, DarkToolbarsGetLightStrokes)
{
    EnsureGuiApplication();
    const QColor toolbar(53, 53, 53);
    for (const CToolButtonDef& button : MainToolbar()) {
        if (button.id == ID_SEPARATOR)
            continue;
        const QString resource = QString::fromUtf8(button.icon);
        const auto image = [&resource, &toolbar](bool dark) {
            return CachedIcon(resource, dark ? std::optional(toolbar) : std::nullopt)
                .pixmap(QSize(25, 15))
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        const QImage dark = image(true);
        const QImage light = image(false);
        int vanishing = 0, opaque = 0;
        for (int y = 0; y < dark.height(); ++y) {
            for (int x = 0; x < dark.width(); ++x) {
                const QColor pixel = dark.pixelColor(x, y);
                if (pixel.alpha() < 200)
                    continue;
                ++opaque;
                vanishing += ContrastRatio(pixel, toolbar) < 2.9 ? 1 : 0;
                const QColor before = light.pixelColor(x, y);
                if (ContrastRatio(before, toolbar) >= 3.0) {
                    EXPECT_EQ(pixel.rgba(), before.rgba()) << button.icon << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(opaque, 0) << button.icon;
        EXPECT_EQ(vanishing, 0) << button.icon << ": " << vanishing << " of " << opaque;
    }
}

} // namespace
