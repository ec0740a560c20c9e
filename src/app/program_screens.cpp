#include "app/program_screens.h"

#include "ui/charts/sample_charts.h"
#include "ui/config_lists/chart_list_screen.h"
#include "ui/dashboard/customization_list_screen.h"
#include "ui/dashboard/dashboard_list_screen.h"
#include "ui/dashboard/dashboard_opener.h"
#include "ui/dashboard/module_dashboard.h"
#include "ui/dashboard/tab_list_screen.h"
#include "ui/defaults/app_default_list_screen.h"
#include "ui/favourites/user_favourite_screen.h"
#include "ui/form/entity_form_screen.h"
#include "ui/home/home_page.h"
#include "ui/home/main_window.h"
#include "ui/install/application_list_screen.h"
#include "ui/navigation/placeholder_page.h"
#include "ui/reports/report_list_screen.h"
#include "ui/scanner/barcode_scan.h"
#include "ui/search/saved_query_list_screen.h"
#include "ui/settings/app_config_screen.h"

namespace plexar {

namespace {

QString text(const std::optional<std::string>& value)
{
    return QString::fromStdString(value.value_or(""));
}

}  // namespace

ScreenLaunchers programLaunchers()
{
    return {
        .searchScreen = [](const SearchScreenRequest& request) -> QWidget* {
            const EntityDefinition& definition = *request.entityDefinition;
            const auto label = request.menuPath ? request.menuPath->label : std::nullopt;
            return new PlaceholderPage(text(label ? label : definition.entityName ? definition.entityName
                                                                                  : definition.entityPath),
                                       QStringLiteral("Search of %1").arg(text(definition.entityPath)));
        },
        .formScreen = [](CoreWorker& worker, const FormOpenRequest& request, bool embedded) -> QWidget* {
            return new EntityFormScreen(worker, request, {.embedded = embedded});
        },
        .chartScreen = [](const std::string& pathCode) -> QWidget* { return sampleChartScreen(pathCode); },
        .barcodeScan = []() -> QWidget* { return BarcodeScan::asPage(); },
        .moduleDashboard = [](CoreWorker& worker, const ModuleDashboardRequest& request) -> QWidget* {
            return new ModuleDashboard(worker, request);
        },
        .routeDashboard = [](CoreWorker& worker, const DashboardRoute& route) -> QWidget* {
            return dashboardScreenFor(worker, route);
        },
        .homePage = [](CoreWorker& worker) -> QWidget* { return new HomePage(worker); },
        .restartApp = [](QWidget* context) { MainWindow::restartApp(context); },
        .drawerScreen = [](CoreWorker& worker, const std::string& key, const QString& title) -> QWidget* {
            if (key == "app_default")
                return new AppDefaultListScreen(worker);
            if (key == "qorvane_application")
                return new ApplicationListScreen(worker);
            if (key == "app_config")
                return AppConfigScreen::forProcess(worker);
            if (key == "user_favourite")
                return new UserFavouriteScreen(worker);
            if (key == "chart_definition")
                return new ChartListScreen(worker);
            if (key == "saved_search_result")
                return new SavedQueryListScreen(worker, std::nullopt, false, std::nullopt);
            if (key == "report_screen")
                return new ReportListScreen(worker, std::nullopt, false, std::nullopt);
            if (key == "tab_header")
                return new TabListScreen(worker);
            if (key == "dashboard_list")
                return new DashboardListScreen(worker);
            if (key == "customization_list")
                return new CustomizationListScreen(worker);
            return new PlaceholderPage(title, QString());
        },
    };
}

}  // namespace plexar
