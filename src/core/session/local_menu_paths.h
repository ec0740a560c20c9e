#pragma once
// The menu paths that describe the local configuration tables (type local, path and
// code the table name), so that the generic search and form screens can edit them.
// Found paths are kept in the session's definitions().cachedMenuPaths() under
// "local_<code>"; a path that is not installed is searched for again next time.
#include <optional>
#include <string_view>
#include <vector>

#include "definition/menu_path.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Session;

// A menu path, none when it is not installed, or why the table could not be read.
using FoundMenuPath = Result<std::optional<MenuPath>>;

class LocalMenuPaths final {
public:
    LocalMenuPaths() = delete;

    // The local menu path whose path_url and path_code are the entity path.
    static FoundMenuPath getMenuPathFromEntityPath(Session& session, std::string_view entityPath);
    static FoundMenuPath getMessageBoxMenuPath(Session& session);
    static FoundMenuPath getTabHeaderMenuPath(Session& session);
    static FoundMenuPath getMenuPathMenuPath(Session& session);
    static FoundMenuPath getAppInstanceMenuPath(Session& session);
    static FoundMenuPath getAppDefaultMenuPath(Session& session);
    // The menu path of the chart headers, of any type; path and code need only contain
    // "chart_header".
    static FoundMenuPath getChatMenuPath(Session& session);
    // The menu paths whose path_url, path_code and type contain the row's values of
    // those keys (each only when the row holds a value); every path for a row without.
    static Result<std::vector<MenuPath>> getMenusFromRowData(Session& session, const Json& row);
};

}  // namespace plexar
