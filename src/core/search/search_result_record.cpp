/*
 * Turns a result row into the request that opens its record. recordToOpen first sends types that
 * do not open by link to the ERP loader; recordOfRow takes the rest and either prepares the row's
 * link or hands over the row's own data. Failures travel back as an Error for the caller to show.
 */
#include "search/search_result_record.h"

#include "search/erp_record.h"
#include "search/result_row_link.h"
#include "search/record_open_parts.h"

namespace plexar {

Result<FormOpenRequest> recordOfRow(const GlobalSettings& settings, const LoginState& logins, const std::shared_ptr<const EntityDefinition>& definition,
                                    const std::shared_ptr<const MenuPath>& menuPath,
                                    const std::optional<AppInstance>& appInstance, const Json& row)
{
    const std::optional<EntityType> type = definition->entityType;
    if (rowNeedsLink(type)) {
        // A copy is needed because the shared definition is const. What the link lookup writes
        // stays in the copy, and the request below gets the shared definition.
        EntityDefinition own = *definition;  // the link keeps the key fields on it
        const std::string link = recordLinkOfRow(settings, own, row, appInstance);
        if (link.empty())
            return Error{std::string(kRowWithoutLink)};
        return prepareFormLink(settings, logins, {.pathUrl = link, .entityDefinition = definition, .formData = row,
                                .menuPath = menuPath, .appInstance = appInstance});
    }
    // No link is needed here, so the row itself is the form's data. A missing entity path becomes
    // an empty text.
    return FormOpenRequest{.entityPath = definition->entityPath.value_or(""),
                           .formData = row,
                           .entityDefinition = definition,
                           .menuPath = menuPath,
                           .appInstance = appInstance,
                           .name = definition->entityName};
}

Result<FormOpenRequest> recordToOpen(const RecordOpenParts& parts,
                                     const std::shared_ptr<const EntityDefinition>& definition,
                                     const std::shared_ptr<const MenuPath>& menuPath,
                                     const std::optional<AppInstance>& appInstance, const Json& row,
                                     const PageState& searchPage)
{
    // The definition must not be null. This check differs from rowNeedsLink: a type can pass here
    // and still open from its row data in recordOfRow.
    if (!opensRowsByLink(definition->entityType))
        return loadErpRecord(parts, definition, menuPath, row, searchPage);
    return recordOfRow(parts.backend.settings, parts.backend.logins, definition, menuPath, appInstance, row);
}

}  // namespace plexar
