/*
 * Reshapes JSON records into the line maps of a transaction: two functions copy a row under other
 * keys, and the third walks a record's items, leaving each line to the caller's function.
 */
#include "backend/transaction_path.h"

#include "util/string_extension.h"

namespace plexar {

Json renamedCopy(const Json& row, const KeyRenames& renames)
{
    Json line = Json::object();
    for (const auto& [key, value] : row.items()) {
        std::string target = key;
        // Compares with the source key, not the renamed one, so renames do not chain: with A to B
        // and B to C, A ends as B.
        for (const auto& [from, to] : renames)
            if (key == from)
                target = to;
        line[target] = value;
    }
    return line;
}

Json camelCaseCopy(const Json& row)
{
    Json line = Json::object();
    for (const auto& [key, value] : row.items()) {
        if (key.empty() || key == "null")
            continue;
        // A key without a camel-case form is dropped.
        if (const auto camel = StringExtension::snakeToCamelCase(key))
            line[*camel] = value;
    }
    return line;
}

Json linesOfItems(const Json& record, const LineOfItem& lineOf)
{
    Json lines = Json::array();
    if (!record.contains("items") || !record["items"].is_array())
        return lines;
    for (const Json& item : record["items"]) {
        if (!item.is_object())
            break;
        // The count of lines so far is also the item's index, because the walk ends at the first
        // item without a line.
        auto line = lineOf(item, lines.size());
        if (!line)
            break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace plexar
