#include "session/local_menu_paths.h"

#include <string>

#include "definition/local_data_repository.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The cached path of the key, else the first path the search finds, then cached.
FoundMenuPath cachedOrFound(Session& session, const std::string& key, const Json& criteria, bool exactMatch)
{
    if (const MenuPath* cached = session.definitions().menuPathOf(key))
        return std::optional<MenuPath>{*cached};
    const auto found =
        localData(session).searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName, {}, exactMatch);
    if (!found)
        return Error{found.error()};
    if (found->empty())
        return std::optional<MenuPath>{};
    return std::optional<MenuPath>{session.definitions().keepMenuPath(key, found->front())};
}

FoundMenuPath localMenuPath(Session& session, std::string_view code)
{
    const std::string local(toValue(EntityType::local));
    return cachedOrFound(session, local + "_" + std::string(code),
                         {{"path_url", code}, {"path_code", code}, {"type", local}}, true);
}

}  // namespace

FoundMenuPath LocalMenuPaths::getMenuPathFromEntityPath(Session& session, std::string_view entityPath)
{
    return localMenuPath(session, entityPath);
}

FoundMenuPath LocalMenuPaths::getMessageBoxMenuPath(Session& session)
{
    return localMenuPath(session, "message_box");
}
FoundMenuPath LocalMenuPaths::getTabHeaderMenuPath(Session& session)
{
    return localMenuPath(session, "tab_header");
}
FoundMenuPath LocalMenuPaths::getMenuPathMenuPath(Session& session)
{
    return localMenuPath(session, "menu_path");
}
FoundMenuPath LocalMenuPaths::getAppInstanceMenuPath(Session& session)
{
    return localMenuPath(session, "app_instance");
}
FoundMenuPath LocalMenuPaths::getAppDefaultMenuPath(Session& session)
{
    return localMenuPath(session, "app_default");
}

FoundMenuPath LocalMenuPaths::getChatMenuPath(Session& session)
{
    return cachedOrFound(session, std::string(toValue(EntityType::local)) + "_chart_header",
                         {{"path_url", "chart_header"}, {"path_code", "chart_header"}}, false);
}

Result<std::vector<MenuPath>> LocalMenuPaths::getMenusFromRowData(Session& session, const Json& row)
{
    Json criteria = Json::object();
    for (const char* key : {"path_url", "path_code", "type"})
        if (row.is_object() && row.contains(key) && !row[key].is_null())
            criteria[key] = std::string(trimText(textForm(row[key])));
    return localData(session).searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName);
}

}  // namespace plexar
