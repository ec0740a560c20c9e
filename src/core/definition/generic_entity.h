#pragma once
// The base of every stored configuration record: the metadata of its table, which
// the generic repositories and the administration forms read without knowing the
// concrete record. Each record sets the members its own table needs; the others
// stay empty.
#include <string>
#include <vector>

namespace plexar {

struct GenericEntity {
    std::vector<std::string> entityColumnNames;  // in table order
    std::string entityTableName;
    std::string createTableSql;
    std::string primaryKeyName;
    std::vector<std::string> checkBoxColumnNames;
    std::vector<std::string> hiddenColumnNames;
    std::vector<std::string> readOnlyColumnNames;
    std::vector<std::string> requiredColumnNames;

    bool operator==(const GenericEntity&) const = default;

    // "entityColumnNames: [...], entityTableName: ..., ..." in member order: the tail
    // of every record's textual form.
    std::string metadataText() const;
};

}  // namespace plexar
