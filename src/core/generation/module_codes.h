#pragma once
// The module code of a generated menu path: the one the description supplies, else the
// module of the table name's first part, else the first keyword found in the table's
// first part, entity name or description.
#include <optional>
#include <string>
#include <string_view>

namespace plexar {

std::optional<std::string> generatedModuleCode(const std::optional<std::string>& suppliedModule,
                                               std::string_view firstPart, std::string_view entityName,
                                               std::string_view description);

}  // namespace plexar
