#pragma once
// Saving chart definitions: a row gets its chart type or code filled in first.
#include <cstdint>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

struct ChartDefinitionRepository {
    // The row as it is saved, each default on its own: without a chart_type (missing,
    // null or empty) it gets the type "HorizontalBar"; with a chart_code of null or
    // "null" it gets the chart_name in capitals with blanks turned into "_" as its code.
    static Json withDefaults(Json row);
    // Saves the row with its defaults: an update of the row with its id when that is a
    // number above 0 (so editing a chart never duplicates it), else an insert, as always
    // when `isNewEntity` (the configuration load). The row's id.
    static Result<std::int64_t> saveEntity(DbConnection& db, Json row, bool isNewEntity = false);
};

}  // namespace plexar
