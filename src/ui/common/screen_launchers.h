#pragma once
// The screens that navigation opens but other parts of the program build: the search
// screen of an entity, the record form, the sample charts, the barcode scanner, a
// module's dashboard, the home page and the screens of the local configuration. Each is
// one function of this interface, which the program implements once (ProgramScreens,
// src/app/program_screens.h) and hands to its application object: a screen opens another
// without knowing it, and one the program does not build does not compile.
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/definition/app_instance.h"
#include "core/definition/entity_definition.h"
#include "core/definition/menu_path.h"
#include "core/navigation/form_link_request.h"
#include "core/session/page_state.h"
#include "core/util/enums.h"

class QWidget;

namespace plexar {

class ScreenContext;
struct DashboardRoute;

struct SearchScreenRequest {
    bool isCloud = false;
    std::shared_ptr<const EntityDefinition> entityDefinition{};  // not null
    std::shared_ptr<const MenuPath> menuPath{};
    std::optional<AppInstance> appInstance{};
    PageState page{};  // the page the search screen starts from, as its opener prepared it

    // The title of the search screens: the entity's name, else its path.
    QString entityTitle() const
    {
        return QString::fromStdString(entityDefinition->entityName.value_or(entityDefinition->entityPath.value_or("")));
    }
};

struct ModuleDashboardRequest {
    std::optional<std::string> module{};
    std::optional<EntityType> entityType{};
    std::optional<AppInstance> appInstance{};
};

// The screens of the local configuration that the drawer, the dashboard tiles and the
// screen titles open.
enum class LocalScreen {
    appDefaults,     // the list of app defaults
    applications,    // the application catalogue
    settings,        // the settings screen
    appActions,      // the administrator actions
    favourites,      // the user's favourites
    charts,          // the list of charts
    savedQueries,    // the list of saved queries
    reports,         // the list of reports
    tabs,            // the list of tabs
    dashboards,      // the list of all dashboards
    customizations,  // the list of the configuration's tables
};

class ScreenLaunchers {
public:
    virtual ~ScreenLaunchers() = default;

    virtual QWidget* searchScreen(const ScreenContext& screens, const SearchScreenRequest& request) const = 0;
    // The record form; `embedded`: shown inside a dialog, without its own app bar and
    // window bar.
    virtual QWidget* formScreen(const ScreenContext& screens, const FormOpenRequest& request, bool embedded) const = 0;
    virtual QWidget* chartScreen(const ScreenContext& screens, const std::string& pathCode) const = 0;
    virtual QWidget* barcodeScan(const ScreenContext& screens) const = 0;
    virtual QWidget* moduleDashboard(const ScreenContext& screens, const ModuleDashboardRequest& request) const = 0;
    // The dashboard a route leads to (see dashboardScreenFor).
    virtual QWidget* routeDashboard(const ScreenContext& screens, const DashboardRoute& route) const = 0;
    virtual QWidget* homePage(const ScreenContext& screens) const = 0;
    virtual QWidget* localScreen(const ScreenContext& screens, LocalScreen screen) const = 0;
    // Rebuilds the root of the window that holds `context` (see MainWindow::restartApp).
    virtual void restartApp(QWidget* context) const = 0;
    // Opens the navigation drawer over the window that holds `context` (see MainWindow::showDrawer).
    virtual void showDrawer(QWidget* context) const = 0;
};

}  // namespace plexar
