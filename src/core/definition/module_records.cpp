/*
 * Words the empty-list text; a module name that is given but empty still adds " for ".
 */
#include "definition/module_records.h"

namespace plexar {

std::string noModuleRecordsText(std::string_view what, const std::optional<std::string>& moduleName)
{
    return "No " + std::string(what) + " found" + (moduleName ? " for " + *moduleName : std::string()) + " .";
}

}  // namespace plexar
