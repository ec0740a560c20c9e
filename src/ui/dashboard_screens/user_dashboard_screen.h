#pragma once
// A user dashboard: one tab per tab page it names, in the order of its tab columns, each
// showing that page without its own title bar. The tab pages are read anew every time the
// screen is built.
#include <vector>

#include "core/definition/tab_header.h"
#include "core/definition/user_dashboard.h"
#include "ui/common/screen_context.h"
#include "ui/dashboard_screens/tabbed_dashboard.h"

namespace plexar {

class UserDashboardScreen final : public TabbedDashboard {
    Q_OBJECT
public:
    UserDashboardScreen(const ScreenContext& screens, std::optional<AppInstance> appInstance, UserDashboard dashboard,
                        QWidget* parent = nullptr);

    const UserDashboard& dashboard() const { return _dashboard; }

private:
    void showTabPages(const std::vector<TabHeader>& headers);

    ScreenContext _screens;
    std::optional<AppInstance> _appInstance;
    UserDashboard _dashboard;
};

}  // namespace plexar
