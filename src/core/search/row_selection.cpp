/*
 * Derives the entries of the select list from an entity's post URLs and keeps the set of picked
 * rows; the two parts share no data.
 */
#include "search/row_selection.h"

#include "backend/backend_system.h"
#include "definition/value_list_cache.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"

namespace plexar {

std::vector<SelectAction> selectActionsOf(const EntityDefinition& definition, const ValueListCache& lists)
{
    std::vector<SelectAction> actions;
    if (!StringExtension::isNotNull(definition.postUrl))
        return actions;
    const BackendSystem& system = backendSystemOf(definition.entityType);
    EntityDefinition working = definition;  // the map keeps a working copy of the post URLs on it
    // The callback looks up the posted types of a URL; it gives none when the system has no
    // transaction for the URL or one without such types.
    const Json map = working.getPostUrlMap([&](const std::string& url) -> std::optional<PostedTypes> {
        const auto transaction = system.transactionOf(url);
        if (!transaction || !transaction->postedTypes)
            return std::nullopt;
        return transaction->postedTypes(lists, url);
    });
    for (const auto& [code, url] : map.items()) {
        actions.push_back({getCapitalWords(code).value_or(code),
                           url.is_string() ? url.get<std::string>() : "", code});
    }
    return actions;
}

void RowSelection::toggle(int row)
{
    // erase returns the number removed, so 0 means the row was not picked and is now added.
    if (!_rows.erase(row))
        _rows.insert(row);
}

}  // namespace plexar
