/*
 * Chooses the text shown for a lookup row from three sources tried in a fixed order. A field with
 * a code column goes through lookupDisplayText, which leaves the joining of label columns to a
 * shared helper.
 */
#include "lookup/lookup_display.h"

#include "util/common_utils.h"
#include "util/value_text.h"

namespace plexar {

std::optional<std::string> lookupDisplayText(const Json& row, const std::string& codeField,
                                             const std::optional<std::string>& labelColumns)
{
    // The helper keys its one entry by the value of its last argument.
    const Json entry =
        CommonUtils::getFieldValueMapFromDataAndSeparator(row, labelColumns.value_or(codeField), codeField);
    if (!entry.is_object() || entry.empty())
        return std::nullopt;
    return textForm(entry.begin().value());
}

std::optional<std::string> lookupRowText(const Json& row, const std::optional<MenuFormField>& field)
{
    if (!row.is_object())
        return std::nullopt;
    // This branch is final: a row that gives no display text here does not fall through to
    // "Meaning" or to the field's own name.
    if (field && field->selectPathCodeFieldName)
        return lookupDisplayText(row, *field->selectPathCodeFieldName, field->selectPathCodeFieldLabel);
    // A missing "Meaning" is passed on as a null value, so the row still gets an entry.
    if (row.contains("LookupCode"))
        return textForm(row.value("Meaning", Json()));
    if (field && row.contains(field->name))
        return textForm(row[field->selectPathCodeFieldLabel.value_or(field->name)]);
    return std::nullopt;
}

}  // namespace plexar
