// The search road against bare baselines, in one run:
// - a 1,000-row page fetched and unwrapped by SearchResultService (cache bypassed, so
//   every iteration asks the back-end), against a bare libcurl GET of the same page and
//   nlohmann::json::parse of its body;
// - one page of a local search over 100,000 menu_form_field rows, against the bare SQLite
//   query of the same rows, with and without a filter.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "search/search_result_service.h"
#include "session/local_data.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/bench_session.h"
#include "support/oracle_backend.h"

namespace {

using namespace plexar;

// The row count of the served page, the page size given to the service and the item count of each
// iteration, so the reported rate is in rows per second. The `limit=1000` in the URL below is a
// literal and has to be changed along with it.
constexpr int kPageRows = 1000;
constexpr int kTableRows = 100000;
constexpr int kPageSize = 10;

// --- Back-end page ---

struct PageServer {
    // Declared before `url`, because members are initialised in declaration order and the address
    // is built from the running server.
    bench::OraclePageServer backend{bench::oraclePageOfRows(kPageRows)};
    std::string url = backend.server.baseUrl() + "/fscmRestApi/purchaseOrders?&limit=1000";
};

// Session, server, instance and definition are made once, outside the timed loop. The instance is
// built by hand with noAuth instead of through logInOracleCloud, which matches the bare request
// below that sends no Authorization header.
void BM_SearchPageThroughService(benchmark::State& state)
{
    bench::BenchSession bench;  // the REST clients' transport and the database
    PageServer backend;
    const AppInstance instance({.id = 1, .type = EntityType::oracleCloud, .instanceCode = "BENCH",
                                .hostName = backend.backend.server.baseUrl(), .authorizationType = AuthorizationType::noAuth});
    const auto definition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = "purchaseOrders", .entityType = EntityType::oracleCloud}));
    const SearchParts parts = SearchParts::of(bench.session);
    for (auto _ : state) {
        // A new service for each iteration means no search result is carried over from the one
        // before, so building the service is part of the measured time.
        SearchResultService service(parts, backend.url, kPageRows, 0, instance);
        service.searchResult->entityDefinition = definition;
        const auto page = service.getSearchResult(true);
        // The order of the two tests matters: `page` may be dereferenced only once it is known to
        // hold a result. A failed request and a page without rows both end the run, so neither is
        // timed as a fast success.
        if (!page || !(*page)->hasRows()) {
            state.SkipWithError("no rows");
            break;
        }
        benchmark::DoNotOptimize((*page)->items->size());
    }
    state.SetItemsProcessed(state.iterations() * kPageRows);
}

void BM_SearchPageBareCurlAndParse(benchmark::State& state)
{
    PageServer backend;
    for (auto _ : state) {
        // An empty header list leaves libcurl with its default headers only.
        const auto body = bench::bareCurl(backend.url, {});
        if (!body) {
            state.SkipWithError("no answer");
            break;
        }
        const nlohmann::json reply = nlohmann::json::parse(*body);
        benchmark::DoNotOptimize(reply["items"].size());
    }
    state.SetItemsProcessed(state.iterations() * kPageRows);
}

BENCHMARK(BM_SearchPageThroughService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPageBareCurlAndParse)->Unit(benchmark::kMillisecond);

// --- Local table ---

// A session whose menu_form_field table holds kTableRows rows.
struct FieldTable {
    // Owns the database that `db` points into. The raw handle is borrowed from the session's
    // connection, so it is not closed here and is valid only as long as `bench` lives.
    bench::BenchSession bench;
    sqlite3* db = nullptr;
    FieldTable()
    {
        db = *localData(bench.session).database().database();
        // One transaction around all the inserts. Without it SQLite would commit each of the
        // 100,000 rows separately, which would make the set-up very slow.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO menu_form_field(menu_path_id, name, label, input_type, sequence)"
                           " VALUES (?, ?, ?, 'textField', ?)",
                           -1, &insert, nullptr);
        // The statement is prepared once and run again for each row; the reset after each step is
        // what allows new values to be bound. `1 + i % 500` spreads the rows over menu_path_id 1
        // to 500: row 0 gets 1, row 499 gets 500 and row 500 gets 1 again, which makes 200 rows
        // for each id.
        for (int i = 0; i < kTableRows; ++i) {
            const std::string name = "field_" + std::to_string(i);
            sqlite3_bind_int(insert, 1, 1 + i % 500);
            sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            // SQLITE_TRANSIENT makes SQLite take its own copy during the call. It is needed here
            // because the temporary label string is destroyed at the end of this statement, before
            // the step reads it.
            sqlite3_bind_text(insert, 3, ("Field " + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 4, i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// Page 3 of the rows whose name contains the filter (every row for an empty one).
void localSearchThroughService(benchmark::State& state, const std::string& contains)
{
    FieldTable table;
    const auto definition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = "menu_form_field", .entityType = EntityType::local}));
    const SearchParts parts = SearchParts::of(table.bench.session);
    for (auto _ : state) {
        SearchResultService service(parts, "", kPageSize, 0);
        // The criteria are set before the search runs, and only for a non-empty filter, just as
        // the bare version adds its WHERE clause only then.
        if (!contains.empty())
            service.searchResult->searchCriteriaList = std::vector<SearchCriteria>{{"name", contains, ""}};
        service.getLocalSearchResult(definition, kPageSize, 3);
        if (!service.searchResult->hasRows()) {
            state.SkipWithError("no rows");
            break;
        }
        benchmark::DoNotOptimize(service.searchResult->items->size());
    }
}

void localSearchBareSqlite(benchmark::State& state, const std::string& contains)
{
    FieldTable table;
    // LIMIT 10 is kPageSize, and OFFSET 30 is page 3 counted from zero, 3 x 10 rows. Both are
    // literals, so they have to follow any change to kPageSize or to the page number in
    // localSearchThroughService, or the two sides would read different rows.
    const std::string sql = std::string("SELECT * FROM menu_form_field") +
                            (contains.empty() ? "" : " WHERE name LIKE ?") + " LIMIT 10 OFFSET 30";
    const std::string pattern = "%" + contains + "%";
    for (auto _ : state) {
        // Preparing inside the loop charges the parsing and planning of the SQL to each iteration.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(table.db, sql.c_str(), -1, &statement, nullptr);
        if (!contains.empty())
            sqlite3_bind_text(statement, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
        // Adding up the byte lengths makes the loop visit each column of each row. For an integer
        // column sqlite3_column_bytes first converts the value to text, so that conversion is
        // timed too.
        std::size_t bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                bytes += sqlite3_column_bytes(statement, c);
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_LocalSearchPageThroughService(benchmark::State& state) { localSearchThroughService(state, ""); }
void BM_LocalSearchPageBareSqlite(benchmark::State& state) { localSearchBareSqlite(state, ""); }
// The filter matches the rows whose number starts with 99: 99, 990 to 999, 9900 to 9999 and 99000
// to 99999, 1,111 in all. Read in insertion order, the 30 skipped matches end at field_9918 and
// the page holds field_9919 to field_9928, so a scan passes over 9,900 rows and more where the
// unfiltered page needs only 40.
void BM_LocalSearchFilteredThroughService(benchmark::State& state) { localSearchThroughService(state, "field_99"); }
void BM_LocalSearchFilteredBareSqlite(benchmark::State& state) { localSearchBareSqlite(state, "field_99"); }

BENCHMARK(BM_LocalSearchPageThroughService)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocalSearchPageBareSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocalSearchFilteredThroughService)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocalSearchFilteredBareSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
