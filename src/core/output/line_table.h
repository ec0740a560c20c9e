#pragma once
// The lines of a record as a table of texts: the first child form with lines gives one
// row per line. Printed as the line table and exported as CSV.
#include <optional>
#include <string>
#include <vector>

#include "form/form_header.h"

namespace plexar {

struct LineTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;  // one per line, possibly without cells
};

// With `columnNames` ("|"-separated field names, set): a column per name, titled by the
// name without a leading "vv" in capital words, each line adding the value of every field
// of that name. Without: the first 7 fields of a line that has more than 6, titled by the
// first line's labels; else the first 6 text entries of a line's data when it has more
// than 6 entries, titled by their keys; else no cells for that line.
LineTable lineTable(const FormHeader& document, const std::optional<std::string>& columnNames = std::nullopt);

// The field's edit text when set; else its entry in the line's data ("null" for an entry
// without value); else "".
std::string lineFieldText(const FormHeader& line, const MenuFormField& field);

}  // namespace plexar
