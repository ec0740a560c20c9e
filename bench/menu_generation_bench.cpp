// Generating an application of 1,000 tables with 20 columns each (grouping the
// description, building paths and fields, storing them in batches and attaching the
// fields to their stored paths) against a bare prepared single-row insert of the same
// rows through the SQLite C API, in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "generation/generated_rows.h"
#include "generation/menu_bulk_insert.h"
#include "generation/menu_generator.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/bench_session.h"

namespace {

using namespace plexar;

// Two benchmarks store the menu paths and fields generated from one synthetic table description.
// The first times generation and batched storage together. The second generates the records before
// its loop and times only single-row inserts of their values. Both work on a fixture that owns the
// session, the database and the description, and both delete the stored rows with the timer paused
// so that each iteration inserts into cleared tables.
constexpr int kTables = 1000;
constexpr int kColumns = 20;

// Returns 20,000 entries with the columns of one table next to each other. In each table column 0
// is the primary key, and the columns 0, 3, 6, 9, 12, 15 and 18 are int, leaving 13 varchar
// columns.
Json description()
{
    Json entries = Json::array();
    for (int table = 0; table < kTables; ++table) {
        const std::string name = "po_table_" + std::to_string(table);
        for (int column = 0; column < kColumns; ++column) {
            entries.push_back({{"restTableName", name},
                               {"columnName", "field_" + std::to_string(column)},
                               {"dataType", column % 3 ? "varchar" : "int"},
                               {"columnKey", column == 0 ? "PRI" : ""}});
        }
    }
    return entries;
}

// The code BENCH has to match the one in the delete statements of the fixture, otherwise rows
// would build up from one iteration to the next.
QorvaneApplication application()
{
    QorvaneApplication made;
    made.name = "Bench";
    made.code = "BENCH";
    made.basePath = "/bench";
    return made;
}

// session and db are references into run, so run must stay the first member.
struct Fixture {
    bench::BenchSession run;
    Session& session = run.session;
    DbConnection& db = *session.services().database;
    Json entries = description();

    // Asks for the database once up front, so the cost of opening it does not fall into the first
    // timed iteration.
    Fixture() { (void)db.database(); }
    void clear()
    {
        (void)db.execute("DELETE FROM menu_form_field WHERE application_code = 'BENCH'");
        (void)db.execute("DELETE FROM menu_path WHERE application_code = 'BENCH'");
    }
};

void BM_GenerateMenuPaths(benchmark::State& state)
{
    Fixture f;
    // The generator is set up once and reused; each iteration times only its work on the entries.
    MenuGenerator generator(DescriptionSource::of(f.session), f.session.definitions(), f.session.randomSource(), f.db,
                            application());
    for (auto _ : state) {
        // The paths are built anew in each iteration, because generating them is part of the
        // measurement.
        auto paths = generator.pathsFromDescription(f.entries);
        auto outcome = insertGeneratedMenuPaths(f.db, *paths, "BENCH");
        benchmark::DoNotOptimize(outcome);
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateMenuPaths)->Unit(benchmark::kMillisecond);

// Every generated value is a text, borrowed from its record or made for the row.
std::string_view textOf(const RowValue& value)
{
    // Either alternative is returned as a view, so the text is valid only as long as the row value
    // and the record it borrows from.
    if (const auto* borrowed = std::get_if<std::string_view>(&value))
        return *borrowed;
    return std::get<std::string>(value);
}

// Values is one flat list, row after row, so its size must be a multiple of columns. With 3
// columns and 6 values the rows start at 0 and 3, and value 4 is bound as parameter 2 of the
// second row. Only the SQL text of oneRow is used.
void insertRows(sqlite3* db, const RowsInsert& oneRow, const std::vector<RowValue>& values, std::size_t columns)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, oneRow.sql.c_str(), -1, &statement, nullptr);
    for (std::size_t start = 0; start < values.size(); start += columns) {
        for (std::size_t i = 0; i < columns; ++i) {
            const std::string_view text = textOf(values[start + i]);
            // A string view need not end in a zero byte, so the length is passed explicitly.
            // SQLITE_TRANSIENT makes SQLite take its own copy.
            sqlite3_bind_text(statement, int(i + 1), text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

void BM_BarePreparedInsertOfSameRows(benchmark::State& state)
{
    Fixture f;
    MenuGenerator generator(DescriptionSource::of(f.session), f.session.definitions(), f.session.randomSource(), f.db,
                            application());
    auto paths = *generator.pathsFromDescription(f.entries);
    // These lists point into paths and its field vectors, so neither may be resized or moved while
    // the pointers are in use.
    std::vector<const MenuPath*> pathRecords;
    std::vector<const MenuFormField*> fieldRecords;
    for (auto& path : paths) {
        pathRecords.push_back(&path);
        for (auto& field : path.menuFormFields) {
            // The raw loop does not read back the ids of stored paths, so the fields share a fixed
            // path id. Attaching fields to their real paths is work that only the generator
            // benchmark pays for.
            field.menuPathId = 1;
            fieldRecords.push_back(&field);
        }
    }
    // These two supply the values of the full set of rows. The two built from a single record
    // below supply the matching one-row SQL, so column order and values come from the same
    // functions.
    const RowsInsert pathRows = menuPathRowsInsert(pathRecords);
    const RowsInsert fieldRows = menuFormFieldRowsInsert(fieldRecords);
    const RowsInsert onePath = menuPathRowsInsert({pathRecords.front()});
    const RowsInsert oneField = menuFormFieldRowsInsert({fieldRecords.front()});
    sqlite3* db = *f.db.database();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Each call prepares its own statement once, and both run inside the one transaction
        // opened above.
        insertRows(db, onePath, pathRows.values, menuPathColumnCount());
        insertRows(db, oneField, fieldRows.values, menuFormFieldColumnCount());
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BarePreparedInsertOfSameRows)->Unit(benchmark::kMillisecond);

}  // namespace
