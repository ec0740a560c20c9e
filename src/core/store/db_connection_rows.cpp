// Row operations of DbConnection: reads, writes and the column search by table
// name. Names written into SQL text are checked against the live schema first;
// every value is a bound parameter.
#include <sqlite3.h>

#include "store/db_connection.h"
#include "store/schema_catalog.h"
#include "store/sqlite_statement.h"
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

Result<Json> query(sqlite3* db, const std::string& sql, const std::vector<Json>& args)
{
    auto statement = Statement::prepare(db, sql);
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bind(args); !bound)
        return Error{bound.error()};
    return statement->readAll();
}

Result<> run(sqlite3* db, const std::string& sql, const std::vector<Json>& args)
{
    auto statement = Statement::prepare(db, sql);
    if (!statement)
        return Error{statement.error()};
    if (auto bound = statement->bind(args); !bound)
        return bound;
    return statement->run();
}

}  // namespace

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
        if (auto checked = _schema->requireTable(*db, tableName); !checked)
            return checked;
        std::string columns;
        std::string placeholders;
        std::vector<Json> args;
        for (const auto& [column, value] : row.items()) {
            if (auto checked = _schema->requireColumn(*db, tableName, column); !checked)
                return checked;
            columns += (columns.empty() ? "" : ", ") + column;
            placeholders += placeholders.empty() ? "?" : ", ?";
            args.push_back(value);
        }
        const std::string sql = columns.empty()
            ? "INSERT INTO " + std::string(tableName) + " DEFAULT VALUES"
            : "INSERT INTO " + std::string(tableName) + " (" + columns + ") VALUES (" + placeholders + ")";
        return run(*db, sql, args);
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
        if (auto checked = _schema->requireColumn(*db, tableName, "id"); !checked)
            return checked;
        std::string assignments;
        std::vector<Json> args;
        for (const auto& [column, value] : row.items()) {
            if (auto checked = _schema->requireColumn(*db, tableName, column); !checked)
                return checked;
            assignments += (assignments.empty() ? "" : ", ") + column + " = ?";
            args.push_back(value);
        }
        if (assignments.empty())
            return Error{"nothing to update"};
        args.push_back(id);
        return run(*db, "UPDATE " + std::string(tableName) + " SET " + assignments + " WHERE id = ?",
                   args);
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
    for (const auto& column : built->columns) {
        if (auto checked = _schema->requireColumn(*db, tableName, column); !checked)
            return Error{checked.error()};
    }
    qorLog("_findByColumnValuesForEqualColumns querySQL : " + built->sql);
    return query(*db, built->sql, built->args);
}

}  // namespace plexar
