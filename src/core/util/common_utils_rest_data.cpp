#include "util/common_utils.h"

#include "definition/entity_definition.h"
#include "form/form_header.h"
#include "util/back_end_kinds.h"

namespace plexar {
namespace {

// The value under the key of a map reply; none when the reply is no map or lacks the key.
const Json* member(const Json& reply, const char* key)
{
    if (!reply.is_object())
        return nullptr;
    const auto found = reply.find(key);
    return found == reply.end() ? nullptr : &*found;
}

const Json& sapRows(const Json& reply)
{
    if (const Json* d = member(reply, "d"); d && d->is_object()) {
        if (const Json* results = member(*d, "results"))
            return *results;
    }
    if (const Json* value = member(reply, "value"))
        return *value;
    if (const Json* items = member(reply, "items"))
        return *items;
    return reply;
}

// The rows of a QuickBooks query response: its one list, named after the queried entity
// ("Customer", "Invoice", "Item" ...) beside "startPosition" and "maxResults"; a query
// that found nothing has none.
Json quickBooksRows(const Json& response)
{
    if (response.is_object())
        for (const Json& value : response)
            if (value.is_array())
                return value;
    return Json::array();
}

// Where the type's replies keep their rows; the reply itself when it keeps them nowhere known.
Json rowsOf(const Json& reply, std::optional<EntityType> type)
{
    if (isSapKind(type))
        return sapRows(reply);
    if (type == EntityType::quickBooks) {
        const Json* response = member(reply, "QueryResponse");
        return response ? quickBooksRows(*response) : reply;
    }
    const char* rowsKey = type == EntityType::serviceNow   ? "result"
                          : type == EntityType::salesForce ? "records"
                          : isDynamicsKind(type)           ? "value"
                          : isOracleKind(type)             ? "items"
                                                           : nullptr;
    const Json* rows = rowsKey ? member(reply, rowsKey) : nullptr;
    return rows ? *rows : reply;
}

}  // namespace

Json CommonUtils::getDataFromRestResult(const Json& reply, std::optional<EntityType> type)
{
    Json rows = rowsOf(reply, type);
    if (rows.is_object())
        rows = Json::array({std::move(rows)});
    return Json{{"items", std::move(rows)}};
}

bool CommonUtils::entityHasRestData(std::optional<EntityType> type)
{
    return isSapKind(type) || isOracleKind(type) || isDynamicsKind(type) ||
           type == EntityType::serviceNow || type == EntityType::salesForce ||
           type == EntityType::quickBooks || type == EntityType::local;
}

bool CommonUtils::hideField(std::string_view fieldName, const FormHeader& document)
{
    return document.entityDefinition && isSapKind(document.entityDefinition->entityType) &&
           fieldName == "__metadata";
}

std::vector<std::string> CommonUtils::getEntityElementNames(const EntityDefinition* definition)
{
    std::vector<std::string> names;
    if (!definition || !definition->formFields)
        return names;
    for (const MenuFormField& field : *definition->formFields) {
        if (field.isNotPosted != true)
            names.push_back(field.name);
    }
    return names;
}

}  // namespace plexar
