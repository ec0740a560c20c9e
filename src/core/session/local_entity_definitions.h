#pragma once
// The raw material of the definitions of the local configuration tables: one sample
// row of a table, whose column names become the definition's element names. Reading
// it also publishes the select lists that the administration forms of menu paths,
// back-end instances and dashboard tabs offer (the session's lists of values).
#include <optional>
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class ValueListCache;

class EntityDefinitionRepositoryLocal final {
public:
    EntityDefinitionRepositoryLocal() = delete;

    // The first row of the named local table of `localTables` (names compared exactly), or
    // a row of every column with null when the table is empty or cannot be read. None for a
    // name that is no local table. "related_actions" names a service without a table
    // of its own, so no row can be made for it: an error.
    //
    // Select lists kept in `lists` on the way: "type" for app_instance and "content_type"
    // for dashboard_tab before the read; "module_name", "type" and "inputType" for
    // menu_path after it.
    static Result<std::optional<Json>> getLocalEntityResponse(ValueListCache& lists,
                                                             const LocalDataRepository& localTables,
                                                             std::string_view tableName);
};

}  // namespace plexar
