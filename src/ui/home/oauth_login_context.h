#pragma once
// What an OAuth2 login started from the login page works with: the system browser, the
// shared HTTP transport for the token exchange, and this installation's certificate for
// a listener whose redirect address is https.
#include <memory>

#include "core/auth/oauth_login.h"

namespace plexar {

OAuthLoginContext desktopOAuthLoginContext();

// Replaces the system browser in the contexts made from now on; null restores it.
void setOAuthBrowser(std::shared_ptr<UrlLauncher> browser);

}  // namespace plexar
