#pragma once
// The administration form of rest_type: one field per column, the four required
// columns marked, the icon column a choice of icon names.
#include "admin/record_form_service.h"
#include "definition/rest_type.h"

namespace plexar {

using RestTypeService = RecordFormService<RestType>;

}  // namespace plexar
