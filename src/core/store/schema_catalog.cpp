/*
 * Answers whether a table or column exists from an in-memory copy of the schema's names, kept in
 * lower case so that lookups ignore letter case. Each public check goes through refresh, which
 * compares SQLite's schema version with the last one loaded and rebuilds the copy when they
 * differ. knownColumn only reads the copy, so requireTable has to succeed before it.
 */
#include "store/schema_catalog.h"

#include <algorithm>
#include <cctype>

#include <sqlite3.h>

#include "store/sqlite_statement.h"

namespace plexar {
namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

void SchemaCatalog::StatementFinalizer::operator()(sqlite3_stmt* statement) const noexcept
{
    sqlite3_finalize(statement);
}

void SchemaCatalog::clear()
{
    // The kept statement belongs to one connection and must be finalized before that connection
    // closes.
    _versionQuery.reset();
    _schemaVersion = -1;
    _columnsByTable.clear();
}

Result<> SchemaCatalog::refresh(sqlite3* db)
{
    if (!_versionQuery) {
        auto prepared = Statement::prepare(db, "PRAGMA schema_version");
        if (!prepared)
            return Error{prepared.error()};
        _versionQuery.reset(prepared->release());
    }
    // The borrowed wrapper resets the kept statement on every return path, so the next refresh
    // steps it from the start.
    auto version = Statement::borrow(db, _versionQuery.get());
    if (version.step() != Statement::Step::Row)
        return Error{sqlite3_errmsg(db)};
    const long long current = sqlite3_column_int64(_versionQuery.get(), 0);
    if (current == _schemaVersion)
        return {};

    auto tables = Statement::prepare(
        db, "SELECT t.name AS tbl, c.name AS col FROM sqlite_master t "
            "JOIN pragma_table_info(t.name) c WHERE t.type IN ('table', 'view')");
    if (!tables)
        return Error{tables.error()};
    auto rows = tables->readAll();
    if (!rows)
        return Error{rows.error()};
    _columnsByTable.clear();
    for (const auto& row : *rows)
        _columnsByTable[lower(row["tbl"].get<std::string>())].insert(lower(row["col"].get<std::string>()));
    // Stored only after a complete load, so a failed read leaves the old number and the next call
    // tries again.
    _schemaVersion = current;
    return {};
}

Result<> SchemaCatalog::requireTable(sqlite3* db, std::string_view table)
{
    if (auto refreshed = refresh(db); !refreshed)
        return refreshed;
    if (!_columnsByTable.contains(lower(table)))
        return Error{"no such table: " + std::string(table)};
    return {};
}

Result<> SchemaCatalog::requireColumn(sqlite3* db, std::string_view table, std::string_view column)
{
    if (auto known = requireTable(db, table); !known)
        return known;
    return knownColumn(table, column);
}

Result<> SchemaCatalog::knownColumn(std::string_view table, std::string_view column) const
{
    // at() throws std::out_of_range for a table that was not loaded.
    const auto& columns = _columnsByTable.at(lower(table));
    if (!columns.contains(lower(column)))
        return Error{"table " + std::string(table) + " has no column named " + std::string(column)};
    return {};
}

}  // namespace plexar
