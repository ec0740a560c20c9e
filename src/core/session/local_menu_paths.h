#pragma once
// The menu paths that describe the local configuration tables (type local, path and
// code the table name), so that the generic search and form screens can edit them.
// Found paths are kept in the session's definitions under "local_<code>"; a path that is
// not installed is searched for again next time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/menu_path.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;
class DefinitionCaches;
class LocalDataRepository;
class SecretStore;

// A menu path, none when it is not installed, or why the table could not be read.
using FoundMenuPath = Result<std::optional<MenuPath>>;

// Finds the paths in `localTables`, keeping them in `definitions`. Cheap to make: build
// one where it is needed.
class LocalMenuPaths final {
public:
    LocalMenuPaths(DefinitionCaches& definitions, const LocalDataRepository& localTables);

    // The local menu path whose path_url and path_code are the entity path.
    FoundMenuPath getMenuPathFromEntityPath(std::string_view entityPath) const;
    FoundMenuPath getMessageBoxMenuPath() const;
    FoundMenuPath getTabHeaderMenuPath() const;
    FoundMenuPath getMenuPathMenuPath() const;
    FoundMenuPath getAppInstanceMenuPath() const;
    FoundMenuPath getAppDefaultMenuPath() const;
    // The menu path of the chart headers, of any type; path and code need only contain
    // "chart_header".
    FoundMenuPath getChatMenuPath() const;
    // The menu paths whose path_url, path_code and type contain the row's values of
    // those keys (each only when the row holds a value); every path for a row without.
    Result<std::vector<MenuPath>> getMenusFromRowData(const Json& row) const;

private:
    // The cached path of the key, else the first path the search finds, then cached.
    FoundMenuPath cachedOrFound(const std::string& key, const Json& criteria, bool exactMatch) const;
    FoundMenuPath localMenuPath(std::string_view code) const;

    LocalDataRepository localTables() const;

    DefinitionCaches& _definitions;
    DbConnection& _database;
    SecretStore& _secrets;
};

}  // namespace plexar
