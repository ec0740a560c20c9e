#pragma once
// The administration form of the application catalogue (qorvane_application).
#include "admin/admin_form_fields.h"

namespace plexar {

struct QorvaneApplicationService {
    // The record's column lists, plus fixed choices (without an input kind) for
    // "db_type" and "application_type".
    static Result<FormFields> getEntityDefinitionFormFields();
};

}  // namespace plexar
