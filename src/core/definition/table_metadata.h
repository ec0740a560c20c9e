#pragma once
// The metadata shared by every record that carries its table's description: the table
// name, the column list, the table's CREATE TABLE text and the key "id". Records set
// their form-specific lists (required, check-box, read-only columns) themselves.
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"

namespace plexar {

void setTableMetadata(GenericEntity& entity, std::string_view tableName, std::vector<std::string> columns);

}  // namespace plexar
