#pragma once
// A row of a child tab that the user never filled: the empty row a new record's tab starts
// with, or one added and left empty, or emptied again of all that was typed into it. It is
// no line of the record: it is neither sent nor checked for required fields.
#include <functional>

#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// Whether no field of the document holds a typed text (a field typed into and emptied
// again holds none, a box ticked and unticked again neither; any text typed, "null" too,
// does: user_edits.h) and its data (each of its rows, for a tab of rows) holds no value but
// links; the keys of a new entry (line_identity.h: isNewEntry), which the program fills in
// itself, and switches left off do not count.
bool isUnfilledRow(const FormHeader& document);

// Visits the parts of a record that a save sends: the record, each child form the user
// filled, and the filled rows of the record's and of each child form's tab.
void forEachFilledPart(const FormHeader& document, const std::function<void(const FormHeader&)>& visit);

}  // namespace plexar
