#pragma once
// The table repository of menu_path. It reads a row into a MenuPath by its own
// stricter rule (the stored entity definition, corrected by the row's columns),
// writes back only the columns it reads, and tidies the form fields of open menu
// path forms after the user deletes one of them.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "definition/menu_path.h"
#include "definition/table_repository.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct FormHeader;

class MenuPathRepository final : public TableRepository<MenuPath> {
public:
    MenuPathRepository(DbConnection& database, SecretStore& secrets);

    // Every value must be of its column's kind (text or null, integer or null);
    // another kind throws std::invalid_argument. The definition is the stored one
    // without form fields; the hooks, table names, print template, post path codes
    // and the two child flags stay unset, and label and description get no default.
    MenuPath fromMap(const Json& row) const override;

    // The 30 columns that fromMap reads ("id" -1 when never stored, "type" "null"
    // when unset), so saving it leaves the other columns of the row as stored.
    // Throws std::logic_error for a path without a definition.
    static Json toMapFromRecord(const MenuPath& path);

    // After the field of `deletedField` (its row) was deleted from the form of an
    // open menu path: every menu path form among the form screen's open forms (by tab
    // name) stores its definition again with that field and repeated names left out.
    // Stops at the first form whose path cannot be read or saved.
    Result<bool> deleteFieldsFromEntityDefinition(const Json& deletedField,
                                                  const std::map<std::string, std::shared_ptr<FormHeader>>& openForms);

    bool operator==(const MenuPathRepository& other) const
    {
        return metadata().tableName == other.metadata().tableName;
    }
    std::size_t hashCode() const { return 0x6d70; }
};

}  // namespace plexar
