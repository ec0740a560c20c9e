/*
 * Checks the pixel arithmetic of NavigationLayout at the widths where its answers change.
 */
#include "navigation/navigation_layout.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

using L = NavigationLayout;

TEST(NavigationLayout, DrawerIsFourFifthsOfANarrowWindowAndSixHundredAbove)
{
    struct Case {
        double device, drawer;
    };
    // Up to 600 the drawer takes 0.8 of the width, so 600 gives 480; at 601 it jumps to a fixed
    // 600.
    for (const Case c : {Case{500, 400}, Case{600, 480}, Case{601, 600}, Case{1920, 600}}) {
        SCOPED_TRACE(c.device);
        EXPECT_DOUBLE_EQ(L::drawerWidth(c.device), c.drawer);
        EXPECT_DOUBLE_EQ(L::drawerTitleWidth(c.device), c.drawer - 60);
    }
}

TEST(NavigationLayout, WidthBoundariesOfSearchDialogAndPinnedForms)
{
    // The two limits treat 600 differently: the dialog needs more than 600, pinned forms need at
    // least 600.
    EXPECT_FALSE(L::opensSearchInDialog(600));
    EXPECT_TRUE(L::opensSearchInDialog(601));
    EXPECT_FALSE(L::showsPinnedForms(599));
    EXPECT_TRUE(L::showsPinnedForms(600));
}

TEST(NavigationLayout, ListRowTitleIsNarrowerOnlyOnLargeAndExtraLarge)
{
    // The title leaves 156 of the 1000 free, or 556 on the two narrower sizes.
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::Normal), 844);
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::Large), 444);
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::ExtraLarge), 444);
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::SuperExtraLarge), 844);
}

}  // namespace
}  // namespace plexar
