#pragma once
// The authenticated client that an OAuth2 login leaves behind for an instance. The
// REST clients only ask it for the bearer token of its current credentials; the login
// keeps those credentials fresh (refresh tokens and all).
#include <optional>
#include <string>

namespace plexar {

class OAuth2Client {
public:
    virtual ~OAuth2Client() = default;
    // The access token to send as "Bearer <token>"; none while the client holds none.
    virtual std::optional<std::string> accessToken() = 0;
};

}  // namespace plexar
