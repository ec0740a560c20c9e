#pragma once
// The fixed tiles of the dashboards: the local configuration tiles and the module tiles of
// the Oracle, Oracle EBS and SAP dashboards, made once on first use, and the navigation
// group of menus that belong to no group.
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
    navigateToDefaultOracleDashboard,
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
};

const NavigationGroup& defaultNavigationGroup();
const std::vector<DashboardTile>& customizationButtons();
const std::vector<DashboardTile>& finButtons();
const std::vector<DashboardTile>& scmButtons();
const std::vector<DashboardTile>& otherButtons();
const std::vector<DashboardTile>& finButtonsSAP();
const std::vector<DashboardTile>& scmButtonsSAP();
const std::vector<DashboardTile>& otherButtonsSAP();

}  // namespace plexar
