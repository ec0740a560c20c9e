#pragma once
// What an OAuth2 login started from the login page works with: the URL launcher and the
// HTTP transport of the session's core services, and this installation's certificate for
// a listener whose redirect address is https. Made on the core worker.
#include <memory>

#include "core/auth/oauth_login.h"

namespace plexar {

class Session;

OAuthLoginContext desktopOAuthLoginContext(Session& session);

}  // namespace plexar
