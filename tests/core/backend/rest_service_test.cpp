// What every REST client shares: the dialect of an instance, the client cache, the
// cleaning of posted data, the road of a request and where credentials may go.
#include <gmock/gmock.h>

#include <vector>

#include "session/ended_sign_ins.h"
#include "backend/upload_file.h"
#include "core/backend/rest_fixture.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/log.h"

namespace plexar {
namespace {

class RestServiceTest : public test::RestFixture {};

// --- Dialects and the client cache ---

struct DialectCase {
    EntityType type;
    const char* dialect;
};

// Several types share one dialect, so the table holds more rows than there are client classes. A
// type without a row here is not checked.
const DialectCase kDialects[] = {
    {EntityType::oracleCloud, "OracleCloudRest"},
    {EntityType::oracleEBS, "OracleCloudRest"},
    {EntityType::sapHana, "OracleCloudRest"},
    {EntityType::sapHanaCloudSimilar, "OracleCloudRest"},
    {EntityType::qorREST, "OracleCloudRest"},
    {EntityType::local, "OracleCloudRest"},
    {EntityType::oracleCloudSimilar, "OracleCloudSimilarRest"},
    {EntityType::sapHanaCloud, "SapCloudRest"},
    {EntityType::externalREST, "ExternalRest"},
    {EntityType::msDynamics, "MsDynamicsRest"},
    {EntityType::msDynamicsBusiness, "MsDynamicsRest"},
    {EntityType::quickBooks, "QuickBooksRest"},
    {EntityType::salesForce, "SalesForceRest"},
    {EntityType::serviceNow, "ServiceNowRest"},
};

TEST_F(RestServiceTest, EachTypeGetsItsDialect)
{
    // The rows leave the instance id at its default, so successive rows ask the cache for the same
    // id with another type. A client kept from the row before would show up as a wrong dialect
    // name.
    for (const auto& row : kDialects)
        EXPECT_EQ(test::restClients().clientOf(instance(row.type, AuthorizationType::basic))->dialectName(),
                  row.dialect)
            << toText(row.type);
}

TEST_F(RestServiceTest, CacheIsKeyedByInstanceIdAndFollowsTheRecord)
{
    const AppInstance first = instance(EntityType::oracleCloud, AuthorizationType::basic, 1);
    const auto client = test::restClients().clientOf(first);
    // Comparing pointers proves that an unchanged record gets the very same client back, not an
    // equal new one.
    EXPECT_EQ(test::restClients().clientOf(first), client);

    // Same name, other id and type: a client of its own.
    AppInstance namesake = instance(EntityType::externalREST, AuthorizationType::JWT, 2);
    // The name is made equal on purpose: if the cache went by name, this lookup would return the
    // first client.
    namesake.instanceName = first.instanceName;
    const auto other = test::restClients().clientOf(namesake);
    EXPECT_NE(other, client);
    EXPECT_EQ(other->dialectName(), "ExternalRest");

    // An edited record or a new login token rebuilds the client; the old one stays usable.
    AppInstance edited = first;
    edited.type = EntityType::oracleCloudSimilar;
    const auto rebuilt = test::restClients().clientOf(edited);
    EXPECT_EQ(rebuilt->dialectName(), "OracleCloudSimilarRest");
    AppInstance loggedIn = edited;
    // The token is part of the record, so a new login alone, with type and id unchanged, must
    // yield a new client.
    loggedIn.token = "new-token";
    const auto relogged = test::restClients().clientOf(loggedIn);
    EXPECT_NE(relogged, rebuilt);
    EXPECT_EQ(relogged->appInstance().token, "new-token");
    // The first client still holds the record it was built from, although the cache has since
    // replaced it twice; the shared pointer held here keeps it alive.
    EXPECT_EQ(client->appInstance(), first);
}

// --- Posted data ---

TEST_F(RestServiceTest, CleaningDropsEmptyValuesAndTheODataContext)
{
    // Ten members go in and five come out. Null, the empty string and the word null in upper or
    // mixed case count as empty; 0, false, a single blank and an empty list are real values and
    // stay.
    const Json data = {{"absent", nullptr},  {"empty", ""},          {"upper", "NULL"}, {"mixed", "Null"},
                       {"zero", 0},          {"blank", " "},         {"no", false},     {"list", Json::array()},
                       {"@odata.context", "$metadata#x"}, {"name", "Ann"}};
    // Comparing the dumped text also pins the order of the members that remain, which follows the
    // input.
    EXPECT_EQ(RestService::cleanDataBeforePosting(data).dump(),
              R"({"zero":0,"blank":" ","no":false,"list":[],"name":"Ann"})");
    // The input keeps its ten members, so cleaning works on a copy and callers may go on using
    // their data.
    EXPECT_EQ(data.size(), 10u);
}

// --- Operations a dialect leaves out ---

TEST_F(RestServiceTest, OperationsADialectLeavesOutFailAndSendNothing)
{
    // Two dialects are used to show that the error names the client's own dialect along with the
    // operation.
    const auto oracle = client(instance(EntityType::oracleCloud, AuthorizationType::basic));
    const auto external = client(instance(EntityType::externalREST, AuthorizationType::basic));
    const UploadFile file{"a.txt", "hi"};

    const auto upload = oracle->fileUpload(url("/up"), file);
    ASSERT_FALSE(upload);
    EXPECT_EQ(upload.error(), "OracleCloudRest.fileUpload is not implemented");
    EXPECT_EQ(external->fileUpload(url("/up"), file).error(), "ExternalRest.fileUpload is not implemented");
    EXPECT_EQ(external->fetchEntityDetails("fscmRestApi", "itemsV2", "x").error(),
              "ExternalRest.fetchEntityDetails is not implemented");
    // The refusal comes before the network, so the server must have seen nothing from the three
    // calls.
    EXPECT_TRUE(server.requests().empty());
}

// --- Where credentials go ---

TEST_F(RestServiceTest, CredentialsStayWithTheInstancesOwnHost)
{
    // A second server with its own base URL stands for a foreign host; the instances themselves
    // point to the fixture's server.
    test::FakeHttpServer elsewhere;
    elsewhere.setHandler([](const test::RecordedRequest&) { return test::FakeReply{200, "{}"}; });
    // The id must match the OAuth2 instance built below, since OAuth clients are kept by instance
    // id.
    giveOAuthClient(9);
    const auto plain = client(instance(EntityType::oracleCloud, AuthorizationType::basic));
    const auto jwt = client(instance(EntityType::externalREST, AuthorizationType::JWT));
    const auto oauth = client(instance(EntityType::oracleCloud, AuthorizationType::OAuth2, 9));

    // A full address outside the instance's host, such as a next-page link, is still requested;
    // what is withheld is the authorization header. The three foreign calls cover Basic, JWT and
    // OAuth2 as well as three different verbs.
    ASSERT_TRUE(plain->get(elsewhere.baseUrl() + "/next?page=2"));
    ASSERT_TRUE(jwt->delete_(elsewhere.baseUrl() + "/x"));
    ASSERT_TRUE(oauth->post(elsewhere.baseUrl() + "/x", {{"a", 1}}));
    ASSERT_TRUE(plain->get(url("/own")));

    const auto foreign = elsewhere.requests();
    ASSERT_EQ(foreign.size(), 3u);
    for (const auto& seen : foreign) {
        EXPECT_EQ(seen.header("authorization"), std::nullopt) << seen.method;
        // An Oracle Cloud record is written in the ADF item type.
        EXPECT_EQ(seen.header("content-type"), seen.method == "POST" ? "application/vnd.oracle.adf.resourceitem+json"
                                                                      : "application/json")
            << seen.method;
    }
    // The counterpart: the same Basic client does send its header to its own host. Index 0 is that
    // call, because the three before it went to the other server.
    EXPECT_EQ(server.requests().at(0).header("authorization"), test::kOracleBasic);
}

TEST_F(RestServiceTest, ASessionOpenedForAnotherHostLendsNoCredentials)
{
    // The stored session has the same entity type as the client below but another host, so finding
    // a session by type is not enough to use its credentials.
    AppInstance otherHost = instance(EntityType::oracleCloud, AuthorizationType::basic, 4);
    otherHost.hostName = "https://erp.example.com";
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "pw", otherHost});

    // The request itself still succeeds; it goes out without an authorization header.
    ASSERT_TRUE(client(instance(EntityType::oracleCloud, AuthorizationType::basic))->get(url("/items")));
    EXPECT_EQ(server.requests().at(0).header("authorization"), std::nullopt);
}

TEST_F(RestServiceTest, AnAddressTheTransportWouldReadApartSendsNothing)
{
    using namespace std::string_literals;
    // The instance lives at erp.example.com; libcurl, stopping at the NUL, would read the
    // host before it: the test server.
    giveOAuthClient(9);
    // The instance has a working OAuth client, so nothing but the address can stop these requests.
    AppInstance erp = instance(EntityType::oracleCloud, AuthorizationType::OAuth2, 9);
    erp.hostName = "http://erp.example.com";
    const auto oauth = client(erp);
    // The s suffix is essential: it makes a std::string that keeps the NUL and the text after it,
    // where a plain literal would end at the NUL and leave just the test server's address.
    const std::string disguised = server.baseUrl() + "\0@erp.example.com/items"s;

    // The NUL address goes through four verbs, and a further get tries a carriage return and line
    // feed, so the check is not tied to one verb or one character.
    const RestAnswer answers[] = {oauth->get(disguised), oauth->post(disguised, {{"a", 1}}),
                                  oauth->patch(disguised, {{"a", 1}}), oauth->delete_(disguised),
                                  oauth->get(server.baseUrl() + "\r\n@erp.example.com/items")};
    for (const auto& answer : answers) {
        ASSERT_FALSE(answer);
        EXPECT_THAT(answer.error(), ::testing::HasSubstr("holds a control character"));
    }
    // In the message, what stands before the @ is masked as ****, so neither the control character
    // nor the text around it is repeated.
    EXPECT_EQ(answers[0].error(), "Malformed URL, nothing was sent: the address holds a control character: "
                                  "http://****@erp.example.com/items");
    EXPECT_TRUE(server.requests().empty());
}

// An OAuth2 instance whose client has no token to give sends nothing: its sign-in has
// ended, which the request's error says and the session's EndedSignIns hear.
TEST_F(RestServiceTest, OAuthClientWithoutTokenSendsNothingAndEndsTheSignIn)
{
    std::vector<std::string> heard;
    test::session().endedSignIns().subscribe([&](const EndedSignIn& ended) { heard.push_back(ended.message); });
    // The client is registered but holds no token, which differs from having no client at all
    // under the id.
    giveOAuthClient(1, std::nullopt);
    const auto answer = client(instance(EntityType::oracleCloud, AuthorizationType::OAuth2))->get(url("/items"));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(),
              "The sign-in to instance 1 has ended: its login left no access token. Sign in again to go on.");
    // Comparing whole vectors checks two things at once: the listeners were told exactly once, and
    // with the same text the caller got.
    EXPECT_EQ(heard, std::vector<std::string>{answer.error()});
    EXPECT_TRUE(server.requests().empty());
}

// A 401 refusing the token as invalid (RFC 6750) is met with a renewed token and one more
// try; a client that cannot renew ends the sign-in after that one refusal.
TEST_F(RestServiceTest, ARefusedTokenIsRenewedAndTheRequestSentOnceMore)
{
    // The server accepts a single token value, so the outcome depends on which token the client
    // sends.
    server.setHandler([](const test::RecordedRequest& request) {
        if (request.header("authorization") == "Bearer fresh")
            return test::FakeReply{200, R"({"ok":true})"};
        return test::FakeReply{401, "{}", "application/json", {{"WWW-Authenticate", R"(Bearer error="invalid_token")"}}};
    });
    // Starts with a token the server refuses and swaps it on renewal. The assignment in
    // renewAccessToken both stores the new token and returns it, so later accessToken calls give
    // "fresh" too.
    struct Renewing final : OAuth2Client {
        Result<std::string> accessToken() override { return token; }
        Result<std::string> renewAccessToken(const std::string&) override { return token = "fresh"; }
        bool hasEnded() const override { return false; }
        std::string token = "stale";
    };
    test::session().logins().keepOAuthClient(1, std::make_shared<Renewing>());
    const auto oauth = client(instance(EntityType::oracleCloud, AuthorizationType::OAuth2));
    // A PATCH is used because it has a body, which has to be sent again with the second try.
    const auto renewed = oauth->patch(url("/items(1)"), {{"a", 1}});
    // Two layers are checked: the Result says whether the exchange worked, and the optional inside
    // says whether there is an answer. The error is read only when the Result failed.
    ASSERT_TRUE(renewed && *renewed) << (renewed ? "" : renewed.error());
    EXPECT_EQ((*renewed)->statusCode, 200);
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].header("authorization"), "Bearer stale");
    EXPECT_EQ(seen[1].header("authorization"), "Bearer fresh");
    // Method, path and body are joined into one string to show that the repeated request is the
    // same as the first apart from its token.
    EXPECT_EQ(seen[1].method + seen[1].path + seen[1].body, "PATCH/items(1){\"a\":1}");

    // This replaces the renewing client under id 1. The REST client made earlier picks up the
    // change, so the OAuth client is looked up per request and not fixed at construction.
    giveOAuthClient(1, "acc-1");  // a fixed token cannot be renewed
    const auto ended = oauth->get(url("/items"));
    ASSERT_FALSE(ended);
    EXPECT_EQ(ended.error(), "The sign-in to instance 1 has ended: the service no longer accepts its access token. "
                             "Sign in again to go on.");
    // Two requests came from the renewed PATCH and one from this get: without a new token there is
    // no second try.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(RestServiceTest, TheRoadFollowsTheAuthorizationType)
{
    // Registered under id 1, the default id of the instances below, so both OAuth2 kinds find it.
    giveOAuthClient(1);
    EXPECT_NE(client(instance(EntityType::oracleCloud, AuthorizationType::OAuth2))->getClient(), nullptr);
    EXPECT_NE(client(instance(EntityType::oracleCloud, AuthorizationType::OAuth2Local))->getClient(), nullptr);
    const auto basic = client(instance(EntityType::oracleCloud, AuthorizationType::basic));
    // Basic login has no OAuth client, so getClient gives null, yet getClientForRest still offers
    // a way to send.
    EXPECT_EQ(basic->getClient(), nullptr);
    EXPECT_NE(basic->getClientForRest(), nullptr);
    // No OAuth client was registered for id 2, and the Basic way is not used as a fallback.
    EXPECT_EQ(client(instance(EntityType::oracleCloud, AuthorizationType::OAuth2, 2))->getClientForRest(), nullptr);
}

TEST_F(RestServiceTest, NoLogLineShowsACredential)
{
    std::vector<std::string> lines;
    Log& log = *test::session().services().log;
    // Log lines are collected in memory, and the sink in use before is kept so that it can be put
    // back after the calls.
    const auto previous = log.replaceSink([&](std::string_view line) { lines.emplace_back(line); });
    AppInstance similar = instance(EntityType::oracleCloudSimilar, AuthorizationType::JWT);
    const auto oracle = client(instance(EntityType::oracleCloud, AuthorizationType::basic));
    const auto jwt = client(similar);
    // The reply carries the token as well, so logging of response bodies is covered along with
    // that of requests.
    server.setHandler([](const test::RecordedRequest&) { return test::FakeReply{200, R"({"token":"jwt-1"})"}; });

    // The calls place secrets in different spots: the query string, a top-level body member, a
    // nested body member and the authorization headers.
    ASSERT_TRUE(oracle->get(url("/items?access_token=jwt-1")));
    ASSERT_TRUE(oracle->patch(url("/items"), {{"password", "pw"}, {"name", "Ann"}}));
    ASSERT_TRUE(jwt->get(url("/items")));
    ASSERT_TRUE(jwt->patch(url("/items"), {{"nested", {{"apiKey", "jwt-1"}}}}));
    ASSERT_TRUE(jwt->delete_(url("/items")));
    log.replaceSink(previous);

    // Without this check the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("jwt-1")));
        // Cuts off the six characters of "Basic " so that the encoded credentials are searched for
        // alone and are found even if logged without the scheme.
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(test::kOracleBasic.substr(6))));
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("\"pw\"")));
    }
}

// --- Entity details ---

class EntityDetailsTest : public test::RestFixture {
protected:
    // Keeps failure and absence apart: a failed Result is reported as a test failure here, while a
    // successful one without a record comes back as nullopt for the caller to judge.
    std::optional<Json> fetch()
    {
        const auto details = oracle->fetchEntityDetails("fscmRestApi", "itemsV2", "ItemNumber=AS1");
        // EXPECT is needed rather than ASSERT, because a fatal assertion returns without a value
        // and cannot stand in a function that returns one.
        EXPECT_TRUE(details);
        return details ? *details : std::nullopt;
    }
    std::unique_ptr<RestService> oracle = client(instance(EntityType::oracleCloud, AuthorizationType::basic));
};

TEST_F(EntityDetailsTest, ARecordIsFetchedOnceAndKeptByUrl)
{
    server.setHandler([](const test::RecordedRequest&) { return test::FakeReply{200, R"({"ItemNumber":"AS1"})"}; });
    EXPECT_EQ(fetch(), (Json{{"ItemNumber", "AS1"}}));
    // The same call again must give the same record; the request count below shows that the second
    // one came from the kept reply.
    EXPECT_EQ(fetch(), (Json{{"ItemNumber", "AS1"}}));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/fscmRestApi/resources/11.13.18.05/itemsV2");
    EXPECT_EQ(seen[0].query, "q=ItemNumber=AS1");
    EXPECT_EQ(seen[0].header("authorization"), test::kOracleBasic);
    // The kept record is found under the full address including the query, so another query on the
    // same entity is another entry.
    EXPECT_TRUE(test::session().replies().recordReadAt(url("/fscmRestApi/resources/11.13.18.05/itemsV2") +
                                                       "?q=ItemNumber=AS1"));
}

TEST_F(EntityDetailsTest, FailedRepliesGiveNothingAndAreNotKept)
{
    // Besides error statuses there are two replies with status 200 that are still not records: an
    // HTML page and a JSON array, which is valid JSON but not an object.
    const test::FakeReply replies[] = {
        {400, R"({"title":"bad query"})"},
        {500, R"({"error":"down"})"},
        {404, ""},
        {200, "<html>login</html>", "text/html"},
        {200, "[1,2]"},
    };
    for (const auto& reply : replies) {
        server.setHandler([&](const test::RecordedRequest&) { return reply; });
        EXPECT_EQ(fetch(), std::nullopt) << reply.status << " " << reply.body;
    }
    // One request per reply proves that no failure was remembered; a kept one would have answered
    // the next round without asking the server.
    EXPECT_EQ(server.requests().size(), std::size(replies));
    EXPECT_FALSE(test::session().replies().recordReadAt(url("/fscmRestApi/resources/11.13.18.05/itemsV2") +
                                                        "?q=ItemNumber=AS1"));
}

TEST_F(EntityDetailsTest, WithoutASessionNothingIsSent)
{
    // The client already exists when its session is removed, so the session is looked up at fetch
    // time. The outcome is an empty success, not an error.
    test::session().logins().removeLoginSession(EntityType::oracleCloud);
    EXPECT_EQ(fetch(), std::nullopt);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(EntityDetailsTest, OracleCloudSimilarAsksItsSessionsHost)
{
    // The session has neither user nor password; the instance stored with it supplies the host and
    // the JWT.
    test::session().logins().storeLoginSession(EntityType::oracleCloudSimilar, {std::nullopt, std::nullopt, instance(EntityType::oracleCloudSimilar,
                                                                          AuthorizationType::JWT)});
    server.setHandler([](const test::RecordedRequest&) { return test::FakeReply{200, R"({"id":1})"}; });
    const auto similar = client(instance(EntityType::oracleCloudSimilar, AuthorizationType::JWT));
    // The first argument leaves no trace in the request: the path is the entity name directly
    // under the host.
    const auto details = similar->fetchEntityDetails("unused", "QvItem", "code=A");
    ASSERT_TRUE(details);
    EXPECT_EQ(*details, (Json{{"id", 1}}));
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.path, "/QvItem");
    EXPECT_EQ(seen.header("authorization"), test::kJwtBearer);
}

}  // namespace
}  // namespace plexar
