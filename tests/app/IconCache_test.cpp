// The icons rendered at build time: every toolbar button and the window have theirs, at the sizes the window
// asks for, so that a start never falls back to parsing SVG.
#include "app/IconCache.h"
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

} // namespace
