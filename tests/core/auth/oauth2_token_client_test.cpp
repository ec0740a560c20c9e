#include "auth/oauth2_token_client.h"

#include <gtest/gtest.h>

#include "core/auth/oauth_test_support.h"
#include "util/log.h"

namespace plexar {
namespace {

using namespace std::chrono_literals;

class OAuth2TokenClientTest : public ::testing::Test {
protected:
    std::shared_ptr<OAuth2TokenClient> makeClient(std::optional<std::string> refreshToken)
    {
        OAuth2Credentials credentials;
        credentials.accessToken = "old";
        credentials.refreshToken = std::move(refreshToken);
        credentials.expiry = start + 60s;
        credentials.scopes = {"read", "write"};
        return std::make_shared<OAuth2TokenClient>(OAuth2ClientIdentity{"id", "", "https://idp.test/token", true},
            credentials, transport, std::make_shared<Log>(), [this] { return now; });
    }

    std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
    std::chrono::system_clock::time_point now = start;
    std::shared_ptr<test::RecordingTransport> transport = std::make_shared<test::RecordingTransport>(
        test::jsonReply(200, R"({"access_token": "new", "token_type": "bearer", "expires_in": 60})"));
};

TEST_F(OAuth2TokenClientTest, ExpiredTokenIsRefreshedOnce)
{
    auto client = makeClient("RT");
    EXPECT_EQ(client->accessToken(), "old");
    EXPECT_TRUE(transport->requests.empty());

    now = start + 61s;
    EXPECT_EQ(client->accessToken(), "new");
    EXPECT_EQ(client->accessToken(), "new");
    ASSERT_EQ(transport->requests.size(), 1u);
    // Without a secret the client names itself in the body.
    EXPECT_EQ(transport->requests[0].body, "grant_type=refresh_token&refresh_token=RT&scope=read%20write&client_id=id");
    EXPECT_EQ(client->credentials().refreshToken, "RT") << "a reply without a new refresh token keeps the old one";
    EXPECT_EQ(client->credentials().expiry, now + 60s);
}

TEST_F(OAuth2TokenClientTest, ExpiredTokenThatCannotBeRefreshedIsNotHandedOut)
{
    auto withoutRefresh = makeClient(std::nullopt);
    auto refused = makeClient("RT");
    transport->reply = test::jsonReply(400, R"({"error": "invalid_grant"})");
    now = start + 61s;
    EXPECT_EQ(withoutRefresh->accessToken(), std::nullopt);
    EXPECT_EQ(refused->accessToken(), std::nullopt);
    EXPECT_NE(refused->refresh().error().find("invalid_grant"), std::string::npos);
}

TEST(OAuth2CredentialsTest, TokenReplies)
{
    const auto now = std::chrono::system_clock::now();
    auto full = OAuth2Credentials::fromTokenReply(
        R"({"access_token": "A", "token_type": "Bearer", "expires_in": 10, "scope": "a b", "id_token": "I"})", now);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->expiry, now + std::chrono::seconds(10));
    EXPECT_EQ(full->scopes, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(full->idToken, "I");
    for (const char* bad : {R"({"token_type": "bearer"})", R"({"access_token": "A", "token_type": "mac"})",
             R"({"access_token": ""})", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(OAuth2Credentials::fromTokenReply(bad, now).ok());
    }
}

}  // namespace
}  // namespace plexar
