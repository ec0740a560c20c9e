/*
 * Follows a DbConnection through its life on real files: first copy from the gzipped asset,
 * upgrade by stored version, failed opening, and replacement by a fresh asset. Building a
 * connection opens nothing; database() or the first row operation does, so tests prepare files and
 * folders beforehand. Two rules run through the cases: an upgrade takes effect as a whole or not
 * at all, and a failure never costs the user an existing database file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "store/db_connection.h"
#include "store/schema/table_schemas.h"
#include "store/schema_upgrade.h"
#include "support/asset_fixture.h"
#include "support/temp_dir.h"
#include "util/file_io.h"
#include "util/gzip.h"
#include "util/log.h"

namespace plexar {
namespace {

namespace fs = std::filesystem;

// Tests share the folders but build their own connections, because the files on disk must be
// arranged before the first opening.
class DbConnectionTest : public ::testing::Test {
protected:
    test::TempDir home;
    test::TempDir assetRoot;
    PlatformDirs dirs = PlatformDirs::under(home.path());

    DbConnection connectionWithBundledAsset()
    {
        return DbConnection(dirs, std::make_shared<FolderAssetReader>(PLEXAR_TEST_ASSET_ROOT), std::make_shared<Log>());
    }
    // assetRoot is empty until a test writes an asset there. A test that places its own database
    // file can leave it empty, as the asset is needed only when no file exists.
    DbConnection connectionWithTestAsset()
    {
        return DbConnection(dirs, std::make_shared<FolderAssetReader>(assetRoot.path()), std::make_shared<Log>());
    }
    fs::path dbFile() const { return dirs.applicationSupport / "qorvane" / "db" / "qorvane_erp.db"; }

    // Dereferences without a check, so it suits queries that must succeed.
    static Json rows(DbConnection& db, const std::string& sql) { return *db.findBySQL(sql); }
    static long long version(DbConnection& db)
    {
        return rows(db, "PRAGMA user_version")[0]["user_version"].get<long long>();
    }
    // SQLite returns no rows from table_info for a missing table, so a missing table also gives
    // false.
    static bool hasColumn(DbConnection& db, const std::string& table, const std::string& column)
    {
        for (const auto& row : rows(db, "PRAGMA table_info(" + table + ")"))
            if (row["name"] == column)
                return true;
        return false;
    }
    // Opening failures leave their log files in the downloads folder, which may not exist while
    // nothing has been logged.
    std::vector<fs::path> logFiles() const
    {
        std::vector<fs::path> found;
        if (fs::exists(dirs.downloads))
            for (const auto& entry : fs::directory_iterator(dirs.downloads))
                if (entry.path().filename().string().starts_with("qorvane_log_"))
                    found.push_back(entry.path());
        return found;
    }
};

TEST_F(DbConnectionTest, FirstStartCopiesTheBundledDatabase)
{
    auto db = connectionWithBundledAsset();
    // toString exposes the flag that says an opening is still due. It is true on a new connection
    // and false once an opening has been tried, even a failed one.
    EXPECT_EQ(db.toString(), "DbConnection{_loadDb: true}");
    ASSERT_TRUE(db.database()) << db.database().error();
    EXPECT_EQ(db.toString(), "DbConnection{_loadDb: false}");
    EXPECT_EQ(db.dbPath(), dbFile());
    EXPECT_TRUE(fs::exists(dbFile()));
    EXPECT_EQ(version(db), 12);

    // Every local table is there, and the catalogue offers something to install.
    for (const auto& schema : allTableSchemas())
        EXPECT_FALSE(rows(db, "SELECT name FROM sqlite_master WHERE name = '"
                                  + std::string(schema.tableName) + "'").empty())
            << schema.tableName;
    const Json apps = *db.fetchAllRows("qorvane_application");
    EXPECT_GE(apps.size(), 9u);
    EXPECT_EQ(rows(db, "SELECT count(*) AS n FROM qorvane_application WHERE code = 'local'")[0]["n"], 1);
}

TEST_F(DbConnectionTest, UpgradeStatementsPerStoredVersion)
{
    struct Case { int version; std::size_t statements; };
    // Versions below 2 and from 12 up get no statements. Between them the list shrinks as the
    // version rises, though neighbours can share a list: 2 and 3 both get 47, and 10 and 11 both
    // get 30.
    for (const auto [stored, expected] : {Case{0, 0}, Case{1, 0}, Case{2, 47}, Case{3, 47},
                                         Case{4, 46}, Case{9, 31}, Case{10, 30}, Case{11, 30},
                                         Case{12, 0}, Case{13, 0}})
        EXPECT_EQ(upgradeStatements(stored).size(), expected) << "stored version " << stored;

    const auto fromNine = upgradeStatements(9);
    // The order matters as well as the count, since statements run front to back and a table must
    // exist before a column is added to it.
    EXPECT_EQ(fromNine.front(), createTableSql("list_of_value"));
    EXPECT_EQ(fromNine.back(), "ALTER TABLE saved_search_result ADD COLUMN show_in_notification TEXT ;");
}

// An old database: tables of the first versions, before any upgrade column.
constexpr const char* kVersionTwoTables =
    "CREATE TABLE menu_path(id INTEGER PRIMARY KEY AUTOINCREMENT, path_url TEXT NOT NULL, "
    "type TEXT, module_name TEXT NOT NULL, module_api TEXT NOT NULL, label TEXT);"
    "CREATE TABLE menu_form_field(id INTEGER PRIMARY KEY AUTOINCREMENT, menu_path_id INTEGER, name TEXT);"
    "CREATE TABLE app_instance(id INTEGER PRIMARY KEY AUTOINCREMENT, instance_name TEXT);"
    "INSERT INTO menu_path(path_url, type, module_name, module_api, label) "
    "VALUES ('purchaseOrders', 'oracleCloud', 'PO', 'fscmRestApi', 'Purchase Orders')";

TEST_F(DbConnectionTest, OlderDatabasesAreUpgradedToTwelve)
{
    struct Case { int stored; bool upgraded; };
    // Versions 0 and 13 are marked 12 without any statement running, so the new columns stay
    // absent. A stored 12 also leaves the tables as they were, whatever columns they lack.
    for (const auto [stored, upgraded] : {Case{0, false}, Case{2, true}, Case{9, true},
                                         Case{12, false}, Case{13, false}}) {
        test::TempDir folder;
        PlatformDirs caseDirs = PlatformDirs::under(folder.path());
        test::writeSqliteFile(caseDirs.applicationSupport / "qorvane/db/qorvane_erp.db",
                              kVersionTwoTables, stored);
        // The asset folder is empty, so the rows checked below can only come from the file written
        // above.
        DbConnection db(caseDirs, std::make_shared<FolderAssetReader>(assetRoot.path()), std::make_shared<Log>());
        ASSERT_TRUE(db.database()) << "stored version " << stored << ": " << db.database().error();
        EXPECT_EQ(version(db), 12) << stored;
        EXPECT_EQ(hasColumn(db, "menu_path", "before_get"), upgraded) << stored;
        EXPECT_EQ(hasColumn(db, "menu_form_field", "db_column_name"), upgraded) << stored;
        // The rows survive the upgrade.
        EXPECT_EQ((*db.fetchAllRows("menu_path")).size(), 1u) << stored;
    }
}

TEST_F(DbConnectionTest, UpgradeSkipsExistingColumnsAndMissingTables)
{
    // From version 2, "V_3" creates report_header with the columns that "V_11"
    // adds again, and saved_search_result does not exist at all.
    test::writeSqliteFile(dbFile(), kVersionTwoTables, 2);
    auto db = connectionWithTestAsset();
    // Had a repeated column or a missing table counted as an error, the upgrade would have been
    // undone and this opening would fail.
    ASSERT_TRUE(db.database()) << db.database().error();
    EXPECT_EQ(version(db), 12);
    EXPECT_TRUE(hasColumn(db, "report_header", "application_code"));
    EXPECT_TRUE(hasColumn(db, "rest_type", "post_data_type"));  // statements after the skips ran
    EXPECT_TRUE(hasColumn(db, "menu_path", "base_table_name"));
    // Skipped statements leave no log file, unlike an upgrade that fails.
    EXPECT_TRUE(logFiles().empty());
}

TEST_F(DbConnectionTest, AFailingUpgradeRollsBackAndKeepsTheVersion)
{
    // menu_path as a view: adding a column to it fails for a reason that is not
    // tolerated, after "V_9" already created list_of_value.
    test::writeSqliteFile(dbFile(), "CREATE VIEW menu_path AS SELECT 1 AS id", 9);
    {
        // The inner scope closes this connection before the file is inspected.
        auto db = connectionWithTestAsset();
        auto opened = db.database();
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.error().find("Cannot add a column to a view"), std::string::npos)
            << opened.error();
        EXPECT_EQ(db.toString(), "DbConnection{_loadDb: false}");
    }
    // SQLite is used directly because another DbConnection would try the upgrade again before
    // answering.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT (SELECT user_version FROM pragma_user_version), "
                            "(SELECT count(*) FROM sqlite_master WHERE name = 'list_of_value')",
                       -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // Version 9 and no list_of_value table show that the version and the created table were undone
    // together. The next start can therefore repeat the upgrade from the beginning.
    EXPECT_EQ(sqlite3_column_int(s, 0), 9);
    EXPECT_EQ(sqlite3_column_int(s, 1), 0);
    sqlite3_finalize(s);
    sqlite3_close(raw);

    const auto logs = logFiles();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(readFile(logs[0])->find(" trace: "), std::string::npos);
}

TEST_F(DbConnectionTest, AnUnreadableDatabaseFileIsNeverOverwritten)
{
    // These bytes lack the SQLite file header, so SQLite refuses the file once it reads it.
    const std::string garbage(4096, 'x');
    fs::create_directories(dbFile().parent_path());
    ASSERT_TRUE(writeFileAtomically(dbFile(), garbage));

    // The bundled asset is available here, so a replacement would be possible. The test shows that
    // it is not made, which leaves the user's file for rescue.
    auto db = connectionWithBundledAsset();
    auto opened = db.database();
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error().find("not a database"), std::string::npos) << opened.error();
    EXPECT_EQ(*readFile(dbFile()), garbage);
    EXPECT_EQ(logFiles().size(), 1u);
    // Every row operation reports the failure instead of crashing.
    EXPECT_FALSE(db.fetchAllRows("menu_path"));
    EXPECT_FALSE(db.findById("menu_path", "id", 1));
    Json change = {{"label", "x"}};
    EXPECT_FALSE(db.updateObject("menu_path", change, 1));
}

TEST_F(DbConnectionTest, BadInitialAssetsFailTheFirstStartCleanly)
{
    struct Case { const char* name; std::optional<std::string> assetBytes; const char* error; };
    // Valid gzip around bytes that are not a database: it passes the unpacking step and must be
    // caught by the check after it.
    const std::string notSqlite = *gzipCompress(std::string(2048, 'q'));
    for (const auto& c : {Case{"missing", std::nullopt, "The program's file assets/init/qorvane_erp.txt could not be loaded"},
                          Case{"not gzip", std::string("plain text"), "unreadable"},
                          Case{"not sqlite", notSqlite, "not an SQLite database"}}) {
        test::TempDir folder;
        test::TempDir assets;
        // Without bytes nothing is written, which makes the "missing" case.
        if (c.assetBytes)
            test::writeRawInitialDbAsset(assets.path(), *c.assetBytes);
        PlatformDirs caseDirs = PlatformDirs::under(folder.path());
        DbConnection db(caseDirs, std::make_shared<FolderAssetReader>(assets.path()), std::make_shared<Log>());
        auto opened = db.database();
        ASSERT_FALSE(opened) << c.name;
        EXPECT_NE(opened.error().find(c.error), std::string::npos) << c.name << ": " << opened.error();
        // A partial file left here would do lasting harm: the next start would find it, treat it
        // as the user's database and not copy the asset.
        EXPECT_FALSE(fs::exists(caseDirs.applicationSupport / "qorvane/db/qorvane_erp.db")) << c.name;
    }
}

TEST_F(DbConnectionTest, NoUsableSupportFolderFailsTheOpening)
{
    // The support "folder" is a plain file, so no folder can be made below it.
    ASSERT_TRUE(writeFileAtomically(home / "blocker", "x"));
    // dirs must be changed before the connection is built from it.
    dirs.applicationSupport = home / "blocker";
    auto db = connectionWithBundledAsset();
    EXPECT_FALSE(db.database());

    // An empty path is a different failure from an unusable folder, and the error has to name the
    // folder that is missing.
    dirs.applicationSupport.clear();
    auto withoutFolder = connectionWithBundledAsset();
    auto opened = withoutFolder.database();
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error().find("application-support"), std::string::npos);
}

TEST_F(DbConnectionTest, ReinitialisingReplacesTheFileWithTheAsset)
{
    // The helper returns the plain database bytes, not the gzipped ones, so they can be compared
    // with the file on disk later.
    const std::string initial = test::writeInitialDbAsset(
        assetRoot.path(), std::string(*createTableSql("module")), 12);
    auto db = connectionWithTestAsset();
    ASSERT_TRUE(db.database());
    Json row = {{"module_name", "Inventory"}, {"module_code", "INV"}, {"module_type", "SCM"}};
    // The row and the scratch table make the file differ from the asset; otherwise the comparison
    // below would prove nothing.
    ASSERT_TRUE(*db.insertObject("module", row));
    db.initTable("CREATE TABLE IF NOT EXISTS scratch(id INTEGER PRIMARY KEY)");

    ASSERT_TRUE(db.reInitializeDb());
    // An exact match is possible because the asset is already at version 12 and needs no upgrade
    // statements.
    EXPECT_EQ(*readFile(dbFile()), initial);
    // The same connection object goes on working and reads the new file, not the replaced one.
    EXPECT_TRUE((*db.fetchAllRows("module")).empty());
    EXPECT_FALSE(db.findBySQL("SELECT * FROM scratch"));
}

TEST_F(DbConnectionTest, ReinitialisingWithABadAssetKeepsTheDatabase)
{
    test::writeInitialDbAsset(assetRoot.path(), std::string(*createTableSql("module")), 12);
    auto db = connectionWithTestAsset();
    Json row = {{"module_name", "Inventory"}, {"module_code", "INV"}, {"module_type", "SCM"}};
    // No call to database() comes first: the insert itself opens the connection and copies the
    // good asset.
    ASSERT_TRUE(*db.insertObject("module", row));

    // The asset is swapped after the copy, so only the replacement meets the bad one. It must be
    // checked before the old file is given up.
    test::writeRawInitialDbAsset(assetRoot.path(), *gzipCompress("not a database at all"));
    auto reinitialised = db.reInitializeDb();
    ASSERT_FALSE(reinitialised);
    EXPECT_NE(reinitialised.error().find("not an SQLite database"), std::string::npos);
    EXPECT_EQ((*db.fetchAllRows("module")).size(), 1u);
}

TEST_F(DbConnectionTest, InitTableCreatesOrLogsAndMarksTheConnection)
{
    auto db = connectionWithBundledAsset();
    ASSERT_TRUE(db.database());
    db.initTable("CREATE TABLE IF NOT EXISTS extra_table( id INTEGER PRIMARY KEY AUTOINCREMENT )");
    // initTable sets the flag back to true although the connection was open, so an opening is due
    // again; the fetch below still finds the new table.
    EXPECT_EQ(db.toString(), "DbConnection{_loadDb: true}");
    EXPECT_TRUE(*db.fetchAllRows("extra_table") == Json::array());
    // initTable returns nothing, so the caller cannot see this failure; the check below shows that
    // the connection still opens after it.
    db.initTable("CREATE TABLE broken(");  // logged and ignored
    EXPECT_TRUE(db.database());
}

}  // namespace
}  // namespace plexar
