#pragma once
// The fields the entity of a document configures, with their labels and flags.
#include <vector>

#include "form/form_header.h"

namespace plexar {

// Its definition's fields, else the document's own; none when neither has any.
const std::vector<MenuFormField>* configuredFields(const FormHeader& document);

}  // namespace plexar
