/*
 * Maps a tile's action to the navigation call that carries it out. Four of the actions share
 * pushLocalScreen and differ only in the LocalScreen they name, while the others go to the shell
 * navigation with details from the tile and the route. The context widget is used to find the
 * navigator and, for a failed search, to show the message.
 */
#include "ui/dashboard_screens/dashboard_tile_action.h"

#include <QPointer>

#include "core/dashboard/dashboard_tile_sets.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/screen_navigation/shell_navigation.h"

namespace plexar {
namespace {

void pushLocalScreen(const ScreenContext& screens, QWidget* context, LocalScreen screen)
{
    // Without a navigator for the context the press has no effect.
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return screens.launchers().localScreen(screens, screen); });
}

}  // namespace

void openDashboardTile(const ScreenContext& screens, const DashboardTile& tile, const DashboardRoute& route,
                       QWidget* context)
{
    switch (tile.action) {
    case TileAction::dashboardHandling:
        // The tile's own code stands in when it has no separate module code. The route's instance
        // and its type go along, so the module opens for that instance.
        navigateToModuleDashboard(screens, context,
                                  {tile.moduleCode.value_or(tile.code), route.instance.type, route.instance});
        return;
    case TileAction::openSettings:
        pushLocalScreen(screens, context, LocalScreen::settings);
        return;
    case TileAction::openAdminActions:
        pushLocalScreen(screens, context, LocalScreen::appActions);
        return;
    case TileAction::openSavedQueries:
        pushLocalScreen(screens, context, LocalScreen::savedQueries);
        return;
    case TileAction::openDashboards:
        pushLocalScreen(screens, context, LocalScreen::dashboards);
        return;
    case TileAction::navigateToSearchScreen: {
        // The result arrives through a callback, and the widget may be gone by then. QPointer
        // turns null in that case and the message is skipped.
        const QPointer<QWidget> where(context);
        // The code is copied into the callback because the tile is only a reference here.
        navigateToSearchScreen(screens, context, tile.code, {}, [screens, where, code = tile.code](bool opened) {
            if (!opened && where)
                showBottomSheet(screens.look(), where,
                                QStringLiteral("No menu path is configured for ") + QString::fromStdString(code));
        });
        return;
    }
    case TileAction::openSystemDashboard:
        navigateToSystemDashboard(screens, context, route.instance, tile.dashboard);
        return;
    }
}

}  // namespace plexar
