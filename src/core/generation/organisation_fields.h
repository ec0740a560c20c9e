#pragma once
// The organisation fields of generated forms: a column with one of these names refers to
// an organisation and so is a foreign key.
#include <string_view>

namespace plexar {

bool isOrganisationField(std::string_view fieldName);

}  // namespace plexar
