/*
 * Decides from the first path segment whether an entity is closed to the user, and words the
 * refusal.
 */
#include "navigation/role_access.h"
#include "util/identifier_labels.h"

#include <algorithm>

#include "backend/backend_system.h"

namespace plexar {

std::string_view RoleAccess::entityPathRoot(std::string_view entityPath)
{
    // Without a "/" find gives npos and substr keeps the whole text. The view points into the
    // caller's text.
    return entityPath.substr(0, entityPath.find('/'));
}

bool RoleAccess::isDenied(const EntityDefinition& definition, const LoginState& logins)
{
    if (logins.qorvaneDisableClientSecurity() || !backendSystemOf(definition.entityType).profile().session.checksRoleAccess)
        return false;
    // Copied into a string because the temporary of value_or, which the view points into, ends
    // with this statement.
    const std::string root{entityPathRoot(definition.entityPath.value_or(""))};
    const auto& allowed = logins.allowedPathsForAllUsers();
    if (std::find(allowed.begin(), allowed.end(), root) != allowed.end())
        return false;
    const Json& roles = logins.roleAccess();
    // Only the presence of the key counts, not its value; role access that is no object denies.
    return !(roles.is_object() && roles.contains(root));
}

std::string RoleAccess::deniedMessage(const std::optional<std::string>& entityPath)
{
    const auto words = getCapitalWords(entityPath);
    return "You don't have access to " + words.value_or("")
           + " entity. Contact your admin to get the required access. ";
}

}  // namespace plexar
