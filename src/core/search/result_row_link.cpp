/*
 * Answers how a result row opens its record by asking the back-end system of its entity type, so
 * no system's own rules are kept here.
 */
#include "search/result_row_link.h"

#include "backend/backend_system.h"
#include "form/form_header_service.h"
#include "session/session.h"

namespace plexar {

bool opensRowsByLink(std::optional<EntityType> type)
{
    return backendSystemOf(type).profile().address.opensRowsByLink;
}

bool rowNeedsLink(std::optional<EntityType> type)
{
    return backendSystemOf(type).profile().address.rowsHaveLinks;
}

std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                            const std::optional<AppInstance>& instance)
{
    // A missing entity type or a row that is no map gives an empty link without asking the system.
    if (!definition.entityType || !row.is_object())
        return {};
    return backendSystemOf(definition.entityType).recordLinkOfRow(settings, definition, row, instance);
}

}  // namespace plexar
