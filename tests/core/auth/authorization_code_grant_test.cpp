#include "auth/authorization_code_grant.h"

#include <gtest/gtest.h>

#include "auth/pkce.h"
#include "core/auth/oauth_test_support.h"
#include "util/log.h"

namespace plexar {
namespace {

// RFC 7636 appendix B.
constexpr const char* kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
constexpr const char* kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

TEST(PkceTest, ChallengeAndVerifier)
{
    EXPECT_EQ(codeChallengeS256(kVerifier), kChallenge);
    const std::string verifier = makeCodeVerifier();
    EXPECT_EQ(verifier.size(), 43u);
    EXPECT_EQ(verifier.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~"),
        std::string::npos);
    EXPECT_NE(makeCodeVerifier(), verifier);
}

class AuthorizationCodeGrantTest : public ::testing::Test {
protected:
    AuthorizationCodeGrant makeGrant(bool sendVerifier = true)
    {
        GrantSettings settings;
        settings.identity = {"my client", "s3cret", "https://idp.test/token", true};
        settings.authorizationEndpoint = "https://idp.test/authorize?tenant=a";
        settings.redirectUri = "http://127.0.0.1:63638/auth";
        settings.state = "redirect_url=http://127.0.0.1:63638/auth";
        settings.scopes = {"openid", " email"};
        settings.sendCodeVerifier = sendVerifier;
        return AuthorizationCodeGrant(settings, transport, std::make_shared<Log>(), kVerifier);
    }

    std::shared_ptr<test::RecordingTransport> transport = std::make_shared<test::RecordingTransport>(
        test::jsonReply(200, R"({"access_token": "AT", "token_type": "Bearer", "refresh_token": "RT",
                                 "id_token": "ID", "expires_in": 3600})"));
};

TEST_F(AuthorizationCodeGrantTest, AuthorizationUrlCarriesExactlyTheGrantParameters)
{
    auto grant = makeGrant();
    auto url = grant.authorizationUrl();
    ASSERT_TRUE(url.ok());
    EXPECT_EQ(*url,
        std::string("https://idp.test/authorize?tenant=a&response_type=code&client_id=my%20client"
                    "&redirect_uri=http%3A%2F%2F127.0.0.1%3A63638%2Fauth&code_challenge=")
            + kChallenge
            + "&code_challenge_method=S256&state=redirect_url%3Dhttp%3A%2F%2F127.0.0.1%3A63638%2Fauth"
              "&scope=openid%20%20email");
    EXPECT_FALSE(grant.authorizationUrl().ok()) << "one URL per grant";
}

TEST_F(AuthorizationCodeGrantTest, TokenRequestAndAnswerChecks)
{
    auto grant = makeGrant();
    EXPECT_FALSE(grant.handleAnswer({{"code", "c"}}).ok()) << "no answer before the URL";
    ASSERT_TRUE(grant.authorizationUrl().ok());
    auto client = grant.handleAnswer({{"code", "c 1"}, {"state", "redirect_url=http://127.0.0.1:63638/auth"}});
    ASSERT_TRUE(client.ok()) << client.error();
    EXPECT_EQ(*(*client)->accessToken(), "AT");
    EXPECT_EQ((*client)->credentials().idToken, "ID");

    ASSERT_EQ(transport->requests.size(), 1u);
    const HttpRequest& request = transport->requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://idp.test/token");
    EXPECT_EQ(request.body,
        std::string("grant_type=authorization_code&code=c%201"
                    "&redirect_uri=http%3A%2F%2F127.0.0.1%3A63638%2Fauth&code_verifier=")
            + kVerifier);
    EXPECT_EQ(transport->header(0, "Authorization"), "Basic bXklMjBjbGllbnQ6czNjcmV0");  // "my%20client:s3cret"
    EXPECT_EQ(transport->header(0, "Accept"), "application/json");
    EXPECT_FALSE(grant.handleAnswer({{"code", "c"}}).ok()) << "one answer per grant";
}

TEST_F(AuthorizationCodeGrantTest, RefusedAnswers)
{
    const std::string state = "redirect_url=http://127.0.0.1:63638/auth";
    const std::vector<std::pair<QueryParams, std::string>> cases = {
        {{{"code", "c"}, {"state", "forged"}}, "state"},
        {{{"code", "c"}}, "state"},
        {{{"state", state}, {"error", "access_denied"}, {"error_description", "no"}}, "access_denied - no"},
        {{{"state", state}}, "no authorization code"},
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(expected);
        auto grant = makeGrant();
        ASSERT_TRUE(grant.authorizationUrl().ok());
        auto client = grant.handleAnswer(answer);
        ASSERT_FALSE(client.ok());
        EXPECT_NE(client.error().find(expected), std::string::npos) << client.error();
    }
    EXPECT_TRUE(transport->requests.empty());
}

TEST_F(AuthorizationCodeGrantTest, WithoutVerifierAndWithRefusedTokenRequest)
{
    transport->reply = test::jsonReply(400, R"({"error": "invalid_grant", "error_description": "expired code"})");
    auto grant = makeGrant(/*sendVerifier=*/false);
    ASSERT_TRUE(grant.authorizationUrl().ok());
    auto client = grant.handleAnswer({{"code", "c"}, {"state", "redirect_url=http://127.0.0.1:63638/auth"}});
    ASSERT_FALSE(client.ok());
    EXPECT_NE(client.error().find("invalid_grant - expired code"), std::string::npos);
    EXPECT_EQ(transport->requests.at(0).body->find("code_verifier"), std::string::npos);
}

}  // namespace
}  // namespace plexar
