/*
 * Builds the navigation group form by handing markedFormFields the column names, the required
 * column and the read-only ones.
 */
#include "admin/navigation_group_service.h"

#include "definition/navigation_group.h"

namespace plexar {

Result<FormFields> NavigationGroupService::getEntityDefinitionFormFields()
{
    return guardedForm(
        [] { return markedFormFields(NavigationGroup::columnNames(), "group_name", {"id", "group_code"}); });
}

}  // namespace plexar
