/*
 * Looks up entity paths, record classes and columns by scanning the registry entries, so a table
 * known there is known to every lookup here. A name that is not found gives an empty result and
 * not an error. The other functions work on values already decoded: one turns a text id into a
 * number, one tells tab kinds apart by their keys.
 */
#include "form/local_records_tables.h"

#include "definition/entity_registry.h"
#include "util/value_text.h"

namespace plexar {
namespace {

const RegistryEntry* entryForTable(std::string_view table)
{
    for (const RegistryEntry& entry : registryEntries())
        if (entry.tableName == table)
            return &entry;
    return nullptr;
}

bool singleKey(const Json& value, std::string_view key)
{
    return value.is_object() && value.size() == 1 && value.contains(std::string(key));
}

}  // namespace

std::string localTableOf(std::string_view entityPath)
{
    // Without a "?" find gives npos and substr then takes the whole path: "menu_path?x=1" and
    // "menu_path" both give "menu_path".
    return std::string(entityPath.substr(0, entityPath.find('?')));
}

bool isLocalEntityPath(std::string_view path)
{
    return path == kRelatedActionsPath || entryForTable(path) != nullptr;
}

std::optional<std::string> localClassName(std::string_view table)
{
    const RegistryEntry* entry = entryForTable(table);
    return entry ? std::optional<std::string>(entry->className) : std::nullopt;
}

std::vector<std::string> localColumns(std::string_view table)
{
    const RegistryEntry* entry = entryForTable(table);
    return entry ? entry->columnNames() : std::vector<std::string>{};
}

Json withNumericId(Json row)
{
    if (const auto found = row.find("id"); found != row.end() && found->is_string())
        if (const auto id = parseWholeNumber(found->get<std::string>()))
            *found = *id;
    return row;
}

std::optional<TabDataKind> tabDataKindOf(const Json& value)
{
    if (!value.is_object())
        return std::nullopt;
    // The key test must come first, because reading a missing key of a const Json with [] is
    // undefined.
    if (singleKey(value, "chart_data") && value["chart_data"].is_object())
        return TabDataKind::chartData;
    if (singleKey(value, "NavigationList"))
        return TabDataKind::navigationList;
    if (singleKey(value, "SavedSearchResultList"))
        return TabDataKind::savedSearchResultList;
    if (singleKey(value, "ChartList"))
        return TabDataKind::chartList;
    if (singleKey(value, "report_fields"))
        return TabDataKind::reportSelect;
    // Other keys may stand beside these three, so singleKey does not fit here.
    if (value.contains("entityPath") && value.contains("entityType") && value.contains("formFields"))
        return TabDataKind::entityDefinition;
    return std::nullopt;
}

}  // namespace plexar
