#pragma once
// Keeps the statements of the row operations prepared between calls, keyed by
// their SQL text, so a save of many rows prepares its INSERT once. Bounded: when
// full it starts over.
#include <optional>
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
    // The borrowed statement for `sql` when one is kept; none otherwise.
    std::optional<Statement> find(sqlite3* db, std::string_view sql);
    void clear();

private:
    static constexpr std::size_t kCapacity = 128;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> _statements;
};

}  // namespace plexar
