/*
 * Finds menu paths of the local configuration, keeping those looked up by code in the caller's
 * DefinitionCaches. The getters for fixed codes go through localMenuPath or straight to
 * cachedOrFound, which answers from cachedMenuPaths or else searches and stores the first match.
 * getMenusFromRowData takes its criteria from a row and bypasses the cache.
 */
#include "definition/local_menu_paths.h"

#include <string>

#include "definition/definition_caches.h"
#include "definition/local_data_repository.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The cached path of the key, else the first path the search finds, then cached.
FoundMenuPath cachedOrFound(DefinitionCaches& caches, const std::string& key, const Json& criteria, bool exactMatch)
{
    auto& cache = caches.cachedMenuPaths;
    if (const auto cached = cache.find(key); cached != cache.end())
        return std::optional<MenuPath>{cached->second};
    const auto found =
        LocalDataRepository::searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName, {}, exactMatch);
    if (!found)
        return Error{found.error()};
    // Neither a miss nor a failure is cached, so the next call searches again and can find a path
    // added in the meantime.
    if (found->empty())
        return std::optional<MenuPath>{};
    // The caller gets a copy of the stored entry, so changing it leaves the cache as it was.
    return std::optional<MenuPath>{cache.insert_or_assign(key, found->front()).first->second};
}

FoundMenuPath localMenuPath(DefinitionCaches& caches, std::string_view code)
{
    const std::string local(toValue(EntityType::local));
    // The code has to match both path_url and path_code, and the type prefix in the key keeps
    // these entries apart from other uses of the same map.
    return cachedOrFound(caches, local + "_" + std::string(code),
                         {{"path_url", code}, {"path_code", code}, {"type", local}}, true);
}

}  // namespace

FoundMenuPath LocalMenuPaths::getMenuPathFromEntityPath(DefinitionCaches& caches, std::string_view entityPath)
{
    return localMenuPath(caches, entityPath);
}

FoundMenuPath LocalMenuPaths::getMessageBoxMenuPath(DefinitionCaches& caches)
{
    return localMenuPath(caches, "message_box");
}
FoundMenuPath LocalMenuPaths::getTabHeaderMenuPath(DefinitionCaches& caches)
{
    return localMenuPath(caches, "tab_header");
}
FoundMenuPath LocalMenuPaths::getMenuPathMenuPath(DefinitionCaches& caches)
{
    return localMenuPath(caches, "menu_path");
}
FoundMenuPath LocalMenuPaths::getAppInstanceMenuPath(DefinitionCaches& caches)
{
    return localMenuPath(caches, "app_instance");
}
FoundMenuPath LocalMenuPaths::getAppDefaultMenuPath(DefinitionCaches& caches)
{
    return localMenuPath(caches, "app_default");
}

FoundMenuPath LocalMenuPaths::getChatMenuPath(DefinitionCaches& caches)
{
    // Unlike localMenuPath, this search sets no type and does not ask for an exact match.
    return cachedOrFound(caches, std::string(toValue(EntityType::local)) + "_chart_header",
                         {{"path_url", "chart_header"}, {"path_code", "chart_header"}}, false);
}

Result<std::vector<MenuPath>> LocalMenuPaths::getMenusFromRowData(const Json& row)
{
    // Starting from an object keeps the criteria a map even when the row has none of the three
    // keys; missing and null ones add no condition.
    Json criteria = Json::object();
    for (const char* key : {"path_url", "path_code", "type"})
        if (row.is_object() && row.contains(key) && !row[key].is_null())
            criteria[key] = std::string(trimText(textForm(row[key])));
    return LocalDataRepository::searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName);
}

}  // namespace plexar
