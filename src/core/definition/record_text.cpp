/*
 * Builds a record's log line from its class name, its column values and its metadata text.
 */
#include "definition/record_text.h"

#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {

std::string recordText(std::string_view className, const Json& columns, const GenericEntity& metadata)
{
    std::string text = std::string(className) + "{";
    // A column name that does not convert is shown as stored.
    for (const auto& [column, value] : columns.items())
        text += StringExtension::snakeToCamelCase(column).value_or(column) + ": " + textForm(value) + ", ";
    return text + metadata.metadataText() + "}";
}

}  // namespace plexar
