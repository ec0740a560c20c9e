#include "form_model/line_permissions.h"

namespace plexar {

bool checkCreateNewEnabled(const FormHeader& formHeader)
{
    const auto& definition = formHeader.entityDefinition;
    if (!definition)
        return false;
    if (definition->entityType == EntityType::local)
        return true;
    return !(definition->allowPost == 0 && definition->allowPatch == 0);
}

bool checkDeleteEnabled(const FormHeader& formHeader, const MenuPath* menuPath)
{
    const auto& definition = formHeader.entityDefinition;
    if (definition && definition->entityType != EntityType::local)
        return definition->allowDelete != 0;
    if (menuPath)
        return menuPath->allowDelete == 1;
    return definition != nullptr;
}

}  // namespace plexar
