/*
 * Asks the worker for the dashboards on construction; until the answer comes, the body under the
 * title bar is empty. The screen then keeps the list, makes a tile of each entry and emits
 * dashboardsShown. A tap builds one of two screens, depending on whether the entry carries a user
 * dashboard.
 */
#include "ui/config_lists/dashboard_list_screen.h"

#include <QVBoxLayout>

#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/window_device.h"
#include "ui/config_lists/config_list_parts.h"
#include "ui/dashboard/default_dashboard_erp.h"
#include "ui/dashboard/user_dashboard_screen.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/shell_navigation.h"
#include "ui/shell/full_page_card.h"

namespace plexar {

DashboardListScreen::DashboardListScreen(CoreWorker& worker, QWidget* parent)
    : QWidget(parent), _worker(worker), _body(configListFrame(*this, tr(kTitle), [this] {
          navigateToSearchScreen(_worker, this, "user_dashboard");
      }))
{
    _worker.call<DashboardList>([] { return getAllDashboards(); }, this,
                                [this](DashboardList list) { showDashboards(std::move(list)); });
}

void DashboardListScreen::showDashboards(DashboardList list)
{
    // Stored before the tiles are made, because each tap refers to its entry inside `_list`.
    // Changing `_list` while the tiles exist would leave those references dangling.
    _list = std::move(list);
    const DeviceDetails device = windowDevice(this);
    std::vector<QWidget*> entries;
    for (const DashboardListEntry& entry : _list.entries)
        entries.push_back(new NavigationListTile({.title = QString::fromStdString(entry.title),
                                                  .icon = QString::fromStdString(entry.icon.value_or("")),
                                                  .onTap = [this, &entry] { open(entry); },
                                                  .uriPath = entry.pathText},
                                                 device));
    // This card follows the default dashboards' tiles. When there are no tiles either, it is the
    // single entry, so configList does not add a second card with the same text.
    if (_list.noUserDashboards)
        entries.push_back(new FullPageCard({.message = QString::fromUtf8(kNoDashboardMenusFound),
                                            .icon = QStringLiteral("error_outline")},
                                           device));
    _body->addWidget(configList(entries, kNoDashboardMenusFound, device), 1);
    emit dashboardsShown();
}

void DashboardListScreen::open(const DashboardListEntry& entry)
{
    ScreenNavigator* navigator = ScreenNavigator::of(this);
    if (!navigator)
        return;
    // replaceAll takes this screen away too, so the builders capture the worker and copies of the
    // entry or route, never `this`.
    CoreWorker& worker = _worker;
    if (entry.userDashboard) {
        navigator->replaceAll([&worker, entry]() -> QWidget* {
            return new UserDashboardScreen(worker, entry.instance, *entry.userDashboard);
        });
        return;
    }
    // An entry without a user dashboard stands for an instance's default dashboard; a missing
    // instance becomes a default-constructed one.
    DashboardRoute route;
    route.kind = DashboardKind::erpDefault;
    route.instance = entry.instance.value_or(AppInstance());
    navigator->replaceAll([&worker, route]() -> QWidget* { return new DefaultDashboardErp(worker, route); });
}

}  // namespace plexar
