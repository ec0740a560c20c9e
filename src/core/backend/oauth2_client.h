#pragma once
// The authenticated client that an OAuth2 login leaves behind for an instance. The
// REST clients only ask it for the bearer token of its current credentials; the login
// keeps those credentials fresh (refresh tokens and all).
#include <optional>
#include <string>
#include <utility>

namespace plexar {

class OAuth2Client {
public:
    virtual ~OAuth2Client() = default;
    // The access token to send as "Bearer <token>"; none while the client holds none.
    virtual std::optional<std::string> accessToken() = 0;
};

// A client that only hands out a fixed token (or none): a login whose answer has no
// refresh, such as the local OAuth2 variant.
class FixedTokenClient final : public OAuth2Client {
public:
    explicit FixedTokenClient(std::optional<std::string> token) : _token(std::move(token)) {}
    std::optional<std::string> accessToken() override { return _token; }

private:
    std::optional<std::string> _token;
};

}  // namespace plexar
