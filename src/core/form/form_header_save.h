#pragma once
// Saving a local form document of a record class through the local tables.
#include <string_view>

#include "definition/local_data_repository.h"
#include "form/form_header.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

// Saves the document's row, or every row of its "items" in one transaction, all or none
// ({"items": [saved rows]}), with the text typed into each changed field put in (a line's
// fields into its row). A document in create mode is always saved as new.
Result<Json> saveWithFormHeader(const LocalDataRepository& local, const FormHeader& formHeader, bool isNewEntity,
                                std::string_view className);

}  // namespace plexar
