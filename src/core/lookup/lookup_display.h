#pragma once
// The text a lookup shows for one row: the row's values of the label columns
// (one column, or several joined by a separator: "Code|Name" shows "A1|Alpha"), for a
// row that holds the code column.
#include <optional>
#include <string>

#include "definition/menu_form_field.h"
#include "util/json.h"

namespace plexar {

// None when the row lacks the code column.
std::optional<std::string> lookupDisplayText(const Json& row, const std::string& codeField,
                                             const std::optional<std::string>& labelColumns);

// The dialog's text of a fetched row: the display text above for a field with a code
// column; a "LookupCode" row's "Meaning"; else the row's value of the label column (or
// of the field's own name) when the row holds the field's name. None gives the row no entry.
std::optional<std::string> lookupRowText(const Json& row, const std::optional<MenuFormField>& field);

}  // namespace plexar
