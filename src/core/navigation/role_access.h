#pragma once
// The client-side role check of Oracle-Cloud-similar entities: an entity is open to the
// user when the first segment of its path is allowed for everyone or named in the role
// access of the login answer, or when the login answer turned client security off.
#include <optional>
#include <string>
#include <string_view>

#include "definition/entity_definition.h"
#include "session/session.h"

namespace plexar {

class RoleAccess final {
public:
    RoleAccess() = delete;

    // The text before the first "/", or the whole path without one.
    static std::string_view entityPathRoot(std::string_view entityPath);
    // Whether the user may not open the entity; only Oracle-Cloud-similar entities are checked.
    static bool isDenied(const EntityDefinition& definition, const LoginState& logins);
    // The message of a denied entity, its path made into words.
    static std::string deniedMessage(const std::optional<std::string>& entityPath);
};

}  // namespace plexar
