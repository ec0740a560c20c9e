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
    for (const Case c : {Case{500, 400}, Case{600, 480}, Case{601, 600}, Case{1920, 600}}) {
        SCOPED_TRACE(c.device);
        EXPECT_DOUBLE_EQ(L::drawerWidth(c.device), c.drawer);
        EXPECT_DOUBLE_EQ(L::drawerTitleWidth(c.device), c.drawer - 60);
    }
}

TEST(NavigationLayout, WidthBoundariesOfSearchDialogAndPinnedForms)
{
    EXPECT_FALSE(L::opensSearchInDialog(600));
    EXPECT_TRUE(L::opensSearchInDialog(601));
    EXPECT_FALSE(L::showsPinnedForms(599));
    EXPECT_TRUE(L::showsPinnedForms(600));
}

TEST(NavigationLayout, ListRowTitleIsNarrowerOnlyOnLargeAndExtraLarge)
{
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::Normal), 844);
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::Large), 444);
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::ExtraLarge), 444);
    EXPECT_DOUBLE_EQ(L::listRowTitleWidth(1000, ScreenSize::SuperExtraLarge), 844);
}

TEST(NavigationLayout, SpringBoardColumnsFollowTheCellSizeOfTheWidth)
{
    struct Case {
        double given, device;
        int columns;
    };
    // Font size 10: cells of 100 above 900, 90 above 600, 70 above 300, else 60.
    const Case cases[] = {
        {1000, 1000, 10},  // 1000 / 100
        {901, 2000, 9},    // 901 / 100, rounded down
        {900, 2000, 10},   // 900 / 90
        {601, 2000, 6},    // 601 / 90
        {600, 2000, 8},    // 600 / 70
        {301, 2000, 4},    // 301 / 70
        {300, 250, 4},     // 300 is not above 300: the window's 250 / 60
        {0, 50, 1},        // never fewer than one column
    };
    for (const Case c : cases) {
        SCOPED_TRACE(c.given);
        const double width = L::springBoardWidth(c.given, c.device);
        EXPECT_EQ(L::springBoardColumns(width, 10), c.columns);
    }
}

}  // namespace
}  // namespace plexar
