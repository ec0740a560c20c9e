#pragma once
// Saving chart definitions: a new row gets its chart type or code filled in first.
#include <cstdint>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

struct ChartDefinitionRepository {
    // The row as it is saved. Without a chart_type (missing, null or empty) it gets
    // the type "HorizontalBar", and when its chart_code is null or "null" also the
    // chart_name in capitals with blanks turned into "_" as its code.
    static Json withDefaults(Json row);
    // Inserts the row (with its defaults) as a new record; the new id.
    static Result<std::int64_t> saveEntity(DbConnection& db, Json row);
};

}  // namespace plexar
