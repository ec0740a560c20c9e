#include "definition/local_menu_paths.h"

#include <string>

#include "state/global_states.h"
#include "store/local_data_repository.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The cached path of the key, else the first path the search finds, then cached.
FoundMenuPath cachedOrFound(const std::string& key, const Json& criteria, bool exactMatch)
{
    auto& cache = currentSession().caches.cachedMenuPaths;
    if (const auto cached = cache.find(key); cached != cache.end())
        return std::optional<MenuPath>{cached->second};
    const auto found =
        LocalDataRepository::searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName, {}, exactMatch);
    if (!found)
        return Error{found.error()};
    if (found->empty())
        return std::optional<MenuPath>{};
    return std::optional<MenuPath>{cache.insert_or_assign(key, found->front()).first->second};
}

FoundMenuPath localMenuPath(std::string_view code)
{
    const std::string local(toValue(EntityType::local));
    return cachedOrFound(local + "_" + std::string(code),
                         {{"path_url", code}, {"path_code", code}, {"type", local}}, true);
}

}  // namespace

FoundMenuPath LocalMenuPaths::getMenuPathFromEntityPath(std::string_view entityPath)
{
    return localMenuPath(entityPath);
}

FoundMenuPath LocalMenuPaths::getMessageBoxMenuPath() { return localMenuPath("message_box"); }
FoundMenuPath LocalMenuPaths::getTabHeaderMenuPath() { return localMenuPath("tab_header"); }
FoundMenuPath LocalMenuPaths::getMenuPathMenuPath() { return localMenuPath("menu_path"); }
FoundMenuPath LocalMenuPaths::getAppInstanceMenuPath() { return localMenuPath("app_instance"); }
FoundMenuPath LocalMenuPaths::getAppDefaultMenuPath() { return localMenuPath("app_default"); }

FoundMenuPath LocalMenuPaths::getChatMenuPath()
{
    return cachedOrFound(std::string(toValue(EntityType::local)) + "_chart_header",
                         {{"path_url", "chart_header"}, {"path_code", "chart_header"}}, false);
}

Result<std::vector<MenuPath>> LocalMenuPaths::getMenusFromRowData(const Json& row)
{
    Json criteria = Json::object();
    for (const char* key : {"path_url", "path_code", "type"})
        if (row.is_object() && row.contains(key) && !row[key].is_null())
            criteria[key] = std::string(trimText(textForm(row[key])));
    return LocalDataRepository::searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName);
}

}  // namespace plexar
