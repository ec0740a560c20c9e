#pragma once
// The tables and columns of the live database. Names that are written into SQL
// text (tables, columns) are checked here first, so no outside text can change
// what a statement does. Re-read whenever the schema version of the file moves.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "util/result.h"

struct sqlite3;

namespace plexar {

class SchemaCatalog {
public:
    Result<> requireTable(sqlite3* db, std::string_view table);
    Result<> requireColumn(sqlite3* db, std::string_view table, std::string_view column);

    // Forget what was read, for a database file that was replaced.
    void clear() { _schemaVersion = -1; _columnsByTable.clear(); }

private:
    Result<> refresh(sqlite3* db);

    long long _schemaVersion = -1;
    std::map<std::string, std::set<std::string>> _columnsByTable;  // lower-case names
};

}  // namespace plexar
