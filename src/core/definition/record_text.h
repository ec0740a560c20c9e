#pragma once
// The textual form of a record, for logs: "ClassName{field: value, ..., <table metadata>}".
#include <string>
#include <string_view>

#include "definition/generic_entity.h"
#include "util/json.h"

namespace plexar {

// `columns` maps column names (snake_case) to values; each is shown under its field name.
std::string recordText(std::string_view className, const Json& columns, const GenericEntity& metadata);

}  // namespace plexar
