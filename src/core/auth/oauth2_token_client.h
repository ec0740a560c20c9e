#pragma once
// The OAuth2 client a login leaves behind: it holds the credentials in memory, gives the
// REST clients the bearer token and refreshes an expired token with the refresh token.
// Token requests go through the HttpTransport (libcurl, TLS verified) and ask for JSON.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "auth/oauth2_credentials.h"
#include "backend/http_transport.h"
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
// error text.
Result<OAuth2Credentials> requestTokens(HttpTransport& transport, const OAuth2ClientIdentity& identity,
                                        UrlEncodedFields fields, std::chrono::system_clock::time_point now);

class OAuth2TokenClient final : public OAuth2Client {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // A token that cannot be refreshed is written to `log`.
    OAuth2TokenClient(OAuth2ClientIdentity identity, OAuth2Credentials credentials,
                      std::shared_ptr<HttpTransport> transport, std::shared_ptr<const Log> log,
                      Clock clock = std::chrono::system_clock::now);

    // The current access token, refreshed first when it has expired; none when it has
    // expired and cannot be refreshed.
    std::optional<std::string> accessToken() override;
    // Fails without a refresh token or when the token endpoint refuses it.
    Result<> refresh();
    OAuth2Credentials credentials() const;

private:
    Result<> refreshLocked();

    OAuth2ClientIdentity _identity;
    OAuth2Credentials _credentials;
    std::shared_ptr<HttpTransport> _transport;
    std::shared_ptr<const Log> _log;
    Clock _clock;
    mutable std::mutex _mutex;
};

}  // namespace plexar
