/*
 * Turns a stored text into an authorization type through enumFromText; a missing text gives none.
 */
#include "definition/app_instance_integrator.h"

#include "util/enum_traits.h"

namespace plexar {

std::optional<AuthorizationType> AppInstanceIntegrator::getAuthorizationTypeFromString(
    std::optional<std::string_view> text)
{
    return text ? enumFromText<AuthorizationType>(*text) : std::nullopt;
}

}  // namespace plexar
