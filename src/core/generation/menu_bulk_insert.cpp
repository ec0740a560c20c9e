/*
 * Writes generated paths first and their fields second, because a field row needs the id of its
 * path's row. Between the two steps the ids are read back and matched by path code, URL and
 * application code. Both steps share one batch writer, which splits a batch further when a
 * statement cannot bind that many values. Failures are gathered in the outcome instead of stopping
 * the run, so callers must look at complete().
 */
#include "generation/menu_bulk_insert.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <sqlite3.h>

#include "generation/generated_rows.h"
#include "store/db_connection.h"
#include "store/transaction.h"
#include "util/log.h"

namespace plexar {
namespace {

// Bound values one statement may hold: the engine's own limit, which some builds set
// as low as 999.
std::size_t maxBoundValues(DbConnection& database)
{
    // A new limit of -1 makes sqlite3_limit report the current value without changing it. With no
    // open handle the count falls back to 999.
    auto db = database.database();
    return db ? std::size_t(std::max(999, sqlite3_limit(*db, SQLITE_LIMIT_VARIABLE_NUMBER, -1))) : 999;
}

template <class Record>
Result<> writeBatch(DbConnection& database, const std::vector<const Record*>& batch, std::size_t columns,
                    RowsInsert (*makeInsert)(const std::vector<const Record*>&))
{
    // With 999 values and 20 columns, 49 rows fit, so a batch of 500 takes ten full statements and
    // one of 10 rows. The columns argument must not be zero, as it is the divisor.
    const std::size_t rowsPerStatement = std::max<std::size_t>(1, maxBoundValues(database) / columns);
    // The shared transaction keeps the batch whole when it is spread over several statements: an
    // error in a later one also undoes the earlier ones.
    return inOneTransaction(database, [&]() -> Result<> {
        for (std::size_t start = 0; start < batch.size(); start += rowsPerStatement) {
            const auto end = std::min(batch.size(), start + rowsPerStatement);
            const std::vector<const Record*> rows(batch.begin() + std::ptrdiff_t(start), batch.begin() + std::ptrdiff_t(end));
            // The SQL is built for each slice, since the last one may hold fewer rows.
            const RowsInsert insert = makeInsert(rows);
            if (auto written = database.executeChecked(insert.sql, insert.values); !written)
                return written;
        }
        return {};
    });
}

// Writes the records in batches; returns the number of records stored.
template <class Record>
std::size_t writeInBatches(DbConnection& database, const std::vector<const Record*>& records, std::size_t columns,
                           RowsInsert (*makeInsert)(const std::vector<const Record*>&), std::size_t& failedBatches,
                           std::string& firstError)
{
    std::size_t stored = 0;
    // 1,200 records make batches of 500, 500 and 200.
    for (std::size_t start = 0; start < records.size(); start += kGeneratedRowsPerBatch) {
        const auto end = std::min(records.size(), start + kGeneratedRowsPerBatch);
        const std::vector<const Record*> batch(records.begin() + std::ptrdiff_t(start), records.begin() + std::ptrdiff_t(end));
        if (auto written = writeBatch(database, batch, columns, makeInsert); written) {
            stored += batch.size();
        } else {
            ++failedBatches;
            database.log().write("insertGeneratedMenuPaths: a batch was not stored: " + written.error());
            if (firstError.empty())
                firstError = written.error();
        }
    }
    return stored;
}

using PathKey = std::tuple<std::string, std::string, std::string>;  // path code, path URL, application code

// An unreadable table gives an empty map, so the caller then treats every path as having no row.
std::map<PathKey, std::int64_t> storedPathIds(DbConnection& database, const std::string& applicationCode,
                                              std::string& firstError)
{
    std::map<PathKey, std::int64_t> ids;
    auto rows = database.findBySQL(
        "SELECT id, path_code, path_url, application_code FROM menu_path WHERE application_code = ? ORDER BY id",
        {Json(applicationCode)});
    if (!rows) {
        if (firstError.empty())
            firstError = rows.error();
        return ids;
    }
    // Null columns become "", matching the value_or("") the caller uses to build its lookup key.
    auto text = [](const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); };
    for (const Json& row : *rows) {
        // Rows come in ascending id order and later ones overwrite, so of several rows with the
        // same key the highest id wins.
        if (row["id"].is_number_integer())
            ids[{text(row["path_code"]), text(row["path_url"]), text(row["application_code"])}] = row["id"].get<std::int64_t>();
    }
    return ids;
}

}  // namespace

std::string BulkInsertOutcome::failureText() const
{
    if (complete())
        return {};
    std::string text = std::to_string(failedPathBatches) + " path batch(es) and " + std::to_string(failedFieldBatches) +
                       " field batch(es) were not stored; the fields of " + std::to_string(pathsWithoutRow) +
                       " path(s) without a stored row were skipped";
    return firstError.empty() ? text : text + ": " + firstError;
}

BulkInsertOutcome insertGeneratedMenuPaths(DbConnection& database, std::vector<MenuPath>& paths,
                                           const std::string& applicationCode)
{
    BulkInsertOutcome outcome;
    // One outer guard so the store syncs once; each batch still commits or rolls back
    // on its own inside it.
    auto whole = Transaction::begin(database);
    // Holds pointers into the caller's vector, which must not grow or shrink until the batches are
    // written.
    std::vector<const MenuPath*> pathRecords;
    pathRecords.reserve(paths.size());
    for (const auto& path : paths)
        pathRecords.push_back(&path);
    outcome.pathsStored = writeInBatches<MenuPath>(database, pathRecords, menuPathColumnCount(), &menuPathRowsInsert,
                                                   outcome.failedPathBatches, outcome.firstError);

    const auto ids = storedPathIds(database, applicationCode, outcome.firstError);
    std::vector<const MenuFormField*> fieldRecords;
    for (auto& path : paths) {
        const auto found = ids.find({path.pathCode.value_or(""), path.pathUrl.value_or(""), path.applicationCode.value_or("")});
        // Clearing the fields keeps them out of the second loop, so no field is stored without a
        // parent. Paths that had no fields are not counted.
        if (found == ids.end() || found->second < 1) {
            if (!path.menuFormFields.empty())
                ++outcome.pathsWithoutRow;
            path.menuFormFields.clear();
            continue;
        }
        path.id = found->second;
        for (auto& field : path.menuFormFields)
            field.menuPathId = found->second;
    }
    // A separate loop, run once the lists have reached their final size, so the collected pointers
    // stay valid.
    for (const auto& path : paths) {
        for (const auto& field : path.menuFormFields)
            fieldRecords.push_back(&field);
    }
    outcome.fieldsStored = writeInBatches<MenuFormField>(database, fieldRecords, menuFormFieldColumnCount(),
                                                         &menuFormFieldRowsInsert, outcome.failedFieldBatches,
                                                         outcome.firstError);
    // A failed commit loses the batches already counted, so both totals return to zero, one path
    // batch is counted as failed if any had been stored, and the commit's error replaces an
    // earlier one.
    if (whole) {
        if (auto committed = whole->commit(); !committed) {
            outcome.failedPathBatches += outcome.pathsStored ? 1 : 0;
            outcome.firstError = committed.error();
            outcome.pathsStored = outcome.fieldsStored = 0;
        }
    }
    return outcome;
}

}  // namespace plexar
