/*
 * Checks how OAuthRedirect::forInstance turns an instance's type, authorization type and desktop
 * address into the redirect URI, the state and the listener's settings. Each table row fills a
 * fresh AppInstance, and the six results are compared with the row's expected values. No socket is
 * opened here.
 */
#include "auth/oauth_redirect.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(OAuthRedirectTest, WorkedOutFromTheInstance)
{
    struct Case {
        EntityType type;
        AuthorizationType authorization;
        std::optional<std::string> desktopRedirectUrl;
        int port;
        // The query is not part of it: "/cb?x=1" expects "/cb".
        std::string path;
        bool tls;
        std::string redirectUri;
        // Expected to name http and /auth even when the desktop address is https with another
        // path, as in the "/cb" row.
        std::string state;
        // Last and defaulted, so rows may leave it out; the ones involving localhost, in whatever
        // letter case, expect both address families.
        LoopbackAddresses listenOn = LoopbackAddresses::Ipv4;
    };
    const Case cases[] = {
        {EntityType::oracleCloud, AuthorizationType::OAuth2, std::nullopt, 63638, "/auth", false,
            "http://127.0.0.1:63638/auth", "redirect_url=http://127.0.0.1:63638/auth&nonce=N"},
        {EntityType::salesForce, AuthorizationType::OAuth2, "", 63638, "/auth", false, "http://localhost:63638/auth",
            "redirect_url=http://localhost:63638/auth&nonce=N", LoopbackAddresses::Ipv4AndIpv6},
        {EntityType::quickBooks, AuthorizationType::OAuth2Local, std::nullopt, 63638, "/auth", false,
            "https://sso.test/login", "redirect_url=http://localhost:63638/auth&nonce=N",
            LoopbackAddresses::Ipv4AndIpv6},
        {EntityType::serviceNow, AuthorizationType::OAuth2, "https://LocalHost:8443/auth", 8443, "/auth", true,
            "https://LocalHost:8443/auth", "redirect_url=http://127.0.0.1:8443/auth&nonce=N",
            LoopbackAddresses::Ipv4AndIpv6},
        {EntityType::serviceNow, AuthorizationType::OAuth2, "http://127.0.0.1:8080/auth", 8080, "/auth", false,
            "http://127.0.0.1:8080/auth", "redirect_url=http://127.0.0.1:8080/auth&nonce=N"},
        {EntityType::serviceNow, AuthorizationType::OAuth2, "https://127.0.0.1:8443/cb?x=1", 8443, "/cb", true,
            "https://127.0.0.1:8443/cb?x=1", "redirect_url=http://127.0.0.1:8443/auth&nonce=N"},
        {EntityType::serviceNow, AuthorizationType::OAuth2, "http://127.0.0.1:abc/auth", 63638, "/auth", false,
            "http://127.0.0.1:abc/auth", "redirect_url=http://127.0.0.1:63638/auth&nonce=N"},
        // The local variant ignores the desktop address; its state names the listener too.
        {EntityType::oracleCloudSimilar, AuthorizationType::OAuth2Local, "https://127.0.0.1:8443/auth", 63638, "/auth",
            false, "https://sso.test/login", "redirect_url=http://127.0.0.1:63638/auth&nonce=N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redirectUri);
        AppInstance instance;
        instance.type = c.type;
        instance.authorizationType = c.authorization;
        instance.desktopRedirectUrl = c.desktopRedirectUrl;
        // Set for every row, but only the OAuth2Local rows expect it back as redirectUri.
        instance.redirectUrl = "https://sso.test/login";
        // The fixed nonce lets the whole state be compared exactly.
        const auto redirect = OAuthRedirect::forInstance(instance, "N");
        EXPECT_EQ(redirect.port, c.port);
        EXPECT_EQ(redirect.path, c.path);
        EXPECT_EQ(redirect.tls, c.tls);
        EXPECT_EQ(redirect.redirectUri, c.redirectUri);
        EXPECT_EQ(redirect.state, c.state);
        EXPECT_EQ(redirect.listenOn, c.listenOn);
    }
}

}  // namespace
}  // namespace plexar
