/*
 * Puts up the frame at once (app bar, spinner and window list) and asks the core worker for the
 * module's menus. The filled service comes back to showTabs(), which builds the tabs, replaces the
 * spinner and emits tabsShown(). Until then the tab and navigator pointers are null. The module
 * and application codes are taken from the request once and shared by the tabs.
 */
#include "ui/dashboard_screens/module_dashboard.h"

#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/dashboard/module_menus.h"
#include "core/session/app_themes.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/app_theme_style.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/window_device.h"
#include "ui/config_lists/chart_list_screen.h"
#include "ui/dashboard_screens/module_navigator.h"
#include "ui/dashboard_screens/notification_icon.h"
#include "ui/dashboard_screens/quick_search_icon.h"
#include "ui/favourites/user_favourite_screen.h"
#include "ui/screen_navigation/window_list_bar_down.h"
#include "ui/reports/report_list_screen.h"
#include "ui/search_screen/saved_query_list_screen.h"
#include "ui/shell/loading_views.h"

namespace plexar {

// The codes are read from _request, not from the moved parameter, so _request must stay declared
// before them in the class. A request without a module gives an empty code, one without an
// instance no application code.
ModuleDashboard::ModuleDashboard(const ScreenContext& screens, ModuleDashboardRequest request, QWidget* parent)
    : QWidget(parent), _screens(screens), _request(std::move(request)), _moduleCode(_request.module.value_or("")),
      _applicationCode(_request.appInstance ? _request.appInstance->applicationCode : std::nullopt),
      _bar(new AppBar(_screens.look(), QString::fromStdString(moduleDashboardTitle(_moduleCode, std::nullopt)))),
      _body(new QStackedLayout)
{
    _bar->addAction(new QuickSearchIcon(screens));
    _bar->addAction(new NotificationIcon(screens));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_bar);
    layout->addLayout(_body, 1);
    // Sits outside the stacked body, so it stays visible both during loading and under the tabs.
    layout->addWidget(new WindowListBarDown(screens, windowDevice(this), nullptr, true));

    _body->addWidget(new ShowCircularProgressIndicator(std::nullopt, windowDevice(this), _screens.colorScheme()));
    // The service travels by value: the job fills its own copy, which is why the lambda is
    // mutable, and returns it for the navigator.
    _screens.worker().call<MainDashBoardService>(
        [service = MainDashBoardService(_moduleCode, _request.appInstance),
         type = _request.entityType](Session& session) mutable {
            // A failed read leaves the service without menus: the navigator says so.
            (void)service.setAllTabContents(session.definitions(), localData(session), type);
            return service;
        },
        this, [this](MainDashBoardService service) { showTabs(std::move(service)); });
}

// The navigator takes over the service and calls back with a group code, which puts that group
// into the app bar's title. The other tabs get the module and application codes and none of the
// menus.
void ModuleDashboard::showTabs(MainDashBoardService service)
{
    const DeviceDetails device = windowDevice(this);
    const QColor iconColor = tabLabelColor(appThemeForScheme(_screens.colorScheme().name));  // as the tab's words
    _tabs = new QTabWidget;
    _tabs->setObjectName(QStringLiteral("moduleTabs"));
    // Narrow windows get scroll buttons for the tabs: 480 does, 600 does not. An unknown width
    // counts as 0 and so gets them too.
    _tabs->setUsesScrollButtons(device.deviceWidth.value_or(0) < 600);
    _navigator = new ModuleNavigator(
        _screens, std::move(service), {.moduleCode = _moduleCode, .instance = _request.appInstance}, device,
        [this](const std::string& groupCode) {
            _bar->setTitle(QString::fromStdString(moduleDashboardTitle(_moduleCode, groupCode)));
        });
    const auto add = [&](QWidget* page, const char* icon, const QString& label) {
        _tabs->addTab(page, MaterialIcons::icon(QString::fromLatin1(icon), iconColor, 20), label);
    };
    add(_navigator, "navigation", tr("Navigator"));
    add(new UserFavouriteScreen(_screens, _moduleCode, true, _applicationCode), "favorite_border", tr("Favourites"));
    add(new ChartListScreen(_screens, _moduleCode, true, _applicationCode), "pie_chart", tr("Charts"));
    add(new ReportListScreen(_screens, _moduleCode, true, _applicationCode), "bubble_chart", tr("Reports"));
    add(new SavedQueryListScreen(_screens, _moduleCode, true, _applicationCode), "search_off", tr("Queries"));
    // The spinner has to go before the tabs are added: a stacked layout keeps its current page
    // when another is added, so the spinner would stay in front.
    clearLayout(*_body);
    _body->addWidget(_tabs);
    emit tabsShown();
}

}  // namespace plexar
