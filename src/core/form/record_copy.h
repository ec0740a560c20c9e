#pragma once
// A new record made from an open one ("Copy Form" and "Create New" of the form menu). It
// is a record of its own: it shares nothing it could change with its source, and it
// carries nothing that names the source: no address (the record's, its child forms' or
// its lines'), no version, no link, no key the service gives (a read-only one) and, in
// its rows, not the key the service gave the record they belong to, so that its save
// creates a record and never writes the source. Rows without field definitions carry none
// of the service's own members either (statuses, totals, audit values): each system names
// them (BackendSystem::recordMember). Its child forms keep the rows they have (a copy) or
// start with one empty row (a new record), and are never read from the source; the
// records opened from the source's links are not among them.
// Where the service takes a new record with its rows, each child form knows the member of
// the record it goes in (form/child_member.h).
#include "form/form_header.h"

namespace plexar {

enum class CopiedValues {
    copied,  // the values the user chose: every field but read-only and "not copied" ones and the record's ids
    none,    // no values at all
};

FormHeaderPtr newRecordFrom(const FormHeader& source, CopiedValues values);

// The new record's form fields, made from `fields` (copies: the list may be another
// document's), show the values of its formData, none of them typed yet.
void showNewRecordValues(FormHeader& made, const DocumentFields& fields);

}  // namespace plexar
