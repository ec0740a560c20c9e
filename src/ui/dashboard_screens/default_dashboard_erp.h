#pragma once
// The start screen of an instance with a back-end type: one tab per module group of that
// type, each showing the group's modules as buttons and, on a window wider than 600, the
// group's message tiles and charts beside them. The groups are read anew every time the
// screen is built.
#include <vector>

#include "core/definition/module_group.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/screen_context.h"
#include "ui/dashboard_screens/tabbed_dashboard.h"

namespace plexar {

class DefaultDashboardErp final : public TabbedDashboard {
    Q_OBJECT
public:
    DefaultDashboardErp(const ScreenContext& screens, DashboardRoute route, QWidget* parent = nullptr);

    const DashboardRoute& route() const { return _route; }

private:
    void showGroups(const std::vector<ModuleGroup>& groups);

    ScreenContext _screens;
    DashboardRoute _route;
};

}  // namespace plexar
