#pragma once
// The CREATE TABLE texts of the local configuration tables, exactly as the
// program issues them.
#include <optional>
#include <span>
#include <string_view>

namespace plexar {

struct TableSchema {
    std::string_view tableName;
    std::string_view createSql;
};

std::span<const TableSchema> allTableSchemas();
std::optional<std::string_view> createTableSql(std::string_view tableName);

}  // namespace plexar
