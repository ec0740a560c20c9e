/*
 * Writes a table's description into an entity, looking up the schema text by table name.
 */
#include "definition/table_metadata.h"

#include "store/schema/table_schemas.h"

namespace plexar {

void setTableMetadata(GenericEntity& entity, std::string_view tableName, std::vector<std::string> columns)
{
    entity.entityColumnNames = std::move(columns);
    entity.entityTableName = tableName;
    // The name must be that of a table with a schema.
    entity.createTableSql = createTableSql(tableName).value();
    entity.primaryKeyName = "id";
}

}  // namespace plexar
