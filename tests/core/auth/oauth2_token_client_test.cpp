/*
 * Checks when an OAuth2 token client hands out the token it has, when it asks the token end point
 * for another, and when it gives up for good. The fixture gives each client a clock the test sets
 * by hand and a transport that records requests and returns a chosen reply, so expiry is reached
 * without waiting and without a network. Tests move the clock, set the reply, ask for a token,
 * then count the recorded requests to tell a kept token from a renewed one. The last test covers
 * the parsing of token replies alone.
 */
#include "auth/oauth2_token_client.h"

#include <gtest/gtest.h>

#include "core/auth/oauth_test_support.h"
#include "util/log.h"

namespace plexar {
namespace {

using namespace std::chrono_literals;

// The token, or the error that came instead.
std::string given(const Result<std::string>& token)
{
    // Folds success and failure into one string, so a single comparison covers both and a failed
    // expectation prints the error.
    return token ? *token : "error: " + token.error();
}

// The clients read the clock through a lambda that holds the fixture, so a change to the clock
// reaches clients already made. They share one transport too: its requests add up over all clients
// of a test unless cleared.
class OAuth2TokenClientTest : public ::testing::Test {
protected:
    std::shared_ptr<OAuth2TokenClient> makeClient(std::optional<std::string> refreshToken,
                                                  std::chrono::seconds lifetime = 600s)
    {
        OAuth2Credentials credentials;
        credentials.accessToken = "old";
        credentials.refreshToken = std::move(refreshToken);
        // Expiry counts from the fixed start, not from the movable clock, so a client made later
        // in a test still holds a token that ends at start plus its lifetime.
        credentials.expiry = start + lifetime;
        credentials.scopes = {"read", "write"};
        return std::make_shared<OAuth2TokenClient>(OAuth2ClientIdentity{"id", "", "https://idp.test/token", true},
            credentials, transport, std::make_shared<Log>(), [this] { return now; });
    }

    // Declared before the clock, which is initialised from it; members are initialised in the
    // order of their declaration.
    std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
    std::chrono::system_clock::time_point now = start;
    // The default reply brings no refresh token, which lets the renewal test see that the old one
    // is kept.
    std::shared_ptr<test::RecordingTransport> transport = std::make_shared<test::RecordingTransport>(
        test::jsonReply(200, R"({"access_token": "new", "token_type": "bearer", "expires_in": 600})"));
};

// A token is renewed a little before it expires (half the lifetime of a short-lived one),
// once, and a reply without a new refresh token keeps the old one.
TEST_F(OAuth2TokenClientTest, ATokenIsRenewedOnceALittleBeforeItExpires)
{
    auto client = makeClient("RT");
    // One second before the margin begins the token is still handed out without a request; at the
    // margin exactly, below, it is renewed.
    now = start + 600s - OAuth2TokenClient::kRenewalMargin - 1s;
    EXPECT_EQ(given(client->accessToken()), "old");
    EXPECT_TRUE(transport->requests.empty());

    now = start + 600s - OAuth2TokenClient::kRenewalMargin;
    EXPECT_EQ(given(client->accessToken()), "new");
    // The new token runs 600 seconds from the moment of renewal, so this second call finds it
    // fresh and the count stays at one.
    EXPECT_EQ(given(client->accessToken()), "new");
    ASSERT_EQ(transport->requests.size(), 1u);
    // Without a secret the client names itself in the body.
    EXPECT_EQ(transport->requests[0].body, "grant_type=refresh_token&refresh_token=RT&scope=read%20write&client_id=id");
    EXPECT_EQ(client->credentials().refreshToken, "RT");
    EXPECT_EQ(client->credentials().expiry, now + 600s);

    // The clock goes back so that the short token has its whole 20 seconds ahead. Half of that is
    // 10, so it is kept at 9 seconds and renewed at 10.
    now = start;
    auto shortLived = makeClient("RT", 20s);
    now = start + 9s;
    EXPECT_EQ(given(shortLived->accessToken()), "old");
    now = start + 10s;
    EXPECT_EQ(given(shortLived->accessToken()), "new");
}

// While the token end point is down, a token due for renewal but still valid serves every
// request; each asks the end point again, and the first that finds it back renews. Past
// its expiry, or once the service refused it, the token serves no more.
TEST_F(OAuth2TokenClientTest, ATokenStillValidServesWhileItCannotBeRenewed)
{
    auto client = makeClient("RT");
    transport->reply = test::jsonReply(503, "");
    now = start + 600s - OAuth2TokenClient::kRenewalMargin;
    EXPECT_EQ(given(client->accessToken()), "old");
    // One second of validity is left. The renewal fails again, and the failure is not reported to
    // the caller while the old token can still serve.
    now = start + 599s;
    EXPECT_EQ(given(client->accessToken()), "old");
    EXPECT_EQ(transport->requests.size(), 2u) << "each request tries to renew";
    EXPECT_FALSE(client->hasEnded());
    // By the clock the token is still valid here, but the caller says the service refused it, so
    // the failed renewal comes back as an error instead of the old token.
    EXPECT_EQ(given(client->renewAccessToken("old")),
              "error: The sign-in service is unavailable (HTTP 503): try again later")
        << "a token the service refused serves no more";

    auto expiring = makeClient("RT");
    // The moment of expiry itself already counts as expired: with a lifetime of 600 seconds the
    // token serves at 599 and not at 600.
    now = start + 600s;
    EXPECT_EQ(given(expiring->accessToken()), "error: The sign-in service is unavailable (HTTP 503): try again later");

    // The same client recovers, which shows that the failure before did not end its sign-in.
    transport->reply = test::jsonReply(200, R"({"access_token": "new", "expires_in": 600})");
    EXPECT_EQ(given(expiring->accessToken()), "new");
}

// The caller passes the token that was refused. The first call finds it still current and renews;
// the second passes the same old token, but the client now holds another and returns that without
// a request. Otherwise several requests refused together would each spend a renewal.
TEST_F(OAuth2TokenClientTest, ARefusedTokenIsRenewedUnlessRenewedMeanwhile)
{
    auto client = makeClient("RT");
    EXPECT_EQ(given(client->renewAccessToken("old")), "new");
    EXPECT_EQ(given(client->renewAccessToken("old")), "new") << "renewed by another request meanwhile";
    EXPECT_EQ(transport->requests.size(), 1u);
}

// A refresh token the end point refuses (400, 401) ends the sign-in for good; an end point
// that is down, cannot be reached or answers nothing readable fails this request only, and
// the refresh token serves the next.
TEST_F(OAuth2TokenClientTest, WhyNoTokenCanBeHad)
{
    // The transport names the server and says what to do (backend/transfer_failure.h).
    const std::string kUnreachable =
        "The server https://login.example cannot be reached: check that the address is right and that the service "
        "runs, then try again (Failed to connect to login.example port 443: Couldn't connect to server)";
    const std::string kNoAnswerInTime = "The server https://login.example did not answer in time: try again later "
                                        "(Operation timed out after 60000 milliseconds with 0 bytes received)";
    struct Case {
        const char* name;
        // Holds either an HTTP reply of any status or an Error, which stands for a transfer that
        // got no reply.
        Result<HttpResponse> reply;
        std::optional<std::string> refreshToken;
        std::string error;
        bool ended;
    };
    // The status decides, not the body: 429 is a client error and carries an OAuth error, yet it
    // is temporary like the 5xx replies and leaves the sign-in alive. A 200 that is not a JSON
    // object also fails without ending it.
    const std::vector<Case> cases = {
        {"no refresh token", test::jsonReply(200, "{}"), std::nullopt,
         "its access token has expired, and there is no refresh token to renew it", true},
        {"refused", test::jsonReply(400, R"({"error": "invalid_grant", "error_description": "revoked"})"), "RT",
         "the token end point refused to renew it (The token request was refused (HTTP 400): invalid_grant - revoked)",
         true},
        {"client no longer known", test::jsonReply(401, R"({"error": "invalid_client"})"), "RT",
         "the token end point refused to renew it (The token request was refused (HTTP 401): invalid_client)", true},
        {"bad gateway", test::jsonReply(502, "<html>Bad Gateway</html>"), "RT",
         "The sign-in service is unavailable (HTTP 502): try again later", false},
        {"down", test::jsonReply(503, ""), "RT", "The sign-in service is unavailable (HTTP 503): try again later",
         false},
        {"gateway timeout", test::jsonReply(504, ""), "RT",
         "The sign-in service is unavailable (HTTP 504): try again later", false},
        {"too many requests", test::jsonReply(429, R"({"error": "slow_down"})"), "RT",
         "The sign-in service is unavailable (HTTP 429): try again later", false},
        {"a fault of its own", test::jsonReply(500, R"({"error": "server_error"})"), "RT",
         "The sign-in service is unavailable (HTTP 500): try again later", false},
        {"unreachable", Error{kUnreachable}, "RT", kUnreachable, false},
        {"no answer in time", Error{kNoAnswerInTime}, "RT", kNoAnswerInTime, false},
        {"unreadable", test::jsonReply(200, "[]"), "RT", "The token reply is not a JSON object", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The transport outlives each case, so the requests of the case before must go before any
        // are counted.
        transport->requests.clear();
        transport->reply = c.reply;
        auto client = makeClient(c.refreshToken);
        // One second past the expiry of 600, so the old token cannot hide the failed renewal.
        now = start + 601s;
        EXPECT_EQ(client->accessToken().error(), c.error);
        EXPECT_EQ(client->hasEnded(), c.ended);
        // The second call must give the same error, whether the client remembers that it ended or
        // asks the end point again.
        EXPECT_EQ(client->accessToken().error(), c.error);
        if (c.ended) {
            // At most one, since without a refresh token there is nothing to send, while a refused
            // one was sent once.
            EXPECT_LE(transport->requests.size(), 1u) << "an ended sign-in asks no more";
            continue;
        }
        ASSERT_EQ(transport->requests.size(), 2u) << "each try asks again";
        // The failed try did not use up the refresh token: the second request carries it again.
        EXPECT_NE(transport->requests[1].body->find("refresh_token=RT"), std::string::npos);
        transport->reply = test::jsonReply(200, R"({"access_token": "new", "expires_in": 600})");
        EXPECT_EQ(given(client->accessToken()), "new") << "once the end point is back";
        now = start;
    }
}

TEST(OAuth2CredentialsTest, TokenReplies)
{
    const auto now = std::chrono::system_clock::now();
    // The type is accepted in either case, as "Bearer" here and "bearer" in the fixture's reply.
    // Ten seconds of expires_in become an expiry counted from the time passed in, and the scope is
    // split at its space.
    auto full = OAuth2Credentials::fromTokenReply(
        R"({"access_token": "A", "token_type": "Bearer", "expires_in": 10, "scope": "a b", "id_token": "I"})", now);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->expiry, now + std::chrono::seconds(10));
    EXPECT_EQ(full->scopes, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(full->idToken, "I");
    // Refused are a reply without an access token, one with an empty token, a type other than
    // bearer, and text that is not JSON. A missing type is no fault: the renewals above succeed
    // without one.
    for (const char* bad : {R"({"token_type": "bearer"})", R"({"access_token": "A", "token_type": "mac"})",
             R"({"access_token": ""})", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(OAuth2Credentials::fromTokenReply(bad, now).ok());
    }
}

}  // namespace
}  // namespace plexar
