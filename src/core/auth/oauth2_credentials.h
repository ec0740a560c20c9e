#pragma once
// The tokens an authorization server handed out (RFC 6749 section 5.1). Kept in memory
// only: never logged, never written to the database or the preferences.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "util/result.h"

namespace plexar {

struct OAuth2Credentials {
    // The longest lifetime a token reply may give a token ("expires_in"): one year.
    static constexpr std::chrono::seconds kLongestLifetime{366 * 24 * 3600};

    std::string accessToken;
    std::optional<std::string> refreshToken;
    std::optional<std::string> idToken;
    std::optional<std::chrono::system_clock::time_point> expiry;  // none: never expires
    std::vector<std::string> scopes;

    bool isExpired(std::chrono::system_clock::time_point now) const { return expiry && now >= *expiry; }

    // Reads a successful token reply; `now` dates "expires_in", which counts from 0 (expired)
    // up to kLongestLifetime. Fails without an "access_token", with an access token or an
    // "id_token" that holds CR, LF or NUL, or with a "token_type" other than bearer.
    static Result<OAuth2Credentials> fromTokenReply(const std::string& body,
                                                    std::chrono::system_clock::time_point now);
};

}  // namespace plexar
