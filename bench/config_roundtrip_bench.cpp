// Exporting 100,000 form fields as tuple files and installing them into another
// database (encode, write, read, decode, check every tuple, insert), against a bare
// read of the same rows with a prepared SELECT plus a bare prepared insert of them in
// one transaction, on the same two databases.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <variant>

#include "admin/export_file_writer.h"
#include "admin/tuple_files_export.h"
#include "services/asset_reader.h"
#include "configuration/configuration_files.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "util/file_io.h"
#include "util/file_utils.h"
#include "util/log.h"

namespace {

using namespace plexar;

// Two benchmarks share one fixture: a source database filled with generated form fields, a target
// database with an empty table, and an output folder. The first sends the source rows through
// tuple files into the target; the second selects the same columns into memory and inserts them
// with raw SQLite calls. Each iteration must start with an empty target table, so both empty it
// with the timer paused. Both publish the same rows/s counter, which makes their results directly
// comparable.
constexpr int kFormFields = 100000;

// Holds the two databases and the output folder under one temporary directory. The member order
// matters: home, assets and log are used to construct the connections below them, so they must be
// declared first.
struct Fixture {
    test::TempDir home;
    std::shared_ptr<FolderAssetReader> assets = std::make_shared<FolderAssetReader>(PLEXAR_BENCH_ASSET_ROOT);
    std::shared_ptr<Log> log = std::make_shared<Log>();
    DbConnection source{PlatformDirs::under(home / "source"), assets, log};
    DbConnection target{PlatformDirs::under(home / "target"), assets, log};
    FileUtils files{PlatformDirs::under(home / "out")};

    Fixture()
    {
        // The recursive query counts i from 1 to the bound limit, and the modulo terms vary the
        // values. For i = 140 the row gets menu_path_id 141, default value O'Brien (140 is a
        // multiple of 7), a formula, a select list and LOV_40. Quotes, braces, commas and NULLs
        // are mixed in on purpose of coverage, so encoding and decoding meet text that needs
        // escaping as well as plain text.
        const auto made = source.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO menu_form_field (menu_path_id, name, application_code, label, title, description, input_type, "
            "default_value, max_length, is_readonly, is_hidden, is_required, is_printable, field_formula, sequence, "
            "select_list, select_path_code) "
            "SELECT i % 500 + 1, 'field_' || i, 'BIG', 'Field ' || i, 'Title ' || i, 'What field ' || i || ' holds', "
            "'InputType.textField', CASE WHEN i % 7 = 0 THEN 'O''Brien' END, 240, i % 2, i % 3 = 0, i % 5 = 0, 1, "
            "CASE WHEN i % 10 = 0 THEN 'ON_CHANGE:total = sum(lines.amount) * 1.2;' END, i, "
            "CASE WHEN i % 20 = 0 THEN '{\"A\":\"Open (A)\",\"B\":\"Closed\"}' END, "
            "CASE WHEN i % 4 = 0 THEN 'LOV_' || (i % 50) END FROM n",
            {kFormFields});
        if (!made)
            throw std::runtime_error(made.error());
        // The first iteration then starts from the same empty table as the later ones.
        emptyTarget();
    }

    // Called by the constructor and by both benchmarks between iterations. A failed delete throws,
    // because leftover rows would change what the next iteration measures.
    void emptyTarget()
    {
        if (auto emptied = target.execute("DELETE FROM menu_form_field"); !emptied)
            throw std::runtime_error(emptied.error());
    }
};

void BM_ExportThenInstallFormFields(benchmark::State& state)
{
    // Built before the loop, so creating the databases and generating the rows is not timed.
    Fixture f;
    for (auto _ : state) {
        // The export runs inside the loop, so reading and encoding the source rows counts towards
        // the time.
        auto tupleFiles = TupleFilesExport::tupleFiles(f.source);
        if (!tupleFiles)
            state.SkipWithError(tupleFiles.error().c_str());
        for (const auto& file : *tupleFiles) {
            // The content goes to disk and is read back from the returned path instead of being
            // handed straight to decode, so file output and input are part of the measured trip.
            auto path = writeExportFile(f.files, file.content, file.name);
            auto decoded = ConfigurationFiles::decode(*readFile(*path));
            auto loaded = ConfigurationFiles::loadTupleForm(f.target, *decoded);
            if (!loaded)
                state.SkipWithError(loaded.error().c_str());
        }
        // Emptying the table is only preparation for the next iteration and is kept out of the
        // measured time.
        state.PauseTiming();
        f.emptyTarget();
        state.ResumeTiming();
    }
    // An iteration-invariant rate multiplies the value by the iteration count and divides by the
    // measured time: 10 iterations in 5 seconds would give 100,000 * 10 / 5 = 200,000 rows/s.
    state.counters["rows/s"] = benchmark::Counter(kFormFields, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExportThenInstallFormFields)->Unit(benchmark::kMillisecond);

using Value = std::variant<std::nullptr_t, sqlite3_int64, double, std::string>;

// Works in two phases per iteration: it first collects the whole result set in memory, then writes
// it in one transaction. The tuple file steps have no counterpart here.
void BM_BareReadAndPreparedInsertOfTheSameRows(benchmark::State& state)
{
    Fixture f;
    // The same column list builds both the SELECT and the INSERT, so result column c always
    // belongs to parameter c + 1.
    const auto columns = ConfigurationFiles::tupleColumns("MenuFormField");
    std::string list;
    std::string marks;
    // For two columns a and b this yields the list "a, b" and the marks "?,?"; the separator is
    // left out before the first entry.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        list += (i ? ", " : "") + std::string(columns[i]);
        marks += i ? ",?" : "?";
    }
    const std::string select = "SELECT " + list + " FROM menu_form_field";
    const std::string insert = "INSERT INTO menu_form_field (" + list + ") VALUES (" + marks + ")";
    // These handles are borrowed from the fixture's connections, so the benchmark finalizes its
    // own statements but never closes the handles.
    sqlite3* from = *f.source.database();
    sqlite3* to = *f.target.database();
    for (auto _ : state) {
        // The rows must outlive the write statement below, which binds their strings without
        // copying them.
        std::vector<std::vector<Value>> rows;
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(from, select.c_str(), -1, &read, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            std::vector<Value>& row = rows.emplace_back();
            row.reserve(columns.size());
            for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
                // The type is asked for before the value is fetched, since SQLite's column
                // accessors may convert a value and make a later type query unreliable.
                switch (sqlite3_column_type(read, c)) {
                case SQLITE_NULL: row.emplace_back(nullptr); break;
                case SQLITE_INTEGER: row.emplace_back(sqlite3_column_int64(read, c)); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(read, c)); break;
                // The text pointer is valid only until the next step or finalize, so the
                // characters are copied into a string owned by the row.
                default: row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(read, c))));
                }
            }
        }
        sqlite3_finalize(read);

        // Without an explicit transaction SQLite would commit after each inserted row, and the
        // commits would dominate the result.
        sqlite3_exec(to, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(to, insert.c_str(), -1, &write, nullptr);
        for (const auto& row : rows) {
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                // Result columns count from 0 but parameters count from 1, hence c + 1 in the
                // binds. SQLITE_STATIC tells SQLite not to copy the text, which holds here because
                // rows stays unchanged until the statement is finalized.
                const Value& value = row[static_cast<std::size_t>(c)];
                if (std::holds_alternative<sqlite3_int64>(value))
                    sqlite3_bind_int64(write, c + 1, std::get<sqlite3_int64>(value));
                else if (std::holds_alternative<double>(value))
                    sqlite3_bind_double(write, c + 1, std::get<double>(value));
                else if (std::holds_alternative<std::string>(value))
                    sqlite3_bind_text(write, c + 1, std::get<std::string>(value).c_str(), -1, SQLITE_STATIC);
                else
                    sqlite3_bind_null(write, c + 1);
            }
            if (sqlite3_step(write) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(to));
            // A statement must be reset before it can be stepped for the next row. Reset keeps the
            // old bindings, but the loop above binds each column again, nulls included.
            sqlite3_reset(write);
        }
        sqlite3_finalize(write);
        sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        f.emptyTarget();
        state.ResumeTiming();
    }
    state.counters["rows/s"] = benchmark::Counter(kFormFields, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BareReadAndPreparedInsertOfTheSameRows)->Unit(benchmark::kMillisecond);

}  // namespace
