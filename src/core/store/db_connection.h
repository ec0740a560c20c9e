#pragma once
// The one owner of the local SQLite database: where the file lives, its first-run
// copy from the initial-database asset, opening at schema version 12 with the
// upgrade of older files, table creation, re-initialisation, and the row
// operations by table name that every repository is built on.
//
// Not thread-safe: use it from the core worker only. The session's core services
// hold the program's connection; tests make their own.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/asset_reader.h"
#include "store/column_search.h"
#include "store/row_statements.h"
#include "util/json.h"
#include "util/platform_dirs.h"
#include "util/result.h"
#include "util/row_values.h"

struct sqlite3;

namespace plexar {

class Log;
class SchemaCatalog;
class Statement;
class StatementCache;

class DbConnection {
public:
    static constexpr int kSchemaVersion = 12;
    static constexpr std::string_view kInitialDbAsset = "assets/init/qorvane_erp.txt";

    // Writes what it cannot do to `log`, which the repositories built on it share.
    DbConnection(PlatformDirs dirs, std::shared_ptr<const AssetReader> assets, std::shared_ptr<const Log> log);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // The full path of the database file ("qorvane/db/qorvane_erp.db" below the
    // application-support folder).
    Result<std::filesystem::path> setDbPath();
    const std::filesystem::path& dbPath() const { return _dbPath; }

    // The open database, opened (and created or upgraded) on first use. A failed
    // opening writes the log file and is tried again on the next use.
    Result<sqlite3*> database();

    // Executes one CREATE TABLE text; a failing statement is logged and ignored.
    void initTable(std::string_view createDbSql);

    // Replaces the database file by the initial database. The asset is checked
    // before anything is touched: a bad asset leaves the old file as it was.
    Result<> reInitializeDb();

    std::string toString() const;

    // The log of the run this connection belongs to.
    const Log& log() const { return *_log; }

    // ---- Row operations. Table and column names must exist in the live schema.
    using Row = Json;   // object: column name -> value
    using Rows = Json;  // array of rows

    // All rows; null when the statement fails.
    Result<Rows> fetchAllRows(std::string_view tableName);
    // A list with the first row, or empty; null when the statement fails.
    Result<Rows> fetchOneRecord(std::string_view tableName);
    // The first row whose key column equals id, or an empty object.
    Result<Row> findById(std::string_view tableName, std::string_view primaryId, const Json& id);
    // Booleans of `row` become 1/0 in the caller's map; the new row's id, or
    // nullopt when the insert fails.
    Result<std::optional<std::int64_t>> insertObject(std::string_view tableName, Row& row);
    // Sets every column of `row` where column id = id; the number of rows
    // changed, nullopt when the statement fails or the database cannot be opened.
    std::optional<std::int64_t> updateObject(std::string_view tableName, Row& row, const Json& id);
    // The same two for a row written straight from a record (flags bind as 1/0).
    Result<std::optional<std::int64_t>> insertValues(std::string_view tableName, const RowValues& row);
    std::optional<std::int64_t> updateValues(std::string_view tableName, const RowValues& row, const RowValue& id);
    // The number of rows deleted.
    Result<std::int64_t> deleteObject(std::string_view tableName, std::string_view primaryId,
                                      const Json& id);
    // "SUCCESS", or the text of the error when the statement fails.
    Result<std::string> deleteAllRows(std::string_view tableName);

    // Caller's SQL, run unchanged with `args` bound to its parameters.
    Result<> execute(std::string_view sql, const std::vector<Json>& args = {});
    // The same, but a failing statement is an error for the caller rather than a log line.
    Result<> executeChecked(std::string_view sql, const std::vector<Json>& args = {});
    // The same with row values; borrowed texts must outlive the call.
    Result<> executeChecked(std::string_view sql, std::span<const RowValue> args);
    // Rows of the query; null when it fails.
    Result<Rows> runSQL(std::string_view sql, const std::vector<Json>& args = {});
    // Rows of the query; a failing query fails the call.
    Result<Rows> findBySQL(std::string_view sql, const std::vector<Json>& args = {});

    // The rows of `tableName` matching the values (object: column -> text or
    // null) or, when given, the criteria list; LIKE unless exactMatch.
    Result<Rows> findByColumnValues(const Json& values, std::string_view tableName,
                                    bool exactMatch, const ColumnSearchOptions& options = {});

private:
    friend class Transaction;

    Result<sqlite3*> initDataBase();
    Result<> loadInitialDb(const std::filesystem::path& path);
    Result<> openAndUpgrade(sqlite3* db);
    Result<sqlite3*> openChecked(const char* context);
    void writeOpeningLog(const std::string& error);
    void closeDatabase();
    Result<Json> query(sqlite3* db, std::string_view sql, const std::vector<Json>& args);
    Result<> run(sqlite3* db, std::string_view sql, const std::vector<Json>& args);
    // Runs `statement` on the open database; a database that cannot be opened fails the
    // call before the statement is tried.
    template <class Work>
    auto withDatabase(Work&& statement);
    // The kept statement for `sql`, or a new one once the table and the columns `namesOf()`
    // gives are known to exist: a kept statement was checked when it was made.
    template <class Names>
    Result<Statement> checkedStatement(sqlite3* db, std::string_view tableName, std::string_view sql,
                                       Names&& namesOf);
    // The rows of a query over one table; null when the table is unknown or the query fails.
    Result<Rows> tableRowsOrNull(std::string_view operation, std::string_view tableName, const std::string& sql);
    // Binds the row's values, then `whereId` when given, and runs `sql` (a checked statement).
    Result<> writeRow(sqlite3* db, std::string_view tableName, const std::string& sql, const RowValues& row,
                      const RowValue* whereId);

    PlatformDirs _dirs;
    std::shared_ptr<const AssetReader> _assets;
    std::shared_ptr<const Log> _log;
    std::filesystem::path _dbPath;
    sqlite3* _database = nullptr;
    std::unique_ptr<SchemaCatalog> _schema;
    std::unique_ptr<StatementCache> _statements;
    RowStatements _rowStatements;
    bool _loadDb = true;
    int _savepointDepth = 0;
};

}  // namespace plexar
