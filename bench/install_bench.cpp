// Installing the largest bundled application (read the asset files, decode them,
// check every tuple, replace the application's menu paths and form fields in one
// transaction) against the same rows written by bare prepared statements in one
// transaction on the same database.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "admin/qorvane_application_service.h"
#include "services/asset_reader.h"
#include "configuration/configuration_files.h"
#include "configuration/home_screen_service.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "util/log.h"

namespace {

using namespace plexar;

// Two benchmarks write the rows of one bundled application into the same kind of database, once
// through the install service and once through raw SQLite statements. The fixture picks the
// application by counting the tuples in its asset files. For the raw variant it also parses those
// tuples beforehand into one Table per database table, pairing a statement with its parameter
// rows. Each iteration removes the application's previous rows as it writes the new ones, so no
// clean-up is needed between iterations.
struct Table {
    std::string insert;              // one-row INSERT with a parameter per column
    std::vector<std::vector<Json>> rows;
};

// The constructor chooses the application, and type, applicationId and rowCount describe that
// choice to both benchmarks. The service and the database refer to members declared above them, so
// the declaration order must be kept.
struct Fixture {
    test::TempDir home;
    std::shared_ptr<FolderAssetReader> assets = std::make_shared<FolderAssetReader>(PLEXAR_BENCH_ASSET_ROOT);
    std::shared_ptr<Log> log = std::make_shared<Log>();
    DbConnection db{PlatformDirs::under(home.path()), assets, log};
    HomeScreenService service{db, ConfigurationSources{assets, nullptr, std::nullopt}};
    std::string type;
    std::int64_t applicationId = 0;
    std::int64_t rowCount = 0;

    // The bundled application with the most rows.
    Fixture()
    {
        // The entry whose code is "local", in upper or lower case, is left out of the choice.
        const Json catalogue = *db.runSQL("SELECT id, type FROM qorvane_application WHERE lower(code) <> 'local'");
        for (const Json& application : catalogue) {
            const auto entityType = enumFromText<EntityType>(application["type"].get<std::string>());
            // A type text that matches no enum value is passed on as an empty optional, not
            // treated as an error.
            const auto files = HomeScreenService::standardFiles(
                entityType ? HomeScreenService::getApplicationTypeFromEntityType(*entityType) : std::nullopt);
            std::int64_t rows = 0;
            // Files that cannot be read add nothing to the count. In a readable file each member
            // holds a list of tuples, and their sizes are summed over the members.
            for (const StandardFile& file : files)
                if (auto read = service.readAssetFile(file.name))
                    for (const auto& [member, tuples] : read->content.items())
                        rows += static_cast<std::int64_t>(tuples.size());
            // The strict comparison keeps the first of equals: with counts 120, 300 and 300 the
            // second application is chosen. The three fields change together, so they always
            // describe the same application.
            if (rows > rowCount) {
                rowCount = rows;
                type = application["type"].get<std::string>();
                applicationId = application["id"].get<std::int64_t>();
            }
        }
    }

    // The application's rows, decoded and parsed beforehand, by table.
    std::vector<Table> parsedRows()
    {
        std::vector<Table> tables;
        // Menu paths come before form fields, and the raw benchmark inserts the tables in this
        // order.
        for (std::string_view member : {"MenuPath", "MenuFormField"}) {
            const auto columns = ConfigurationFiles::tupleColumns(member);
            Table table{std::string("INSERT INTO ") + (member == "MenuPath" ? "menu_path" : "menu_form_field") + " (",
                        {}};
            std::string marks;
            // For the columns a and b of menu_path the finished text is "INSERT INTO menu_path (a,
            // b) VALUES (?,?)".
            for (std::size_t i = 0; i < columns.size(); ++i) {
                table.insert += (i ? ", " : "") + std::string(columns[i]);
                marks += i ? ",?" : "?";
            }
            table.insert += ") VALUES (" + marks + ")";
            const auto entityType = enumFromText<EntityType>(type);
            for (const StandardFile& file :
                 HomeScreenService::standardFiles(HomeScreenService::getApplicationTypeFromEntityType(*entityType))) {
                // Unreadable files, and files without this member, are skipped, so a table may
                // collect its rows from several files or from none.
                auto read = service.readAssetFile(file.name);
                // The expected column count is passed to the parser, so the values of a row line
                // up with the parameters of the statement built above.
                if (read && read->content.contains(member))
                    for (const Json& tuple : read->content[std::string(member)])
                        table.rows.push_back(*ConfigurationFiles::parseTuple(tuple.get<std::string>(), columns.size()));
            }
            tables.push_back(std::move(table));
        }
        return tables;
    }
};

// Binds one row by position, the value at index 0 going to parameter 1. Values are expected to be
// null, integer or string, since the last branch reads a string reference. The text is not copied,
// so the row must stay alive and unchanged until the statement has been stepped.
void bind(sqlite3_stmt* statement, const std::vector<Json>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        if (values[i].is_null())
            sqlite3_bind_null(statement, at);
        else if (values[i].is_number_integer())
            sqlite3_bind_int64(statement, at, values[i].get<std::int64_t>());
        else
            sqlite3_bind_text(statement, at, values[i].get_ref<const std::string&>().c_str(), -1, SQLITE_STATIC);
    }
}

void BM_InstallLargestApplication(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        // Reading and decoding the asset files happens inside this call, so it is timed here,
        // while the raw benchmark does that work before its loop.
        auto installed = QorvaneApplicationService::installApplication(f.service, f.applicationId);
        if (!installed)
            state.SkipWithError(installed.error().c_str());
    }
    state.counters["rows"] = static_cast<double>(f.rowCount);
    // The rate scales with the iterations: 2,000 rows installed 50 times in 4 seconds would be
    // 25,000 rows/s. The plain rows counter beside it shows the size of one installation.
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(f.rowCount), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_InstallLargestApplication)->Unit(benchmark::kMicrosecond);

void BM_BarePreparedInsertOfTheSameRows(benchmark::State& state)
{
    Fixture f;
    // Parsed once before the loop, so only the deletes, the inserts and the transaction are timed.
    // These rows also own the texts that bind() hands over without copying.
    const auto tables = f.parsedRows();
    sqlite3* db = *f.db.database();
    const std::string type = f.type;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // The fields go first, because their delete finds them through the menu paths of this
        // type. With the paths already gone, the subquery would return nothing and the fields
        // would stay behind.
        for (const char* sql : {"DELETE FROM menu_form_field WHERE menu_path_id IN (SELECT id FROM menu_path WHERE type = ?)",
                                "DELETE FROM menu_path WHERE type = ?"}) {
            sqlite3_stmt* remove = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &remove, nullptr);
            sqlite3_bind_text(remove, 1, type.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(remove);
            sqlite3_finalize(remove);
        }
        for (const Table& table : tables) {
            // One statement per table is prepared once and reused for its rows, so parsing the SQL
            // is paid per table and not per row.
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, table.insert.c_str(), -1, &insert, nullptr);
            for (const auto& row : table.rows) {
                bind(insert, row);
                if (sqlite3_step(insert) != SQLITE_DONE)
                    state.SkipWithError(sqlite3_errmsg(db));
                // Makes the statement ready for the next row; bind() then overwrites each
                // parameter.
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["rows"] = static_cast<double>(f.rowCount);
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(f.rowCount), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BarePreparedInsertOfTheSameRows)->Unit(benchmark::kMicrosecond);

}  // namespace
