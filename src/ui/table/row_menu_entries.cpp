/*
 * Builds a row's action menu as an ordered list: View, three entries that depend on permissions,
 * one of two administrative pairs, and Post when there is a post URL. An entry that is not
 * permitted stays in the list with enabled set to false, so positions do not shift with
 * permissions.
 */
#include "ui/table/row_menu_entries.h"

#include "core/backend/backend_system.h"
#include "core/util/string_extension.h"

namespace plexar {

std::vector<RowMenuEntry> rowMenuEntries(const EntityDefinition& entityDefinition, const MenuPath* menuPath)
{
    const bool local = backendSystemOf(entityDefinition.entityType).profile().address.localTable;
    const auto allowed = [&](const std::optional<std::int64_t>& flag) {
        // Only the value 1 permits. An unset flag compared with 1 is false, so a menu path without
        // allowGet disables "Fetch & View" even when the entity is local.
        return menuPath ? flag == 1 : local;
    };
    std::vector<RowMenuEntry> entries{
        {"View", FormAction::view, true},
        {"Fetch & View", FormAction::fetch, allowed(menuPath ? menuPath->allowGet : std::nullopt)},
        {"Copy", FormAction::duplicateHeader, allowed(menuPath ? menuPath->allowPost : std::nullopt)},
        {"Delete", FormAction::delete_, allowed(menuPath ? menuPath->allowDelete : std::nullopt)},
    };
    if (entityDefinition.entityPath != "menu_path") {
        entries.push_back({" Reset Entity", FormAction::resetEntity, true});
        entries.push_back({" Update Entity", FormAction::updateEntity, true});
    } else {
        entries.push_back({"Navigate", FormAction::navigate, true});
        entries.push_back({"Sync Server", FormAction::syncRestApiWithServer, true});
    }
    if (entityDefinition.postUrl && StringExtension::isNotNull(*entityDefinition.postUrl))
        entries.push_back({"Post", FormAction::navigateToPost, false});
    return entries;
}

}  // namespace plexar
