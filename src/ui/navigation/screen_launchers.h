#pragma once
// The screens that navigation opens but other parts of the program build: the search
// screen of an entity, the record form, the sample charts, the barcode scanner, a
// module's dashboard and the screens behind the drawer's entries. Each is made by a
// replaceable function; until its part is built, the one placeholder page stands in,
// naming the screen and saying it is not available yet.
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

struct SearchScreenRequest {
    bool isCloud = false;
    std::shared_ptr<EntityDefinition> entityDefinition{};  // not null
    std::shared_ptr<MenuPath> menuPath{};
    std::optional<AppInstance> appInstance{};
    PageState page{};  // the page the search screen starts from, as its opener prepared it

    // The title of the search screens: the entity's name, else its path.
    QString entityTitle() const;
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
    // A screen of the local configuration, by its key and title: the screens behind the
    // drawer's entries, the dashboard tiles of settings, actions, queries and dashboards,
    // and the list of all dashboards of the screen titles.
    std::function<QWidget*(CoreWorker& worker, const std::string& key, const QString& title)> drawerScreen{};
};

// The process-wide launchers, placeholders at first; the owner of a screen sets its own.
ScreenLaunchers& screenLaunchers();
// Placeholders for every screen not built yet; the record form and the drawer's built
// screens open themselves.
ScreenLaunchers placeholderLaunchers();

}  // namespace plexar
