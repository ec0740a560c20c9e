/*
 * Turns each navigation request into a widget by handing the caller's context and request to the
 * screen class or factory function that serves it. The object holds no state and keeps no pointer
 * to what it makes, so the caller must hold on to the widget it gets. Local screens are picked by
 * enumeration value, while restarting and the drawer go to the main window. An exception thrown
 * while a screen is built passes straight through to the caller.
 */
#include "app/program_screens.h"

#include <stdexcept>
#include <string>

#include "ui/admin_screens/app_actions_screen.h"
#include "ui/charts/sample_charts.h"
#include "ui/config_lists/chart_list_screen.h"
#include "ui/dashboard_screens/customization_list_screen.h"
#include "ui/dashboard_screens/dashboard_list_screen.h"
#include "ui/dashboard_screens/dashboard_opener.h"
#include "ui/dashboard_screens/module_dashboard.h"
#include "ui/dashboard_screens/tab_list_screen.h"
#include "ui/defaults/app_default_list_screen.h"
#include "ui/favourites/user_favourite_screen.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/home/home_page.h"
#include "ui/home/main_window.h"
#include "ui/install/application_list_screen.h"
#include "ui/reports/report_list_screen.h"
#include "ui/scanner_view/barcode_scan.h"
#include "ui/search_screen/entity_search_screen.h"
#include "ui/search_screen/saved_query_list_screen.h"
#include "ui/settings/app_config_screen.h"

namespace plexar {

QWidget* ProgramScreens::searchScreen(const ScreenContext& screens, const SearchScreenRequest& request) const
{
    return new EntitySearchScreen(screens, request);
}

QWidget* ProgramScreens::formScreen(const ScreenContext& screens, const FormOpenRequest& request, bool embedded) const
{
    // Naming the one option set here leaves any other option of the form at its default.
    return new EntityFormScreen(screens, request, {.embedded = embedded});
}

QWidget* ProgramScreens::chartScreen(const ScreenContext& screens, const std::string& pathCode) const
{
    return sampleChartScreen(screens, pathCode);
}

QWidget* ProgramScreens::barcodeScan(const ScreenContext& screens) const
{
    return BarcodeScan::asPage(screens);
}

QWidget* ProgramScreens::moduleDashboard(const ScreenContext& screens, const ModuleDashboardRequest& request) const
{
    return new ModuleDashboard(screens, request);
}

QWidget* ProgramScreens::routeDashboard(const ScreenContext& screens, const DashboardRoute& route) const
{
    // The route decides which dashboard widget is made, and that choice is left to
    // dashboardScreenFor.
    return dashboardScreenFor(screens, route);
}

QWidget* ProgramScreens::homePage(const ScreenContext& screens) const
{
    return new HomePage(screens);
}

// A value such as 99 cast to the enumeration gets past the switch and throws with the text "no
// local screen 99", so the caller gets an exception and not a null widget.
QWidget* ProgramScreens::localScreen(const ScreenContext& screens, LocalScreen screen) const
{
    // There is no default label because one would keep the compiler from pointing out an
    // enumerator without a case.
    switch (screen) {
    case LocalScreen::appDefaults:
        return new AppDefaultListScreen(screens);
    case LocalScreen::applications:
        return new ApplicationListScreen(screens);
    case LocalScreen::settings:
        return AppConfigScreen::forProcess(screens);
    case LocalScreen::appActions:
        return AppActionsScreen::forProcess(screens);
    case LocalScreen::favourites:
        return new UserFavouriteScreen(screens);
    case LocalScreen::charts:
        return new ChartListScreen(screens);
    case LocalScreen::savedQueries:
        // This list and the report list are opened with no optional values and a false flag.
        return new SavedQueryListScreen(screens, std::nullopt, false, std::nullopt);
    case LocalScreen::reports:
        return new ReportListScreen(screens, std::nullopt, false, std::nullopt);
    case LocalScreen::tabs:
        return new TabListScreen(screens);
    case LocalScreen::dashboards:
        return new DashboardListScreen(screens);
    case LocalScreen::customizations:
        return new CustomizationListScreen(screens);
    }
    // Every screen has its case above (the build fails on one left out); only a value
    // cast from outside the enumeration ends here.
    throw std::invalid_argument("no local screen " + std::to_string(static_cast<int>(screen)));
}

void ProgramScreens::restartApp(QWidget* context) const
{
    // The context widget is passed on as it came, since this class knows no window of its own.
    MainWindow::restartApp(context);
}

void ProgramScreens::showDrawer(QWidget* context) const
{
    MainWindow::showDrawer(context);
}

}  // namespace plexar
