#pragma once
// The registry of record classes: a record class name ("MenuPath") names its table,
// its CREATE TABLE text, its column list and its key "id". Names are compared whole
// and exactly.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plexar {

struct RegistryEntry {
    std::string_view className;
    std::string_view tableName;
    const std::vector<std::string>& (*columnNames)();

    std::string_view createSql() const;
};

std::span<const RegistryEntry> registryEntries();
// Null for a class name that is not registered.
const RegistryEntry* findRegistryEntry(std::string_view className);

}  // namespace plexar
