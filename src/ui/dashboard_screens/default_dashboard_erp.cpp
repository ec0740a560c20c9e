/*
 * Reads the module groups on the core worker and then fills the tabbed base with one
 * DashboardNavigationList per group. The constructor only starts the read, so the tabs appear
 * later, when showGroups runs with the result.
 */
#include "ui/dashboard_screens/default_dashboard_erp.h"

#include <QTabWidget>

#include "core/dashboard/module_group_dashboard.h"
#include "core/definition/module_group_integrator.h"
#include "core/session/local_data.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/dashboard_screens/dashboard_navigation_list.h"

namespace plexar {

// The base class is initialised before the members, so it reads route.instance before the route is
// moved into _route.
DefaultDashboardErp::DefaultDashboardErp(const ScreenContext& screens, DashboardRoute route, QWidget* parent)
    : TabbedDashboard(screens, route.instance, parent), _screens(screens), _route(std::move(route))
{
    setObjectName(QStringLiteral("defaultDashboardErp"));
    // The type is worked out here and copied into the job, so the job does not touch this widget.
    const EntityType type = effectiveEntityType(std::nullopt, _route.instance);
    _screens.worker().call<Result<std::vector<ModuleGroup>>>(
        [type](Session& session) { return dashboardModuleGroups(localData(session), type); }, this,
        [this](Result<std::vector<ModuleGroup>> groups) {
            showGroups(valueOrShownFailure(_screens.look(), this, std::move(groups)));
        });
}

void DefaultDashboardErp::showGroups(const std::vector<ModuleGroup>& groups)
{
    // An empty list shows the notice for no modules and creates no tabs.
    if (groups.empty()) {
        showNoModules();
        return;
    }
    QTabWidget* tabs = showTabs();
    for (const ModuleGroup& group : groups) {
        const ModuleListRequest request{.entityType = _route.instance.type,
                                        .appInstance = _route.instance,
                                        .moduleGroupType =
                                            ModuleGroupIntegrator::getModuleGroupTypeFromString(group.moduleGroupType)};
        // This screen is passed as the parent so that the list can measure its window while it is
        // being built.
        tabs->addTab(new DashboardNavigationList(_screens, request, false, this), tabIcon(group.icon),
                     QString::fromStdString(group.moduleGroupType.value_or("")));
    }
    emit loaded();
}

}  // namespace plexar
