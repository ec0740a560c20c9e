/*
 * Converts module group types to their stored text and back through the shared enum helpers.
 */
#include "definition/module_group_integrator.h"

#include "util/enum_traits.h"

namespace plexar {

std::string ModuleGroupIntegrator::getModuleGroupTypeAsString(ModuleGroupType type)
{
    return std::string(toValue(type));
}

std::optional<ModuleGroupType> ModuleGroupIntegrator::getModuleGroupTypeFromString(
    std::optional<std::string_view> text)
{
    // Missing text gives none without reaching the parser.
    return text ? enumFromText<ModuleGroupType>(*text) : std::nullopt;
}

}  // namespace plexar
