#pragma once
// Opens the dashboard a login leads to. The route is chosen on the core worker (which also
// queues the preload of the instance's lists of values, run right after); the screen
// then goes onto the navigator of `context`.
class QWidget;

namespace plexar {

class CoreWorker;
struct AppInstance;

void openDashboard(CoreWorker& worker, const AppInstance& instance, QWidget* context);

}  // namespace plexar
