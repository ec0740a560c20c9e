#pragma once
// What a tap on a menu element of an entity leads to, decided on the core worker: the
// entity's form fields and definition are loaded when missing, Oracle-Cloud-similar
// entities pass the role check, the document title is set, and the element then opens
// the record form (path type "DATA") or the entity's search screen.
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "session/page_state.h"
#include "util/enums.h"

namespace plexar {

class DefinitionCaches;
struct EntityDefinitionParts;

// What a menu entry of a type opens: the charts, the barcode scanner and the module
// dashboards are entries of their own types, no back-end system's records.
enum class MenuOpens {
    records,          // the entity's search or form
    chart,            // the chart named by the entry
    barcodeScan,      // the barcode scanner
    moduleDashboard,  // the dashboard of the module the entry names
};

constexpr MenuOpens menuOpensOf(std::optional<EntityType> type)
{
    if (type == EntityType::chart)
        return MenuOpens::chart;
    if (type == EntityType::scan)
        return MenuOpens::barcodeScan;
    if (type == EntityType::modulePath)
        return MenuOpens::moduleDashboard;
    return MenuOpens::records;
}

struct MenuTap {
    std::optional<std::string> uriPath{};
    std::optional<std::string> module{};
    EntityType entityType = EntityType::local;
    std::shared_ptr<const EntityDefinition> entityDefinition{};  // none: the menu path's own
    std::shared_ptr<const MenuPath> menuPath{};
};

namespace menu_tap {
struct Nothing {};  // no definition could be found
struct Failed {     // the local configuration could not be read
    std::string message;
};
struct Denied {
    std::string message;
};
struct OpenRecordForm {
    std::shared_ptr<const EntityDefinition> definition;
};
struct OpenSearch {
    std::shared_ptr<const EntityDefinition> definition;
};
}  // namespace menu_tap

using MenuTapOutcome =
    std::variant<menu_tap::Nothing, menu_tap::Failed, menu_tap::Denied, menu_tap::OpenRecordForm, menu_tap::OpenSearch>;

// Reads the local store, may ask the back-end for the definition (resolved with `parts`
// and kept in `definitions`), and prepares `page`, the page of the screen the tap opens
// (document title; progress cleared on a denial). A failing definition lookup gives
// Nothing.
MenuTapOutcome resolveMenuTap(const EntityDefinitionParts& parts, DefinitionCaches& definitions, const MenuTap& tap,
                              PageState& page);

}  // namespace plexar
