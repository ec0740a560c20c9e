#pragma once
// Copies the columns of a row picked in a lookup into the other fields of the record
// that the lookup's field belongs to. The picking field decides which fields receive
// values: its column mappings when it has any, else the copy names (lookup_names.h).
// Key fields and fields marked not copied keep their values; a target whose columns
// the row lacks is emptied. Emptying the record's other fields asks the form screen's
// page for a refresh.
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "session/page_state.h"
#include "util/json.h"

namespace plexar {

void copyPickedRow(FormHeader& record, const MenuFormField& picking, const Json& row,
                   const std::vector<std::string>& copyNames, PageState& page);

}  // namespace plexar
