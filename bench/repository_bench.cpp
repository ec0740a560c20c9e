// Saving 10,000 form fields through the form-field repository, against a bare
// prepared-statement loop writing the same rows and columns, each in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "definition/record_repositories.h"
#include "services/core_services.h"
#include "session/local_data.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "store/transaction.h"
#include "support/bench_session.h"

namespace {

using namespace plexar;

// Three benchmarks insert the same generated form fields at different levels: whole records
// through the repository, rows already converted to JSON through the repository, and converted
// rows through a raw prepared statement. Comparing them separates the cost of conversion from that
// of the store. Each iteration opens a transaction and times the saves, then commits and empties
// the table with the timer paused. Neither the commit nor the clean-up therefore counts in any of
// the three.
constexpr int kRows = 10000;

// The values depend only on i, so each benchmark gets the same rows. For i = 51 the path id is 1 +
// 51 % 50 = 2, the field is required because 51 is a multiple of 3, and the sequence is 51.
MenuFormField sampleField(int i)
{
    MenuFormField field("field_" + std::to_string(i));
    field.menuPathId = 1 + i % 50;
    field.label = "Field " + std::to_string(i);
    field.inputType = InputType::textField;
    field.isRequired = i % 3 == 0;
    field.sequence = i;
    return field;
}

// A session of its own whose database is open.
struct Fixture {
    // The session must be declared before the database reference, which is obtained from it.
    bench::BenchSession bench;
    DbConnection& database = localData(bench.session).database();
    Fixture() { (void)database.database(); }
    // Returns a new repository by value that works on this fixture's database and on the secrets
    // of the same session.
    MenuFormFieldRepository repository() { return {database, localData(bench.session).secrets()}; }
};

void BM_SaveFieldsThroughRepository(benchmark::State& state)
{
    Fixture f;
    std::vector<MenuFormField> fields;
    for (int i = 0; i < kRows; ++i)
        fields.push_back(sampleField(i));
    // One repository serves the whole run, so its construction is not part of the timing.
    MenuFormFieldRepository repository = f.repository();
    for (auto _ : state) {
        auto transaction = Transaction::begin(f.database);
        // saveRecord receives the typed field, so turning it into a row is included in the time.
        // The result goes to DoNotOptimize so that the call counts as used.
        for (const auto& field : fields)
            benchmark::DoNotOptimize(repository.saveRecord(field, true));
        state.PauseTiming();
        (void)transaction->commit();
        (void)f.database.execute("DELETE FROM menu_form_field");
        state.ResumeTiming();
    }
    // The total over the iterations is reported as items per second: 20 iterations are 200,000
    // saved rows.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SaveFieldsThroughRepository)->Unit(benchmark::kMillisecond);

// The same rows, already converted, through the repository's row save: what the
// store itself adds to the bare loop.
void BM_SaveFieldRowsThroughRepository(benchmark::State& state)
{
    Fixture f;
    std::vector<Json> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back(sampleField(i).toMapFromEntity());
    MenuFormFieldRepository repository = f.repository();
    // Declared outside the loop so that the vector can keep its storage when it is filled again.
    std::vector<Json> batch;
    for (auto _ : state) {
        state.PauseTiming();
        batch = rows;  // the saves change their rows; the copy is not timed
        state.ResumeTiming();
        auto transaction = Transaction::begin(f.database);
        // The rows are moved into the save and cannot be used again afterwards, which is why batch
        // is refilled from rows in each iteration.
        for (auto& row : batch)
            benchmark::DoNotOptimize(repository.saveEntity(std::move(row), true));
        state.PauseTiming();
        (void)transaction->commit();
        (void)f.database.execute("DELETE FROM menu_form_field");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SaveFieldRowsThroughRepository)->Unit(benchmark::kMillisecond);

void BM_SaveFieldsBarePreparedLoop(benchmark::State& state)
{
    Fixture f;
    std::vector<Json> rows;
    for (int i = 0; i < kRows; ++i) {
        Json row = sampleField(i).toMapFromEntity();
        // The id is left out of the column list, so the database assigns one on insert.
        row.erase("id");
        rows.push_back(std::move(row));
    }
    std::string columns;
    std::string placeholders;
    // The column list is taken from the first row alone. Values are later bound by position, so
    // the other rows must have the same keys in the same order; they do, since they come from the
    // same conversion.
    for (const auto& [key, value] : rows[0].items()) {
        columns += (columns.empty() ? "" : ", ") + key;
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    sqlite3* db = *f.database.database();
    const std::string sql = "INSERT INTO menu_form_field (" + columns + ") VALUES (" + placeholders + ")";
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        for (const auto& row : rows) {
            int index = 1;
            for (const auto& [key, value] : row.items()) {
                // Booleans need a branch of their own: the JSON library does not count them as
                // integers, and reading one as a string in the last branch would throw.
                if (value.is_null())
                    sqlite3_bind_null(s, index);
                else if (value.is_boolean())
                    sqlite3_bind_int(s, index, value.get<bool>());
                else if (value.is_number_integer())
                    sqlite3_bind_int64(s, index, value.get<std::int64_t>());
                else
                    sqlite3_bind_text(s, index, value.get_ref<const std::string&>().c_str(), -1, SQLITE_TRANSIENT);
                ++index;
            }
            sqlite3_step(s);
            // Readies the statement for the next row, whose binds replace the previous values.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        state.PauseTiming();
        // Committed after the timer is paused, as in the two repository benchmarks, so the three
        // times cover the same span.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DELETE FROM menu_form_field", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SaveFieldsBarePreparedLoop)->Unit(benchmark::kMillisecond);

}  // namespace
