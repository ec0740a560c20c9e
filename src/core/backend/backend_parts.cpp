/*
 * Bundles a session's logins and settings, by reference, with its REST clients and log.
 */
#include "backend/backend_parts.h"

#include "services/core_services.h"
#include "session/session.h"

namespace plexar {

BackendParts BackendParts::of(Session& session)
{
    return {session.logins(), session.settings(), RestClients::of(session), session.services().log};
}

}  // namespace plexar
