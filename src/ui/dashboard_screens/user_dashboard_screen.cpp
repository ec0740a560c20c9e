/*
 * Turns a user dashboard into tabs. The constructor asks the worker for the tab headers the
 * dashboard names, and showTabPages makes a tab screen for each of them inside the frame of the
 * base class, or falls back to its card when there are none.
 */
#include "ui/dashboard_screens/user_dashboard_screen.h"

#include <QTabWidget>

#include "core/dashboard/user_dashboard_service.h"
#include "core/definition/icon_name_map.h"
#include "core/session/local_data.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/dashboard_screens/tab_screen.h"

namespace plexar {
namespace {

// The icon the tab page names when the icon map knows it.
std::optional<std::string> knownIcon(const TabHeader& header)
{
    return header.icon && iconNameMap().contains(*header.icon) ? header.icon : std::nullopt;
}

}  // namespace

UserDashboardScreen::UserDashboardScreen(const ScreenContext& screens, std::optional<AppInstance> appInstance,
                                         UserDashboard dashboard, QWidget* parent)
    : TabbedDashboard(screens, appInstance, parent), _screens(screens), _appInstance(std::move(appInstance)),
      _dashboard(std::move(dashboard))
{
    setObjectName(QStringLiteral("userDashboard"));
    // The job takes a copy of the dashboard, so it doesn't read this widget's members.
    _screens.worker().call<Result<std::vector<TabHeader>>>(
        [dashboard = _dashboard](Session& session) { return dashboardTabHeaders(localData(session), dashboard); }, this,
        [this](Result<std::vector<TabHeader>> headers) {
            showTabPages(valueOrShownFailure(_screens.look(), this, std::move(headers)));
        });
}

void UserDashboardScreen::showTabPages(const std::vector<TabHeader>& headers)
{
    if (headers.empty()) {
        showNoModules();
        return;
    }
    QTabWidget* tabs = showTabs();
    // Each tab screen starts its own read when it is built, so all the pages are requested now,
    // not when their tab is first opened. addTab then makes the tab widget their parent.
    for (const TabHeader& header : headers)
        tabs->addTab(
            new TabScreen(
                _screens,
                {.tabHeaderId = header.id, .appInstance = _appInstance, .tabHeader = header, .showAppBar = false},
                this),
            tabIcon(knownIcon(header)), QString::fromStdString(header.tabName.value_or("")));
    // Tells that the tabs exist; their pages may still be loading, and each reports that with its
    // own pageShown.
    emit loaded();
}

}  // namespace plexar
