/*
 * Turns an instance into a route, starting from the route's defaults and overriding only what a
 * branch needs. The instance's own dashboard is looked up first, and its type matters only when
 * there is none. The preload request is queued before that lookup, so it stays queued even when
 * the lookup fails.
 */
#include "startup/dashboard_navigation.h"

#include "backend/backend_system.h"
#include "session/local_schedule_program.h"
#include "session/request.h"
#include "definition/local_data_repository.h"
#include "session/global_settings.h"
#include "util/string_extension.h"

namespace plexar {

namespace {

Result<std::optional<UserDashboard>> userDashboardOf(const LocalDataRepository& data, const AppInstance& instance)
{
    // No name means no query and an empty optional, which is a success; an Error stands only for a
    // failed read.
    if (!StringExtension::isNotNull(instance.dashboardName))
        return std::optional<UserDashboard>{};
    auto found = data.getRecordsAsObjectsFromSQL<UserDashboard>(
        "SELECT * FROM user_dashboard WHERE dashboard_name = ?", {Json(*instance.dashboardName)});
    if (!found)
        return Error{found.error()};
    // A name without a row counts like no name, so the login still reaches a default dashboard. Of
    // several rows the first is used.
    if (found->empty())
        return std::optional<UserDashboard>{};
    return std::optional<UserDashboard>{std::move(found->front())};
}

DashboardRoute routeWithoutType(const GlobalSettings& settings, DashboardRoute route)
{
    // A system's dashboard keeps the default placement and replaces all pages; the main one is
    // pushed on top of the current page.
    if (const auto system = systemOfDefaultDashboard(settings.defaultMainDashboard())) {
        route.kind = DashboardKind::systemDefault;
        route.system = system;
    } else {
        route.kind = DashboardKind::main;
        route.placement = DashboardPlacement::push;
    }
    return route;
}

}  // namespace

std::optional<EntityType> systemOfDefaultDashboard(std::string_view name)
{
    // Without this an empty setting would match a system whose profile leaves its dashboard name
    // empty.
    if (name.empty())
        return std::nullopt;
    for (const EntityType type : enumValues<EntityType>()) {
        // If two systems share a name, the first in enum order is taken.
        if (backendSystemOf(type).profile().navigation.defaultDashboard == name)
            return type;
    }
    return std::nullopt;
}

Result<DashboardRoute> navigateToDashboard(const GlobalSettings& settings, const LocalDataRepository& data, const AppInstance& instance,
                                           LocalScheduleProgram& scheduler)
{
    scheduler.addRequest(Request{instance.type ? std::string(toValue(*instance.type)) : std::string("null"),
                                 RequestStatus::scheduled, instance});

    DashboardRoute route;
    route.instance = instance;
    auto dashboard = userDashboardOf(data, instance);
    if (!dashboard)
        return Error{dashboard.error()};
    // Comes before the type check, so an untyped instance with a dashboard of its own opens that
    // one.
    if (*dashboard) {
        route.kind = DashboardKind::user;
        route.userDashboard = std::move(*dashboard);
        return route;
    }
    if (!instance.type)
        return routeWithoutType(settings, std::move(route));
    route.kind = DashboardKind::erpDefault;
    if (backendSystemOf(instance.type).profile().navigation.dashboardWhenAtBottom)
        route.placement = DashboardPlacement::pushWhenAtBottom;
    return route;
}

}  // namespace plexar
