#pragma once
// The one line a save that the back-end took tells: what happened and which record, by
// its number or title as its card names it ("Created: Purchase Order 4500000001").
#include <string>

#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// `answered` is the record the back-end answered (empty where it answered none); the
// record's name is taken from it and from the document's data, by the first title field
// of the document's configuration that they hold (form/result_card.h), or of the record
// itself where the document has no configuration. Without one, the line says what
// happened alone.
std::string savedRecordLine(const FormHeader& document, const Json& answered, bool created);

// The line of a record of the program's own tables: what happened, the kind of record (its
// table, in capital words, as its form is titled) and the record's name, its first member called "name" or "..._name" that
// holds a text ("Created: App Instance Fusion Test"); without one, the kind alone.
std::string savedLocalRecordLine(const FormHeader& document, bool created);

}  // namespace plexar
