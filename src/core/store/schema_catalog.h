#pragma once
// The tables and columns of the live database. Names that are written into SQL
// text (tables, columns) are checked here first, so no outside text can change
// what a statement does. Re-read whenever the schema version of the file moves.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plexar {

class SchemaCatalog {
public:
    Result<> requireTable(sqlite3* db, std::string_view table);
    Result<> requireColumn(sqlite3* db, std::string_view table, std::string_view column);
    // Every name must be a column of the table.
    template <class Names>
    Result<> requireColumns(sqlite3* db, std::string_view table, const Names& columns)
    {
        if (auto known = requireTable(db, table); !known)
            return known;
        for (const auto& column : columns)
            if (auto found = knownColumn(table, column); !found)
                return found;
        return {};
    }

    // Forget what was read, for a database that is closed or was replaced.
    void clear();

private:
    Result<> refresh(sqlite3* db);
    Result<> knownColumn(std::string_view table, std::string_view column) const;

    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> _versionQuery;  // kept prepared
    long long _schemaVersion = -1;
    std::map<std::string, std::set<std::string>> _columnsByTable;  // lower-case names
};

}  // namespace plexar
