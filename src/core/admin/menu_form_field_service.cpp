/*
 * Builds the form from the MenuFormField column list, running the construction inside guardedForm.
 */
#include "admin/menu_form_field_service.h"

namespace plexar {

Result<FormFields> MenuFormFieldService::getEntityDefinitionFormFields()
{
    return guardedForm(
        [] { return recordFormFields(MenuFormField::columnNames(), MenuFormField("fieldName")); });
}

}  // namespace plexar
