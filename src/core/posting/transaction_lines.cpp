/*
 * Turns selected rows into the JSON lines of a new transaction and then adjusts finished lines in
 * place. linesFromSelection picks the rule by the shape of the selection and has lineFromRow build
 * each line, with applyDefaultValue as the last resort for a field. Whether a key is present
 * matters as much as its value: filling from row columns and clearing audit values touch only keys
 * already in a line, whereas the first fetched line can also add some. Nothing is kept between
 * calls.
 */
#include "posting/transaction_lines.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "form/outgoing_data.h"
#include "session/default_value_tokens.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::string_view kAuditFields[] = {"CreatedBy", "CreationDate", "LastUpdateDate", "LastUpdatedBy"};

// The row of the line at `position`: the row map itself for a selection of one.
const Json* rowAt(const Json& selection, std::size_t position)
{
    if (selection.is_object())
        return &selection;
    // A position past the end or an entry that is no record gives no row, and the line at that
    // position is then left as it is.
    if (selection.is_array() && position < selection.size() && selection[position].is_object())
        return &selection[position];
    return nullptr;
}

}  // namespace

std::string vvNameOf(std::string_view name)
{
    return "vv" + capitalize(name);
}

std::optional<std::string> plainNameOf(std::string_view name)
{
    if (!name.starts_with("vv"))
        return std::nullopt;
    return withSmallFirstLetter(name.substr(2));
}

// Presence decides, not value: a null in the row counts as found and keeps the default out of the
// line.
Json lineFromRow(const TokenSources& tokens, const std::vector<MenuFormField>& fields, const Json& row, LineRule rule)
{
    Json line = Json::object();
    for (const MenuFormField& field : fields) {
        const std::string& name = field.name;
        if (rule == LineRule::nameOnly) {
            if (name == "links")
                continue;
            if (row.contains(name))
                line[name] = row[name];
            else
                applyDefaultValue(tokens, field, line);
            continue;
        }
        if (row.contains(name) || (field.sourceFieldName && row.contains(*field.sourceFieldName))) {
            // A field found only under its source field name gets null here instead of its
            // default. The key is then present, so a later step can fill it.
            line[name] = row.contains(name) ? row[name] : Json();
            continue;
        }
        // Example: field quantity with row {"vvQuantity": 5} gives 5, and field vvItemNumber with
        // row {"itemNumber": "A1"} gives "A1".
        if (rule == LineRule::allNames) {
            if (const std::string vv = vvNameOf(name); row.contains(vv)) {
                line[name] = row[vv];
                continue;
            }
            if (const auto plain = plainNameOf(name); plain && row.contains(*plain)) {
                line[name] = row[*plain];
                continue;
            }
        }
        applyDefaultValue(tokens, field, line);
    }
    return line;
}

Json linesFromSelection(const TokenSources& tokens, const std::vector<MenuFormField>& fields, const Json& selection,
                        bool singleEntityForPost)
{
    Json lines = Json::array();
    if (selection.is_object()) {
        lines.push_back(lineFromRow(tokens, fields, selection, LineRule::nameOnly));
        return lines;
    }
    if (!selection.is_array())
        return lines;
    for (const Json& row : selection) {
        // An entry that is no record still yields a line, made of defaults. This keeps line and
        // row positions equal, which fillFieldsFromSelectedRows relies on.
        const Json source = row.is_object() ? row : Json::object();
        lines.push_back(
            lineFromRow(tokens, fields, source, singleEntityForPost ? LineRule::nameOrSource : LineRule::allNames));
        // A target that posts one record takes the first row only.
        if (singleEntityForPost)
            break;
    }
    return lines;
}

void applyDefaultValue(const TokenSources& tokens, const MenuFormField& field, Json& line)
{
    if (!field.defaultValue)
        return;
    const std::string& value = *field.defaultValue;
    // The key stays out of the line here, rather than being set to null.
    if (value.find("{{") != std::string::npos || value.find("}}") != std::string::npos)
        return;
    // Trimmed for the token test only; a plain text is stored with its blanks.
    if (!DefaultValueTokens::isToken(trimText(value))) {
        line[field.name] = value;
        return;
    }
    const auto resolved = DefaultValueTokens::getDefaultValueOverride(tokens, value);
    // A token without a value writes null, so the key is present and can still be filled from a
    // row's column.
    line[field.name] = resolved ? Json(*resolved) : Json();
}

void fillFieldsFromSelectedRows(Json& lines, const Json& selection, const EntityDefinition& target)
{
    // Since only a null is filled, the first column with a value wins when several feed the same
    // field; later ones find it taken.
    for (const auto& [column, field] : backendSystemOf(target.entityType).lineFieldsFromSelectedRows()) {
        for (std::size_t position = 0; position < lines.size(); ++position) {
            Json& line = lines[position];
            const Json* row = rowAt(selection, position);
            const std::string key(field);
            if (!row || !line.contains(key) || !line[key].is_null())
                continue;
            const auto value = row->find(std::string(column));
            if (value != row->end() && StringExtension::isNotNull(textForm(*value)))
                line[key] = *value;
        }
    }
}

void clearAuditFields(Json& lines, const EntityDefinition& target)
{
    const auto transaction = transactionOf(target);
    if (!transaction || !transaction->refusesAuditValues)
        return;
    // The keys stay in the line with null values, and no audit key is added to a line that lacks
    // it.
    for (Json& line : lines)
        for (std::string_view field : kAuditFields)
            if (line.contains(std::string(field)))
                line[std::string(field)] = nullptr;
}

void applyFirstFetchedLine(const std::vector<MenuFormField>& fields, const std::optional<Json>& fetchedData,
                           Json& line)
{
    if (!fetchedData || !fetchedData->is_array() || fetchedData->empty() || !fetchedData->front().is_object())
        return;
    const Json& first = fetchedData->front();
    for (const MenuFormField& field : fields) {
        if (field.sourceFieldName && first.contains(*field.sourceFieldName))
            line[field.name] = first[*field.sourceFieldName];
        // Comes after the copy above, so a field that is not posted or not copied ends up null
        // even when the fetched line had a value for it.
        if (field.isNotPosted == true || field.isNotCopied == true)
            line[field.name] = nullptr;
    }
}

}  // namespace plexar
