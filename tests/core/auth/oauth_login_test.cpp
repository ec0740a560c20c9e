#include "auth/oauth_login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/auth/oauth_test_support.h"
#include "session/session.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/percent_encoding.h"

using plexar::test::BrowserDouble;
using plexar::test::queryValue;

namespace plexar {
namespace {

using namespace std::chrono_literals;

class OAuthLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        browser = std::make_shared<BrowserDouble>();
        transport = std::make_shared<test::RecordingTransport>(
            test::jsonReply(200, R"({"access_token": "AT", "token_type": "bearer", "id_token": "ID"})"));
        instance = AppInstance();
        instance.id = 7;
        instance.instanceName = "ERP";
        instance.type = EntityType::quickBooks;
        instance.authorizationType = AuthorizationType::OAuth2;
        instance.identifier = "client";
        instance.secret = "secret";
        instance.authorizationEndPoint = "https://idp.test/authorize";
        instance.tokenEndPoint = "https://idp.test/token";
        instance.redirectUrl = "https://sso.test/login";
        port = test::freeLoopbackPort();
        instance.desktopRedirectUrl = "http://127.0.0.1:" + std::to_string(port) + "/auth";
        browser->port = port;
        test::session().logins().offerInstances(std::vector<AppInstance>{instance});
    }

    OAuthLogin makeLogin(std::chrono::milliseconds timeLimit = 5s)
    {
        return OAuthLogin(instance, {transport, browser, {}, timeLimit, test::session().services().log});
    }

    AppInstance instance;
    int port = 0;
    std::shared_ptr<BrowserDouble> browser;
    std::shared_ptr<test::RecordingTransport> transport;
};

TEST_F(OAuthLoginTest, StandardLoginStoresTheClient)
{
    browser->redirectQuery = "code=abc&state={state}&realmId=42";
    browser->strayPaths = {"/favicon.ico", "/other?code=x"};
    instance.authScopes = "openid, email,offline_access";  // each scope kept as written
    auto login = makeLogin();
    ASSERT_TRUE(login.openListener());
    auto client = login.run(test::session().logins(), test::session().valueLists());
    ASSERT_TRUE(client.ok()) << client.error();

    // Other paths are not found; a POST on the path is no answer.
    EXPECT_EQ(browser->strayStatuses, (std::vector<int>{404, 404, 400}));
    EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    EXPECT_NE(queryValue(browser->launchedUrl, "state").find("&nonce="), std::string::npos);
    EXPECT_EQ(queryValue(browser->launchedUrl, "scope"), "openid  email offline_access");
    ASSERT_EQ(transport->requests.size(), 1u);
    EXPECT_NE(transport->requests[0].body->find("code=abc"), std::string::npos);

    const LoginState& logins = test::session().logins();
    EXPECT_EQ(logins.oAuthValues().at(7), *client);
    const AppInstance& loaded = logins.loadedAppInstanceList()->at(0);
    EXPECT_EQ(loaded.token, "AT");
    EXPECT_EQ(loaded.idToken, "ID");
    EXPECT_EQ(loaded.oauthResponseParameters.at("realmId"), "42");
    ASSERT_EQ(logins.activeSessions().size(), 1u);
    EXPECT_FALSE(login.hasListener());
}

TEST_F(OAuthLoginTest, FailedLoginsStoreNothing)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string error;
        std::string page;  // what the browser shows; empty when it never reaches the listener
    };
    const std::vector<Case> cases = {
        // Not the attempt's answer: dropped, and the wait ends without one.
        {"wrong state", [this] { browser->redirectQuery = "code=abc&state=forged"; }, "not completed",
            RedirectListener::kNotTakenPage},
        {"no state", [this] { browser->redirectQuery = "code=abc"; }, "not completed",
            RedirectListener::kNotTakenPage},
        // The attempt's answer, in which the authorization server refused: received, and the
        // login fails in the program.
        {"no code", [this] { browser->redirectQuery = "state={state}&error=access_denied"; }, "access_denied",
            RedirectListener::kReceivedPage},
        {"no secret", [this] { instance.secret = ""; }, "ClientId and ClientSecret must be not empty. ", ""},
        {"browser refuses", [this] { instance.authorizationEndPoint = "javascript:x"; },
            "Could not launch javascript:x?", ""},
        {"time limit", [] {}, "not completed", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange();
        // The browser has answered by the time the wait starts, so a spent time limit
        // still finds every answer, and the wait without one ends at once.
        auto login = makeLogin(0ms);
        ASSERT_TRUE(login.openListener());
        auto client = login.run(test::session().logins(), test::session().valueLists());
        ASSERT_FALSE(client.ok());
        EXPECT_NE(client.error().find(c.error), std::string::npos) << client.error();
        EXPECT_EQ(browser->pageShown, c.page);
        EXPECT_TRUE(test::session().logins().oAuthValues().empty());
        EXPECT_TRUE(test::session().logins().activeSessions().empty());
        EXPECT_TRUE(transport->requests.empty());
    }
}

// A machine where no browser can be started: the address is handed back to be opened by
// hand, and the listener takes the redirect all the same; a secret typed at login serves
// an instance whose secret no store kept.
TEST_F(OAuthLoginTest, WithoutABrowserTheAddressIsGivenAndTheListenerStillWaits)
{
    instance.secret.reset();
    OAuthLogin login(instance, {transport, std::make_shared<test::NoBrowser>(), {}, 5s, test::session().services().log});
    ASSERT_TRUE(login.openListener());
    EXPECT_FALSE(login.start()) << "no secret, no login";
    login.useClientSecret("typed-secret");
    const auto started = login.start();
    ASSERT_TRUE(started) << started.error();
    EXPECT_FALSE(started->browserOpened);
    EXPECT_TRUE(started->authorizationUrl.starts_with("https://idp.test/authorize?")) << started->authorizationUrl;

    // The user opens the address elsewhere; the identity provider sends that browser back.
    browser->redirectQuery = "code=abc&state={state}";
    browser->launch(started->authorizationUrl);
    const auto client = login.finish(test::session().logins(), test::session().valueLists(), login.waitForAnswer());
    ASSERT_TRUE(client.ok()) << client.error();
    EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    ASSERT_EQ(transport->requests.size(), 1u);
    EXPECT_EQ(transport->header(0, "Authorization"), "Basic " + encodeBase64("client:typed-secret"));
    EXPECT_EQ(test::session().logins().oAuthValues().at(7), *client);
}

// Every attempt on one login page sends a state of its own: the answer to an earlier
// attempt, replayed, is not taken. (The browser answers before the wait starts, so a wait
// without a time limit finds each answer taken.)
TEST_F(OAuthLoginTest, EachAttemptSendsAStateOfItsOwn)
{
    auto login = makeLogin(0ms);
    ASSERT_TRUE(login.openListener());
    browser->redirectQuery = "state={state}&error=access_denied";
    ASSERT_FALSE(login.run(test::session().logins(), test::session().valueLists()).ok());
    const std::string first = queryValue(browser->launchedUrl, "state");

    ASSERT_TRUE(login.openListener());  // as the page does for another try
    browser->redirectQuery = "code=abc&state=" + percentEncode(first);
    const auto replayed = login.run(test::session().logins(), test::session().valueLists());
    ASSERT_FALSE(replayed.ok());
    EXPECT_NE(replayed.error().find("not completed"), std::string::npos) << replayed.error();
    EXPECT_EQ(browser->pageShown, RedirectListener::kNotTakenPage);
    const std::string second = queryValue(browser->launchedUrl, "state");
    EXPECT_NE(second, first);
    EXPECT_NE(queryValue(browser->launchedUrl, "code_challenge"), "");

    ASSERT_TRUE(login.openListener());
    browser->redirectQuery = "code=abc&state={state}";
    ASSERT_TRUE(login.run(test::session().logins(), test::session().valueLists()).ok());
    EXPECT_NE(queryValue(browser->launchedUrl, "state"), second);
    EXPECT_EQ(transport->requests.size(), 1u) << "only the answer to its own attempt is exchanged";
}

TEST_F(OAuthLoginTest, CancelWhileTheBrowserIsOpenEndsTheWait)
{
    auto login = makeLogin(1min);
    ASSERT_TRUE(login.openListener());
    browser->onLaunch = [&] { login.cancel(); };  // the user gives up on the page
    const auto started = std::chrono::steady_clock::now();
    auto client = login.run(test::session().logins(), test::session().valueLists());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << "the wait ran out instead of ending";
    ASSERT_FALSE(client.ok());
    EXPECT_NE(client.error().find("not completed"), std::string::npos) << client.error();
    EXPECT_FALSE(login.hasListener());
    EXPECT_TRUE(test::session().logins().oAuthValues().empty());
}

TEST_F(OAuthLoginTest, BusyPortIsAnInvalidPort)
{
    test::HeldPort other(port);
    ASSERT_TRUE(other.held);
    auto login = makeLogin();
    EXPECT_FALSE(login.openListener());
    auto client = login.run(test::session().logins(), test::session().valueLists());
    ASSERT_FALSE(client.ok());
    // What is wrong and what to do, then the system's words.
    const std::string busy = std::to_string(port);
    EXPECT_EQ(client.error(),
              "The sign-in cannot hear the browser's answer: another program may be using port " + busy +
                  " of this computer. Close that program and press the button again, or give the instance another "
                  "port in its Desktop Redirect Url and register that address with the identity provider (Port " +
                  busy + " cannot be bound: Address already in use)");
    EXPECT_EQ(login.listenerFailure(), client.error());
    EXPECT_TRUE(browser->launchedUrl.empty());
}

// A redirect to "localhost" reaches whichever loopback address the browser tries first:
// the listener holds the port on both, so no other program on ::1 takes the answer, and
// it fails to open, as any taken port does, when one already listens there.
TEST_F(OAuthLoginTest, LocalhostRedirectHoldsBothLoopbackAddresses)
{
    if (!test::hasIpv6Loopback())
        GTEST_SKIP() << "this machine has no ::1";
    instance.desktopRedirectUrl = "http://localhost:" + std::to_string(port) + "/auth";
    {
        auto login = makeLogin();
        ASSERT_TRUE(login.openListener());
        ASSERT_FALSE(test::HeldPort(port, AF_INET6).held) << "another listener took the port on ::1";
        browser->host = "::1";
        browser->redirectQuery = "code=abc&state={state}";
        auto client = login.run(test::session().logins(), test::session().valueLists());
        ASSERT_TRUE(client.ok()) << client.error();
        EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    }

    port = test::freeLoopbackPort();  // the answered connection lingers on the first
    instance.desktopRedirectUrl = "http://localhost:" + std::to_string(port) + "/auth";
    test::HeldPort other(port, AF_INET6);
    ASSERT_TRUE(other.held);
    auto login = makeLogin();
    EXPECT_FALSE(login.openListener()) << "the port on ::1 is another program's";
    EXPECT_TRUE(test::HeldPort(port).held) << "the listener that failed kept 127.0.0.1";
}

// The local variant: the browser is handed a page that only this user can read and that
// leads it to the authorization URL, so the state stands on no command line; the answer's
// code is the login answer itself, taken once the instance's service accepted its token,
// without a token request. An answer with another state is not taken.
TEST_F(OAuthLoginTest, LocalVariantTakesTheLoginAnswerItsServiceConfirms)
{
    instance.authorizationType = AuthorizationType::OAuth2Local;
    instance.instanceCode = "LOC";
    instance.hostName = "https://erp.test";
    const std::string answer = R"({"token": "T1", "userName": "admin", "userDetails": {"id": 3}})";
    const std::string code = "code=" + percentEncode(encodeBase64(answer));
    test::TempDir home;
    const auto service = std::make_shared<test::BearerService>("T1", test::jsonReply(200, R"({"items": []})"));
    // The browser answers before the wait starts.
    OAuthLogin login(instance, {.transport = service, .launcher = browser, .tlsFiles = {}, .timeLimit = 0ms,
                                .log = test::session().services().log, .pageFolder = home.path() / "sign-in",
                                .localListenerPort = port});
    ASSERT_TRUE(login.openListener()) << login.listenerFailure();
    const std::string listener = "http://localhost:" + std::to_string(port) + "/auth";
    // The local server sends the state back with the code; another one is not taken.
    browser->redirectQuery = code + "&state=" + percentEncode("redirect_url=" + listener);
    const auto forged = login.run(test::session().logins(), test::session().valueLists());
    ASSERT_FALSE(forged.ok());
    EXPECT_NE(forged.error().find("not completed"), std::string::npos) << forged.error();
    EXPECT_EQ(browser->pageShown, RedirectListener::kNotTakenPage);
    EXPECT_TRUE(test::session().logins().oAuthValues().empty());

    using std::filesystem::perms;
    std::optional<perms> pageMode;
    std::optional<perms> folderMode;
    browser->onLaunch = [&] {
        pageMode = std::filesystem::status(browser->openedFiles.back()).permissions();
        folderMode = std::filesystem::status(browser->openedFiles.back().parent_path()).permissions();
    };
    ASSERT_TRUE(login.openListener());
    browser->redirectQuery = code + "&state={state}";
    service->requests.clear();
    auto client = login.run(test::session().logins(), test::session().valueLists());
    ASSERT_TRUE(client.ok()) << client.error();
    EXPECT_EQ(*(*client)->accessToken(), "T1");
    EXPECT_EQ(browser->pageShown, RedirectListener::kReceivedPage);
    ASSERT_EQ(browser->openedFiles.size(), 2u) << "the browser was handed the address itself";
    EXPECT_EQ(pageMode, perms::owner_read | perms::owner_write);
    EXPECT_EQ(folderMode, perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(browser->openedFiles.back())) << "the page outlived its sign-in";
    EXPECT_TRUE(queryValue(browser->launchedUrl, "state").starts_with("redirect_url=" + listener + "&nonce="));
    EXPECT_EQ(queryValue(browser->launchedUrl, "redirect_uri"), "https://sso.test/login");
    // The service was asked whether it takes the token, and no token request was made.
    ASSERT_EQ(service->requests.size(), 2u);
    for (const HttpRequest& asked : service->requests)
        EXPECT_EQ(asked.method + " " + asked.url, "GET https://erp.test");
    EXPECT_TRUE(test::session().logins().qorvaneDisableClientSecurity());
    EXPECT_EQ(test::session().logins().userDetailsFormServer().at("LOC").at("id"), 3);
    EXPECT_EQ(test::session().logins().loadedAppInstanceList()->at(0).token, "T1");
}

// A local answer is taken only once the instance's service, asked at the root of its REST
// API, refuses a request without a token and takes the answer's token: otherwise nothing of
// the answer is kept, neither its token, nor its user, roles or switch.
TEST_F(OAuthLoginTest, ALocalAnswerIsKeptOnlyOnceItsServiceAcceptsItsToken)
{
    instance.authorizationType = AuthorizationType::OAuth2Local;
    instance.instanceCode = "LOC";
    instance.hostName = "https://erp.test/";
    instance.application = QorvaneApplication();
    instance.application->basePath = "webservices/rest";
    const auto answerOf = [](const std::string& json) { return QueryParams{{"code", encodeBase64(json)}}; };
    const QueryParams forged = answerOf(R"({"token": "FORGED", "userName": "admin", "qorvaneDisableClientSecurity": true,
        "roleAccess": {"po_headers": "Y"}, "userDetails": {"id": 1}})");
    const auto service = [](int accepted) {
        return std::make_shared<test::BearerService>("T1", test::jsonReply(accepted, "{}"));
    };
    const auto everyone = [](Result<HttpResponse> reply) {
        auto transport = std::make_shared<test::RecordingTransport>(HttpResponse{});
        transport->reply = std::move(reply);
        return transport;
    };
    struct Case {
        const char* name;
        QueryParams answer;
        std::shared_ptr<HttpTransport> transport;
        std::string error;  // empty: taken
    };
    const std::vector<Case> cases = {
        {"forged token", forged, service(200), "does not accept the token of the sign-in's answer (HTTP 401)"},
        {"no token", answerOf(R"({"userName": "x"})"), service(200), "carries no token"},
        {"token not text", answerOf(R"({"token": 7})"), service(200), "token is not text"},
        {"not json", {{"code", "bm90IGpzb24="}}, service(200), "not a JSON object"},
        {"not base64", {{"code", "%%%"}}, service(200), "not Base64"},
        {"service answers anyone", forged, everyone(test::jsonReply(200, "{}")), "answers without a sign-in too"},
        {"service down", forged, everyone(test::jsonReply(503, "")), "could not confirm the sign-in now (HTTP 503)"},
        {"service unreachable", forged, everyone(Error{"Connection refused"}), "could not be asked"},
        {"token not found", answerOf(R"({"token": "T1"})"), service(404), "with HTTP 404, not with a success"},
        {"taken", answerOf(R"({"token": "T1", "userDetails": {"id": 3}})"), service(200), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::session().logins().rememberRoles(Json::object(), Json::object(), false);
        AppInstance signingIn = instance;
        auto client = OAuthLogin::clientFromLocalAnswer(test::session().logins(), test::session().valueLists(),
                                                        c.answer, signingIn, *c.transport);
        const LoginState& logins = test::session().logins();
        if (!c.error.empty()) {
            ASSERT_FALSE(client.ok());
            EXPECT_NE(client.error().find(c.error), std::string::npos) << client.error();
            EXPECT_FALSE(logins.qorvaneDisableClientSecurity());
            EXPECT_TRUE(logins.roleAccess().empty());
            EXPECT_FALSE(logins.userDetailsFormServer().contains("LOC"));
            EXPECT_FALSE(logins.jwsToken().contains("LOC"));
            EXPECT_EQ(signingIn.token, std::nullopt);
            continue;
        }
        ASSERT_TRUE(client.ok()) << client.error();
        EXPECT_EQ(*(*client)->accessToken(), "T1");
        EXPECT_EQ(logins.userDetailsFormServer().at("LOC").at("id"), 3);
        const auto& asked = std::static_pointer_cast<test::BearerService>(c.transport)->requests;
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].url, "https://erp.test/webservices/rest/");
        EXPECT_EQ(asked[1].url, asked[0].url);
        EXPECT_TRUE(std::none_of(asked[0].headers.begin(), asked[0].headers.end(),
                                 [](const auto& header) { return header.first == "Authorization"; }));
    }
}

}  // namespace
}  // namespace plexar
