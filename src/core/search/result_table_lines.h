#pragma once
// The edit mode of a result page's table: every row becomes an editable line of the
// result screen's document, whose changes are saved line by line to the row's record
// (its "self" link). Used on the core worker only.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form/save_outcome.h"
#include "util/json.h"

namespace plexar {

class Session;

// Replaces the document's lines and changes by one line per row: a copy of the document
// holding the row as its form data, a form field per row field (the menu path's field of
// that name, else a text field) holding the value's text, and the row's "self" link as its
// entity path.
void makeEditableLines(FormHeader& document, const Json& rows, const MenuPath* menuPath);

// The value a typed text stands for in a cell that held `original`: a number or a flag
// stays one when the text reads as one, an emptied absent value stays absent.
Json editedValue(const Json& original, const std::string& text);

// Takes a cell's new value into the line's data and its changes for the record.
void changeLineValue(FormHeader& line, const std::string& field, const Json& value);

// A save of the changed lines: one part per line sent (or held back, for a row without a
// record link), named "Line <n>" by its place in the table, and the line each part is.
struct SavedLines {
    SaveOutcome outcome;
    std::vector<std::size_t> lines{};  // each part's position among the document's lines
};
inline constexpr std::string_view kLineWithoutLink = "The row has no record link to save it to";

// Sends the changes of every changed line to its record, each on its own; a saved line
// forgets its changes, a failed one keeps them.
SavedLines saveChangedLines(Session& session, FormHeader& document, const std::optional<AppInstance>& appInstance);

}  // namespace plexar
