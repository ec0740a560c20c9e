#pragma once
// The version of a record that a document holds: the ETag the record was read with, so
// that a change names it ("if-match") and the back-end refuses the change when someone
// else changed the record in the meantime.
#include <optional>
#include <string>

#include "services/http_transport.h"
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// The version the document's data names (as its system reads it), else the ETag header of
// the read that loaded the document; none when it holds neither.
std::optional<std::string> readVersion(const FormHeader& document);

// The version the document's back-end answered an accepted change with: its ETag header,
// else the version of the record in its body; none when it names none.
std::optional<std::string> answeredVersion(const FormHeader& document, const HttpResponse& reply);

// After a change the back-end accepted: the ETag it answered with becomes the version the
// document holds, in every place it is kept.
void keepVersion(FormHeader& document, const std::string& etag);

}  // namespace plexar
