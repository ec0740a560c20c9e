// The Oracle Cloud, Oracle Cloud similar and external REST clients on the wire.
#include <functional>

#include "backend/upload_file.h"
#include "core/backend/rest_fixture.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using Call = test::ClientCall;
using test::deleteAt;
using test::getAt;
using test::kEmptyish;
using test::kSparse;
using test::patchOf;
using test::postOf;
using test::putOf;

// Null rather than an empty string, because the test turns it into std::nullopt and so demands
// that the header is missing. An empty header would not pass.
constexpr const char* kAbsent = nullptr;
constexpr const char* kJsonType = "application/json";
// Expected only where a post is given HrefLinkType::action. The other Oracle Cloud writes in the
// table, with no link type, expect kAdfItem.
constexpr const char* kAdfAction = "application/vnd.oracle.adf.action+json";
constexpr const char* kAdfItem = "application/vnd.oracle.adf.resourceitem+json";

// One request and what must reach the server. type and authorization pick the client's behaviour,
// call makes the request, and the remaining strings are compared with what the server recorded.
// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct WireCase {
    const char* name;
    EntityType type;
    AuthorizationType authorization;
    Call call;
    const char* method;
    const char* contentType;    // kAbsent: no such header
    const char* authorization_;  // kAbsent: no such header
    const char* body;
    // When true, a client handing out the token "acc-1" is kept for the instance before the call.
    // An OAuth2 row that leaves it false shows the fallback: oracle_oauth_without_client_is_plain
    // expects the Basic login.
    bool withOAuthClient = false;
};

// Gives the tests outside the tables a suite name of their own, since GoogleTest does not let
// TEST_F and TEST_P tests share one suite.
class OracleShapedRest : public test::RestFixture {};

// The rows below keep c_str() pointers into these two strings. They must stay above the table, so
// that they are initialised first, and must not change while the tests run.
const std::string kOracle = test::kOracleBasic;
const std::string kJwt = test::kJwtBearer;

// The bodies show which values a write drops. A post of kSparse loses "b" (empty), "c" ("NULL")
// and "@odata.context", but keeps the number 0, which leaves {"a":"1","d":0}. A post of kEmptyish
// loses everything: Oracle Cloud then sends no body at all, the other two send "{}". A patch of
// kEmptyish goes out unchanged, with its "null" and "" still there. The Basic values are Base64 of
// "ebs:pw2" and "hana:pw3", the logins the test stores.
const WireCase kWireCases[] = {
    // Oracle Cloud: its session's Basic login (delete: the JWT of the instance code when
    // there is one); records written in the ADF item type.
    {"oracle_get", EntityType::oracleCloud, AuthorizationType::basic, getAt, "GET", kJsonType, kOracle.c_str(), ""},
    {"oracle_post_action", EntityType::oracleCloud, AuthorizationType::basic, postOf(kSparse, HrefLinkType::action),
     "POST", kAdfAction, kOracle.c_str(), R"({"a":"1","d":0})"},
    {"oracle_post_nothing_left", EntityType::oracleCloud, AuthorizationType::basic, postOf(kEmptyish), "POST",
     kAdfItem, kOracle.c_str(), ""},
    {"oracle_put", EntityType::oracleCloud, AuthorizationType::basic, putOf(kSparse), "PUT", kAdfItem,
     kOracle.c_str(), R"({"a":"1","d":0})"},
    {"oracle_patch_unchanged", EntityType::oracleCloud, AuthorizationType::basic, patchOf(kEmptyish), "PATCH",
     kAdfItem, kOracle.c_str(), R"({"a":"null","b":""})"},
    {"oracle_delete_instance_code", EntityType::oracleCloud, AuthorizationType::JWT, deleteAt, "DELETE", kJsonType,
     kJwt.c_str(), ""},
    {"oracle_oauth_get", EntityType::oracleCloud, AuthorizationType::OAuth2, getAt, "GET", kJsonType,
     "Bearer acc-1", "", true},
    {"oracle_oauth_post_nothing_left", EntityType::oracleCloud, AuthorizationType::OAuth2, postOf(kEmptyish), "POST",
     kAdfItem, "Bearer acc-1", "", true},
    {"oracle_oauth_without_client_is_plain", EntityType::oracleCloud, AuthorizationType::OAuth2, getAt, "GET",
     kJsonType, kOracle.c_str(), ""},
    // Types without a dialect of their own use their own login, never Oracle Cloud's.
    {"ebs_get_own_session", EntityType::oracleEBS, AuthorizationType::basic, getAt, "GET", kJsonType,
     "Basic ZWJzOnB3Mg==", ""},
    {"ebs_patch_plain_json", EntityType::oracleEBS, AuthorizationType::basic, patchOf(kEmptyish), "PATCH", kJsonType,
     "Basic ZWJzOnB3Mg==", R"({"a":"null","b":""})"},
    {"erp_get_own_jwt", EntityType::qorREST, AuthorizationType::JWT, getAt, "GET", kJsonType, kJwt.c_str(), ""},
    {"sap_on_premise_get_own_session", EntityType::sapHana, AuthorizationType::basic, getAt, "GET", kJsonType,
     "Basic aGFuYTpwdzM=", ""},
    // Oracle Cloud similar: the JWT of the instance code on every verb.
    {"similar_get", EntityType::oracleCloudSimilar, AuthorizationType::JWT, getAt, "GET", kJsonType, kJwt.c_str(), ""},
    {"similar_post_nothing_left", EntityType::oracleCloudSimilar, AuthorizationType::JWT, postOf(kEmptyish), "POST",
     kJsonType, kJwt.c_str(), "{}"},
    {"similar_put_unchanged", EntityType::oracleCloudSimilar, AuthorizationType::JWT, putOf(kEmptyish), "PUT",
     kJsonType, kJwt.c_str(), R"({"a":"null","b":""})"},
    {"similar_patch_unchanged", EntityType::oracleCloudSimilar, AuthorizationType::JWT, patchOf(kEmptyish), "PATCH",
     kJsonType, kJwt.c_str(), R"({"a":"null","b":""})"},
    {"similar_delete", EntityType::oracleCloudSimilar, AuthorizationType::JWT, deleteAt, "DELETE", kJsonType,
     kJwt.c_str(), ""},
    {"similar_oauth_post", EntityType::oracleCloudSimilar, AuthorizationType::OAuth2Local, postOf(kSparse), "POST",
     kJsonType, "Bearer acc-1", R"({"a":"1","d":0})", true},
    // External: headers on post and delete only.
    {"external_get_bare", EntityType::externalREST, AuthorizationType::JWT, getAt, "GET", kAbsent, kAbsent, ""},
    {"external_post_nothing_left", EntityType::externalREST, AuthorizationType::JWT, postOf(kEmptyish), "POST",
     kJsonType, kJwt.c_str(), "{}"},
    {"external_put_bare", EntityType::externalREST, AuthorizationType::JWT, putOf(kEmptyish), "PUT",
     "text/plain; charset=utf-8", kAbsent, R"({"a":"null","b":""})"},
    {"external_patch_bare", EntityType::externalREST, AuthorizationType::JWT, patchOf(kEmptyish), "PATCH",
     "text/plain; charset=utf-8", kAbsent, R"({"a":"null","b":""})"},
    {"external_delete", EntityType::externalREST, AuthorizationType::JWT, deleteAt, "DELETE", kJsonType,
     kJwt.c_str(), ""},
    {"external_oauth_get", EntityType::externalREST, AuthorizationType::OAuth2, getAt, "GET", kJsonType,
     "Bearer acc-1", "", true},
};

// Each row gets a new fixture and with it a new server, so requests of one row are not counted in
// another. SetUp stores both an Oracle Cloud login and a JWT for the code "OCS", so a client that
// picks the wrong one of the two shows up in the authorization header.
class OracleShapedWire : public test::RestFixture, public ::testing::WithParamInterface<WireCase> {};

TEST_P(OracleShapedWire, SendsTheExpectedRequest)
{
    const WireCase& row = GetParam();
    // These credentials differ from the "ann:pw" of the Oracle Cloud login, so an EBS or SAP row
    // that borrowed that login would send a different Basic value and fail.
    test::session().logins().storeLoginSession(EntityType::oracleEBS, {"ebs", "pw2", std::nullopt});
    test::session().logins().storeLoginSession(EntityType::sapHana, {"hana", "pw3", std::nullopt});
    // The id must be the one given to instance() below, because the client of OAuth2 logins is
    // kept by instance id.
    if (row.withOAuthClient)
        giveOAuthClient(7);
    const auto rest = client(instance(row.type, row.authorization, 7));

    // The address mixes an escape with a raw space. The expected query keeps %3D as it is, not
    // escaped again to %253D, while the space in 'A B' becomes %20. The parentheses in the path
    // stay unescaped.
    const auto answer = row.call(*rest, url("/api/items(5)?q=Name%3D'A B'&limit=2"));
    // An answer has two layers: it is either an error or a value, and the value may still hold no
    // response. Both must be checked before statusCode can be read.
    ASSERT_TRUE(answer) << answer.error();
    ASSERT_TRUE(*answer);
    EXPECT_EQ((*answer)->statusCode, 200);

    const auto seen = server.requests();
    // Exactly one request, so a repeated call or an extra one to the same server fails here. It
    // has to be an ASSERT because seen[0] is read next.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, row.method);
    EXPECT_EQ(seen[0].path, "/api/items(5)");
    EXPECT_EQ(seen[0].query, "q=Name%3D'A%20B'&limit=2");
    // The cast to std::optional gives both branches of the conditional one type. A null pointer in
    // the row becomes std::nullopt, which equals only a header that was not sent.
    EXPECT_EQ(seen[0].header("content-type"), row.contentType ? std::optional<std::string>(row.contentType)
                                                              : std::nullopt);
    EXPECT_EQ(seen[0].header("authorization"), row.authorization_ ? std::optional<std::string>(row.authorization_)
                                                                  : std::nullopt);
    // None of the stored logins comes with a key, so no row may send this header.
    // SapOnPremiseSessionWithAnApiKeySendsTheKey covers the login that has one.
    EXPECT_EQ(seen[0].header("apikey"), std::nullopt);
    EXPECT_EQ(seen[0].body, row.body);
}

// The last argument names each test after its row instead of its index, so a failure shows for
// example oracle_put.
INSTANTIATE_TEST_SUITE_P(Rows, OracleShapedWire, ::testing::ValuesIn(kWireCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a JWT login keeps a token for the instance code; a delete after a basic login
// would otherwise go without credentials.
TEST_F(OracleShapedRest, OracleDeleteAfterABasicLoginCarriesTheLoginCredentials)
{
    // SetUp kept "jwt-1" for "OCS", the code of every fixture instance. With it gone the delete
    // finds no token and has to fall back on the stored "ann:pw" login.
    test::session().logins().forgetJwsToken("OCS");
    const auto answer = client(instance(EntityType::oracleCloud, AuthorizationType::basic))->delete_(url("/po/1"));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ(server.requests().at(0).header("authorization"), test::kOracleBasic);
}

TEST_F(OracleShapedRest, SapOnPremiseSessionWithAnApiKeySendsTheKey)
{
    // The stored login and the client get the same instance, key included, so this test does not
    // tell which of the two the key is read from. The login also has a name and password, yet the
    // key replaces them: no authorization header may go out.
    AppInstance sessionInstance = instance(EntityType::sapHana, AuthorizationType::basic, 3);
    sessionInstance.loginKey = "key-1";
    test::session().logins().storeLoginSession(EntityType::sapHana, {"hana", "pw3", sessionInstance});

    ASSERT_TRUE(client(sessionInstance)->get(url("/sap/items")));
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.header("apikey"), "key-1");
    EXPECT_EQ(seen.header("authorization"), std::nullopt);
}

// --- Failures ---

enum class Outcome { Error, NoAnswer, MadeUp400 };

// A call that gets no HTTP reply ends in one of three ways: Error is an answer without a value,
// NoAnswer is a value without a response, and MadeUp400 is a response the client builds itself,
// with status 400 and a JSON body.
struct FailureCase {
    const char* name;
    EntityType type;
    Call call;
    Outcome outcome;
};

// The outcome depends on the verb as well as on the type. For oracleCloudSimilar a get gives no
// answer, a post or upload gives a made-up 400, and a put gives an error. Code that handles the
// answers cannot assume one form of failure per type.
const FailureCase kFailureCases[] = {
    {"oracle_get", EntityType::oracleCloud, getAt, Outcome::Error},
    {"oracle_post", EntityType::oracleCloud, postOf({{"a", 1}}), Outcome::Error},
    {"similar_get", EntityType::oracleCloudSimilar, getAt, Outcome::NoAnswer},
    {"similar_post", EntityType::oracleCloudSimilar, postOf({{"a", 1}}), Outcome::MadeUp400},
    {"similar_put", EntityType::oracleCloudSimilar, putOf({{"a", 1}}), Outcome::Error},
    {"similar_upload", EntityType::oracleCloudSimilar,
     [](RestService& c, const std::string& u) { return c.fileUpload(u, UploadFile{"a.txt", "hi"}); },
     Outcome::MadeUp400},
    {"external_get", EntityType::externalREST, getAt, Outcome::NoAnswer},
    {"external_post", EntityType::externalREST, postOf({{"a", 1}}), Outcome::Error},
    {"external_delete", EntityType::externalREST, deleteAt, Outcome::Error},
};

class OracleShapedFailure : public test::RestFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OracleShapedFailure, UnreachableAndMalformedAddressesGiveTheDialectsFailure)
{
    const FailureCase& row = GetParam();
    const auto rest = client(instance(row.type, AuthorizationType::JWT));
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/x";
    // The first address is well formed but has no listener, the second has "port" where a number
    // belongs. One fails while connecting, the other before that, and both must end in the same
    // outcome.
    for (const std::string& address : {unreachable, std::string("http://host:port/x")}) {
        const auto answer = row.call(*rest, address);
        switch (row.outcome) {
        case Outcome::Error: EXPECT_FALSE(answer) << address; break;
        case Outcome::NoAnswer:
            // ASSERT, since the next line reads the value, which does not exist if the answer is
            // an error.
            ASSERT_TRUE(answer) << address;
            EXPECT_FALSE(*answer) << address;
            break;
        case Outcome::MadeUp400: {
            ASSERT_TRUE(answer && *answer) << address;
            EXPECT_EQ((*answer)->statusCode, 400);
            // No server wrote this body, so it is parsed to prove that the client made valid JSON.
            // The key is checked before it is read because operator[] on a const object must not
            // be given a missing key.
            const Json body = Json::parse((*answer)->body);
            ASSERT_TRUE(body.contains("error"));
            EXPECT_FALSE(body["error"].get<std::string>().empty());
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OracleShapedFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OracleShapedRest, GetsWithoutAnAbsoluteHttpUrlSendNothing)
{
    for (const auto type : {EntityType::oracleCloud, EntityType::oracleCloudSimilar, EntityType::externalREST}) {
        const auto rest = client(instance(type, AuthorizationType::JWT));
        // No address at all is not an error: the answer has a value, and that value holds no
        // response.
        const auto absent = rest->get(std::nullopt);
        ASSERT_TRUE(absent);
        EXPECT_FALSE(*absent);
        if (type == EntityType::oracleCloud)
            continue;  // takes the URL as it is, and fails on a relative one
        const auto relative = rest->get("items?limit=5");
        ASSERT_TRUE(relative);
        EXPECT_FALSE(*relative);
    }
    // The instances have the fake server as their host name, so a client that completed
    // "items?limit=5" with it would have left a request here.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(OracleShapedRest, ErrorRepliesComeBackAsAnswers)
{
    // Replaces the handler from SetUp, which answers 200 to everything. A path other than /missing
    // gets the 500 with an HTML body.
    server.setHandler([](const test::RecordedRequest& r) {
        if (r.path == "/missing")
            return test::FakeReply{404, ""};
        return test::FakeReply{500, "<html><body>down</body></html>", "text/html"};
    });
    for (const auto type : {EntityType::oracleCloud, EntityType::oracleCloudSimilar, EntityType::externalREST}) {
        const auto rest = client(instance(type, AuthorizationType::JWT));
        const auto missing = rest->get(url("/missing"));
        // A reply with an error status is still a reply, so each of the three types returns it as
        // a response and not as one of the failures in kFailureCases.
        ASSERT_TRUE(missing && *missing);
        EXPECT_EQ((*missing)->statusCode, 404);
        const auto down = rest->post(url("/down"), {{"a", 1}});
        ASSERT_TRUE(down && *down);
        EXPECT_EQ((*down)->statusCode, 500);
        // The HTML comes back unchanged, which shows that the client does not need a JSON body to
        // return an answer.
        EXPECT_EQ((*down)->body, "<html><body>down</body></html>");
    }
}

// --- Upload ---

TEST_F(OracleShapedRest, UploadSendsOneFilesPartWithTheInstanceCodeJwt)
{
    const auto rest = client(instance(EntityType::oracleCloudSimilar, AuthorizationType::JWT));
    // The length 6 is needed because the bytes hold a NUL. Built from the literal alone, the
    // string would end after "%PDF" and the test would no longer show that binary content
    // survives.
    const auto answer = rest->fileUpload(url("/upload"), UploadFile{"scan 1.pdf", std::string("%PDF\0x", 6)});
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->statusCode, 200);

    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.header("authorization"), test::kJwtBearer);
    // Only the start is compared, as the boundary itself is not known to the test. value_or turns
    // a missing header into an ordinary failure.
    EXPECT_TRUE(seen.header("content-type").value_or("").starts_with("multipart/form-data; boundary="));
    ASSERT_EQ(seen.files.size(), 1u);
    EXPECT_EQ(seen.files[0].fieldName, "files");
    EXPECT_EQ(seen.files[0].fileName, "scan 1.pdf");
    // The type is the general one although the name ends in .pdf, so it is not derived from the
    // extension.
    EXPECT_EQ(seen.files[0].contentType, "application/octet-stream");
    EXPECT_EQ(seen.files[0].bytes, std::string("%PDF\0x", 6));
}

TEST_F(OracleShapedRest, UploadOnTheOAuthPathCarriesTheBearerAndAMultipartType)
{
    // 1 is the default id of instance(), so the client made below finds this token.
    giveOAuthClient(1);
    const auto rest = client(instance(EntityType::oracleCloudSimilar, AuthorizationType::OAuth2));
    ASSERT_TRUE(rest->fileUpload(url("/upload"), UploadFile{"a.txt", "hi"}));
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.header("authorization"), "Bearer acc-1");
    // Other posts on this path send application/json, as similar_oauth_post shows. An upload must
    // replace that type, or the server could not split the body into its parts.
    EXPECT_TRUE(seen.header("content-type").value_or("").starts_with("multipart/form-data; boundary="));
    ASSERT_EQ(seen.files.size(), 1u);
}

TEST_F(OracleShapedRest, UploadOfAFileNotReadSendsNothing)
{
    const auto plain = client(instance(EntityType::oracleCloudSimilar, AuthorizationType::JWT));
    // std::nullopt stands for content that was not read, which differs from an empty file. The
    // plain path reports it as a made-up 400 that names the file.
    const auto answer = plain->fileUpload(url("/upload"), UploadFile{"a.txt", std::nullopt});
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->statusCode, 400);
    EXPECT_EQ(Json::parse((*answer)->body), (Json{{"error", "The file a.txt has not been read"}}));

    giveOAuthClient(1);
    const auto oauth = client(instance(EntityType::oracleCloudSimilar, AuthorizationType::OAuth2));
    // On the OAuth path the same file gives an error instead of a 400, so callers must handle both
    // forms.
    EXPECT_FALSE(oauth->fileUpload(url("/upload"), UploadFile{"a.txt", std::nullopt}));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace plexar
