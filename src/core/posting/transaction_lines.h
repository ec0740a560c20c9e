#pragma once
// The lines of a new transaction started from selected result rows: one map per row from
// the target's form fields, the rows' values (also under their "vv" variants) and the
// fields' default values; then the organisation and audit fields, and the first line that
// the transaction's override fetched.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "util/json.h"

namespace plexar {

struct TokenSources;

// "vv" and the name with its first character upper-cased: quantity gives vvQuantity.
std::string vvNameOf(std::string_view name);
// For a name starting with "vv": the rest with its first character lower-cased
// (vvItemNumber gives itemNumber); none for other names.
std::optional<std::string> plainNameOf(std::string_view name);

// How a line takes a row's values: every variant of a field's name (rows of a list), only
// the name or source field name (a target that posts one record), only the name (a
// selection of one row map).
enum class LineRule { allNames, nameOrSource, nameOnly };

// One line from a row: a key per form field that found a value or a default, the tokens
// of defaults read from `tokens`.
Json lineFromRow(const TokenSources& tokens, const std::vector<MenuFormField>& fields, const Json& row, LineRule rule);

// The lines of a selection: a list of rows or one row map.
Json linesFromSelection(const TokenSources& tokens, const std::vector<MenuFormField>& fields, const Json& selection,
                        bool singleEntityForPost);

// The field's default value written into the line: nothing when it has none or names a
// field between double braces; the value of a token; any other text as stored.
void applyDefaultValue(const TokenSources& tokens, const MenuFormField& field, Json& line);

// The fields of the target's system that take a selected row's column
// (BackendSystem::lineFieldsFromSelectedRows): each, present in a line without value,
// takes that column of the row at the line's position when the column has a value.
void fillFieldsFromSelectedRows(Json& lines, const Json& selection, const EntityDefinition& target);

// A target whose transaction refuses audit values (TransactionPath::refusesAuditValues)
// has them emptied in every line.
void clearAuditFields(Json& lines, const EntityDefinition& target);

// Values of the first fetched line through the fields' source field names; then fields not
// to post or not to copy emptied. Nothing changes without a fetched line.
void applyFirstFetchedLine(const std::vector<MenuFormField>& fields, const std::optional<Json>& fetchedData,
                           Json& line);

}  // namespace plexar
