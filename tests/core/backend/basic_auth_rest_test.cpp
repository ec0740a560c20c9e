// The QuickBooks, Salesforce and ServiceNow clients against an in-process back-end.
#include <gtest/gtest.h>

#include "backend/upload_file.h"
#include "core/backend/rest_fixture.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

constexpr auto QB = EntityType::quickBooks;
constexpr auto SF = EntityType::salesForce;
constexpr auto SN = EntityType::serviceNow;
// The length of this array decides the request counts checked below: three types with two calls
// each give the 6 foreign requests, and one patch per type gives the 3 in the failures test.
constexpr EntityType kBasicDialects[] = {QB, SF, SN};

// The password itself contains a colon. Basic credentials are parted at the first one, so this is
// still user qa with password pw:1.
const std::string kBasic = "Basic cWE6cHc6MQ==";  // qa:pw:1, the instance's own user
const std::string kOAuth = "Bearer acc-1";

// Values that posting drops, next to values it keeps.
const Json kLooseData = Json::parse(R"({"a":1,"b":"","c":null,"d":"NULL","@odata.context":"x","e":0,"f":" "})");
// Three of the seven members remain. The empty text, the null, the word NULL and the
// @odata.context key are dropped, while the number 0 and the single blank stay, so neither zero
// nor blank text counts as empty.
const std::string kCleanedBody = R"({"a":1,"e":0,"f":" "})";

// Lets the tables name a verb as text and one loop run them all. The data is passed on for POST,
// PUT and PATCH only, and whatever is not matched above the last line goes to delete_.
RestAnswer call(RestService& client, std::string_view verb, const std::string& url, const Json& data = {})
{
    if (verb == "GET")
        return client.get(url);
    if (verb == "POST")
        return client.post(url, data);
    if (verb == "PUT")
        return client.put(url, data);
    if (verb == "PATCH")
        return client.patch(url, data);
    return client.delete_(url);
}

// What each verb sends as body, whichever path it takes.
struct VerbCase {
    std::string verb;
    Json data;
    // Compared with the body the server recorded, where an empty string means that none arrived.
    std::string body;
};

// POST is the one verb whose body differs from its data: it is cleaned first, and when cleaning
// leaves no member, as with an empty text and the word null, no body is sent. PUT and PATCH send
// the data as given, nulls and empty texts included.
const std::vector<VerbCase>& verbCases()
{
    static const std::vector<VerbCase> cases = {
        {"GET", nullptr, ""},
        {"POST", kLooseData, kCleanedBody},
        {"POST", Json::parse(R"({"b":"","c":"null"})"), ""},  // nothing left: no body
        {"PUT", kLooseData, kLooseData.dump()},
        {"PATCH", kLooseData, kLooseData.dump()},
        {"DELETE", nullptr, ""},
    };
    return cases;
}

class BasicAuthRestTest : public test::RestFixture {
protected:
    // Sets user name, password and id token together, whatever the authorization type, so the
    // header that arrives shows which of them the client chose.
    AppInstance withUser(EntityType type, AuthorizationType authorization = AuthorizationType::basic) const
    {
        AppInstance made = instance(type, authorization);
        made.userName = "qa";
        made.password = "pw:1";
        made.idToken = "id-token";
        return made;
    }
    // Hides the fixture's url(path), which therefore has to be called with its class name. The %20
    // must reach the server still encoded, neither decoded nor encoded twice.
    std::string url() const { return RestFixture::url("/api/items/5?fields=a%20b"); }
};

// The plain path of an instance whose authorization type is JWT: Basic credentials on
// every verb but the GET of QuickBooks and Salesforce, which follows the authorization type.
// QuickBooks asks for JSON on every verb.
struct PlainCase {
    EntityType type;
    std::string verb;
    // True means exactly application/json; false covers a missing header as well as any other
    // value. The same holds for contentTypeJson.
    bool acceptsJson;
    std::string authorization;
    bool contentTypeJson;
};

// Each row is joined with the verb cases of the same verb. POST has two of those, so the 15 rows
// lead to 18 requests. No OAuth client is given here, which keeps QuickBooks and Salesforce on the
// plain path.
TEST_F(BasicAuthRestTest, PlainPathHeadersByDialectAndVerb)
{
    const std::string& jwt = test::kJwtBearer;
    const PlainCase cases[] = {
        {QB, "GET", true, jwt, true},        {SF, "GET", false, jwt, true},       {SN, "GET", true, kBasic, false},
        {QB, "POST", true, kBasic, true},    {SF, "POST", true, kBasic, true},    {SN, "POST", true, kBasic, true},
        {QB, "PUT", true, kBasic, true},     {SF, "PUT", true, kBasic, true},     {SN, "PUT", true, kBasic, true},
        {QB, "PATCH", true, kBasic, true},   {SF, "PATCH", true, kBasic, true},   {SN, "PATCH", true, kBasic, true},
        {QB, "DELETE", true, kBasic, false}, {SF, "DELETE", true, kBasic, false}, {SN, "DELETE", true, kBasic, false},
    };
    for (const auto& row : cases) {
        for (const auto& verb : verbCases()) {
            if (verb.verb != row.verb)
                continue;
            SCOPED_TRACE(std::string(toText(row.type)) + " " + row.verb + " " + verb.data.dump());
            auto rest = client(withUser(row.type, AuthorizationType::JWT));
            const auto answer = call(*rest, row.verb, url(), verb.data);
            ASSERT_TRUE(answer) << answer.error();
            // There are two layers to unwrap: the outer result separates an answer from a failure,
            // and the optional inside is empty when there was no address to call. Both are
            // asserted because the next line reads through them.
            ASSERT_TRUE(answer->has_value());
            EXPECT_EQ((*answer)->statusCode, 200);

            const auto seen = server.requests().back();
            EXPECT_EQ(seen.method, row.verb);
            EXPECT_EQ(seen.path, "/api/items/5");
            EXPECT_EQ(seen.query, "fields=a%20b");
            // A missing header compares unequal to the text, so this yields false instead of
            // failing on an absent value.
            EXPECT_EQ(seen.header("Accept") == "application/json", row.acceptsJson);
            EXPECT_EQ(seen.header("Authorization"), row.authorization);
            EXPECT_EQ(seen.header("Content-Type") == "application/json", row.contentTypeJson);
            EXPECT_EQ(seen.body, verb.body);
        }
    }
}

// Only QuickBooks, whose service answers XML unless asked otherwise, asks for JSON.
TEST_F(BasicAuthRestTest, OAuthPathCarriesTheBearerTokenOnEveryVerb)
{
    // The client is kept under number 1, which the instances of all three types carry, so one call
    // before the loop serves every round.
    giveOAuthClient(1);
    for (const auto type : kBasicDialects) {
        auto rest = client(withUser(type, AuthorizationType::OAuth2));
        for (const auto& verb : verbCases()) {
            SCOPED_TRACE(std::string(toText(type)) + " " + verb.verb);
            ASSERT_TRUE(call(*rest, verb.verb, url(), verb.data));
            const auto seen = server.requests().back();
            EXPECT_EQ(seen.method, verb.verb);
            EXPECT_EQ(seen.header("authorization"), kOAuth);
            // Here the content type is sent even with GET and DELETE, which have no body; on the
            // plain path DELETE goes without it.
            EXPECT_EQ(seen.header("content-type"), "application/json");
            EXPECT_EQ(seen.header("accept") == "application/json", type == QB);
            EXPECT_EQ(seen.body, verb.body);
        }
    }
}

// QuickBooks and Salesforce use an OAuth2 client kept for the instance whatever its
// authorization type; ServiceNow only for OAuth2 kinds. Without a client, the plain path.
TEST_F(BasicAuthRestTest, WhichRequestsGoThroughTheOAuthClient)
{
    struct Case {
        EntityType type;
        AuthorizationType authorization;
        bool clientKept;
        std::string getAuthorization;
    };
    // The last three rows show what happens without a client. Under OAuth2, QuickBooks sends the
    // id token as bearer on a GET, while ServiceNow falls back to the Basic credentials;
    // Salesforce, set to basic, sends those too.
    const Case cases[] = {
        {QB, AuthorizationType::basic, true, kOAuth},
        {SF, AuthorizationType::noAuth, true, kOAuth},
        {SN, AuthorizationType::basic, true, kBasic},
        {SN, AuthorizationType::OAuth2Local, true, kOAuth},
        {SN, AuthorizationType::OAuth2, false, kBasic},
        {QB, AuthorizationType::OAuth2, false, "Bearer id-token"},
        {SF, AuthorizationType::basic, false, kBasic},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(toText(row.type)) + " " + std::string(toText(row.authorization)));
        // The session outlasts a round of this loop, so a client given for an earlier row would
        // still be found and a row with clientKept false would not test what it says.
        test::session().logins().forgetOAuthClient(1);
        if (row.clientKept)
            giveOAuthClient(1);
        ASSERT_TRUE(client(withUser(row.type, row.authorization))->get(url()));
        EXPECT_EQ(server.requests().back().header("authorization"), row.getAuthorization);
    }
}

TEST_F(BasicAuthRestTest, BasicCredentialsFromTheInstance)
{
    struct Case {
        std::optional<std::string> userName;
        std::optional<std::string> password;
        // Unset means that the request goes out without the header. That is the outcome for a
        // missing or empty user name, unlike a missing password, which stops the request.
        std::optional<std::string> authorization;
    };
    // The first row has six characters around and including the colon, but ë and ä take two bytes
    // each in UTF-8, so eight bytes are encoded. Latin-1 would give six bytes and another text.
    const Case cases[] = {
        {"Zoë", "pä", "Basic Wm/Dqzpww6Q="},  // UTF-8 bytes
        {std::nullopt, "pw", std::nullopt},
        {"", "pw", std::nullopt},
    };
    for (const auto& row : cases) {
        AppInstance made = withUser(SN);
        made.userName = row.userName;
        made.password = row.password;
        ASSERT_TRUE(client(made)->delete_(url()));
        EXPECT_EQ(server.requests().back().header("authorization"), row.authorization)
            << row.userName.value_or("<none>");
    }
}

// A user name without a password ("qa:") would only be refused: nothing is sent, and the
// user learns to type the password at login.
TEST_F(BasicAuthRestTest, AnEmptyPasswordIsNeverSent)
{
    // An unset password and an empty one must end the same way. The user name stays qa, since
    // without a user name the request would be sent with no credentials.
    for (const std::optional<std::string>& password : {std::optional<std::string>(), std::optional<std::string>("")}) {
        AppInstance made = withUser(SN);
        made.password = password;
        const RestAnswer answer = client(made)->get(url());
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error(), "Not sent: the password of instance 1 is not known. Log out, then log in again "
                                  "and type the password (no credential store keeps it).");
    }
    // Asked after both rounds, so it covers the unset and the empty password alike.
    EXPECT_TRUE(server.requests().empty());
}

// Both ways of authorizing are tried for each type: a POST with the instance's Basic credentials,
// then a GET with an OAuth client kept. The requests must still arrive at the other server, only
// without the Authorization header.
TEST_F(BasicAuthRestTest, CredentialsGoOnlyToTheInstancesOwnHost)
{
    test::FakeHttpServer elsewhere;
    const std::string foreign = elsewhere.baseUrl() + "/next?page=2";
    for (const auto type : kBasicDialects) {
        SCOPED_TRACE(toText(type));
        // The round before left a client behind, and QuickBooks and Salesforce would use it even
        // for a basic instance, so the POST would no longer test the Basic credentials.
        test::session().logins().forgetOAuthClient(1);
        ASSERT_TRUE(client(withUser(type))->post(foreign, Json{{"a", 1}}));
        giveOAuthClient(1);
        ASSERT_TRUE(client(withUser(type, AuthorizationType::OAuth2))->get(foreign));
    }
    const auto requests = elsewhere.requests();
    // Three types with two calls each. Asserting the count first keeps the loop below from passing
    // on an empty list.
    ASSERT_EQ(requests.size(), 6u);
    for (const auto& seen : requests)
        EXPECT_EQ(seen.header("authorization"), std::nullopt) << seen.method;
    EXPECT_TRUE(server.requests().empty());
}

// An answer of any status is a result whose body is handed over unchanged, even HTML. Errors are
// left for calls that got no answer or could not be made.
TEST_F(BasicAuthRestTest, AnswersOfAnyStatusAndFailures)
{
    server.setHandler([](const test::RecordedRequest&) {
        return test::FakeReply{404, "<html>no such record</html>", "text/html"};
    });
    for (const auto type : kBasicDialects) {
        SCOPED_TRACE(toText(type));
        auto rest = client(withUser(type));
        const auto missing = rest->patch(url(), Json{{"a", 1}});
        ASSERT_TRUE(missing) << missing.error();
        ASSERT_TRUE(missing->has_value());
        EXPECT_EQ((*missing)->statusCode, 404);
        EXPECT_EQ((*missing)->body, "<html>no such record</html>");

        // No address is not an error: the call succeeds with an empty optional, and the count at
        // the end shows that nothing was sent.
        const auto none = rest->get(std::nullopt);
        ASSERT_TRUE(none);
        EXPECT_FALSE(none->has_value());

        // Two different failures: a port on which nothing listens, and an address whose port is
        // not a number.
        EXPECT_FALSE(rest->get("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/x"));
        EXPECT_FALSE(rest->delete_("http://host:port/x"));

        const auto upload = rest->fileUpload(url(), UploadFile{"a.txt", "bytes"});
        ASSERT_FALSE(upload);
        EXPECT_EQ(upload.error(), std::string(rest->dialectName()) + ".fileUpload is not implemented");
    }
    EXPECT_EQ(server.requests().size(), 3u);  // the three patches
}

// The entity details come from the URL of the fixture's Oracle Cloud login, but carry the
// instance's own credentials (never that login's), and a second call is served from the
// kept document.
TEST_F(BasicAuthRestTest, EntityDetailsAreFetchedOnceWithTheInstancesCredentials)
{
    server.setHandler([](const test::RecordedRequest&) { return test::FakeReply{200, R"({"ItemNumber":"A"})"}; });
    for (const auto type : kBasicDialects) {
        SCOPED_TRACE(toText(type));
        // Details kept from the previous type would otherwise answer this one without a request,
        // and the count of before + 1 would not be reached.
        test::session().replies().clearLoginCaches();
        // The server goes on recording through all rounds, so the check counts from here rather
        // than from zero.
        const auto before = server.requests().size();

        auto rest = client(withUser(type));
        // The second round must return the same document while adding no request, which shows that
        // it came from the cache.
        for (int call = 0; call < 2; ++call) {
            const auto details = rest->fetchEntityDetails("fscm", "itemsV2", "ItemNumber=A");
            ASSERT_TRUE(details);
            EXPECT_EQ(*details, Json::parse(R"({"ItemNumber":"A"})"));
        }
        ASSERT_EQ(server.requests().size(), before + 1);
        const auto seen = server.requests().back();
        // The first two arguments become parts of the path, and the third follows q= as it stands,
        // its own equals sign unencoded.
        EXPECT_EQ(seen.path, "/fscm/resources/11.13.18.05/itemsV2");
        EXPECT_EQ(seen.query, "q=ItemNumber=A");
        EXPECT_EQ(seen.header("authorization"), kBasic);
    }
}

}  // namespace
}  // namespace plexar
