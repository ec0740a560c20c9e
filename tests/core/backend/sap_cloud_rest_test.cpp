// The SAP cloud client on the wire: the CSRF token handshake of reads and writes.
#include <functional>

#include "backend/upload_file.h"
#include "core/backend/rest_fixture.h"
#include "backend/sap/sap_cloud_rest.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using Call = test::ClientCall;
using test::kEmptyish;
using test::kSparse;
using test::patchOf;
using test::postOf;
using test::putOf;

const std::string kSapBasic = "Basic c2FtOnB3NA==";  // sam:pw4
// What SapBackEnd's two Set-Cookie headers should become: each is cut at its first semicolon and
// trimmed, then joined with "; ". Only the first equals sign separates name from value, so "b=2=x"
// stays whole.
const std::string kCookieText = "a=1; b=2=x";

// A SAP cloud service: reads hand out a token and a session; writes answer 201.
struct SapBackEnd {
    // The switches take parts away from the reply to a read, so a test can leave out one piece of
    // the handshake and keep the rest.
    bool etag = true;
    bool cookies = true;
    bool token = true;
    int writeStatus = 201;

    test::FakeReply operator()(const test::RecordedRequest& r) const
    {
        // Whatever is not a GET gets writeStatus and the same body, which lets a test tell the
        // answer to the write from that to the token fetch.
        if (r.method != "GET")
            return {writeStatus, R"({"d":"saved"})"};
        HttpHeaders headers;
        // The blanks around the token are deliberate: a client that does not trim would send them
        // back in its write.
        if (token)
            headers.emplace_back("x-csrf-token", " tok-1 ");
        if (cookies) {
            headers.emplace_back("Set-Cookie", "a=1; Path=/");
            headers.emplace_back("Set-Cookie", "b=2=x ; HttpOnly; SameSite=Lax");
        }
        if (etag)
            headers.emplace_back("ETag", "W/\"7\"");
        return {200, R"({"d":{"ID":"1"}})", "application/json", headers};
    }
};

class SapCloudRestTest : public test::RestFixture {
protected:
    // A SAP cloud instance whose session is open, with Basic credentials or an API key.
    std::unique_ptr<RestService> sapClient(bool apiKey = false,
                                           AuthorizationType authorization = AuthorizationType::basic)
    {
        // Id 4 is the one a test has to use with giveOAuthClient when it wants this instance to
        // sign in by OAuth2.
        AppInstance sap = instance(EntityType::sapHanaCloud, authorization, 4);
        if (apiKey)
            sap.loginKey = "key-1";
        // User and password are stored even when an API key is set, so the API key cases show that
        // the key takes precedence over Basic.
        test::session().logins().storeLoginSession(EntityType::sapHanaCloud, {"sam", "pw4", sap});
        return client(sap);
    }
};

struct WriteCase {
    const char* name;
    Call call;
    bool apiKey;
    bool etag;
    // The verb expected on the wire, which can differ from the one called: a put is sent as POST.
    const char* method;
    const char* body;
};

// The rows differ in cleaning too: post and put drop the empty members of their data, while patch
// sends "null" and "" unchanged, since they may be meant to overwrite a value.
const WriteCase kWriteCases[] = {
    {"post_cleaned", postOf(kSparse), false, true, "POST", R"({"a":"1","d":0})"},
    {"put_written_as_post", putOf(kSparse), false, true, "POST", R"({"a":"1","d":0})"},
    {"patch_unchanged_api_key_no_etag", patchOf(kEmptyish), true, false, "PATCH", R"({"a":"null","b":""})"},
};

class SapCloudWrite : public SapCloudRestTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SapCloudWrite, FetchesATokenThenWritesWithTheSessionOnly)
{
    const WriteCase& row = GetParam();
    server.setHandler(SapBackEnd{.etag = row.etag});
    const auto rest = sapClient(row.apiKey);

    // One call leads to two requests, a GET that fetches the token and then the write, both to
    // this same address with its query.
    const auto answer = row.call(*rest, url("/sap/A_Item('1')?sap-client=100"));
    ASSERT_TRUE(answer) << answer.error();
    ASSERT_TRUE(*answer);
    EXPECT_EQ((*answer)->statusCode, 201);
    EXPECT_EQ((*answer)->body, R"({"d":"saved"})");
    // The response kept by the client is that of the write, not of the token fetch before it.
    ASSERT_TRUE(rest->serverResponse());
    EXPECT_EQ(rest->serverResponse()->statusCode, 201);

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    const auto& fetch = seen[0];
    EXPECT_EQ(fetch.method, "GET");
    EXPECT_EQ(fetch.path, "/sap/A_Item('1')");
    EXPECT_EQ(fetch.query, "sap-client=100");
    EXPECT_EQ(fetch.header("x-csrf-token"), "fetch");
    EXPECT_EQ(fetch.header("accept"), "application/json");
    // Credentials go out with the fetch in one form or the other: the apikey header replaces Basic
    // rather than joining it.
    EXPECT_EQ(fetch.header("authorization"), row.apiKey ? std::nullopt : std::optional(kSapBasic));
    EXPECT_EQ(fetch.header("apikey"), row.apiKey ? std::optional<std::string>("key-1") : std::nullopt);

    const auto& write = seen[1];
    EXPECT_EQ(write.method, row.method);
    EXPECT_EQ(write.path, "/sap/A_Item('1')");
    EXPECT_EQ(write.query, "sap-client=100");
    EXPECT_EQ(write.header("x-csrf-token"), "tok-1");
    // From here on the session cookies and the token identify the caller, so the write repeats
    // neither Basic nor the API key.
    EXPECT_EQ(write.header("cookie"), kCookieText);
    EXPECT_EQ(write.header("content-type"), "application/json");
    EXPECT_EQ(write.header("authorization"), std::nullopt);
    EXPECT_EQ(write.header("apikey"), std::nullopt);
    // The ETag of the fetch is returned as If-Match, so the service can refuse a write to a record
    // changed meanwhile. Without an ETag the header is absent, not empty.
    EXPECT_EQ(write.header("if-match"), row.etag ? std::optional<std::string>("W/\"7\"") : std::nullopt);
    EXPECT_EQ(write.body, row.body);
}

INSTANTIATE_TEST_SUITE_P(Rows, SapCloudWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SapCloudRestTest, ReadAsksForATokenAndKeepsItTrimmed)
{
    server.setHandler(SapBackEnd{});
    const auto rest = sapClient();

    const auto answer = rest->get(url("/sap/A_Item"));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->body, R"({"d":{"ID":"1"}})");
    // A plain read leaves the token in the session's logins, with the blanks of " tok-1 " removed.
    EXPECT_EQ(test::session().logins().currentCSRFToken(), "tok-1");
    EXPECT_EQ(rest->serverResponse()->statusCode, 200);
    // Header names are looked up in lower case, and a repeated header keeps its values in order
    // and uncut; trimming to name and value happens when the cookies are sent.
    EXPECT_EQ(rest->responseHeaders().at("set-cookie"),
              (std::vector<std::string>{"a=1; Path=/", "b=2=x ; HttpOnly; SameSite=Lax"}));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header("x-csrf-token"), "fetch");
    EXPECT_EQ(seen[0].header("authorization"), kSapBasic);
}

TEST_F(SapCloudRestTest, WritesReturnErrorRepliesAsAnswers)
{
    // The token fetch still succeeds with 200; the status applies to the write alone.
    server.setHandler(SapBackEnd{.writeStatus = 400});
    const auto rest = sapClient();
    // httpPost and httpPatch are called on the SAP class itself. The cast relies on the factory
    // giving a SapCloudRest for sapHanaCloud.
    SapCloudRest& sap = static_cast<SapCloudRest&>(*rest);

    const auto posted = sap.httpPost(url("/sap/A_Item"), {{"a", 1}});
    ASSERT_TRUE(posted) << posted.error();
    // The Result holds the body although the status is 400, so callers have to look at
    // serverResponse to tell a refusal from success.
    EXPECT_EQ(*posted, R"({"d":"saved"})");
    EXPECT_EQ(sap.serverResponse()->statusCode, 400);
    const auto patched = sap.httpPatch(url("/sap/A_Item"), {{"a", 1}});
    ASSERT_TRUE(patched) << patched.error();
    EXPECT_EQ(server.requests().back().method, "PATCH");
}

TEST_F(SapCloudRestTest, AWriteWithoutSessionOrTokenIsNotSent)
{
    // Each round lacks one half of the handshake, first the cookies and then the token; either gap
    // must stop the write.
    for (const SapBackEnd backEnd : {SapBackEnd{.cookies = false}, SapBackEnd{.token = false}}) {
        // A fresh server per round starts the request count at zero.
        test::FakeHttpServer sap;
        sap.setHandler(backEnd);
        AppInstance onSap = instance(EntityType::sapHanaCloud, AuthorizationType::basic, 4);
        onSap.hostName = sap.baseUrl();
        EXPECT_FALSE(client(onSap)->post(sap.baseUrl() + "/sap/A_Item", {{"a", 1}}));
        // The one request is the token fetch; the write never followed.
        EXPECT_EQ(sap.requests().size(), 1u);
    }
}

TEST_F(SapCloudRestTest, FailedExchangesAndBrokenTextFailTheVerb)
{
    server.setHandler([](const test::RecordedRequest&) {
        // The byte C3 opens a two-byte UTF-8 sequence, but the bracket after it is no continuation
        // byte, so the body is not valid text.
        return test::FakeReply{200, "caf\xC3(", "text/plain"};
    });
    const auto rest = sapClient();
    EXPECT_FALSE(rest->get(url("/sap/A_Item")));
    // The verb failed on the body, yet the status of the exchange is still recorded.
    EXPECT_EQ(rest->serverResponse()->statusCode, 200);

    // Nothing listens on this port, so the connection itself fails; for patch that already happens
    // at the token fetch.
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/x";
    EXPECT_FALSE(rest->get(unreachable));
    EXPECT_FALSE(rest->patch(unreachable, {{"a", 1}}));
    // The port is not a number, so the address cannot be used at all.
    EXPECT_FALSE(rest->post("http://host:port/x", {{"a", 1}}));
}

TEST_F(SapCloudRestTest, HtmlErrorPagesOfReadsAreAnswers)
{
    server.setHandler([](const test::RecordedRequest&) {
        return test::FakeReply{500, "<html><body>down</body></html>", "text/html"};
    });
    // An error status with an HTML body is handed on as an answer, unlike broken text, so the
    // caller has to check the status code.
    const auto answer = sapClient()->get(url("/sap/A_Item"));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->statusCode, 500);
    EXPECT_EQ((*answer)->body, "<html><body>down</body></html>");
}

TEST_F(SapCloudRestTest, DeleteDetailsAndUploadAreNotOffered)
{
    const auto rest = sapClient();
    const auto deleted = rest->delete_(url("/sap/A_Item('1')"));
    ASSERT_FALSE(deleted);
    EXPECT_EQ(deleted.error(), "This back-end does not delete records: nothing was deleted.");
    EXPECT_FALSE(rest->fetchEntityDetails("fin", "itemsV2", "a=1"));
    EXPECT_FALSE(rest->fileUpload(url("/upload"), UploadFile{"a.txt", "hi"}));
    // All three calls are refused before any exchange, so not even a token fetch reaches the
    // server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SapCloudRestTest, OAuthPathSendsTheVerbItselfWithTheBearer)
{
    // Uses the id that sapClient gives its instance, so the client finds this token.
    giveOAuthClient(4);
    const auto rest = sapClient(false, AuthorizationType::OAuth2);
    const auto answer = rest->put(url("/sap/A_Item('1')"), kSparse);
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ(rest->serverResponse()->statusCode, 200);

    const auto seen = server.requests();
    // A single request means that the CSRF handshake is skipped when a bearer token is used.
    ASSERT_EQ(seen.size(), 1u);
    // With OAuth2 the verb stays PUT, while the Basic way sends a put as POST; the data is cleaned
    // in both.
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].header("authorization"), "Bearer acc-1");
    EXPECT_EQ(seen[0].header("x-csrf-token"), std::nullopt);
    EXPECT_EQ(seen[0].body, R"({"a":"1","d":0})");
}

TEST_F(SapCloudRestTest, AnotherHostGetsNoCredentials)
{
    test::FakeHttpServer other;
    other.setHandler(SapBackEnd{});
    server.setHandler(SapBackEnd{});
    // The API key belongs to an instance on the fixture's server, while the calls below go to the
    // other one.
    const auto rest = sapClient(true);
    ASSERT_TRUE(rest->get(other.baseUrl() + "/sap/A_Item"));
    ASSERT_TRUE(rest->post(other.baseUrl() + "/sap/A_Item", {{"a", 1}}));
    for (const auto& seen : other.requests()) {
        EXPECT_EQ(seen.header("apikey"), std::nullopt);
        EXPECT_EQ(seen.header("authorization"), std::nullopt);
        EXPECT_EQ(seen.header("cookie"), std::nullopt);
    }
    // The instance's own server is left alone too: the token for a foreign write is not fetched
    // from it.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace plexar
