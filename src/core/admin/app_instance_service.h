#pragma once
// The administration form of app_instance: one field per column, as the record's lists
// mark them but for the id (given by the database: read-only) and the instance code (made
// from the name when empty: not required), and a drop-down for each column that takes one
// of a fixed set of values: the
// back-end type, the REST dialect (the rest_type records), the authorization type and the
// application (the catalogue's). Each choice shows its stored value and what it is.
#include "definition/admin_form_fields.h"

namespace plexar {

class LocalDataRepository;

class AppInstanceService final {
public:
    AppInstanceService() = delete;

    // Reads the catalogue and the REST dialects on every call; a failed read fails the form.
    static Result<FormFields> getEntityDefinitionFormFields(const LocalDataRepository& data);
};

}  // namespace plexar
