#pragma once
// The shape of what a save sends: the body of a new record merged from the document's
// form data, its changes and the default values of its form fields; the default-value
// tokens ("QV_TIMESTAMP", ...) replaced by their values at the moment of sending; the
// form values a PUT carries besides the changes. Plain maps in, plain maps out.
#include "backend/backend_system.h"
#include "form/form_header.h"
#include "session/default_value_tokens.h"
#include "util/json.h"

namespace plexar {

// The body of a new record: the set form values (line values at the top level, as text),
// then the changes (a change replaces a form value), then the default value of each form
// field that is posted and has no usable value yet. Marker keys (the record's version,
// "dataDefinition", "links") are left out. An object value goes as the document's service takes it (its write rules): as the object
// (a QuickBooks phone), as the id of a reference (ServiceNow), or its members among the
// record's own.
Json mergeChangedAndFormData(const Json& changes, const FormHeader& document);

// The changes of an existing record as its service takes them: an object value as the
// object (a QuickBooks phone), as the id of a reference (ServiceNow), else as the text the
// user read of it.
Json changesAsSent(Json changes, const FormHeader& document);

// Whether the value is one of the default-value tokens (exact text).
bool isDefaultValueToken(const Json& value);
// Replaces the tokens among the map's values, in maps of its lists, and in maps of lists
// held by those maps; deeper tokens stay.
void updateQVConstants(const TokenSources& tokens, Json& map);
// Replaces the tokens among the map's own values only.
void updateTopLevelQVConstants(const TokenSources& tokens, Json& map);

// Adds to the map every set form value of the document under a key the map lacks.
void updateChangedData(const FormHeader& document, Json& map);

// The map with the texts of the document's number fields (the fields of its definition
// whose input type is number) that read as a JSON number turned into that number, also
// in the lines a new record carries for its child forms; other values as they are. OData
// V4 and Oracle Cloud services refuse a number sent as text.
Json withNumbersAsNumbers(Json map, const FormHeader& document);

// The lists of rows a new record carries for its child forms (by the member each is sent
// under), each with the keys its lines' definition names that the record's does not: what
// tells the lines apart among the lines of their record.
RowKeysOfLists rowKeysOfLists(const FormHeader& document);

// The map without its keys named "links" in any letter case.
Json withoutLinks(const Json& map);

// Whether the body of a new record holds no value a client sends (each of its members
// absent or empty, RestService::cleanDataBeforePosting): that is no record the user made
// (a line emptied again of what was typed into it), and a save posts it neither with a
// body nor without one.
bool sendsNoValue(const Json& newRecord);

}  // namespace plexar
