/*
 * Writes a record's table metadata as one labelled text, with a shared helper for the list
 * members.
 */
#include "definition/generic_entity.h"

namespace plexar {
namespace {

// Items are joined without quoting: "a" and "b" give [a, b], and an empty list gives [].
std::string listText(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + items[i];
    return text + "]";
}

}  // namespace

std::string GenericEntity::metadataText() const
{
    return "entityColumnNames: " + listText(entityColumnNames) + ", entityTableName: " + entityTableName
        + ", createTableSql: " + createTableSql + ", primaryKeyName: " + primaryKeyName
        + ", checkBoxColumnNames: " + listText(checkBoxColumnNames)
        + ", hiddenColumnNames: " + listText(hiddenColumnNames)
        + ", readOnlyColumnNames: " + listText(readOnlyColumnNames)
        + ", requiredColumnNames: " + listText(requiredColumnNames);
}

}  // namespace plexar
