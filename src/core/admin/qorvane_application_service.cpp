#include "admin/qorvane_application_service.h"

#include "definition/qorvane_application.h"

namespace plexar {
namespace {

const Json& choicesOf(std::string_view column)
{
    static const Json dbTypes = {{"Sqlite", "Sqlite"}, {"Oracle", "Oracle"}, {"MySQL", "MySQL"},
                                 {"MsSql", "MsSql"}, {"PostgreSQL", "PostgreSQL"}};
    static const Json applicationTypes = {{"Internal", "Internal"}, {"External", "External"}};
    static const Json none;
    if (column == "db_type")
        return dbTypes;
    if (column == "application_type")
        return applicationTypes;
    return none;
}

}  // namespace

Result<FormFields> QorvaneApplicationService::getEntityDefinitionFormFields()
{
    return guardedForm([] {
        FormFields fields = recordFormFields(QorvaneApplication::columnNames(), QorvaneApplication());
        for (MenuFormField& field : fields) {
            if (const Json& choices = choicesOf(field.name); !choices.is_null())
                field.selectList = choices;
        }
        return fields;
    });
}

}  // namespace plexar
