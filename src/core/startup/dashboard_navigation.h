#pragma once
// Where a login (or the dashboard button of a screen title) leads: the instance's own user
// dashboard when one is configured, else a default dashboard of its kind: an instance
// without a type opens the default dashboard of the system the "DefaultMainDashboard"
// setting names (backend NavigationRules::defaultDashboard), else the main one. Choosing it also
// queues the preload of the lists of values of the instance's back-end type.
// Runs on the core worker; the screens carry out the route it gives.
#include <optional>
#include <string_view>

#include "definition/app_instance.h"
#include "definition/user_dashboard.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class LocalDataRepository;
class LocalScheduleProgram;

enum class DashboardKind { user, systemDefault, main, erpDefault };

enum class DashboardPlacement {
    replaceAll,          // becomes the only page: back does not return to the login
    push,                // on top of the current page
    pushWhenAtBottom,    // pushed on a stack that cannot go back, else replaces every page
};

struct DashboardRoute {
    DashboardKind kind = DashboardKind::erpDefault;
    DashboardPlacement placement = DashboardPlacement::replaceAll;
    AppInstance instance;
    std::optional<UserDashboard> userDashboard;  // for DashboardKind::user
    std::optional<EntityType> system;            // for DashboardKind::systemDefault: whose default dashboard
};

// The system whose default dashboard has the name; none for a name no system gives.
std::optional<EntityType> systemOfDefaultDashboard(std::string_view name);

// Queues a scheduled request named after the instance's type ("null" without one) on
// `scheduler`, then chooses the route (an instance without type by the session's default
// dashboard). The preload runs when the scheduler's pending work is run; the route does not
// wait for it. Fails when the user dashboards cannot be read.
Result<DashboardRoute> navigateToDashboard(const GlobalSettings& settings, const LocalDataRepository& data, const AppInstance& instance,
                                           LocalScheduleProgram& scheduler);

}  // namespace plexar
