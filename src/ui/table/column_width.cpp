/*
 * Chooses between two fixed widths: by input type for editable fields of a form table, otherwise
 * by how the column's name ends.
 */
#include "ui/table/column_width.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace plexar {

int columnWidthByName(std::string_view name)
{
    std::string lower(name);
    // std::tolower is undefined for negative values, so the bytes pass as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Any such ending counts: "lastUpdate" ends with "date" and gets 160.
    const auto endsWith = [&](std::string_view tail) { return std::string_view(lower).ends_with(tail); };
    return endsWith("date") || endsWith("time") ? kWideColumnWidth : kNarrowColumnWidth;
}

int columnWidth(const MenuFormField* field, std::string_view key, QorvaneTableType type)
{
    if (!field)
        return columnWidthByName(key);
    // A field without a read-only flag counts as editable.
    const bool editable = !field->isReadonly.value_or(false);
    if (type == QorvaneTableType::form && editable && field->inputType) {
        switch (*field->inputType) {
        case InputType::dateTime:
        case InputType::date:
        case InputType::time:
        case InputType::defferedSelect:
        case InputType::select:
            return kWideColumnWidth;
        case InputType::switchField:
        case InputType::number:
            return kNarrowColumnWidth;
        // Input types not listed above fall through to the rule by name.
        default:
            break;
        }
    }
    return columnWidthByName(field->name);
}

}  // namespace plexar
