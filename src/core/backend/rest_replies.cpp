/*
 * Answers questions about replies and posted fields by asking the profile of the back-end type or
 * the form definition, so no back-end is named here.
 */
#include "backend/rest_replies.h"

#include "backend/backend_system.h"
#include "definition/entity_definition.h"

namespace plexar {

Json RestReplies::getDataFromRestResult(const Json& reply, std::optional<EntityType> type)
{
    Json rows = backendSystemOf(type).rowsOfReply(reply);
    // Callers can then loop over "items" alike: a lone {"id": 7} comes out as {"items": [{"id":
    // 7}]}.
    if (rows.is_object())
        rows = Json::array({std::move(rows)});
    return Json{{"items", std::move(rows)}};
}

bool RestReplies::entityHasRestData(std::optional<EntityType> type)
{
    return backendSystemOf(type).profile().reply.holdsRestRows;
}

bool RestReplies::hideField(std::string_view fieldName, const EntityDefinition* definition)
{
    if (!definition)
        return false;
    const std::string_view hidden = backendSystemOf(definition->entityType).profile().reply.hiddenField;
    // An empty hidden name means the back-end hides nothing; without the first test a field with
    // an empty name would match it.
    return !hidden.empty() && fieldName == hidden;
}

std::vector<std::string> RestReplies::getEntityElementNames(const EntityDefinition* definition)
{
    std::vector<std::string> names;
    if (!definition || !definition->formFields)
        return names;
    for (const MenuFormField& field : *definition->formFields) {
        // Only an explicit true leaves a field out.
        if (field.isNotPosted != true)
            names.push_back(field.name);
    }
    return names;
}

}  // namespace plexar
