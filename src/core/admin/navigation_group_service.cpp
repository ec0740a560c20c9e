#include "admin/navigation_group_service.h"

#include "admin/icon_name_map.h"
#include "definition/navigation_group.h"

namespace plexar {

Result<FormFields> NavigationGroupService::getEntityDefinitionFormFields()
{
    return guardedForm([] {
        FormFields fields;
        for (const std::string& column : NavigationGroup::columnNames()) {
            MenuFormField field = columnFormField(column);
            if (column == "group_name")
                field.isRequired = true;
            else if (column == "id" || column == "group_code")
                field.isReadonly = true;
            else if (column == "icon")
                field.selectList = iconNameMap();
            fields.push_back(std::move(field));
        }
        return fields;
    });
}

}  // namespace plexar
