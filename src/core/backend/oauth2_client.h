#pragma once
// The authenticated client that an OAuth2 login leaves behind for an instance. The REST
// clients ask it for the bearer token of its current credentials and, when the service
// refuses that token as invalid, for a new one; the login keeps those credentials fresh
// (refresh tokens and all). No request of the instance goes without a token: where the
// client has none to give, it says why.
#include <optional>
#include <string>
#include <utility>

#include "util/result.h"

namespace plexar {

class OAuth2Client {
public:
    virtual ~OAuth2Client() = default;
    // The access token to send as "Bearer <token>"; why there is none when it cannot be
    // had (expired and not renewed, refused by the service).
    virtual Result<std::string> accessToken() = 0;
    // The service refused `refused` as invalid (RFC 6750 section 3.1): a new token in its
    // place, or why there is none. A token renewed meanwhile is handed out as it is.
    virtual Result<std::string> renewAccessToken(const std::string& refused) = 0;
    // Whether the sign-in has ended for good: no token can be had any more without signing
    // in again. A token that cannot be had for now (the sign-in service is down) ends nothing.
    virtual bool hasEnded() const = 0;
};

// A client that only holds a fixed token (or none): a login whose answer has no refresh,
// such as the local OAuth2 variant. A token the service refused is not handed out again.
class FixedTokenClient final : public OAuth2Client {
public:
    explicit FixedTokenClient(std::optional<std::string> token) : _token(std::move(token)) {}

    Result<std::string> accessToken() override
    {
        if (!_token)
            return Error{"its login left no access token"};
        if (_refused)
            return Error{"the service no longer accepts its access token"};
        return *_token;
    }
    Result<std::string> renewAccessToken(const std::string&) override
    {
        _refused = true;
        return accessToken();
    }
    bool hasEnded() const override { return !_token || _refused; }

private:
    std::optional<std::string> _token;
    bool _refused = false;
};

}  // namespace plexar
