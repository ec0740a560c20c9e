#pragma once
// The object map of a row: the row with its stored JSON columns replaced by the
// objects they describe (chart data, tab contents, report selections, the entity
// definition of a saved search's menu path), in their JSON form, for local forms.
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

// Reads the menu path of a saved search from `database`.
Result<Json> objectMapFromRow(DbConnection& database, std::string_view className, const Json& row);

}  // namespace plexar
