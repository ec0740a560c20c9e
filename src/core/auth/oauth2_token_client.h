#pragma once
// The OAuth2 client a login leaves behind: it holds the credentials in memory, gives the
// REST clients the bearer token and renews it with the refresh token a little before it
// expires, or when the service has refused it. Token requests go through the
// HttpTransport (libcurl, TLS verified) and ask for JSON.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "auth/oauth2_credentials.h"
#include "services/http_transport.h"
#include "backend/oauth2_client.h"

namespace plexar {

class Log;

// How the client identifies itself at the token endpoint (RFC 6749 section 2.3.1).
struct OAuth2ClientIdentity {
    std::string clientId;
    std::string secret;
    std::string tokenEndpoint;
    bool basicAuthentication = true;  // else client_id and client_secret go in the body
};

// Name and value pairs of a form body or query, in order.
using UrlEncodedFields = std::vector<std::pair<std::string, std::string>>;

// "name=value" pairs joined by "&", names and values percent-encoded.
std::string formEncode(const UrlEncodedFields& fields);

// One POST to the token endpoint; the reply's error (RFC 6749 section 5.2) becomes the
// error text. An end point that cannot serve for now (HTTP 429, 500, 502, 503, 504) says
// "The sign-in service is unavailable (HTTP 503): try again later"; one that cannot be
// reached or does not answer in time "The sign-in service cannot be reached (<why>): try
// again later".
Result<OAuth2Credentials> requestTokens(HttpTransport& transport, const OAuth2ClientIdentity& identity,
                                        UrlEncodedFields fields, std::chrono::system_clock::time_point now);

class OAuth2TokenClient final : public OAuth2Client {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // How long before its expiry a token is renewed, at most: half its lifetime for a
    // token that lives shorter than twice this.
    static constexpr std::chrono::seconds kRenewalMargin{30};

    // A token that cannot be renewed is written to `log`. `clock` also dates the
    // credentials' "expires_in" at each renewal.
    OAuth2TokenClient(OAuth2ClientIdentity identity, OAuth2Credentials credentials,
                      std::shared_ptr<HttpTransport> transport, std::shared_ptr<const Log> log,
                      Clock clock = std::chrono::system_clock::now);

    // The current access token, renewed first when its renewal is due. A token renewed
    // ahead of its expiry that cannot be renewed yet is handed out while it is valid; fails
    // when no valid token can be had. Without a refresh token, or when the token endpoint refuses
    // the refresh token (HTTP 400 or 401: invalid_grant, a client no longer known), the
    // sign-in has ended for good: later calls fail at once. When the endpoint is down,
    // cannot be reached or answers what cannot be read, the refresh token is kept and later
    // calls try again.
    Result<std::string> accessToken() override;
    // The service refused `refused`: renewed as above, unless the token was renewed since.
    Result<std::string> renewAccessToken(const std::string& refused) override;
    bool hasEnded() const override;
    // Renews the token now; fails as accessToken does.
    Result<> refresh();
    OAuth2Credentials credentials() const;

private:
    bool renewalIsDue() const;
    // Whether the token held is valid: not expired, not refused by the service.
    bool stillServes() const;
    Result<> refreshLocked();
    void take(OAuth2Credentials credentials);

    OAuth2ClientIdentity _identity;
    OAuth2Credentials _credentials;
    std::shared_ptr<HttpTransport> _transport;
    std::shared_ptr<const Log> _log;
    Clock _clock;
    std::chrono::system_clock::time_point _receivedAt;  // of the credentials held
    bool _refused = false;                              // the service refused the access token held
    std::optional<std::string> _ended;                  // why no renewal can help any more
    mutable std::mutex _mutex;
};

}  // namespace plexar
