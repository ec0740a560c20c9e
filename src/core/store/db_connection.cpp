/*
 * Opens, upgrades, replaces and closes the SQLite file behind a connection. The first call of
 * database() runs initDataBase, which unpacks the initial asset if the file is missing, opens it
 * and brings its schema version up to date in one transaction; only then is the handle kept for
 * later calls. Re-initialising swaps the file and leaves the connection closed, so the next
 * database() call opens the new one. The cached statements and schema belong to the open handle
 * and are dropped with it.
 */
#include "store/db_connection.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "store/schema_catalog.h"
#include "store/schema_upgrade.h"
#include "store/sqlite_statement.h"
#include "store/statement_cache.h"
#include "util/enums.h"
#include "util/file_io.h"
#include "util/file_utils.h"
#include "util/gzip.h"
#include "util/log.h"

namespace plexar {
namespace {

constexpr int kBusyTimeoutMs = 2000;

void removeSidecarFiles(const std::filesystem::path& dbPath)
{
    // SQLite finds these files by name, so a journal or WAL left from the old database could be
    // applied to the new file. Removal is best effort.
    std::error_code ignored;
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::filesystem::remove(dbPath.string() + suffix, ignored);
}

// Opens a candidate database file read-only and reads its catalogue and version.
Result<> checkIsSqliteDatabase(const std::filesystem::path& path)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The guard is made before the result is checked because SQLite usually returns a handle even
    // when opening fails, and that handle must be closed too.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> guard(db, sqlite3_close_v2);
    if (rc != SQLITE_OK)
        return Error{db ? sqlite3_errmsg(db) : "cannot open the file"};
    // Opening does not yet read the file; this query does, so bytes that are no database fail
    // here.
    if (auto read = executeSql(db, "SELECT count(*) FROM sqlite_master"); !read)
        return read;
    return executeSql(db, "PRAGMA user_version");
}

Result<int> storedVersion(sqlite3* db)
{
    auto statement = Statement::prepare(db, "PRAGMA user_version");
    if (!statement)
        return Error{statement.error()};
    auto rows = statement->readAll();
    if (!rows)
        return Error{rows.error()};
    return int((*rows)[0].begin()->get<long long>());
}

}  // namespace

DbConnection::DbConnection(PlatformDirs dirs, std::shared_ptr<const AssetReader> assets,
                           std::shared_ptr<const Log> log)
    : _dirs(std::move(dirs)),
      _assets(std::move(assets)),
      _log(std::move(log)),
      _schema(std::make_unique<SchemaCatalog>()),
      _statements(std::make_unique<StatementCache>())
{
}

DbConnection::~DbConnection() { closeDatabase(); }

Result<std::filesystem::path> DbConnection::setDbPath()
{
    if (_dirs.applicationSupport.empty())
        return Error{"The platform reports no application-support folder"};
    _dbPath = _dirs.applicationSupport / "qorvane" / "db" / "qorvane_erp.db";
    return _dbPath;
}

Result<sqlite3*> DbConnection::database()
{
    if (_database)
        return _database;
    auto opened = initDataBase();
    if (!opened) {
        writeOpeningLog(opened.error());
        return Error{"No database is open: " + opened.error()};
    }
    // Stored only after the upgrade succeeded, so callers never receive a half-prepared handle.
    _database = *opened;
    return _database;
}

Result<sqlite3*> DbConnection::initDataBase()
{
    auto path = setDbPath();
    if (!path)
        return Error{path.error()};

    std::error_code ec;
    if (!std::filesystem::exists(_dbPath, ec)) {
        if (auto copied = loadInitialDb(_dbPath); !copied) {
            _log->write("Unable to openDB " + copied.error() + " DbConnection.initDataBase");
            _loadDb = false;
            return Error{copied.error()};
        }
    }

    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
    const int rc = sqlite3_open_v2(_dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Result<> ready = rc == SQLITE_OK ? openAndUpgrade(db)
                                     : Result<>(Error{db ? sqlite3_errmsg(db) : "out of memory"});
    _loadDb = false;
    if (!ready) {
        // The error text is already copied into `ready`, so closing is possible before it is
        // logged. Closing also rolls back a transaction whose COMMIT failed.
        sqlite3_close_v2(db);
        _log->write("Unable to openDB " + ready.error() + " DbConnection.initDataBase");
        return Error{_dbPath.string() + ": " + ready.error()};
    }
    return db;
}

// Works on the handle passed in, because _database is not set yet and calling database() from here
// would start another opening.
Result<> DbConnection::openAndUpgrade(sqlite3* db)
{
    // Set before BEGIN so that the wait for another connection's lock, up to 2 seconds, already
    // applies to it.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    // Plans that do not depend on the values bound: otherwise a kept statement with a LIKE
    // parameter is compiled again for every new value. A bound LIKE pattern could only
    // use an index on a column of case-blind collation, which no table has.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
    // Takes the write lock before the version is read, so two processes cannot both see the old
    // version and upgrade the same file.
    if (auto begun = executeSql(db, "BEGIN IMMEDIATE"); !begun)
        return begun;

    // A lambda, so that each early return of an error reaches the single ROLLBACK below.
    auto upgrade = [&]() -> Result<> {
        auto version = storedVersion(db);
        if (!version)
            return Error{version.error()};
        const int oldVersion = *version;
        if (oldVersion == kSchemaVersion)
            return {};
        if (oldVersion < kSchemaVersion) {
            _log->write("DbVersion oldVersion: " + std::to_string(oldVersion) + " newVersion : "
                        + std::to_string(kSchemaVersion) + " ");
            if (auto applied = applyUpgrade(db, oldVersion, *_log); !applied)
                return Error{applied.error()};
        }
        return executeSql(db, "PRAGMA user_version = " + std::to_string(kSchemaVersion));
    };

    if (auto upgraded = upgrade(); !upgraded) {
        (void)executeSql(db, "ROLLBACK");
        // Returns the upgrade's error; the outcome of the rollback is dropped so that it cannot
        // hide the cause.
        return upgraded;
    }
    return executeSql(db, "COMMIT");
}

// Unpacks and checks the asset in a ".new" file beside the target, then renames it into place;
// being in the same folder, the rename needs no copy across file systems.
Result<> DbConnection::loadInitialDb(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        return Error{"cannot create " + path.parent_path().string() + ": " + ec.message()};

    auto asset = _assets->read(kInitialDbAsset);
    if (!asset)
        return Error{asset.error()};
    auto bytes = gzipDecompress(*asset);
    if (!bytes)
        return Error{"The initial database asset is unreadable: " + bytes.error()};

    auto candidate = path;
    candidate += ".new";
    if (auto written = writeFileAtomically(candidate, *bytes); !written)
        return written;
    if (auto checked = checkIsSqliteDatabase(candidate); !checked) {
        std::filesystem::remove(candidate, ec);
        return Error{"The initial database asset is not an SQLite database: " + checked.error()};
    }

    // The order matters: an open handle would go on using the old file after the rename, and the
    // side files must be gone before the new database takes the name.
    closeDatabase();
    removeSidecarFiles(path);
    std::filesystem::rename(candidate, path, ec);
    if (ec) {
        std::filesystem::remove(candidate, ec);
        return Error{"cannot replace " + path.string() + ": " + ec.message()};
    }
    return {};
}

void DbConnection::writeOpeningLog(const std::string& error)
{
    const auto logFile = FileUtils(_dirs).getFileName(FilePurpose::WriteLog);
    if (!logFile)
        return;
    const std::string text = error + " trace: DbConnection.database > DbConnection.initDataBase";
    if (auto written = writeFileAtomically(*logFile, text); !written)
        _log->write("Unable to write the log file " + written.error());
}

void DbConnection::closeDatabase()
{
    // Statements go before the handle, since sqlite3_close_v2 keeps a connection alive until its
    // last statement is finalised.
    _statements->clear();
    _schema->clear();
    if (_database)
        sqlite3_close_v2(_database);
    _database = nullptr;
}

void DbConnection::initTable(std::string_view createDbSql)
{
    auto db = database();
    Result<> created = db ? executeSql(*db, createDbSql) : Result<>(Error{db.error()});
    if (!created)
        _log->write("Unable to createDb " + created.error());
    _loadDb = true;
}

Result<> DbConnection::reInitializeDb()
{
    // Replacing the file closes the connection, which would end the open transaction under its
    // owner.
    if (_savepointDepth > 0)
        return Error{"The database cannot be re-initialised inside a transaction"};
    auto path = setDbPath();
    if (!path)
        return Error{path.error()};
    return loadInitialDb(*path);
}

std::string DbConnection::toString() const
{
    return std::string("DbConnection{_loadDb: ") + (_loadDb ? "true" : "false") + "}";
}

}  // namespace plexar
