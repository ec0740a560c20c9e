#pragma once
// The values of a row added or copied on the screen: one value per defined field of the
// row's entity. Adding leaves plain fields empty and fills foreign keys; copying takes the
// row's values that the new line shows and lets the user change, and its foreign keys:
// fields marked not copied, the line's own keys (the service gives them, or the user types
// them anew) and hidden, read-only or service-kept fields stay empty, and fields with a
// formula take its copy result. A foreign key without a value of its own is looked up in
// the owning record.
#include <functional>
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct TokenSources;

// The owning record's value for a foreign-key field; null when it has none.
using ForeignKeyLookup = std::function<Json(const MenuFormField&)>;

// `lineDocument` is the document of the line or collection the menu was opened on: the copy
// formulas read it, with their QV_ keywords from `tokens` (a copy formula that fails fails
// the row), and its kind tells which fields a new line shows for typing.
Result<Json> newLineValues(const TokenSources& tokens, const std::vector<MenuFormField>& fields, const Json& row,
                           FormAction action, const ForeignKeyLookup& foreignKey, FormHeaderPtr lineDocument);

// The document's value under the name: the text of the last field of that name whose
// control holds a usable text, else its changed data, else its form data (usable texts
// only), else the value in the first of its "items" (whatever it is). Null without one.
Json foreignKeyValueForAll(const std::string& name, const FormHeader* document);

// Whether the line's field is a key it shares with the record it belongs to, and has to be
// given (an order's company): a new line starts with the record's value of it.
bool sharesRecordKey(const MenuFormField& lineField, const FormHeader& record);

}  // namespace plexar
