#pragma once
// The screens that navigation opens but other parts of the program build: the search
// screen of an entity, the record form, the sample charts, the barcode scanner, a
// module's dashboard and the screens behind the drawer's entries. Each is made by a
// replaceable function, which the program registers on its application object
// (src/app/program_screens.h), so a screen opens another without knowing it.
#include <QString>
#include <functional>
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

class CoreWorker;
struct DashboardRoute;

struct SearchScreenRequest {
    bool isCloud = false;
    std::shared_ptr<EntityDefinition> entityDefinition{};  // not null
    std::shared_ptr<MenuPath> menuPath{};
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

struct ScreenLaunchers {
    std::function<QWidget*(const SearchScreenRequest&)> searchScreen{};
    // The record form; `embedded`: shown inside a dialog, without its own app bar and
    // window bar.
    std::function<QWidget*(CoreWorker& worker, const FormOpenRequest&, bool embedded)> formScreen{};
    std::function<QWidget*(const std::string& pathCode)> chartScreen{};
    std::function<QWidget*()> barcodeScan{};
    std::function<QWidget*(CoreWorker& worker, const ModuleDashboardRequest&)> moduleDashboard{};
    // The dashboard a route leads to (see dashboardScreenFor).
    std::function<QWidget*(CoreWorker& worker, const DashboardRoute&)> routeDashboard{};
    std::function<QWidget*(CoreWorker& worker)> homePage{};
    // Rebuilds the root of the window that holds `context` (see MainWindow::restartApp).
    std::function<void(QWidget* context)> restartApp{};
    // A screen of the local configuration, by its key and title: the screens behind the
    // drawer's entries, the dashboard tiles of settings, actions, queries and dashboards,
    // and the list of all dashboards of the screen titles.
    std::function<QWidget*(CoreWorker& worker, const std::string& key, const QString& title)> drawerScreen{};
};

}  // namespace plexar
