#pragma once
// Stores generated menu paths and their form fields in batches of 500 rows. Each batch
// is written whole or not at all; a failed batch is counted, and the other batches are
// still written. Fields are attached to the stored path rows read back once for the
// whole application; the fields of a path that was not stored are skipped and counted.
#include <cstddef>
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

struct BulkInsertOutcome {
    std::size_t pathsStored = 0;
    std::size_t fieldsStored = 0;
    std::size_t failedPathBatches = 0;
    std::size_t failedFieldBatches = 0;
    std::size_t pathsWithoutRow = 0;  // their fields were not stored
    std::string firstError;

    bool complete() const { return failedPathBatches + failedFieldBatches + pathsWithoutRow == 0; }
    // "" when complete; else what was left out and the first error.
    std::string failureText() const;
};

inline constexpr std::size_t kGeneratedRowsPerBatch = 500;

// Sets each path's runtime field list to the stored copies of its fields.
BulkInsertOutcome insertGeneratedMenuPaths(DbConnection& database, std::vector<MenuPath>& paths,
                                           const std::string& applicationCode);

}  // namespace plexar
