#pragma once
// A row on its way into a statement: its columns in order, each with the value it binds.
// A record writes one straight from its members, without building a JSON map: column
// names and texts are borrowed (views into the record's column table and members, which
// must outlive the row), while a text made for the row, such as a map kept as its JSON
// text, is owned by it.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "util/json.h"

namespace plexar {

using RowValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string_view, std::string>;

struct RowEntry {
    std::string_view column;
    RowValue value;
};

using RowValues = std::vector<RowEntry>;

// A JSON value as a row value: a text borrowed from it, a map or a list as its JSON text.
RowValue rowValueOf(const Json& value);
// The entries of a row map, in its order, keys and texts borrowed from it.
RowValues rowValuesOf(const Json& row);

Json toJson(const RowValue& value);
// The row map of the entries, in their order; the columns must differ.
Json toRowMap(const RowValues& row);

// The value under a column; none when the row has no such column.
const RowValue* findRowValue(const RowValues& row, std::string_view column);

}  // namespace plexar
