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

// The module of the last keyword that the name or the description holds, compared
// without regard to letter case; none when neither holds one.
std::optional<std::string> lastKeywordModule(std::string_view name, std::string_view description);

}  // namespace plexar
