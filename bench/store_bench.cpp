// The column search through DbConnection (schema check, query building, rows as
// Json) against the bare SQLite C API running the same query on the same file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "store/db_connection.h"
#include "support/asset_fixture.h"
#include "support/temp_dir.h"
#include "util/log.h"

namespace {

using namespace plexar;

constexpr int kRows = 2000;

// Builds one script that creates the table and fills it. `i % 4` is zero for every fourth row, so
// 500 of the 2,000 modules are FIN and the other 1,500 are SCM.
std::string seedSql()
{
    std::string sql = "CREATE TABLE module( id INTEGER PRIMARY KEY AUTOINCREMENT, module_name TEXT NOT NULL,"
                      " module_code TEXT NOT NULL, module_type TEXT NOT NULL, path TEXT, description TEXT,"
                      " icon TEXT);";
    for (int i = 0; i < kRows; ++i)
        sql += "INSERT INTO module(module_name, module_code, module_type, path) VALUES ('Module "
            + std::to_string(i) + "', 'M" + std::to_string(i) + "', '" + (i % 4 ? "SCM" : "FIN")
            + "', 'p');";
    return sql;
}

// The directories are declared before `db`, so the connection is destroyed first, while both of
// them still exist.
struct Fixture {
    test::TempDir home;
    test::TempDir assets;
    std::unique_ptr<DbConnection> db;
    Fixture()
    {
        // The asset has to be written before the connection is made over its folder. The
        // database() call at the end asks for the handle once, which keeps the work of a first use
        // out of the timed loops.
        test::writeInitialDbAsset(assets.path(), seedSql(), 12);
        db = std::make_unique<DbConnection>(PlatformDirs::under(home.path()),
                                            std::make_shared<FolderAssetReader>(assets.path()),
                                            std::make_shared<Log>());
        (void)db->database();
    }
};

// Both filters together match 277 rows: of the names containing "Module 1", those with a number
// divisible by four, which are 2 from 10 to 19, 25 from 100 to 199 and 250 from 1000 to 1999. The
// limit of 50 therefore cuts the result, and each iteration yields a full page.
void BM_ColumnSearchThroughConnection(benchmark::State& state)
{
    Fixture f;
    const Json values = {{"module_type", "FIN"}, {"module_name", "Module 1"}};
    const ColumnSearchOptions page{.limit = 50, .offset = 0};
    for (auto _ : state) {
        auto rows = f.db->findByColumnValues(values, "module", false, page);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ColumnSearchThroughConnection);

void BM_ColumnSearchBareSqlite(benchmark::State& state)
{
    Fixture f;
    sqlite3* db = *f.db->database();
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        // The limit and both patterns repeat by hand what the benchmark above passes as values and
        // options, so a change to either side has to be made in both.
        sqlite3_prepare_v2(db, "SELECT * FROM module WHERE module_type LIKE ? AND module_name LIKE ? LIMIT 50",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, "%FIN%", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, "%Module 1%", -1, SQLITE_TRANSIENT);
        int n = 0;
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                n += sqlite3_column_bytes(s, c);
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ColumnSearchBareSqlite);

}  // namespace


