/*
 * Checks how a login turns an instance and typed credentials into a recorded session, and how a
 * session is resumed, replaced or removed. A JWT login posts to the fake server and needs a token
 * in the answer, while basic and no-auth logins are recorded without a request. Sessions are held
 * in the logins of the shared test session: a list of active ones, and a current one for a type,
 * which the tests read back after each step. A login that fails must leave both as they were.
 */
#include "startup/instance_login.h"

#include <gtest/gtest.h>

#include "backend/login_headers.h"
#include "backend/oauth2_client.h"
#include "backend/rest_service.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using test::FakeReply;
using test::RecordedRequest;

// Gives each test its own fake server, set up to answer a login with a token; a test that needs
// another answer calls answerWith before it logs in.
class InstanceLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        answerWith(200, R"({"token":"jwt-7","userName":"ann"})");
    }
    void TearDown() override
    {
        // The clients belong to the shared session and would outlive this test's server. TearDown
        // runs before the server member is destroyed, so they go first.
        test::restClients().clear();
    }

    void answerWith(int status, std::string body)
    {
        // status and body are captured by copy, because the handler runs after this method has
        // returned.
        server.setHandler([=](const RecordedRequest&) { return FakeReply{status, body}; });
    }
    AppInstance instance(std::int64_t id, std::optional<EntityType> type,
                         AuthorizationType authorization = AuthorizationType::JWT) const
    {
        // Name and code are derived from the id, so id 1 gives "Instance 1" and "I1"; the expected
        // notices and the token key further down rely on this.
        AppInstance made({.id = id,
                          .type = type,
                          .instanceName = "Instance " + std::to_string(id),
                          .instanceCode = "I" + std::to_string(id),
                          .hostName = server.baseUrl(),
                          .authorizationType = authorization,
                          .loginUrl = server.baseUrl() + "/login"});
        return made;
    }
    static std::vector<std::int64_t> listedIds()
    {
        std::vector<std::int64_t> ids;
        // An instance without an id is listed as -1, so it shows up as a mismatch instead of being
        // left out.
        for (const auto& session : test::session().logins().activeSessions())
            ids.push_back(std::get<AppInstance>(session).id.value_or(-1));
        return ids;
    }

    test::FakeHttpServer server;
    const LoginCredentials ann{"ann", "pw"};
};

TEST_F(InstanceLoginTest, JwtLoginPostsTheCredentialsAndRecordsTheSession)
{
    const LoginOutcome outcome = InstanceLogin::login(test::session(), instance(1, EntityType::oracleCloud), ann);

    ASSERT_TRUE(outcome.loggedIn);
    EXPECT_EQ(outcome.instance.token, "jwt-7");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/login");
    // Compared as parsed JSON, so the order of the keys and the spacing in the body do not matter.
    EXPECT_EQ(Json::parse(server.requests()[0].body), Json({{"username", "ann"}, {"password", "pw"}}));
    EXPECT_EQ(listedIds(), std::vector<std::int64_t>{1});
    const auto session = test::session().logins().getLoginSession(EntityType::oracleCloud);
    ASSERT_TRUE(session && session->instance);
    EXPECT_EQ(session->instance->id, 1);
    EXPECT_EQ(session->username, "ann");
}

TEST_F(InstanceLoginTest, FailedJwtLoginsLeaveTheEarlierSessionAsItWas)
{
    // Recorded directly, without a login. This is the earlier session that each failing case below
    // must leave in place.
    InstanceLogin::recordSession(test::session().logins(), instance(9, EntityType::oracleCloud, AuthorizationType::basic),
                                 {"bob", "x"});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Only the start of the sheet is compared, since the text for an unreachable server goes
        // on with details after the colon. No value means that no sheet may appear.
        std::optional<std::string> sheetStart;
        std::string messageLine;
    };
    const int closed = test::closedPort();
    // A 401, a 403 and a 200 without a token all read as wrong credentials. A 500 shows its status
    // and the title from the body. An answer that is not JSON and a server that cannot be reached
    // also fill the bottom sheet.
    const std::vector<Case> cases = {
        {"refused", [&] { answerWith(401, R"({"message":"no"})"); }, std::nullopt, "Wrong Credentials"},
        {"forbidden", [&] { answerWith(403, R"({"message":"locked"})"); }, std::nullopt, "Wrong Credentials"},
        {"no token", [&] { answerWith(200, R"({"userName":"ann"})"); }, std::nullopt, "Wrong Credentials"},
        {"server error", [&] { answerWith(500, R"({"title":"Login service down"})"); }, std::nullopt,
         "HTTP 500: Login service down"},
        {"not json", [&] { answerWith(200, "<html>sign in</html>"); },
         "Unable to login  : The login answer is not a JSON object", "The login answer is not a JSON object"},
        {"unreachable", [] {}, "Unable to login  : The server http://127.0.0.1:" + std::to_string(closed) + " cannot be reached: ",
         "Connection Error : Make sure you are online"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the login, which gets whatever answer is set at that time. The
        // unreachable case arranges nothing, because its login goes to the closed port instead.
        c.arrange();
        // The Oracle-similar dialect makes a failed POST up as a 400 for its callers; the
        // login sees the failure itself.
        AppInstance target = instance(2, std::string(c.name) == "unreachable" ? EntityType::oracleCloudSimilar
                                                                               : EntityType::oracleCloud);
        if (std::string(c.name) == "unreachable")
            target.loginUrl = "http://127.0.0.1:" + std::to_string(closed) + "/login";
        const LoginOutcome outcome = InstanceLogin::login(test::session(), target, ann);
        EXPECT_FALSE(outcome.loggedIn);
        EXPECT_EQ(outcome.messageLine, c.messageLine);
        if (c.sheetStart)
            EXPECT_TRUE(outcome.bottomSheet && outcome.bottomSheet->starts_with(*c.sheetStart))
                << outcome.bottomSheet.value_or("");
        else
            EXPECT_FALSE(outcome.bottomSheet);
        // oracleCloud holds one session at a time, so a login that ended the earlier one before it
        // knew the answer would leave this list without 9.
        EXPECT_EQ(listedIds(), std::vector<std::int64_t>{9});
        EXPECT_EQ(test::session().logins().getLoginSession(EntityType::oracleCloud)->username, "bob");
    }
}

// Its requests and role access need a token login: a basic instance of the type is told
// how it signs in, and nothing is recorded.
TEST_F(InstanceLoginTest, AnOracleSimilarInstanceWithBasicAuthorizationIsToldHowItSignsIn)
{
    const LoginOutcome outcome = InstanceLogin::login(
        test::session(), instance(5, EntityType::oracleCloudSimilar, AuthorizationType::basic), ann);
    EXPECT_FALSE(outcome.loggedIn);
    EXPECT_EQ(outcome.bottomSheet, "An instance of type oracleCloudSimilar signs in with JWT (its Login Url answers a "
                                   "token and the user's roles) or with OAuth2Local: choose one of them as its "
                                   "Authorization Type. Basic authorization cannot serve its requests.");
    EXPECT_TRUE(test::session().logins().activeSessions().empty());
    // The refusal comes from the type and authorization alone, before anything is sent.
    EXPECT_TRUE(server.requests().empty());
}

// A second login to a listed instance resumes its session, as its row on the Sessions page
// does: of two instances of one back-end, the requests go to it again; nothing is sent
// and the credentials typed now are not taken.
TEST_F(InstanceLoginTest, ASecondLoginToAListedInstanceResumesItsSession)
{
    // After the loop instance 2 is the current session of the type, so the third login has to
    // switch back to 1 for the checks to hold.
    for (const std::int64_t id : {1, 2})
        ASSERT_TRUE(
            InstanceLogin::login(test::session(), instance(id, EntityType::serviceNow, AuthorizationType::basic), ann)
                .loggedIn);
    const LoginOutcome again = InstanceLogin::login(
        test::session(), instance(1, EntityType::serviceNow, AuthorizationType::basic), {"bob", "other"});
    EXPECT_TRUE(again.loggedIn);
    EXPECT_EQ(again.instance.id, 1);
    EXPECT_EQ(again.bottomSheet, std::nullopt);
    EXPECT_EQ(again.notice, "Instance 1 is signed in already: its dashboard opens. To sign in again, end its "
                            "session on the Sessions page first.");
    // Resuming changes which session is current, but neither the order nor the length of the list.
    EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{1, 2}));
    const auto current = test::session().logins().getLoginSession(EntityType::serviceNow);
    EXPECT_EQ(current->instance->id, 1);
    EXPECT_EQ(current->username, "ann");
    EXPECT_TRUE(server.requests().empty());
}

// Every authorization type resumes a listed session the same way, an OAuth one with the
// token its sign-in left; an instance without a session is left to its sign-in.
TEST_F(InstanceLoginTest, EveryAuthorizationTypeResumesItsListedSession)
{
    for (AuthorizationType authorization : {AuthorizationType::basic, AuthorizationType::noAuth,
                                            AuthorizationType::JWT, AuthorizationType::OAuth2,
                                            AuthorizationType::OAuth2Local}) {
        SCOPED_TRACE(toValue(authorization));
        // Without the reset, the sessions of the authorization type before would still be listed
        // and could be the ones resumed.
        test::session().resetForTests();
        AppInstance signedIn = instance(1, EntityType::serviceNow, authorization);
        signedIn.token = "T1";
        InstanceLogin::recordOAuthSession(test::session().logins(), signedIn);
        // Recorded second, so that instance 1 is listed but no longer current when it is resumed.
        InstanceLogin::recordSession(test::session().logins(), instance(2, EntityType::serviceNow, authorization), ann);
        EXPECT_FALSE(InstanceLogin::resumeListedSession(test::session(), instance(3, EntityType::serviceNow,
                                                                                  authorization)));

        // The instance passed in carries no token, so the "T1" found below can only come from the
        // listed session.
        const auto resumed = InstanceLogin::resumeListedSession(test::session(), instance(1, EntityType::serviceNow,
                                                                                          authorization));
        ASSERT_TRUE(resumed);
        EXPECT_TRUE(resumed->loggedIn);
        EXPECT_EQ(resumed->notice, "Instance 1 is signed in already: its dashboard opens. To sign in again, end its "
                                   "session on the Sessions page first.");
        EXPECT_EQ(test::session().logins().getLoginSession(EntityType::serviceNow)->instance->token, "T1");
        EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{1, 2}));
    }
    EXPECT_TRUE(server.requests().empty());
}

// Logs in twice under each type and looks at who is left. For the three types in the loop the list
// goes from 1 to 2, even though the second login uses another authorization; for serviceNow it
// becomes 1, 2, with the later login as the current one.
TEST_F(InstanceLoginTest, OneSessionTypesEndTheEarlierSessionOthersKeepBoth)
{
    for (EntityType type : {EntityType::oracleCloud, EntityType::sapHana, EntityType::sapHanaCloud}) {
        SCOPED_TRACE(toValue(type));
        test::session().resetForTests();
        ASSERT_TRUE(InstanceLogin::login(test::session(), instance(1, type, AuthorizationType::basic), ann).loggedIn);
        ASSERT_TRUE(InstanceLogin::login(test::session(), instance(2, type, AuthorizationType::noAuth), ann).loggedIn);
        EXPECT_EQ(listedIds(), std::vector<std::int64_t>{2});
    }
    test::session().resetForTests();
    ASSERT_TRUE(
        InstanceLogin::login(test::session(), instance(1, EntityType::serviceNow, AuthorizationType::basic), ann)
            .loggedIn);
    ASSERT_TRUE(
        InstanceLogin::login(test::session(), instance(2, EntityType::serviceNow, AuthorizationType::basic), ann)
            .loggedIn);
    EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(test::session().logins().getLoginSession(EntityType::serviceNow)->instance->id, 2);
    EXPECT_TRUE(server.requests().empty());  // basic and no-auth logins send nothing
}

TEST_F(InstanceLoginTest, AnInstanceWithoutTypeLogsInAsOracleCloudWithItsStoredPassword)
{
    AppInstance untyped = instance(3, std::nullopt, AuthorizationType::basic);
    untyped.password = "stored";
    // The typed password is empty, so the stored one is used. The missing type is filled in as
    // well, and the session is found under that type.
    const LoginOutcome outcome = InstanceLogin::login(test::session(), untyped, {"ann", ""});
    ASSERT_TRUE(outcome.loggedIn);
    EXPECT_EQ(outcome.instance.type, EntityType::oracleCloud);
    EXPECT_EQ(test::session().logins().getLoginSession(EntityType::oracleCloud)->password, "stored");
}

// Where no credential store kept the password, the one typed at login serves the
// session's requests; without one the login is refused and nothing is recorded.
TEST_F(InstanceLoginTest, TheTypedCredentialsServeTheSessionAndAMissingPasswordIsRefused)
{
    AppInstance desk = instance(4, EntityType::serviceNow, AuthorizationType::basic);
    desk.userName = "kept";
    // The stored user name does not help here: with neither a typed nor a stored password the
    // login stops.
    const LoginOutcome refused = InstanceLogin::login(test::session(), desk, {"ann", ""});
    EXPECT_FALSE(refused.loggedIn);
    EXPECT_EQ(refused.bottomSheet, std::string(kEnterCredentialsMessage));
    EXPECT_TRUE(test::session().logins().activeSessions().empty());

    desk.password = "stored";
    // Typed values win over stored ones: the session holds "ann" and "typed", not "kept" and
    // "stored".
    const LoginOutcome outcome = InstanceLogin::login(test::session(), desk, {"ann", "typed"});
    ASSERT_TRUE(outcome.loggedIn);
    const auto session = test::session().logins().getAppInstance(EntityType::serviceNow);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->userName, "ann");
    EXPECT_EQ(session->password, "typed");
    EXPECT_EQ(outcome.instance.password, "typed");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(InstanceLoginTest, RemovingASessionDropsItsTokenClientAndHeadersAndAllowsANewLogin)
{
    const AppInstance oracle = instance(1, EntityType::oracleCloud);
    ASSERT_TRUE(InstanceLogin::login(test::session(), oracle, ann).loggedIn);
    // Leaves something under each key that removal has to clear: the OAuth client is filed under
    // the instance id 1, the token under the instance code "I1".
    test::session().logins().keepOAuthClient(1, std::make_shared<FixedTokenClient>(std::nullopt));
    test::session().logins().keepJwsToken("I1", "jwt-7");
    // Shows that there are headers to lose; otherwise the check for empty ones after the removal
    // would prove nothing.
    ASSERT_FALSE(getLoginMapData(test::session().logins(), EntityType::oracleCloud).empty());

    // The argument is a position in the list of active sessions, not an instance id: 0 removes
    // instance 1.
    InstanceLogin::removeActiveSession(test::session().logins(), 0);
    InstanceLogin::removeActiveSession(test::session().logins(), 5);  // out of range: nothing

    EXPECT_TRUE(test::session().logins().activeSessions().empty());
    EXPECT_FALSE(test::session().logins().jwsToken().contains("I1"));
    EXPECT_FALSE(test::session().logins().oAuthValues().contains(1));
    EXPECT_FALSE(test::session().logins().getLoginSession(EntityType::oracleCloud));
    EXPECT_TRUE(getLoginMapData(test::session().logins(), EntityType::oracleCloud).empty());
    EXPECT_TRUE(InstanceLogin::login(test::session(), oracle, ann).loggedIn);
}

TEST_F(InstanceLoginTest, CredentialsAreRequiredUnlessAnApiKeyOrOAuthServes)
{
    // A login key frees the user from typing credentials only if it has text; an empty one counts
    // as none, and so does having no instance at all. Both OAuth types need no credentials either
    // and are routed to the OAuth sign-in.
    AppInstance withKey = instance(1, EntityType::oracleCloud);
    withKey.loginKey = "key";
    AppInstance emptyKey = instance(2, EntityType::oracleCloud);
    emptyKey.loginKey = "";
    EXPECT_TRUE(InstanceLogin::credentialsRequired(nullptr));
    EXPECT_FALSE(InstanceLogin::credentialsRequired(&withKey));
    EXPECT_TRUE(InstanceLogin::credentialsRequired(&emptyKey));
    for (AuthorizationType oauth : {AuthorizationType::OAuth2, AuthorizationType::OAuth2Local}) {
        const AppInstance viaOAuth = instance(3, EntityType::oracleCloud, oauth);
        EXPECT_FALSE(InstanceLogin::credentialsRequired(&viaOAuth));
        EXPECT_EQ(InstanceLogin::routeFor(viaOAuth), LoginRoute::oauth);
    }

    const AppInstance plain = instance(4, EntityType::oracleCloud);
    EXPECT_FALSE(InstanceLogin::hasCredentials(plain, {"ann", ""}));
    // The text "null" as a user name counts as missing, even with a password beside it.
    EXPECT_FALSE(InstanceLogin::hasCredentials(plain, {"null", "pw"}));
    EXPECT_TRUE(InstanceLogin::hasCredentials(plain, {"ann", "pw"}));
    AppInstance stored = plain;
    // A stored password makes up for an empty typed one, so the same credentials that failed for
    // plain now pass.
    stored.password = "kept";
    EXPECT_TRUE(InstanceLogin::hasCredentials(stored, {"ann", ""}));
}

TEST_F(InstanceLoginTest, DisplayNameOfTheWebInstance)
{
    AppInstance web = instance(1, EntityType::webLocal);
    // For the web instance the stored name is made readable: the underscore becomes a space and
    // only the first letter of each word stays a capital.
    web.instanceName = "QORVANE_WEB";
    EXPECT_EQ(InstanceLogin::displayName(web), "Qorvane Web");
    EXPECT_EQ(InstanceLogin::displayName(instance(2, EntityType::oracleCloud)), "Instance 2");
}

}  // namespace
}  // namespace plexar
