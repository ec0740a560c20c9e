#pragma once
// The administration form of menu_path: one field per column, in column order, with
// the form's sections, required marks, select lists and switches.
#include "definition/admin_form_fields.h"
#include "session/session_state.h"

namespace plexar {

class LocalDataRepository;
class LoginState;

class MenuPathService final {
public:
    MenuPathService() = delete;

    // Reads the navigation groups on every call; the back-end instances and the
    // applications only while the session's lists of them are empty, and fills those
    // lists. A stored instance that cannot be read fails the whole form.
    static Result<FormFields> getEntityDefinitionFormFields(LoginState& logins, const LocalDataRepository& data);
};

}  // namespace plexar
