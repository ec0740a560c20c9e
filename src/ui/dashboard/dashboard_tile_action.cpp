/*
 * Turns a tap on a dashboard tile into a navigation, chosen by the tile's action. Tiles marked
 * dashboardHandling get a second choice, by entity type and then by code. Screens known by a key
 * come from the application's launchers; the rest go through the shell navigation functions.
 */
#include "ui/dashboard/dashboard_tile_action.h"

#include <QPointer>

#include "core/dashboard/dashboard_tile_sets.h"
#include "core/navigation/menu_tap.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/screen_application.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/navigation/shell_navigation.h"

namespace plexar {
namespace {

// `key` selects the launcher's screen and `title` is passed along with it. Nothing opens when
// `context` has no navigator.
void pushLocalScreen(CoreWorker& worker, QWidget* context, const std::string& key, const QString& title)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return ScreenApplication::instance().launchers().drawerScreen(worker, key, title); });
}

// The tiles the dashboard opens by their code.
void openByCode(CoreWorker& worker, const DashboardTile& tile, const DashboardRoute& route, QWidget* context)
{
    // The entity type is tested before the code, so a module tile opens its module whatever its
    // code is. Without a module code, the tile's own code is used.
    if (menuOpensOf(tile.entityType) == MenuOpens::moduleDashboard) {
        navigateToModuleDashboard(worker, context,
                                  {tile.moduleCode.value_or(tile.code), route.instance.type, route.instance});
    } else if (tile.code == "user_dashboard") {
        // Here the tile's code and the screen's key differ: user_dashboard opens dashboard_list.
        // The codes below serve as keys unchanged.
        pushLocalScreen(worker, context, "dashboard_list", QStringLiteral("All Dashboards"));
    } else {
        pushLocalScreen(worker, context, tile.code, QString::fromStdString(tile.label));
    }
}

}  // namespace

void openDashboardTile(CoreWorker& worker, const DashboardTile& tile, const DashboardRoute& route, QWidget* context)
{
    switch (tile.action) {
    case TileAction::dashboardHandling:
        openByCode(worker, tile, route, context);
        return;
    case TileAction::openSettings:
    case TileAction::openAdminActions:
        pushLocalScreen(worker, context, tile.code, QString::fromStdString(tile.label));
        return;
    case TileAction::navigateToSearchScreen: {
        // The callback may run after the tapped page is gone. The guarded pointer is null by then,
        // and the code is copied so that nothing refers back to the tile.
        const QPointer<QWidget> where(context);
        navigateToSearchScreen(worker, context, tile.code, {}, [where, code = tile.code](bool opened) {
            if (!opened && where)
                showBottomSheet(where, QStringLiteral("No menu path is configured for ") + QString::fromStdString(code));
        });
        return;
    }
    case TileAction::navigateToDefaultOracleDashboard:
        navigateToDefaultOracleDashboard(worker, context, route.instance);
        return;
    }
}

}  // namespace plexar
