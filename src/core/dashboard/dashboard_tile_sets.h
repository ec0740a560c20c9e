#pragma once
// The fixed tiles of the dashboards: the local configuration tiles and the module tiles of
// the default dashboards, by product or by business area (which a system's dashboard shows
// is a value of its profile, backend NavigationRules), made once on first use, and the
// navigation group of menus that belong to no group.
#include <optional>
#include <string>
#include <vector>

#include "definition/navigation_group.h"
#include "util/enums.h"

namespace plexar {

// What a tile does when pressed.
enum class TileAction {
    dashboardHandling,        // the dashboard opens the module of the tile's code
    openSettings,             // the settings screen
    navigateToSearchScreen,   // the search screen of the local table named by the code
    openAdminActions,         // the administrator actions screen
    openSystemDashboard,      // the default dashboard of the system the tile's `dashboard` names
    openSavedQueries,         // the list of saved queries
    openDashboards,           // the list of all dashboards
};

struct DashboardTile {
    std::string icon;  // a Material Design icon name
    std::string code;  // module code or the path code of a local table
    std::string label;
    EntityType entityType = EntityType::modulePath;
    TileAction action = TileAction::dashboardHandling;
    std::optional<std::string> moduleCode{};
    std::string dashboard{};  // the name of a system's default dashboard, for openSystemDashboard
};

const NavigationGroup& defaultNavigationGroup();
const std::vector<DashboardTile>& customizationButtons();
// The modules by product.
const std::vector<DashboardTile>& finButtons();
const std::vector<DashboardTile>& scmButtons();
const std::vector<DashboardTile>& otherButtons();
// The modules by business area.
const std::vector<DashboardTile>& finButtonsByArea();
const std::vector<DashboardTile>& scmButtonsByArea();
const std::vector<DashboardTile>& otherButtonsByArea();

}  // namespace plexar
