// Row operations of DbConnection: reads, writes and the column search by table
// name. Names written into SQL text are checked against the live schema first;
// every value is a bound parameter.
#include <sqlite3.h>

#include <array>

#include "store/db_connection.h"
#include "store/schema_catalog.h"
#include "store/sqlite_statement.h"
#include "store/statement_cache.h"
#include "util/log.h"

namespace plexar {
namespace {

// Changes the caller's row in place; only top-level values are converted.
void convertBoolValuesToInt(Json& row)
{
    for (auto& [column, value] : row.items()) {
        if (value.is_boolean())
            value = value.get<bool>() ? 1 : 0;
    }
}

std::vector<std::string> columnsOf(const RowValues& row)
{
    std::vector<std::string> columns;
    // One extra place is for the "id" column that writeRow appends for an update.
    columns.reserve(row.size() + 1);
    for (const auto& [column, value] : row)
        columns.emplace_back(column);
    return columns;
}

// Takes the result of preparing instead of a statement, so callers can pass it straight on and a
// preparation error comes back as the query's own.
Result<Json> rowsOf(Result<Statement> statement, const std::vector<Json>& args)
{
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bind(args); !bound)
        return Error{bound.error()};
    return statement->readAll();
}

// The counterpart of rowsOf for statements without rows; a template so that JSON values and row
// values share it.
template <class Values>
Result<> runOnce(Result<Statement> statement, const Values& args)
{
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bind(args); !bound)
        return bound;
    return statement->run();
}

}  // namespace

// The return type is taken from the callable's own, so a failed opening is reported in the type
// the operation already returns. The callable therefore has to return a Result that can be built
// from an Error.
template <class Work>
auto DbConnection::withDatabase(Work&& statement)
{
    using Answer = decltype(statement(static_cast<sqlite3*>(nullptr)));
    auto db = database();
    if (!db)
        return Answer(Error{db.error()});
    return statement(*db);
}

template <class Names>
Result<Statement> DbConnection::checkedStatement(sqlite3* db, std::string_view tableName, std::string_view sql,
                                                 Names&& namesOf)
{
    // The SQL text is the key. On a hit `namesOf` is not called, so repeated operations skip both
    // building the column list and the schema check.
    if (auto kept = _statements->find(db, sql))
        return std::move(*kept);
    // Must come before get(): names cannot be bound as parameters, and a statement kept without
    // this check would skip it on each later hit.
    if (auto checked = _schema->requireColumns(db, tableName, namesOf()); !checked)
        return Error{checked.error()};
    return _statements->get(db, sql);
}

// Makes no schema check; callers that build the text from a table name have to call requireTable
// first, as tableRowsOrNull does.
Result<Json> DbConnection::query(sqlite3* db, std::string_view sql, const std::vector<Json>& args)
{
    return rowsOf(_statements->get(db, sql), args);
}

Result<> DbConnection::run(sqlite3* db, std::string_view sql, const std::vector<Json>& args)
{
    return runOnce(_statements->get(db, sql), args);
}

Result<> DbConnection::writeRow(sqlite3* db, std::string_view tableName, const std::string& sql,
                                const RowValues& row, const RowValue* whereId)
{
    // `sql` has to be built from the same `row`, because the values are bound by position and the
    // names checked here are the row's. For an update the id is one more value after them, and its
    // column is checked as well.
    auto statement = checkedStatement(db, tableName, sql, [&] {
        std::vector<std::string> columns = columnsOf(row);
        if (whereId)
            columns.emplace_back("id");
        return columns;
    });
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bindRow(row, whereId); !bound)
        return bound;
    return statement->run();
}

Result<DbConnection::Rows> DbConnection::tableRowsOrNull(std::string_view operation, std::string_view tableName,
                                                         const std::string& sql)
{
    return withDatabase([&](sqlite3* db) -> Result<Rows> {
        auto checked = _schema->requireTable(db, tableName);
        // The query runs only if the table is known; an unknown table and a failed query then
        // share the same log line.
        auto rows = checked ? query(db, sql, {}) : Result<Json>(Error{checked.error()});
        if (rows)
            return rows;
        _log->write("Error in " + std::string(operation) + " " + rows.error() + " : DbConnection."
                    + std::string(operation));
        // A successful Result holding JSON null, which callers must tell apart from an empty array
        // (no rows) and from an Error (the database did not open).
        return Json(nullptr);
    });
}

Result<DbConnection::Rows> DbConnection::fetchAllRows(std::string_view tableName)
{
    return tableRowsOrNull("fetchAllRows", tableName, "SELECT * FROM " + std::string(tableName));
}

Result<DbConnection::Rows> DbConnection::fetchOneRecord(std::string_view tableName)
{
    // There is no ORDER BY, so which row comes first is up to SQLite.
    return tableRowsOrNull("fetchOneRecord", tableName, "SELECT * FROM " + std::string(tableName) + " LIMIT 1");
}

Result<DbConnection::Row> DbConnection::findById(std::string_view tableName,
                                                 std::string_view primaryId, const Json& id)
{
    return withDatabase([&](sqlite3* db) -> Result<Row> {
        const std::string sql =
            "SELECT * FROM " + std::string(tableName) + " WHERE " + std::string(primaryId) + " = ? LIMIT 1";
        // The key column is written into the SQL text, so it is checked like the table name; only
        // the id is bound.
        auto rows = rowsOf(checkedStatement(db, tableName, sql, [&] { return std::array{primaryId}; }), {id});
        if (!rows)
            return Error{rows.error()};
        // No match is not an error: the caller gets {} and should test for emptiness.
        return rows->empty() ? Json::object() : (*rows)[0];
    });
}

Result<std::optional<std::int64_t>> DbConnection::insertObject(std::string_view tableName, Row& row)
{
    // Has to precede rowValuesOf, so that the values handed on are already numbers. The caller
    // sees the change in its own row.
    convertBoolValuesToInt(row);
    return insertValues(tableName, rowValuesOf(row));
}

Result<std::optional<std::int64_t>> DbConnection::insertValues(std::string_view tableName, const RowValues& row)
{
    return withDatabase([&](sqlite3* db) -> Result<std::optional<std::int64_t>> {
        // A failed insert is logged and becomes an empty optional inside a successful Result; only
        // a database that cannot be opened gives an Error.
        if (auto inserted = writeRow(db, tableName, _rowStatements.insert(tableName, row), row, nullptr); !inserted) {
            _log->write("Error in insertObject " + inserted.error());
            return std::optional<std::int64_t>{};
        }
        // The id is kept per connection, so it must be read before another insert runs on this
        // one.
        return std::optional<std::int64_t>{sqlite3_last_insert_rowid(db)};
    });
}

std::optional<std::int64_t> DbConnection::updateObject(std::string_view tableName, Row& row, const Json& id)
{
    convertBoolValuesToInt(row);
    return updateValues(tableName, rowValuesOf(row), rowValueOf(id));
}

std::optional<std::int64_t> DbConnection::updateValues(std::string_view tableName, const RowValues& row,
                                                       const RowValue& id)
{
    auto changed = withDatabase([&](sqlite3* db) -> Result<std::int64_t> {
        // An UPDATE without assignments is not valid SQL. The error takes the same way out as the
        // others: one log line and nullopt.
        if (row.empty())
            return Error{"nothing to update"};
        if (auto updated = writeRow(db, tableName, _rowStatements.update(tableName, row), row, &id); !updated)
            return Error{updated.error()};
        // Counts the rows of the latest write on this connection, so nothing may run in between. 0
        // means that no row had this id, while nullopt means failure.
        return std::int64_t(sqlite3_changes64(db));
    });
    // Covers failed openings as well as failed statements, which is why this method can return a
    // plain optional where insertValues needs a Result.
    if (!changed) {
        _log->write("In updateObject error " + changed.error());
        return std::nullopt;
    }
    return *changed;
}

Result<std::int64_t> DbConnection::deleteObject(std::string_view tableName,
                                                std::string_view primaryId, const Json& id)
{
    return withDatabase([&](sqlite3* db) -> Result<std::int64_t> {
        const std::string sql = "DELETE FROM " + std::string(tableName) + " WHERE " + std::string(primaryId) + " = ?";
        // Unlike the insert and the update, a failed delete is returned to the caller and not
        // logged.
        if (auto deleted = runOnce(checkedStatement(db, tableName, sql, [&] { return std::array{primaryId}; }),
                                   std::vector<Json>{id});
            !deleted)
            return Error{deleted.error()};
        return std::int64_t(sqlite3_changes64(db));
    });
}

Result<std::string> DbConnection::deleteAllRows(std::string_view tableName)
{
    return withDatabase([&](sqlite3* db) -> Result<std::string> {
        auto checked = _schema->requireTable(db, tableName);
        auto deleted = checked ? run(db, "DELETE FROM  " + std::string(tableName) + " ", {}) : checked;
        // Both outcomes are strings, so a failed statement arrives as a successful Result carrying
        // the error text; callers have to compare with "SUCCESS".
        return deleted ? std::string("SUCCESS") : deleted.error();
    });
}

Result<> DbConnection::execute(std::string_view sql, const std::vector<Json>& args)
{
    return withDatabase([&](sqlite3* db) -> Result<> {
        // The failure ends here as a log line and the call still succeeds. Code that must know
        // whether the statement worked, for instance inside a transaction, needs executeChecked.
        if (auto done = run(db, std::string(sql), args); !done)
            _log->write("Error in execute " + done.error() + " : " + std::string(sql));
        return {};
    });
}

Result<> DbConnection::executeChecked(std::string_view sql, const std::vector<Json>& args)
{
    return withDatabase([&](sqlite3* db) { return run(db, std::string(sql), args); });
}

Result<> DbConnection::executeChecked(std::string_view sql, std::span<const RowValue> args)
{
    // Binds the span directly, without building JSON values first.
    return withDatabase([&](sqlite3* db) { return runOnce(_statements->get(db, sql), args); });
}

Result<DbConnection::Rows> DbConnection::runSQL(std::string_view sql, const std::vector<Json>& args)
{
    return withDatabase([&](sqlite3* db) -> Result<Rows> {
        auto rows = query(db, std::string(sql), args);
        if (rows)
            return rows;
        _log->write("runSQL " + rows.error() + " " + std::string(sql) + " ");
        // As with the table reads, null stands for a failed query, and an Error only for a
        // database that did not open.
        return Json(nullptr);
    });
}

Result<DbConnection::Rows> DbConnection::findBySQL(std::string_view sql, const std::vector<Json>& args)
{
    return withDatabase([&](sqlite3* db) -> Result<Rows> {
        auto rows = query(db, std::string(sql), args);
        // Logs the queries that succeed; a failure is left to the caller, who receives it as the
        // Error.
        if (rows)
            _log->write("findBySQL querySQL " + std::string(sql));
        return rows;
    });
}

Result<DbConnection::Rows> DbConnection::findByColumnValues(const Json& values,
                                                            std::string_view tableName,
                                                            bool exactMatch,
                                                            const ColumnSearchOptions& options)
{
    // Built before the database is touched, so invalid options or criteria fail without opening
    // it.
    auto built = buildColumnSearchQuery(values, tableName, exactMatch, options);
    if (!built)
        return Error{built.error()};
    return withDatabase([&](sqlite3* db) -> Result<Rows> {
        // The explicit auto& return type hands over the column list by reference; a plain lambda
        // would copy the vector. The list also holds the names from equal-column pairs, so these
        // are checked too.
        auto statement = checkedStatement(db, tableName, built->sql, [&]() -> auto& { return built->columns; });
        if (!statement)
            return Error{statement.error()};
        _log->write("_findByColumnValuesForEqualColumns querySQL : " + built->sql);
        // The statement is moved because rowsOf takes it by value.
        return rowsOf(std::move(statement), built->args);
    });
}

}  // namespace plexar
