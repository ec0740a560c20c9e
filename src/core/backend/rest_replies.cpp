#include "backend/rest_replies.h"

#include "definition/backend_profile.h"
#include "definition/entity_definition.h"

namespace plexar {
namespace {

// The value under the key of a map reply; none when the reply is no map or lacks the key.
const Json* member(const Json& reply, std::string_view key)
{
    if (!reply.is_object())
        return nullptr;
    const auto found = reply.find(std::string(key));
    return found == reply.end() ? nullptr : &*found;
}

const Json& odataEnvelopeRows(const Json& reply)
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

// Where the system's replies keep their rows; the reply itself when it keeps them nowhere known.
Json rowsOf(const Json& reply, const ReplyRules& rules)
{
    switch (rules.rowsPlace) {
    case RowsPlace::odataEnvelope:
        return odataEnvelopeRows(reply);
    case RowsPlace::queryResponse: {
        const Json* response = member(reply, "QueryResponse");
        return response ? quickBooksRows(*response) : reply;
    }
    case RowsPlace::member:
        break;
    }
    const Json* rows = rules.rowsKey.empty() ? nullptr : member(reply, rules.rowsKey);
    return rows ? *rows : reply;
}

}  // namespace

Json RestReplies::getDataFromRestResult(const Json& reply, std::optional<EntityType> type)
{
    Json rows = rowsOf(reply, backendProfileOf(type).reply);
    if (rows.is_object())
        rows = Json::array({std::move(rows)});
    return Json{{"items", std::move(rows)}};
}

bool RestReplies::entityHasRestData(std::optional<EntityType> type)
{
    return backendProfileOf(type).reply.holdsRestRows;
}

bool RestReplies::hideField(std::string_view fieldName, const EntityDefinition* definition)
{
    if (!definition)
        return false;
    const std::string_view hidden = backendProfileOf(definition->entityType).reply.hiddenField;
    return !hidden.empty() && fieldName == hidden;
}

std::vector<std::string> RestReplies::getEntityElementNames(const EntityDefinition* definition)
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
