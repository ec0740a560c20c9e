#pragma once
// The forms of the local configuration tables, as the administration part of the program
// defines them. The program installs them with its core services (CoreServices::tableForms),
// so that the definition of a local table can be built from its form by code that sits
// below administration.
#include <optional>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class LoginState;
class MenuFormField;

class LocalTableForms {
public:
    virtual ~LocalTableForms() = default;

    // The form fields of the table's administration form, its choices read from `logins`
    // and `localTables`; none when the table has no form. A failure of the table's service
    // is passed on unchanged.
    virtual Result<std::optional<std::vector<MenuFormField>>> formFieldsOf(LoginState& logins,
                                                                          const LocalDataRepository& localTables,
                                                                          std::string_view tableName) = 0;
};

}  // namespace plexar
