#include "search/row_selection.h"

#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"

namespace plexar {

std::vector<SelectAction> selectActionsOf(const EntityDefinition& definition)
{
    std::vector<SelectAction> actions;
    if (!StringExtension::isNotNull(definition.postUrl))
        return actions;
    EntityDefinition working = definition;  // the map keeps a working copy of the post URLs on it
    const Json map = working.getPostUrlMap({}, {});
    for (const auto& [code, url] : map.items()) {
        actions.push_back({getCapitalWords(code).value_or(code),
                           url.is_string() ? url.get<std::string>() : "", code});
    }
    return actions;
}

void RowSelection::toggle(int row)
{
    if (!_rows.erase(row))
        _rows.insert(row);
}

}  // namespace plexar
