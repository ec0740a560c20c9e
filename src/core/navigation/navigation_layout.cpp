#include "navigation/navigation_layout.h"

#include <algorithm>
#include <cmath>

namespace plexar {

double NavigationLayout::drawerWidth(double deviceWidth)
{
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
    return deviceWidth >= kNarrowUpTo;
}

double NavigationLayout::listRowTitleWidth(double deviceWidth, ScreenSize size)
{
    const bool large = size == ScreenSize::Large || size == ScreenSize::ExtraLarge;
    return deviceWidth - 156 - (large ? 400 : 0);
}

double NavigationLayout::springBoardWidth(double givenWidth, double deviceWidth)
{
    return givenWidth > 300 ? givenWidth : deviceWidth;
}

double NavigationLayout::springBoardCellSize(double width, double fontSize)
{
    const double factor = width > 900 ? 10 : width > 600 ? 9 : width > 300 ? 7 : 6;
    return fontSize * factor;
}

int NavigationLayout::springBoardColumns(double width, double fontSize)
{
    const double columns = std::floor(width / springBoardCellSize(width, fontSize));
    return std::max(1, static_cast<int>(columns));
}

}  // namespace plexar
