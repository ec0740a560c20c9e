// Row operations of DbConnection: reads, writes and the column search by table
// name. Names written into SQL text are checked against the live schema first;
// every value is a bound parameter.
#include <sqlite3.h>

#include "store/db_connection.h"
#include "store/schema_catalog.h"
#include "store/sqlite_statement.h"
#include "store/statement_cache.h"
#include "util/log.h"

namespace plexar {
namespace {

void convertBoolValuesToInt(Json& row)
{
    for (auto& [column, value] : row.items()) {
        if (value.is_boolean())
            value = value.get<bool>() ? 1 : 0;
    }
}

std::vector<std::string> columnsOf(const Json& row)
{
    std::vector<std::string> columns;
    columns.reserve(row.size());
    for (const auto& [column, value] : row.items())
        columns.push_back(column);
    return columns;
}

}  // namespace

Result<Json> DbConnection::query(sqlite3* db, std::string_view sql, const std::vector<Json>& args)
{
    auto statement = _statements->get(db, sql);
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bind(args); !bound)
        return Error{bound.error()};
    return statement->readAll();
}

Result<> DbConnection::runWithRowValues(sqlite3* db, std::string_view sql, const Json& row, const Json& last)
{
    auto statement = _statements->get(db, sql);
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bindRow(row, last); !bound)
        return bound;
    return statement->run();
}

Result<> DbConnection::run(sqlite3* db, std::string_view sql, const std::vector<Json>& args)
{
    auto statement = _statements->get(db, sql);
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bind(args); !bound)
        return bound;
    return statement->run();
}

Result<DbConnection::Rows> DbConnection::fetchAllRows(std::string_view tableName)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    auto checked = _schema->requireTable(*db, tableName);
    auto rows = checked ? query(*db, "SELECT * FROM " + std::string(tableName), {})
                        : Result<Json>(Error{checked.error()});
    if (!rows) {
        qorPrint("Error in fetchAllRows " + rows.error() + " : DbConnection.fetchAllRows");
        return Json(nullptr);
    }
    return rows;
}

Result<DbConnection::Rows> DbConnection::fetchOneRecord(std::string_view tableName)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    auto checked = _schema->requireTable(*db, tableName);
    auto rows = checked ? query(*db, "SELECT * FROM " + std::string(tableName) + " LIMIT 1", {})
                        : Result<Json>(Error{checked.error()});
    if (!rows) {
        qorPrint("Error in fetchOneRecord " + rows.error() + " : DbConnection.fetchOneRecord");
        return Json(nullptr);
    }
    return rows;
}

Result<DbConnection::Row> DbConnection::findById(std::string_view tableName,
                                                 std::string_view primaryId, const Json& id)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    if (auto checked = _schema->requireColumn(*db, tableName, primaryId); !checked)
        return Error{checked.error()};
    auto rows = query(*db,
                      "SELECT * FROM " + std::string(tableName) + " WHERE "
                          + std::string(primaryId) + " = ? LIMIT 1",
                      {id});
    if (!rows)
        return Error{rows.error()};
    return rows->empty() ? Json::object() : (*rows)[0];
}

Result<std::optional<std::int64_t>> DbConnection::insertObject(std::string_view tableName, Row& row)
{
    convertBoolValuesToInt(row);
    auto db = database();
    if (!db)
        return Error{db.error()};

    auto insert = [&]() -> Result<> {
        std::string sql = "INSERT INTO " + std::string(tableName);
        if (row.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            std::string placeholders;
            placeholders.reserve(row.size() * 3);
            char separator = '(';
            for (const auto& [column, value] : row.items()) {
                sql += separator;
                sql += column;
                placeholders += placeholders.empty() ? "?" : ", ?";
                separator = ',';
            }
            sql += ") VALUES (" + placeholders + ")";
        }
        // A statement in the cache was built from names checked when it was first made.
        if (!_statements->contains(sql)) {
            if (auto checked = _schema->requireColumns(*db, tableName, columnsOf(row)); !checked)
                return checked;
        }
        return runWithRowValues(*db, sql, row, {});
    };
    if (auto inserted = insert(); !inserted) {
        qorLog("Error in insertObject " + inserted.error());
        return std::optional<std::int64_t>{};
    }
    return std::optional<std::int64_t>{sqlite3_last_insert_rowid(*db)};
}

std::optional<std::int64_t> DbConnection::updateObject(std::string_view tableName, Row& row,
                                                       const Json& id)
{
    convertBoolValuesToInt(row);
    auto db = database();
    if (!db)
        return std::nullopt;

    auto update = [&]() -> Result<> {
        if (row.empty())
            return Error{"nothing to update"};
        std::string sql = "UPDATE " + std::string(tableName) + " SET ";
        for (const auto& [column, value] : row.items()) {
            sql += column;
            sql += " = ?, ";
        }
        sql.resize(sql.size() - 2);
        sql += " WHERE id = ?";
        if (!_statements->contains(sql)) {
            std::vector<std::string> columns = columnsOf(row);
            columns.emplace_back("id");
            if (auto checked = _schema->requireColumns(*db, tableName, columns); !checked)
                return checked;
        }
        return runWithRowValues(*db, sql, row, id);
    };
    if (auto updated = update(); !updated) {
        qorLog("In updateObject error " + updated.error());
        return std::nullopt;
    }
    return sqlite3_changes64(*db);
}

Result<std::int64_t> DbConnection::deleteObject(std::string_view tableName,
                                                std::string_view primaryId, const Json& id)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    if (auto checked = _schema->requireColumn(*db, tableName, primaryId); !checked)
        return Error{checked.error()};
    auto deleted = run(*db,
                       "DELETE FROM " + std::string(tableName) + " WHERE " + std::string(primaryId)
                           + " = ?",
                       {id});
    if (!deleted)
        return Error{deleted.error()};
    return std::int64_t(sqlite3_changes64(*db));
}

Result<std::string> DbConnection::deleteAllRows(std::string_view tableName)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    auto checked = _schema->requireTable(*db, tableName);
    auto deleted = checked ? run(*db, "DELETE FROM  " + std::string(tableName) + " ", {}) : checked;
    return deleted ? std::string("SUCCESS") : deleted.error();
}

Result<> DbConnection::execute(std::string_view sql, const std::vector<Json>& args)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    if (auto done = run(*db, std::string(sql), args); !done)
        qorPrint("Error in execute " + done.error() + " : " + std::string(sql));
    return {};
}

Result<DbConnection::Rows> DbConnection::runSQL(std::string_view sql, const std::vector<Json>& args)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    auto rows = query(*db, std::string(sql), args);
    if (!rows) {
        qorLog("runSQL " + rows.error() + " " + std::string(sql) + " ");
        return Json(nullptr);
    }
    return rows;
}

Result<DbConnection::Rows> DbConnection::findBySQL(std::string_view sql, const std::vector<Json>& args)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    auto rows = query(*db, std::string(sql), args);
    if (rows)
        qorLog("findBySQL querySQL " + std::string(sql));
    return rows;
}

Result<DbConnection::Rows> DbConnection::findByColumnValues(const Json& values,
                                                            std::string_view tableName,
                                                            bool exactMatch,
                                                            const ColumnSearchOptions& options)
{
    auto db = database();
    if (!db)
        return Error{db.error()};
    auto built = buildColumnSearchQuery(values, tableName, exactMatch, options);
    if (!built)
        return Error{built.error()};
    if (auto checked = _schema->requireTable(*db, tableName); !checked)
        return Error{checked.error()};
    if (auto checked = _schema->requireColumns(*db, tableName, built->columns); !checked)
        return Error{checked.error()};
    qorLog("_findByColumnValuesForEqualColumns querySQL : " + built->sql);
    return query(*db, built->sql, built->args);
}

}  // namespace plexar
