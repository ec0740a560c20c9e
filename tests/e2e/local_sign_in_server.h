#pragma once
// The local sign-in server of an OAuth2Local instance, played in the test's own process on
// a ServiceServer: its authorization end point (GET /authorize) signs the user in at once
// and sends the browser to its own page (the instance's Redirect Url, GET /signed-in),
// which sends it on to the address the state names ("redirect_url=<address>&..."), with
// the state and the login answer itself, Base64 of its JSON, as the "code". No token end
// point: the answer is the login.
#include <string>

#include "e2e/service_server.h"
#include "util/json.h"

namespace plexar::test {

class LocalSignInServer {
public:
    static constexpr const char* kClientId = "plexar-desktop";
    static constexpr const char* kClientSecret = "l0cal-s3cret";

    // Signs every user in with `loginAnswer` (token, user name, roles ...).
    explicit LocalSignInServer(Json loginAnswer);

    std::string authorizationEndpoint() const { return server.baseUrl() + "/authorize"; }
    std::string ownPage() const { return server.baseUrl() + "/signed-in"; }

    ServiceServer server;

private:
    FakeReply authorize(const RecordedRequest& request) const;
    FakeReply signedIn(const RecordedRequest& request) const;

    Json _loginAnswer;
};

}  // namespace plexar::test
