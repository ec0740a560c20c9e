#pragma once
// Generates an application's menu paths and form fields from the database description
// its back-end publishes: one path per table or view, one field per column, stored in
// batches. Nothing is stored when the description cannot be read or an entry is
// malformed.
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "definition/qorvane_application.h"
#include "generation/database_description.h"
#include "generation/menu_bulk_insert.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;
class DefinitionCaches;
class RandomSource;

class MenuGenerator {
public:
    // `definitions`: where the navigation groups are read once; `random`: what makes the
    // paths' codes.
    MenuGenerator(DescriptionSource source, DefinitionCaches& definitions, RandomSource& random, DbConnection& database,
                  std::optional<QorvaneApplication> application);

    // The run over "<base path>/DbInfo", ending with the refining passes and the program
    // request menus. Fails when the description cannot be read, an entry is malformed, a
    // batch was not stored, a refinement was not stored, or the program request menus
    // could not all be made.
    Result<> createAllMenuPaths();
    Result<> createMenuPaths(const std::string& path);

    // The paths of the entries grouped by table, in first-seen order; nothing stored.
    Result<std::vector<MenuPath>> pathsFromDescription(const Json& entries);

    const std::vector<MenuPath>& generatedPaths() const { return _paths; }
    const BulkInsertOutcome& lastInsert() const { return _lastInsert; }

private:
    DescriptionSource _source;
    DefinitionCaches& _definitions;
    RandomSource& _random;
    DbConnection& _database;
    std::optional<QorvaneApplication> _application;
    std::vector<MenuPath> _paths;
    BulkInsertOutcome _lastInsert;
};

}  // namespace plexar
