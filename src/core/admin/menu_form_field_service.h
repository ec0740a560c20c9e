#pragma once
// The administration form of the stored form fields (menu_form_field).
#include "definition/admin_form_fields.h"

namespace plexar {

struct MenuFormFieldService {
    // One field per name of the record's column list, control_field twice included.
    static Result<FormFields> getEntityDefinitionFormFields();
};

}  // namespace plexar
