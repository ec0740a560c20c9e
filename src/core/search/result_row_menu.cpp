/*
 * Builds the menu of one result row from the entity definition, the optional menu path and whether
 * the row is picked. Entries that depend on an allow flag stay in the list and are merely
 * disabled, while those tied to a kind of entity or to a post URL are left out when they do not
 * apply.
 */
#include "search/result_row_menu.h"

#include "backend/backend_system.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

bool allows(const MenuPath* menuPath, const std::optional<std::int64_t>& flag, const EntityDefinition& definition)
{
    // An absent flag compares unequal to 1, so a menu path that leaves a flag unset forbids the
    // action just as 0 does.
    return menuPath ? flag == 1 : backendSystemOf(definition.entityType).profile().address.localTable;
}

}  // namespace

std::vector<ResultRowMenuEntry> resultRowMenuEntries(const EntityDefinition& definition, const MenuPath* menuPath,
                                                     bool rowSelected)
{
    std::vector<ResultRowMenuEntry> entries{
        {"View", FormAction::view},
        {"Fetch & View", FormAction::fetch, allows(menuPath, menuPath ? menuPath->allowGet : std::nullopt, definition)},
        {"Duplicate Row", FormAction::duplicateHeader,
         allows(menuPath, menuPath ? menuPath->allowPost : std::nullopt, definition)},
        {"Delete", FormAction::delete_, allows(menuPath, menuPath ? menuPath->allowDelete : std::nullopt, definition)},
        {" Reset Entity", FormAction::resetEntity},
        {" Update Entity", FormAction::updateEntity},
    };
    if (definition.entityPath == "menu_path") {
        entries.push_back({"Navigate", FormAction::navigate});
        entries.push_back({"Sync Server", FormAction::syncRestApiWithServer});
    }
    if (StringExtension::isNotNull(definition.postUrl)) {
        // Post is listed but disabled; the entry after it depends on rowSelected, so just one of
        // Select and UnSelect appears.
        entries.push_back({"Post", FormAction::navigateToPost, false});
        entries.push_back(rowSelected ? ResultRowMenuEntry{"UnSelect", FormAction::unSelectRow}
                                      : ResultRowMenuEntry{"Select", FormAction::selectRow});
    }
    return entries;
}

}  // namespace plexar
