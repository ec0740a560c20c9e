/*
 * Derives sizes and switches from the window width alone and keeps no state.
 */
#include "navigation/navigation_layout.h"

namespace plexar {

double NavigationLayout::drawerWidth(double deviceWidth)
{
    // The width jumps at the limit: 600 gives 480, 601 gives 600.
    return deviceWidth <= kNarrowUpTo ? deviceWidth * 0.8 : kNarrowUpTo;
}

double NavigationLayout::drawerTitleWidth(double deviceWidth)
{
    return drawerWidth(deviceWidth) - 60;
}

bool NavigationLayout::opensSearchInDialog(double deviceWidth)
{
    return deviceWidth > kNarrowUpTo;
}

bool NavigationLayout::showsPinnedForms(double deviceWidth)
{
    // At exactly 600 the pinned forms show while the search still opens as a page.
    return deviceWidth >= kNarrowUpTo;
}

double NavigationLayout::listRowTitleWidth(double deviceWidth, ScreenSize size)
{
    const bool large = size == ScreenSize::Large || size == ScreenSize::ExtraLarge;
    // A Large screen of 1200 leaves 1200 - 156 - 400 = 644.
    return deviceWidth - 156 - (large ? 400 : 0);
}

}  // namespace plexar
