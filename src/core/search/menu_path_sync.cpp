/*
 * Resolves a row of the local table to its stored menu paths, then either sends the row to a
 * server or names the search screen to open. Both functions start from getMenusFromRowData and use
 * the first path found. The sync checks everything it needs before it posts, so each early failure
 * can truthfully say that nothing was sent. After the post the failure text changes, since the
 * server may have received the row.
 */
#include "search/menu_path_sync.h"

#include "backend/default_systems.h"
#include "backend/entity_urls.h"
#include "backend/rest_messages.h"
#include "backend/rest_service.h"
#include "session/local_menu_paths.h"
#include "session/login_state.h"

namespace plexar {
namespace {

RowActionOutcome nothingSent(const std::string& reason)
{
    return {false, "Nothing was sent to the server: " + reason};
}

}  // namespace

RowActionOutcome syncMenuPathRowWithServer(const LocalMenuPaths& localMenus, const LoginState& logins,
                                           const GlobalSettings& settings, const RestClients& clients,
                                           const Json& row)
{
    const auto found = localMenus.getMenusFromRowData(row);
    if (!found)
        return nothingSent(found.error());
    // A reference into `found`, which therefore has to stay alive and unchanged until the address
    // is built.
    const std::vector<MenuPath>& paths = *found;
    if (paths.empty())
        return nothingSent("no menu path matches this row");
    const std::optional<AppInstance> instance = logins.getAppInstance(typePlaying(&SystemRoles::keepsConfiguration));
    if (!instance)
        return nothingSent("there is no active login to a server");
    // The first path's definition is passed as a plain pointer and may be null. The row itself is
    // what gets posted; the path only helps to find the address.
    const std::optional<std::string> url = EntityUrls::getFullEntityUrl(
        settings, &*instance, paths.front().entityDefinition.get(), {.entityPath = "config/MenuPath"});
    if (!url)
        return nothingSent("the server has no address for its REST API configuration");
    const RestAnswer answer = clients.clientOf(*instance)->post(*url, row);
    if (!answer)
        return {false, "The path was not synchronized: " + answer.error()};
    // A call that succeeded without carrying a response counts as status 0, which falls outside
    // 200 to 299 and is reported as a failure.
    const int status = *answer ? (*answer)->statusCode : 0;
    if (status < 200 || status >= 300) {
        const StatusMeaning meaning = RestMessages::findStatusMeaning(status);
        return {false, "The path was not synchronized: " + std::to_string(status) + " " + meaning.title + ". " +
                           meaning.explanation};
    }
    return {true, std::string(kSyncedWithServer)};
}

FoundSearchTarget menuPathRowTarget(const LocalMenuPaths& localMenus, const Json& row)
{
    // Not const, so that the first path can be moved out below.
    auto paths = localMenus.getMenusFromRowData(row);
    if (!paths)
        return Error{paths.error()};
    // An empty optional is a success without a target, distinct from the Error above for a row
    // that could not be read.
    if (paths->empty() || !paths->front().entityDefinition)
        return std::optional<SearchScreenTarget>{};
    // The definition is read from the moved-to menu path, because the list's own element has been
    // moved from.
    auto menuPath = std::make_shared<MenuPath>(std::move(paths->front()));
    return std::optional<SearchScreenTarget>{SearchScreenTarget{menuPath, menuPath->entityDefinition}};
}

}  // namespace plexar
