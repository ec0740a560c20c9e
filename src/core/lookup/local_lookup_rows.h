#pragma once
// Rows of a local configuration table for a lookup: every criterion an equality of its
// column with its value. The table must be one of the live schema and every column one
// of its columns; names are quoted, values bound. Anything else reads no rows and logs;
// a failed read of the store fails.
#include <string>
#include <vector>

#include "store/search_criteria.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class Log;

Result<Json> localLookupRows(const LocalDataRepository& local, const Log& log, const std::string& table,
                             const std::vector<SearchCriteria>& criteria, int limit);

}  // namespace plexar
