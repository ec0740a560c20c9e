#pragma once
// The title bar of a dashboard: the drawer's menu button, the screen title, on the
// scheme's header colour, that offers no way to the dashboard it stands on, then the quick
// search and, unless left out, the notification bell.
#include <QString>
#include <optional>

#include "core/definition/app_instance.h"
#include "ui/common/screen_context.h"

class QFrame;
class QWidget;

namespace plexar {

class ScreenTitle;

struct DashboardBar {
    QFrame* bar;
    ScreenTitle* title;
};

// Measured by the window of `context`.
DashboardBar dashboardBar(const ScreenContext& screens, const QString& title,
                          const std::optional<AppInstance>& instance, const QWidget* context,
                          bool withNotifications = true);

}  // namespace plexar
