#pragma once
// Where each back-end type puts the rows of its replies, and which fields it posts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class EntityDefinition;

class RestReplies final {
public:
    RestReplies() = delete;

    // --- REST replies and entity tests ---

    // {"items": rows}: the rows found where the back-end type puts them ("d"."results",
    // "value", "result", "records", the list in "QueryResponse", "items"), else the reply
    // itself; a single map becomes a list of one.
    static Json getDataFromRestResult(const Json& reply, std::optional<EntityType> type);
    // Whether replies of the type hold rows that getDataFromRestResult unwraps.
    static bool entityHasRestData(std::optional<EntityType> type);
    // "__metadata" of a SAP document is not shown.
    static bool hideField(std::string_view fieldName, const EntityDefinition* definition);
    // The names of the posted form fields, in form order.
    static std::vector<std::string> getEntityElementNames(const EntityDefinition* definition);
};

}  // namespace plexar
