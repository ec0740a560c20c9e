/*
 * Lends out prepared statements and owns them until clear finalizes them. The SQL text alone is
 * the key, so one cache serves one connection and must be cleared before that connection closes.
 */
#include "store/statement_cache.h"

namespace plexar {

Result<Statement> StatementCache::get(sqlite3* db, std::string_view sql)
{
    if (auto kept = find(db, sql))
        return std::move(*kept);
    auto prepared = Statement::prepare(db, sql);
    if (!prepared)
        return prepared;
    // Clearing finalizes every kept statement, so no borrowed one may still be in use here.
    if (_statements.size() >= kCapacity)
        clear();
    sqlite3_stmt* statement = prepared->release();
    _statements.emplace(std::string(sql), statement);
    return Statement::borrow(db, statement);
}

std::optional<Statement> StatementCache::find(sqlite3* db, std::string_view sql)
{
    const auto it = _statements.find(sql);
    if (it == _statements.end())
        return std::nullopt;
    return Statement::borrow(db, it->second);
}

void StatementCache::clear()
{
    for (auto& [sql, statement] : _statements)
        sqlite3_finalize(statement);
    _statements.clear();
}

}  // namespace plexar
