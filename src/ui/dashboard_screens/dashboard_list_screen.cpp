/*
 * Lists the dashboards read from the session and opens the tapped one. The constructor gives the
 * base class two functions: one fetches the entries, the other turns them into rows, each of which
 * calls open with its own entry. That method picks the screen by whether the entry carries a user
 * dashboard.
 */
#include "ui/dashboard_screens/dashboard_list_screen.h"

#include "core/dashboard/user_dashboard_service.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/user_dashboard_screen.h"

namespace plexar {

DashboardListScreen::DashboardListScreen(const ScreenContext& screens, QWidget* parent)
    : ConfigListScreen(screens, tr(kTitle), {.pathCode = "user_dashboard"}, parent)
{
    load<DashboardList>([](Session& session) { return getAllDashboards(session.logins(), localData(session)); }, [this](const DashboardList& dashboards) {
        ConfigListRows list{.rows = {}, .noEntriesText = kNoDashboardMenusFound};
        // Each row's handler holds a copy of its entry, since the loaded list is only lent to this
        // function.
        for (const DashboardListEntry& entry : dashboards.entries)
            list.rows.push_back({.title = QString::fromStdString(entry.title),
                                 .icon = QString::fromStdString(entry.icon.value_or("")),
                                 .onTap = [this, entry] { open(entry); },
                                 .uriPath = entry.pathText});
        // The same text serves as a closing card when default dashboards are listed but no user
        // dashboards exist.
        if (dashboards.noUserDashboards)
            list.closingCard = kNoDashboardMenusFound;
        return list;
    });
}

void DashboardListScreen::open(const DashboardListEntry& entry)
{
    ScreenNavigator* navigator = ScreenNavigator::of(this);
    if (!navigator)
        return;
    const ScreenContext& screens = _screens;
    if (entry.userDashboard) {
        // The builder copies the context and the entry, so it can run without this screen.
        navigator->replaceAllWhenAgreed([screens, entry]() -> QWidget* {
            return new UserDashboardScreen(screens, entry.instance, *entry.userDashboard);
        });
        return;
    }
    DashboardRoute route;
    route.kind = DashboardKind::erpDefault;
    // An entry without an instance opens the default dashboard with an empty AppInstance.
    route.instance = entry.instance.value_or(AppInstance());
    navigator->replaceAllWhenAgreed([screens, route]() -> QWidget* { return new DefaultDashboardErp(screens, route); });
}

}  // namespace plexar
