#pragma once
// Keeps the statements of the row operations prepared between calls, keyed by
// their SQL text, so a save of many rows prepares its INSERT once. Bounded: when
// full it starts over.
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/sqlite_statement.h"

namespace plexar {

class StatementCache {
public:
    ~StatementCache() { clear(); }

    // A borrowed statement for `sql` on `db`, prepared on first use.
    Result<Statement> get(sqlite3* db, std::string_view sql);
    bool contains(std::string_view sql) const { return _statements.contains(std::string(sql)); }
    void clear();

private:
    static constexpr std::size_t kCapacity = 128;
    std::unordered_map<std::string, sqlite3_stmt*> _statements;
};

}  // namespace plexar
