/*
 * Looks up menu paths in the local table and remembers them in the shared definition caches. The
 * getters of a single path differ in key and criteria and go through cachedOrFound, while
 * getMenusFromRowData searches directly and bypasses the cache. The object holds references to the
 * caches, the database and the secret store, so these must outlive it.
 */
#include "session/local_menu_paths.h"

#include <string>

#include "definition/definition_caches.h"
#include "definition/local_data_repository.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {

LocalMenuPaths::LocalMenuPaths(DefinitionCaches& definitions, const LocalDataRepository& localTables)
    : _definitions(definitions), _database(localTables.database()), _secrets(localTables.secrets())
{
}

LocalDataRepository LocalMenuPaths::localTables() const
{
    return LocalDataRepository(_database, _secrets);
}

// When several records match, the first one is returned and cached. An error or an empty result
// caches nothing.
FoundMenuPath LocalMenuPaths::cachedOrFound(const std::string& key, const Json& criteria, bool exactMatch) const
{
    if (const MenuPath* cached = _definitions.menuPathOf(key))
        return std::optional<MenuPath>{*cached};
    const auto found = localTables().searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName, {}, exactMatch);
    if (!found)
        return Error{found.error()};
    if (found->empty())
        return std::optional<MenuPath>{};
    return std::optional<MenuPath>{_definitions.keepMenuPath(key, found->front())};
}

FoundMenuPath LocalMenuPaths::localMenuPath(std::string_view code) const
{
    const std::string local(toValue(EntityType::local));
    return cachedOrFound(local + "_" + std::string(code), {{"path_url", code}, {"path_code", code}, {"type", local}},
                         true);
}

FoundMenuPath LocalMenuPaths::getMenuPathFromEntityPath(std::string_view entityPath) const
{
    return localMenuPath(entityPath);
}

FoundMenuPath LocalMenuPaths::getMessageBoxMenuPath() const
{
    return localMenuPath("message_box");
}
FoundMenuPath LocalMenuPaths::getTabHeaderMenuPath() const
{
    return localMenuPath("tab_header");
}
FoundMenuPath LocalMenuPaths::getMenuPathMenuPath() const
{
    return localMenuPath("menu_path");
}
FoundMenuPath LocalMenuPaths::getAppInstanceMenuPath() const
{
    return localMenuPath("app_instance");
}
FoundMenuPath LocalMenuPaths::getAppDefaultMenuPath() const
{
    return localMenuPath("app_default");
}

// The key has the local prefix although the criteria name no type, so a path of another type can
// be kept under it.
FoundMenuPath LocalMenuPaths::getChatMenuPath() const
{
    return cachedOrFound(std::string(toValue(EntityType::local)) + "_chart_header",
                         {{"path_url", "chart_header"}, {"path_code", "chart_header"}}, false);
}

Result<std::vector<MenuPath>> LocalMenuPaths::getMenusFromRowData(const Json& row) const
{
    Json criteria = Json::object();
    // A missing or null value adds no criterion. Other values become trimmed text, so " local "
    // searches for "local"; a row that is not an object leaves the criteria empty.
    for (const char* key : {"path_url", "path_code", "type"})
        if (row.is_object() && row.contains(key) && !row[key].is_null())
            criteria[key] = std::string(trimText(textForm(row[key])));
    return localTables().searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName);
}

}  // namespace plexar
