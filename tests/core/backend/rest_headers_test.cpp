/*
 * Checks the header maps built for JSON and SAP requests from the logins kept in the session. Each
 * test first stores logins, tokens or instances there, then asks for the headers and compares them
 * with what that state should give. The session is shared state that changes within a test, so the
 * order of the store and remove calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include "backend/login_headers.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/base64.h"

namespace plexar {
namespace {

class RestHeadersTest : public ::testing::Test {
protected:

    static std::string basic(const std::string& credentials) { return "Basic " + encodeBase64(credentials); }
    // Each instance has the user "u" and password "p", whatever its type, so a test can tell when
    // Basic credentials are sent for a type that should not use them.
    static AppInstance instance(std::optional<AuthorizationType> authorization)
    {
        AppInstance result({.instanceCode = "C1", .authorizationType = authorization});
        result.userName = "u";
        result.password = "p";
        return result;
    }
    // Counts without regard to letter case, so two entries whose names differ only in case count
    // as two of the same header. lowerName must already be in lower case.
    static std::size_t entriesNamed(const HeaderMap& headers, std::string_view lowerName)
    {
        std::size_t count = 0;
        for (const auto& [name, value] : headers) {
            std::string lower = name;
            // std::tolower is undefined for negative values, which a plain char may have, hence
            // the cast.
            for (auto& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            count += lower == lowerName;
        }
        return count;
    }
};

TEST_F(RestHeadersTest, JsonHeadersAuthorizeByTheInstancesAuthorizationType)
{
    auto oauth = instance(AuthorizationType::OAuth2Local);
    oauth.idToken = "id-token";
    oauth.token = "access";
    auto oauthWithoutToken = instance(AuthorizationType::OAuth2);
    auto jwt = instance(AuthorizationType::JWT);
    jwt.token = "jwt-own";
    const auto basicInstance = instance(AuthorizationType::basic);
    const auto noType = instance(std::nullopt);
    // All instances here have the code C1, so this token is within reach of each case. The OAuth2
    // instance without an identity token must still send nothing, neither this token nor "u:p".
    test::session().logins().keepJwsToken("C1", "jwt-kept");

    struct Case { const char* name; const AppInstance* instance; std::optional<std::string> authorization; };
    const Case cases[] = {
        {"basic", &basicInstance, basic("u:p")},
        {"oauth uses the identity token", &oauth, "Bearer id-token"},
        {"oauth without identity token", &oauthWithoutToken, std::nullopt},
        {"own token before the kept one", &jwt, "Bearer jwt-own"},
        {"kept token of the code", &noType, "Bearer jwt-kept"},
    };
    for (const auto& c : cases) {
        const auto headers = getRESTHeaderForJson(test::session().logins(), false, {.appInstance = c.instance});
        EXPECT_EQ(headers.at("Content-Type"), "application/json") << c.name;
        const auto found = headers.find("authorization");
        // A missing entry is turned into std::nullopt, so the case without authorization is
        // compared like the others.
        EXPECT_EQ(found == headers.end() ? std::nullopt : std::optional(found->second), c.authorization) << c.name;
    }
}

TEST_F(RestHeadersTest, JsonHeadersWithoutInstanceUseTheKeptTokenOfTheCodeAndTheLinkType)
{
    test::session().logins().keepJwsToken("C1", "t");
    auto headers = getRESTHeaderForJson(test::session().logins(), false, {.instanceCode = "C1", .linkType = HrefLinkType::action});
    // The whole map is compared, so an extra entry fails too. For C2, which has no kept token, the
    // authorization entry must be absent, not an empty "Bearer ".
    EXPECT_EQ(headers, (HeaderMap{{"Content-Type", "application/vnd.oracle.adf.action+json"},
                                  {"authorization", "Bearer t"}}));
    headers = getRESTHeaderForJson(test::session().logins(), false, {.instanceCode = "C2"});
    EXPECT_EQ(headers, (HeaderMap{{"Content-Type", "application/json"}}));
}

TEST_F(RestHeadersTest, OracleHeadersFollowTheCurrentSessionOfTheType)
{
    // With no Oracle Cloud login stored yet, the headers hold the content type alone. This has to
    // come before the first storeLoginSession.
    EXPECT_EQ(getRESTHeaderForJson(test::session().logins(), true),
              (HeaderMap{{"Content-Type", "application/json"}}));

    // The blanks and the tab are trimmed before the two parts are joined, so the encoded text is
    // "ana:pw".
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {.username = " ana ", .password = "pw\t"});
    EXPECT_EQ(
        getRESTHeaderForJson(test::session().logins(), true, {.linkType = HrefLinkType::action}),
        (HeaderMap{{"authorization", basic("ana:pw")}, {"Content-Type", "application/vnd.oracle.adf.action+json"}}));
    // The action type belongs to that request only.
    EXPECT_EQ(getRESTHeaderForJson(test::session().logins(), true).at("Content-Type"), "application/json");

    // A second user's requests never carry the first user's credentials.
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {.username = "bo", .password = "x"});
    EXPECT_EQ(getRESTHeaderForJson(test::session().logins(), true).at("authorization"), basic("bo:x"));
    test::session().logins().removeLoginSession(EntityType::oracleCloud);
    // Once the login is removed its credentials must be gone as well, so the headers cannot come
    // from a value kept from an earlier call.
    EXPECT_FALSE(getRESTHeaderForJson(test::session().logins(), true).contains("authorization"));

    // Oracle-Cloud-similar requests are authorized by their instance instead.
    const auto jwt = instance(AuthorizationType::basic);
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {.username = "bo", .password = "x"});
    // The login of "bo" was stored again just before, so both sources are available. The result
    // "u:p" shows that the entity type makes the instance win, even though the flag is true as in
    // the calls above.
    EXPECT_EQ(getRESTHeaderForJson(test::session().logins(), true, {.appInstance = &jwt, .entityType = EntityType::oracleCloudSimilar})
                  .at("authorization"),
              basic("u:p"));
}

TEST_F(RestHeadersTest, SapHeadersPreferTheApiKeyOfTheInstance)
{
    auto keyed = instance(AuthorizationType::basic);
    keyed.loginKey = "KEY";
    test::session().logins().storeLoginSession(EntityType::sapHana, {.username = "u", .password = "p", .instance = keyed});
    // The login also has a user and password, but with a key there is no Authorization entry. The
    // cloud login below has no key and gets Basic instead.
    EXPECT_EQ(getLoginMapData(test::session().logins(), EntityType::sapHana),
              (HeaderMap{{"APIKey", "KEY"}, {"Accept", "application/json"}}));

    test::session().logins().storeLoginSession(EntityType::sapHanaCloud, {.username = "u", .password = "p", .instance = instance(AuthorizationType::basic)});
    EXPECT_EQ(getLoginMapData(test::session().logins(), EntityType::sapHanaCloud),
              (HeaderMap{{"Accept", "application/json"}, {"Authorization", basic("u:p")}}));

    // An OAuth2 login has no credentials to send.
    test::session().logins().storeLoginSession(EntityType::sapHanaCloud, {.instance = instance(AuthorizationType::OAuth2)});
    EXPECT_EQ(getLoginMapData(test::session().logins(), EntityType::sapHanaCloud),
              (HeaderMap{{"Accept", "application/json"}}));
}

TEST_F(RestHeadersTest, SapCloudRequestsCarryOneCsrfEntry)
{
    test::session().logins().storeLoginSession(EntityType::sapHanaCloud, {.username = "u", .password = "p", .instance = instance(AuthorizationType::basic)});
    struct Case { bool postOrPatch; std::optional<std::string> token; const char* expected; };
    // The order matters, since a kept token stays for the later cases. Without one a write sends
    // "fetch". Once "T1" is kept, a read still sends "fetch" and a write sends "T1". The last case
    // repeats the read after that write, to show that the token sent there does not linger in the
    // headers.
    for (const auto& c : {Case{true, std::nullopt, "fetch"}, Case{false, "T1", "fetch"}, Case{true, "T1", "T1"},
                          Case{false, "T1", "fetch"}}) {
        if (c.token)  // the first case finds none kept
            test::session().logins().keepCSRFToken(*c.token);
        const auto headers = getRESTHeaderForSAP(test::session().logins(), c.postOrPatch);
        // Checked apart from the value, because at() would find the expected entry even if a
        // second one with other letter case stood beside it.
        EXPECT_EQ(entriesNamed(headers, "x-csrf-token"), 1u);
        EXPECT_EQ(headers.at("x-csrf-token"), c.expected);
        EXPECT_EQ(headers.at("Authorization"), basic("u:p"));
    }
}

}  // namespace
}  // namespace plexar
