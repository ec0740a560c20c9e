#pragma once
// The menu button at the start of a main screen's bar (the home page, the application
// catalogue, the dashboards): it opens the navigation drawer over the window, the way into
// the instances, the settings and the rest of the local configuration.
class QToolButton;

namespace plexar {

class ScreenContext;

QToolButton* drawerButton(const ScreenContext& screens);

}  // namespace plexar
