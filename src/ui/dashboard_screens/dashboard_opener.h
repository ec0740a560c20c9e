#pragma once
// Opens the dashboard a login leads to. The route is chosen on the core worker (which also
// queues the preload of the instance's lists of values, run right after); the screen
// then goes onto the navigator of `context`, or in place of all its screens once they
// agree (ScreenNavigator::replaceAllWhenAgreed).
#include "ui/common/screen_context.h"
class QWidget;

namespace plexar {

struct AppInstance;
struct DashboardRoute;

void openDashboard(const ScreenContext& screens, const AppInstance& instance, QWidget* context);

// The screen of a route: the user dashboard it names, the module-group dashboard of an
// instance with a back-end type, else the fixed dashboard of its kind.
QWidget* dashboardScreenFor(const ScreenContext& screens, const DashboardRoute& route);

}  // namespace plexar
