#pragma once
// The administration form of navigation_group.
#include "definition/admin_form_fields.h"

namespace plexar {

struct NavigationGroupService {
    // Fixed rules, the first match deciding: group_name required; id and group_code
    // read-only; icon offers the icon names but keeps no input kind.
    static Result<FormFields> getEntityDefinitionFormFields();
};

}  // namespace plexar
