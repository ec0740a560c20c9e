/*
 * Assembles a dashboard's title bar and returns it together with its title widget, so the caller
 * can place the one and keep a pointer to the other. The bar is created without a parent: the
 * caller has to add it to a layout, which then gives it an owner.
 */
#include "ui/dashboard_screens/dashboard_bar.h"

#include <QFrame>
#include <QHBoxLayout>

#include "ui/common/argb_color.h"
#include "ui/common/drawer_button.h"
#include "ui/common/shell_colors.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/notification_icon.h"
#include "ui/dashboard_screens/quick_search_icon.h"
#include "ui/dashboard_screens/screen_title.h"

namespace plexar {

DashboardBar dashboardBar(const ScreenContext& screens, const QString& title,
                          const std::optional<AppInstance>& instance, const QWidget* context, bool withNotifications)
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("dashboardBar"));
    // The selector matches the object name set above, which keeps the background off the bar's
    // child widgets.
    bar->setStyleSheet(QStringLiteral("#dashboardBar { background: %1; }")
                           .arg(toQColor(shellColors(screens.colorScheme()).headerBg).name()));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* screenTitle = new ScreenTitle(screens, title, instance, windowDevice(context), {.onCurrentDashboard = true});
    layout->addWidget(drawerButton(screens));
    // The stretch gives the title the spare width, which pushes the icons to the right edge.
    layout->addWidget(screenTitle, 1);
    layout->addWidget(new QuickSearchIcon(screens));
    if (withNotifications)
        layout->addWidget(new NotificationIcon(screens));
    return {bar, screenTitle};
}

}  // namespace plexar
