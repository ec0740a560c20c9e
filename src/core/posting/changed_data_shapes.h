#pragma once
// The shapes of changed data that the open-form savers send: the changes of a document
// gathered with those of its child forms and lines, the fields that travel with every
// update, and the header values of a "Basics" tab copied into its line records.
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// The document's own changed data with the entries of its child forms and their lines, or,
// without child forms, of its lines; by save path, a later entry replacing an earlier one.
// The document's own map receives them when it is not empty.
Json getChangedDatFromChildAndLines(FormHeader& document);

// Adds to the changes of one record every field of the definition posted on update that
// the changes hold no value for: the document's form value, or per line of "items" the
// value of the same line of the document's form data.
void addElementsToFormHeaderChangedData(const FormHeader& document, Json& changes);

// Only the record URL entries of the changed data, each line record completed with the
// header values (the other entries, maps of them flattened) it holds no value for.
Json headerCopiedIntoLineRecords(const Json& changedData);

}  // namespace plexar
