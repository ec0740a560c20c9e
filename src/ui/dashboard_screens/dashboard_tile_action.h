#pragma once
// What pressing a dashboard tile opens: a module tile the module's dashboard, a local
// table tile the table's search screen, the settings, actions, queries and dashboards
// tiles their screens, and the Oracle tile the default Oracle dashboard in place of
// every page. A table whose menu path is missing says so in the bottom sheet.
#include "ui/common/screen_context.h"
class QWidget;

namespace plexar {

struct DashboardRoute;
struct DashboardTile;

void openDashboardTile(const ScreenContext& screens, const DashboardTile& tile, const DashboardRoute& route,
                       QWidget* context);

}  // namespace plexar
