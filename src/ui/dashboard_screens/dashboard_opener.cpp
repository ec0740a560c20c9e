/*
 * Turns an instance into an open dashboard in two steps: a job on the core worker chooses the
 * route, then a callback builds its screen and places it as the route's placement says. A failed
 * choice is shown to the user and leaves the navigator's screens as they are. dashboardScreenFor
 * maps a route to its screen class and can be used on its own.
 */
#include "ui/dashboard_screens/dashboard_opener.h"

#include <QPointer>

#include "core/backend/lov/scheduled_lov_work.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "core/startup/dashboard_navigation.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/fixed_dashboard.h"
#include "ui/dashboard_screens/user_dashboard_screen.h"

namespace plexar {

void openDashboard(const ScreenContext& screens, const AppInstance& instance, QWidget* context)
{
    ScreenNavigator* navigator = ScreenNavigator::of(context);
    if (!navigator)
        return;
    screens.worker().call<Result<DashboardRoute>>(
        [instance](Session& session) {
            return navigateToDashboard(session.settings(), localData(session), instance, session.scheduler());
        },
        navigator,
        [navigator, screens](Result<DashboardRoute> chosen) {
            // The callback works with the navigator and not with the context, so the widget that
            // asked is not needed any more by then.
            if (!chosen) {
                showFailure(screens.look(), navigator, chosen.error());
                return;
            }
            const DashboardRoute route = std::move(*chosen);
            // The builder owns copies of the context and the route, because a replacement may wait
            // until the open screens agree.
            const auto build = [screens, route] { return dashboardScreenFor(screens, route); };
            switch (route.placement) {
                case DashboardPlacement::push:
                    navigator->push(build);
                    break;
                case DashboardPlacement::pushWhenAtBottom:
                    // At depth 1 the dashboard goes on top of the single screen; at depth 3 it
                    // replaces all three.
                    if (navigator->depth() <= 1)
                        navigator->push(build);
                    else
                        navigator->replaceAllWhenAgreed(build);
                    break;
                case DashboardPlacement::replaceAll:
                    navigator->replaceAllWhenAgreed(build);
                    break;
            }
        });
    // This is posted after the call above because choosing the route is what queues the pending
    // work; run earlier, it would miss that work.
    screens.worker().post([](Session& session) { session.scheduler().runPending(scheduledLovWork(session)); });
}

QWidget* dashboardScreenFor(const ScreenContext& screens, const DashboardRoute& route)
{
    // A route of kind user without a dashboard attached passes both tests and ends at the fixed
    // dashboard.
    if (route.kind == DashboardKind::user && route.userDashboard)
        return new UserDashboardScreen(screens, route.instance, *route.userDashboard);
    if (route.kind == DashboardKind::erpDefault)
        return new DefaultDashboardErp(screens, route);
    return new FixedDashboard(screens, route);
}

}  // namespace plexar
