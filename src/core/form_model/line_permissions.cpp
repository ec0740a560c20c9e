/*
 * Decides which row menu actions a line document may offer, treating local tables and back-end
 * services by different rules.
 */
#include "form_model/line_permissions.h"

#include "backend/backend_system.h"

namespace plexar {

bool checkCreateNewEnabled(const FormHeader& formHeader)
{
    const auto& definition = formHeader.entityDefinition;
    if (!definition)
        return false;
    if (backendSystemOf(definition->entityType).profile().address.localTable)
        return true;
    // An unset permission is not 0, so allowPost 0 with allowPatch unset still allows adding.
    return !(definition->allowPost == 0 && definition->allowPatch == 0);
}

bool checkDeleteEnabled(const FormHeader& formHeader, const MenuPath* menuPath)
{
    const auto& definition = formHeader.entityDefinition;
    if (definition && !backendSystemOf(definition->entityType).profile().address.localTable)
        return definition->allowDelete != 0;
    // Reached only for a local entity or without a definition.
    if (menuPath)
        return menuPath->allowDelete == 1;
    return definition != nullptr;
}

}  // namespace plexar
