#pragma once
// The authorization-code grant with PKCE (RFC 6749 section 4.1, RFC 7636, S256): one
// authorization URL, then one answer, which is checked and exchanged for tokens.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auth/oauth2_token_client.h"

namespace plexar {

using QueryParams = std::map<std::string, std::string>;

struct GrantSettings {
    OAuth2ClientIdentity identity;
    std::string authorizationEndpoint;
    std::string redirectUri;
    std::optional<std::string> state;  // when set, the answer must carry it unchanged
    std::vector<std::string> scopes;
    bool sendCodeVerifier = true;      // some servers refuse a "code_verifier" they did not expect
    OAuth2TokenClient::Clock clock = std::chrono::system_clock::now;  // of the tokens' expiry
};

class AuthorizationCodeGrant {
public:
    // The client of the tokens writes to `log`.
    AuthorizationCodeGrant(GrantSettings settings, std::shared_ptr<HttpTransport> transport,
                           std::shared_ptr<const Log> log, std::string codeVerifier);

    // The authorization endpoint with the grant's parameters added; only once.
    Result<std::string> authorizationUrl();
    // Checks the redirect's parameters and exchanges the code; only once, after the URL.
    Result<std::shared_ptr<OAuth2TokenClient>> handleAnswer(const QueryParams& answer);

private:
    enum class Stage { initial, awaitingAnswer, finished };

    GrantSettings _settings;
    std::shared_ptr<HttpTransport> _transport;
    std::shared_ptr<const Log> _log;
    std::string _codeVerifier;
    Stage _stage = Stage::initial;
};

}  // namespace plexar
