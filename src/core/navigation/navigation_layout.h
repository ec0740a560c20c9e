#pragma once
// Sizes and switches of the navigation parts that follow from the window width: the
// drawer, where the search screen opens, the pinned-form bar, menu rows and the grid of
// dashboard tiles. Widths are logical pixels.
#include "util/enums.h"

namespace plexar {

class NavigationLayout final {
public:
    NavigationLayout() = delete;

    // Up to this width the narrow layouts apply; wider windows get the wide ones.
    static constexpr double kNarrowUpTo = 600;

    // 80 % of the window up to 600, exactly 600 above.
    static double drawerWidth(double deviceWidth);
    // The width of the drawer header's text, beside its icon.
    static double drawerTitleWidth(double deviceWidth);
    // Wider than 600: the search screen opens in a dialog, else as a page.
    static bool opensSearchInDialog(double deviceWidth);
    // From 600 on the pinned forms show.
    static bool showsPinnedForms(double deviceWidth);
    // The title box of a menu row: 400 narrower on Large and ExtraLarge screens.
    static double listRowTitleWidth(double deviceWidth, ScreenSize size);
};

}  // namespace plexar
