#pragma once
// An OAuth 2.0 authorization server played in the test's own process, on a ServiceServer
// that answers 404 to anything else:
// - its authorization end point (GET /authorize) signs the user in at once and sends the
//   browser on to the client's redirect URI with a code and the state it was given;
// - its token end point (POST /token) takes the client's Basic credentials and two grants:
//   authorization_code (each code once, with the PKCE verifier of its S256 challenge and
//   the same redirect URI) and refresh_token. Access tokens live `lifetime` on the test's
//   clock; it can revoke them, refuse refreshes (invalid_grant) and be down (503).
// A resource server asks isLive whether a token may pass. SigningInBrowser plays the
// user's browser at it.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "services/url_launcher.h"
#include "e2e/service_server.h"

namespace plexar::test {

class AuthorizationServer {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* kClientId = "plexar-desktop";
    static constexpr const char* kClientSecret = "c1ient-s3cret";

    AuthorizationServer(Clock clock, std::chrono::seconds lifetime);

    std::string authorizationEndpoint() const { return server.baseUrl() + "/authorize"; }
    std::string tokenEndpoint() const { return server.baseUrl() + "/token"; }

    // Issued here, not expired and not revoked.
    bool isLive(const std::string& accessToken) const;
    void revoke(const std::string& accessToken);
    // Refresh tokens are refused with invalid_grant while set.
    void refuseRefreshes(bool refuse) { _refuseRefreshes = refuse; }
    // The token end point answers 503 while set.
    void setDown(bool down) { _down = down; }

    // The grant_type of every token request, in order.
    std::vector<std::string> grants() const;
    // The access token issued last; empty before the first.
    std::string lastIssued() const;

    ServiceServer server;

private:
    FakeReply authorize(const RecordedRequest& request);
    FakeReply token(const RecordedRequest& request);
    FakeReply issue();

    struct Code {
        std::string challenge;
        std::string redirectUri;
    };

    Clock _clock;
    std::chrono::seconds _lifetime;
    std::atomic<bool> _refuseRefreshes = false;
    std::atomic<bool> _down = false;
    mutable std::mutex _mutex;
    std::map<std::string, Code> _codes;                                              // not yet exchanged
    std::map<std::string, std::chrono::system_clock::time_point> _accessTokens;      // -> expiry
    std::set<std::string> _revoked;
    std::set<std::string> _refreshTokens;
    std::vector<std::string> _grants;
    int _issued = 0;
    int _codesMade = 0;
};

// The user's browser at the authorization server: it opens the authorization URL, where
// the user is signed in at once, and follows the server's redirect to the program's
// loopback listener, all before launch returns; unless the user is slow, when the page
// stays open until the test visits it.
class SigningInBrowser final : public UrlLauncher {
public:
    bool canLaunch(const std::string& url) override { return url.starts_with("http"); }
    bool launch(const std::string& url) override;
    // A page that leads on to an address (auth/launch_page.h) is followed as launch follows
    // its address.
    bool openFile(const std::filesystem::path& file) override;

    // Opens the address and follows its redirects: the page it ends on.
    static Result<HttpResponse> visit(const std::string& url);

    std::vector<std::string> launched;
    std::vector<std::filesystem::path> openedFiles;
    bool slow = false;
};

}  // namespace plexar::test
