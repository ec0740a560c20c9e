// An OAuth2 instance at work after its sign-in, through the program's own roads (the
// browser login, the search screen, the record form and its save): Business Central as
// the resource server, which takes only live bearer tokens, and an authorization server
// that issues short-lived tokens, revokes them, refuses refreshes and goes down. One clock,
// moved by the test, serves the program and both servers; every request the service
// received is checked for the token it carried.
#include <gtest/gtest.h>

#include <atomic>

#include "auth/oauth_login.h"
#include "session/ended_sign_ins.h"
#include "core/auth/oauth_test_support.h"
#include "e2e/authorization_server.h"
#include "e2e/business_central_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "session/session.h"
#include "startup/instance_login.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

using namespace business_central;
using namespace std::chrono_literals;

// The tests move the clock in relation to this value: by 590 s the token is still live but due for
// renewal, by 601 s it has expired.
constexpr auto kLifetime = 600s;
// Looked for as a part of longer messages. It contains the instance's name, so it must change
// together with the name stored in the fixture.
const std::string kEnded = "The sign-in to Business Central has ended";

// Moves only when the test moves it.
class TestClock {
public:
    // Time passes in whole seconds and only through advance(), so a slow machine cannot let a
    // token expire in the middle of a test.
    std::chrono::system_clock::time_point now() const { return _start + std::chrono::seconds(_elapsed.load()); }
    void advance(std::chrono::seconds by) { _elapsed += by.count(); }

private:
    // The fraction of a second is cut off, so that times rounded to seconds still agree with this
    // clock.
    const std::chrono::system_clock::time_point _start =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Atomic because the servers' callbacks read the clock too, and they may run on another thread
    // than the test that moves it.
    std::atomic<std::int64_t> _elapsed = 0;
};

// The tests share one chain: the clock decides which tokens the authorization server calls live,
// the resource server asks it about the token of a request, and the login reads the same clock.
// Moving the clock or revoking a token therefore acts on all sides at once.
class OAuthSignIn : public EndToEndTest<BusinessCentralService> {
protected:
    OAuthSignIn() : EndToEndTest("D365BC")
    {
        server.requireCredentials({});
        // The answer is asked for with each request and not stored, so a token that is revoked or
        // expires is refused from the next request on.
        server.requireLiveBearerToken([this](const std::string& token) { return authorization.isLive(token); });
        // The instance is stored here but not logged in; the sign-in follows in SetUp. The
        // redirect address uses a free loopback port, so it does not depend on a fixed one being
        // available.
        instance = application.store({.name = "Business Central",
                                      .code = "BC",
                                      .type = "msDynamicsBusiness",
                                      .authorizationType = "OAuth2",
                                      .hostName = server.baseUrl() + kRoot,
                                      .applicationCode = "D365BC",
                                      .identifier = AuthorizationServer::kClientId,
                                      .secret = AuthorizationServer::kClientSecret,
                                      .authorizationEndPoint = authorization.authorizationEndpoint(),
                                      .tokenEndPoint = authorization.tokenEndpoint(),
                                      .desktopRedirectUrl = "http://127.0.0.1:" + std::to_string(freeLoopbackPort())
                                                            + "/auth"});
        test::session().changeSettings().chooseCompanyById(kCompanyId);
        test::session().changeSettings().chooseCompanyByName(kCompanyName);
        // Collects the notices of ended sign-ins. The tests count them to tell a sign-in that has
        // ended from a service that is merely down.
        test::session().endedSignIns().subscribe([this](const EndedSignIn& signIn) {
            EXPECT_EQ(signIn.instance.id, instance.id);
            endedSignIns.push_back(signIn.message);
        });
    }

    // Done here and not in the constructor, where GoogleTest's fatal assertions cannot be used.
    // Each test so begins with the token access-1 and with "authorization_code" as the first
    // recorded grant.
    void SetUp() override
    {
        const auto client = signIn();
        ASSERT_TRUE(client) << client.error();
    }

    // The user signs in through the browser, as the login page leads them.
    Result<std::shared_ptr<OAuth2Client>> signIn()
    {
        // The login gets the test's clock. With the system's clock the program would not notice
        // that advance() has brought a token to its end.
        OAuthLogin login(instance, {.transport = test::session().services().transport,
                                    .launcher = browser,
                                    .tlsFiles = {},
                                    .timeLimit = 5s,
                                    .log = test::session().services().log,
                                    .clock = [this] { return clock.now(); }});
        // The listener must be open before the browser is sent off, because the answer comes back
        // to it as a redirect.
        if (!login.openListener())
            return Error{"The login listener could not be bound"};
        auto client = login.run(test::session().logins(), test::session().valueLists());
        // A session is recorded only after a login that succeeded; after a failed one the error is
        // handed on and nothing is recorded.
        if (client)
            InstanceLogin::recordOAuthSession(test::session().logins(), instance);
        return client;
    }

    // The token each request the service received since the `from`-th carried ("" for none).
    std::vector<std::string> carried(std::size_t from = 0) const
    {
        // "Bearer access-1" becomes "access-1". A header of another kind is kept whole, so it
        // fails the comparison visibly. If `from` is the number of requests so far, the list is
        // empty.
        std::vector<std::string> tokens;
        const auto requests = server.requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            const std::string header = requests[i].header("Authorization").value_or("");
            tokens.push_back(header.starts_with("Bearer ") ? header.substr(7) : header);
        }
        return tokens;
    }

    // The expected counterpart to carried(): the same token once for each request.
    std::vector<std::string> tokens(std::size_t count, const std::string& token) const
    {
        return std::vector<std::string>(count, token);
    }

    // The clock must be declared before the authorization server, which reads it through its
    // callback: members are built in the order of their declaration.
    TestClock clock;
    AuthorizationServer authorization{[this] { return clock.now(); }, kLifetime};
    std::shared_ptr<SigningInBrowser> browser = std::make_shared<SigningInBrowser>();
    std::vector<std::string> endedSignIns;
    const MenuPath orders = application.menuPath("BC_PURCHASE_ORDERS");
};

TEST_F(OAuthSignIn, EveryRequestCarriesALiveTokenRenewedALittleBeforeItExpires)
{
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    EXPECT_EQ(road.search({{"number", "106001"}}).rows.size(), 1u);
    // Divides the requests: those before this index belong to the first token, those from it on to
    // the second.
    const std::size_t first = server.requests().size();
    EXPECT_EQ(carried(), tokens(first, "access-1"));

    clock.advance(kLifetime - 10s);  // still live, but about to expire
    EXPECT_EQ(road.search({{"number", "106002"}}).rows.size(), 1u);
    // One renewal and no second browser sign-in.
    EXPECT_EQ(authorization.grants(), (std::vector<std::string>{"authorization_code", "refresh_token"}));
    // The first request after the move already has the new token, so the renewal came ahead of the
    // request and not in answer to a refusal.
    EXPECT_EQ(carried(first), tokens(server.requests().size() - first, "access-2"));
    EXPECT_TRUE(endedSignIns.empty());
}

TEST_F(OAuthSignIn, ATokenTheServiceRevokedIsRenewedOnceAndTheRequestSentOnceMore)
{
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const ResultPageView page = road.search({{"number", "106001"}});
    ASSERT_EQ(page.rows.size(), 1u);
    const std::size_t before = server.requests().size();

    // The clock stands still, so by its lifetime the token is still good. The program can learn of
    // the revocation only when the service refuses it.
    authorization.revoke("access-1");
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    const auto sent = carried(before);
    // There must be the refused request and its repeat before the two can be indexed and compared.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "access-1");
    EXPECT_EQ(server.requests()[before].path, server.requests()[before + 1].path) << "the same request once more";
    // From the repeat on, access-2 is used throughout; going back to the revoked token would show
    // here.
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 1, sent.end()), tokens(sent.size() - 1, "access-2"));
    EXPECT_EQ(authorization.grants(), (std::vector<std::string>{"authorization_code", "refresh_token"}));
    EXPECT_TRUE(endedSignIns.empty());
}

// The user's typed change survives the ended sign-in: after signing in again, the same
// Save sends it.
TEST_F(OAuthSignIn, ARefusedRenewalEndsTheSignInAndNoRequestGoesWithoutItsToken)
{
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const ResultPageView page = road.search({{"number", "106001"}});
    ASSERT_EQ(page.rows.size(), 1u);
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    typeInto(form->formHeaderService().formHeader, "vendorNumber", "30000");
    const std::size_t before = server.requests().size();

    authorization.refuseRefreshes(true);
    // 601 of 600 seconds have passed, so the token is no longer live and has to be renewed before
    // the save can send anything.
    clock.advance(kLifetime + 1s);
    const FormHeaderPtr refused = save(*form);
    EXPECT_EQ(refused->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(refused->statusMessage.value_or("").find(kEnded), std::string::npos) << refused->statusMessage.value_or("");
    EXPECT_NE(refused->statusMessage.value_or("").find("invalid_grant"), std::string::npos);
    // The session is run directly, because the outcome has to be looked at when there is no page,
    // only a message.
    const SearchRunOutcome search = road.session.run(test::session(), SearchButton::search, {{"number", "106002"}});
    EXPECT_FALSE(search.page);
    EXPECT_NE(search.message.value_or("").find(kEnded), std::string::npos) << search.message.value_or("");
    EXPECT_EQ(server.requests().size(), before) << "nothing was sent without a token";
    // Two grants in all: the sign-in and the one refresh the save tried. The search after it fails
    // without asking the authorization server again.
    EXPECT_EQ(authorization.grants(), (std::vector<std::string>{"authorization_code", "refresh_token"}))
        << "a refused refresh token is not offered again";
    // Both the save and the search give notice, so there are two entries although just one refresh
    // was attempted.
    EXPECT_EQ(endedSignIns.size(), 2u);

    // Refreshes are still refused at this point. The new sign-in works because it exchanges a code
    // from the browser.
    const auto again = signIn();
    ASSERT_TRUE(again) << again.error();
    const FormHeaderPtr saved = save(*form);
    EXPECT_NE(saved->status, FormHeaderStatus::updateFailed) << saved->statusMessage.value_or("");
    EXPECT_EQ(server.lastRequest().method, "PATCH");
    EXPECT_EQ(server.lastRequest().body, R"({"vendorNumber":"30000"})");
    // The refused refresh issued no token, so the new sign-in's token is access-2.
    EXPECT_EQ(carried(before), tokens(server.requests().size() - before, "access-2"));
}

// A token end point that is down has not ended the sign-in: the search and the save fail
// saying so and send nothing, the refresh token is kept, and once the end point is back
// the same save goes through.
TEST_F(OAuthSignIn, ATokenEndPointThatIsDownFailsTheRequestUntilItIsBack)
{
    const std::string kUnavailable = "The sign-in service is unavailable (HTTP 503): try again later";
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const ResultPageView page = road.search({{"number", "106001"}});
    ASSERT_EQ(page.rows.size(), 1u);
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    typeInto(form->formHeaderService().formHeader, "vendorNumber", "30000");
    const std::size_t before = server.requests().size();

    authorization.setDown(true);
    clock.advance(kLifetime + 1s);
    const SearchRunOutcome down = road.session.run(test::session(), SearchButton::search, {{"number", "106002"}});
    EXPECT_FALSE(down.page);
    EXPECT_NE(down.message.value_or("").find(kUnavailable), std::string::npos) << down.message.value_or("");
    // The message must not speak of an ended sign-in, or the user would sign in again for a fault
    // that passes by itself.
    EXPECT_EQ(down.message.value_or("").find("ended"), std::string::npos) << down.message.value_or("");
    const FormHeaderPtr unsaved = save(*form);
    EXPECT_EQ(unsaved->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(unsaved->statusMessage.value_or("").find(kUnavailable), std::string::npos)
        << unsaved->statusMessage.value_or("");
    EXPECT_EQ(server.requests().size(), before) << "nothing was sent without a token";
    EXPECT_TRUE(endedSignIns.empty());

    authorization.setDown(false);
    // No new sign-in comes before this: the same form is saved again, with what was typed still in
    // it.
    const FormHeaderPtr saved = save(*form);
    EXPECT_NE(saved->status, FormHeaderStatus::updateFailed) << saved->statusMessage.value_or("");
    EXPECT_EQ(server.lastRequest().method, "PATCH");
    EXPECT_EQ(server.lastRequest().body, R"({"vendorNumber":"30000"})");
    EXPECT_EQ(road.search({{"number", "106002"}}).rows.size(), 1u);
    EXPECT_EQ(carried(before), tokens(server.requests().size() - before, "access-2"));
    // After the sign-in there are three refreshes: the failed search, the failed save and the save
    // that went through. The last search adds none, because access-2 is still live.
    EXPECT_EQ(authorization.grants(),
              (std::vector<std::string>{"authorization_code", "refresh_token", "refresh_token", "refresh_token"}))
        << "the refresh token, kept, served once the end point was back";
    EXPECT_TRUE(endedSignIns.empty());
}

TEST_F(OAuthSignIn, ARevokedTokenThatCannotBeRenewedEndsTheSignInAfterOneRequest)
{
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const std::size_t before = server.requests().size();
    authorization.revoke("access-1");
    authorization.refuseRefreshes(true);
    const SearchRunOutcome refused = road.session.run(test::session(), SearchButton::search, {{"number", "106001"}});
    EXPECT_NE(refused.message.value_or("").find(kEnded), std::string::npos) << refused.message.value_or("");
    // The one request is the one the service refused. With no new token to be had, it is not sent
    // a second time.
    EXPECT_EQ(carried(before), std::vector<std::string>{"access-1"}) << testing::PrintToString(server.received());
    EXPECT_EQ(endedSignIns.size(), 1u);
}

// After a failed attempt the login page listens again at once. Neither a stray request
// without state nor the late answer of the failed attempt is taken: each is answered that
// it was not taken, and the next attempt completes with its own answer.
TEST_F(OAuthSignIn, AStrayRequestOrAnEarlierAttemptsAnswerIsNotTakenAndTheLoginCompletes)
{
    browser->slow = true;  // the user signs in at the authorization server only later
    // The login is driven step by step here, not through signIn(), so that requests can be made
    // between opening the listener, starting and finishing.
    OAuthLogin login(instance, {.transport = test::session().services().transport,
                                .launcher = browser,
                                .tlsFiles = {},
                                .timeLimit = 0ms,  // each answer has come by the time the login looks
                                .log = test::session().services().log,
                                .clock = [this] { return clock.now(); }});
    ASSERT_TRUE(login.openListener());
    ASSERT_TRUE(login.start());
    // With no time to wait and a browser that has not answered, the attempt ends without an answer
    // and must report that.
    const auto failed = login.finish(test::session().logins(), test::session().valueLists(), login.waitForAnswer());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "The login was not completed in the browser");
    // The address the failed attempt opened. It is visited later, when another attempt is running,
    // to play the late answer.
    const std::string earlier = browser->launched.back();

    ASSERT_TRUE(login.openListener());  // as the page does for another try
    const std::string listener = "http://127.0.0.1:" + std::to_string(login.redirect().port) + "/auth";
    // An assertion that fails in here leaves only the lambda; the test itself goes on.
    const auto expectNotTaken = [](const Result<HttpResponse>& page) {
        ASSERT_TRUE(page) << page.error();
        EXPECT_EQ(page->statusCode, 400);
        EXPECT_EQ(page->body, RedirectListener::kNotTakenPage);
    };
    // The listener is open but no attempt has begun, so there is nothing a request could belong
    // to. The next lines repeat it with an attempt under way, where the missing state is what
    // rules it out.
    expectNotTaken(SigningInBrowser::visit(listener + "?code=x"));
    ASSERT_TRUE(login.start());
    expectNotTaken(SigningInBrowser::visit(listener + "?code=x"));
    expectNotTaken(SigningInBrowser::visit(earlier));  // signed in at last, for the earlier attempt
    // The latest address launched is now that of the second attempt, so this answer belongs to it
    // and is taken, even after three others were turned away.
    const auto genuine = SigningInBrowser::visit(browser->launched.back());
    ASSERT_TRUE(genuine) << genuine.error();
    EXPECT_EQ(genuine->statusCode, 200);
    EXPECT_EQ(genuine->body, RedirectListener::kReceivedPage);

    const auto client = login.finish(test::session().logins(), test::session().valueLists(), login.waitForAnswer());
    ASSERT_TRUE(client) << client.error();
    EXPECT_EQ(authorization.grants(), (std::vector<std::string>{"authorization_code", "authorization_code"}))
        << "one code exchanged for the sign-in of the fixture and one for this attempt";
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    EXPECT_EQ(road.search({{"number", "106001"}}).rows.size(), 1u);
    // Compared with what the authorization server last issued, so the check does not depend on the
    // number the token has.
    EXPECT_EQ(carried().back(), authorization.lastIssued());
}

// SetUp has already signed in while the server was up, so setDown affects only the second sign-in.
// The message is compared in full, which also shows that nothing else is added to it.
TEST_F(OAuthSignIn, AnUnavailableTokenEndPointAtSignInSaysSoAndToTryLater)
{
    authorization.setDown(true);
    const auto client = signIn();
    ASSERT_FALSE(client);
    EXPECT_EQ(client.error(), "The sign-in service is unavailable (HTTP 503): try again later");
}

}  // namespace
}  // namespace plexar::test
