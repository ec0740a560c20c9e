#pragma once
// The multi-row inserts that store generated menu paths and form fields: the column list
// of the table, one row of placeholders per record and every value as text (flags 1 or
// 0, an input type as "InputType.<name>", a map as "{key: value, ...}" or, where that
// form would not read back as it was, as JSON, an absent value as "null"). Values are
// always bound, never written into the statement.
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "util/row_values.h"

namespace plexar {

// The values borrow the texts of the records, which must outlive the insert; the texts
// made for it (numbers, maps, input types) it owns.
struct RowsInsert {
    std::string sql;
    std::vector<RowValue> values;
};

RowsInsert menuPathRowsInsert(const std::vector<const MenuPath*>& paths);
RowsInsert menuFormFieldRowsInsert(const std::vector<const MenuFormField*>& fields);

// Columns written per row of each table.
std::size_t menuPathColumnCount();
std::size_t menuFormFieldColumnCount();

}  // namespace plexar
