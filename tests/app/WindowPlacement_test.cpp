// Where a saved window may open again: on a screen that holds its title bar, no larger than that screen.
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// An empty placed means that the saved position must be refused.
struct PlacementCase {
    const char* name;
    QRect saved;
    std::optional<QRect> placed;
};

// The second screen adjoins the first at x = 1600 and is only 700 high, so a point at (1700, 800)
// lies on neither.
const QList<QRect> kTwoScreens = {QRect(0, 0, 1600, 1000), QRect(1600, 0, 1024, 700)};

class Placement : public testing::TestWithParam<PlacementCase> {};

// A title bar may hang over an edge if enough stays visible: from -300, a width of 615 leaves 315
// on screen, but from -600 only 15. Shrinking keeps the corner, so the 1024 wide window at 1650
// still passes the right edge, 2624, by 50.
TEST_P(Placement, OnTheScreensThatAreThere)
{
    EXPECT_EQ(PlacementOnScreens(GetParam().saved, kTwoScreens), GetParam().placed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WindowPlacement, Placement, testing::Values(
    PlacementCase{"first_screen", QRect(100, 80, 900, 600), QRect(100, 80, 900, 600)},
    PlacementCase{"second_screen", QRect(1700, 50, 800, 500), QRect(1700, 50, 800, 500)},
    PlacementCase{"larger_than_its_screen_shrinks", QRect(1650, 10, 1500, 900), QRect(1650, 10, 1024, 700)},
    PlacementCase{"title_bar_partly_off_the_left_edge", QRect(-300, 100, 615, 460), QRect(-300, 100, 615, 460)},
    PlacementCase{"on_a_screen_unplugged_since", QRect(2700, 100, 615, 460), std::nullopt},
    PlacementCase{"only_a_sliver_on_screen", QRect(-600, 100, 615, 460), std::nullopt},
    PlacementCase{"title_bar_above_every_screen", QRect(100, -500, 615, 460), std::nullopt},
    PlacementCase{"below_the_short_screen", QRect(1700, 800, 615, 460), std::nullopt},
    PlacementCase{"nothing_saved", QRect(), std::nullopt}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
