#pragma once
// The version of a record that a document holds: the ETag the record was read with, so
// that a change names it ("if-match") and the back-end refuses the change when someone
// else changed the record in the meantime.
#include <optional>
#include <string>

#include "form/form_header.h"

namespace plexar {

// "__metadata"."etag" of the document's data (an OData record, also a line of one), else
// the ETag header of the read that loaded the document; none when it holds neither.
std::optional<std::string> readVersion(const FormHeader& document);

// After a change the back-end accepted: the ETag it answered with becomes the version the
// document holds, in both places.
void keepVersion(FormHeader& document, const std::string& etag);

}  // namespace plexar
