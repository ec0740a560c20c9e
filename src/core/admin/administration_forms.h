#pragma once
// Picks the administration form of a local configuration table by its exact name.
#include <optional>
#include <string_view>

#include "definition/admin_form_fields.h"
#include "services/local_table_forms.h"

namespace plexar {

// The form fields of the table's administration form, its choices read from `logins` and
// `localTables`; none when the table has no form here (user_favourite, print_template,
// list_of_value, ... or a class name). A failure of the table's service is passed on
// unchanged.
Result<std::optional<FormFields>> administrationFormFields(LoginState& logins, const LocalDataRepository& localTables,
                                                           std::string_view tableName);

// The forms above as the core services offer them.
class AdministrationForms final : public LocalTableForms {
public:
    Result<std::optional<std::vector<MenuFormField>>> formFieldsOf(LoginState& logins,
                                                                   const LocalDataRepository& localTables,
                                                                   std::string_view tableName) override
    {
        return administrationFormFields(logins, localTables, tableName);
    }
};

}  // namespace plexar
