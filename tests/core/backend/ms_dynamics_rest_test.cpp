// The Dynamics 365 client on the wire: the Business Central company and etag writes.
#include <functional>

#include "backend/ms_dynamics/business_central_company.h"
#include "core/backend/rest_fixture.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/bounded_json.h"

namespace plexar {
namespace {

const std::string kDanBasic = "Basic ZGFuOnB3NQ==";  // dan:pw5
// The replies to GET below spell this same etag inside JSON, where its quotes are escaped once
// more. Change them together, or the If-Match checks compare different versions.
const std::string kEtag = "W/\"JzQ0OzE7Jw==\"";

class MsDynamicsRestTest : public test::RestFixture {
protected:
    // Chooses a company in the test session and sets up a server that plays a single record: a GET
    // returns it with its etag, and any other method gets 204 without a body. A write therefore
    // never learns its new version from its own answer, which the tests of changes as read depend
    // on. Tests that need other replies set a handler of their own.
    void SetUp() override
    {
        test::RestFixture::SetUp();
        test::session().changeSettings().chooseCompanyByName("Sales Unit");
        test::session().changeSettings().chooseCompanyById("c1");
        server.setHandler([](const test::RecordedRequest& r) {
            if (r.method == "GET")
                return test::FakeReply{200, R"({"@odata.etag":"W/\"JzQ0OzE7Jw==\"","no":"5"})"};
            return test::FakeReply{204, ""};
        });
    }
    // A Basic-authenticated instance of the type; with `oauth`, one with an OAuth2 client.
    std::unique_ptr<RestService> dynamics(EntityType type, bool oauth = false)
    {
        AppInstance made = instance(type, oauth ? AuthorizationType::OAuth2 : AuthorizationType::basic, 6);
        made.userName = "dan";
        made.password = "pw5";
        // The client's data has to be in place before the service is made and sends its first
        // request.
        if (oauth)
            giveOAuthClient(6);
        return client(made);
    }
};

struct CompanyCase {
    const char* name;
    EntityType type;
    const char* company;
    const char* pathAndQuery;
    const char* sentPath;
    const char* sentQuery;
};

// A finance URL goes out as it is, whatever company is chosen. A business URL gets company='...'
// at the end of its query, after an "&" if there is one already, unless it names a company itself.
// That check heeds case: "companies(c1)" and "companyInformation" count, "Company" does not. In
// the name a quote is doubled first and then encoded, so O'Neil gives O%27%27Neil, while the outer
// quotes stay plain.
const CompanyCase kCompanyCases[] = {
    {"finance_without_query", EntityType::msDynamics, "Sales Unit", "/data/Customers", "/data/Customers", ""},
    {"finance_with_query", EntityType::msDynamics, "Sales Unit", "/data/Customers?$top=10", "/data/Customers",
     "$top=10"},
    {"business_without_query", EntityType::msDynamicsBusiness, "Sales Unit", "/api/v2.0/customers",
     "/api/v2.0/customers", "company='Sales%20Unit'"},
    {"business_with_query", EntityType::msDynamicsBusiness, "Sales Unit", "/api/v2.0/customers?$top=10",
     "/api/v2.0/customers", "$top=10&company='Sales%20Unit'"},
    {"business_record_link_names_companies", EntityType::msDynamicsBusiness, "Sales Unit",
     "/api/v2.0/companies(c1)/customers(5)", "/api/v2.0/companies(c1)/customers(5)", ""},
    {"business_entity_named_company", EntityType::msDynamicsBusiness, "Sales Unit", "/api/v2.0/companyInformation",
     "/api/v2.0/companyInformation", ""},
    {"business_capital_company_does_not_count", EntityType::msDynamicsBusiness, "Sales Unit",
     "/api/v2.0/Company?$top=1", "/api/v2.0/Company", "$top=1&company='Sales%20Unit'"},
    {"business_quotes_doubled_and_encoded", EntityType::msDynamicsBusiness, "O'Neil & Co", "/api/v2.0/customers",
     "/api/v2.0/customers", "company='O%27%27Neil%20%26%20Co'"},
};

class DynamicsCompany : public MsDynamicsRestTest, public ::testing::WithParamInterface<CompanyCase> {};

TEST_P(DynamicsCompany, GetNamesTheCompanyWhereTheUrlDoesNot)
{
    const CompanyCase& row = GetParam();
    // Runs after SetUp, so the row's company takes the place of "Sales Unit" before the service is
    // made.
    test::session().changeSettings().chooseCompanyByName(row.company);
    const auto answer = dynamics(row.type)->get(url(row.pathAndQuery));
    // Two layers are checked: the call may have failed with an error, or it may have succeeded
    // without an answer.
    ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.path, row.sentPath);
    EXPECT_EQ(seen.query, row.sentQuery);
    EXPECT_EQ(seen.header("authorization"), kDanBasic);
    EXPECT_EQ(seen.header("content-type"), "application/json");
}

INSTANTIATE_TEST_SUITE_P(Rows, DynamicsCompany, ::testing::ValuesIn(kCompanyCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Call = test::ClientCall;
using test::kEmptyish;
using test::postOf;

struct SentRequest {
    std::string method;
    std::string query;
};

// One call on the client and the traffic it should cause. If-Match and body are checked on the
// last request alone, which is the write; a GET before it only fetches the etag.
struct DynamicsVerbCase {
    const char* name;
    bool oauth;
    Call call;
    std::vector<SentRequest> sent;  // on /api/v2.0/customers(5), in order
    const char* ifMatch;            // of the last request; nullptr: none
    const char* body;               // of the last request
};

// Holds an empty value and an "@odata" member, the two things a POST takes out and a PUT or PATCH
// leaves in.
const Json kSparseCustomer = {{"a", "1"}, {"b", ""}, {"@odata.context", "x"}};
const char* const kCompany = "company='Sales%20Unit'";

// A POST sends one request with the cleaned data. When nothing remains, a Basic instance sends no
// body and an OAuth one sends {}. PUT, PATCH and DELETE read the record first and pass on its etag
// in If-Match, so a record changed in between is not overwritten unnoticed. The table keeps a
// pointer into kEtag, which must therefore stay defined above it in the same source.
const DynamicsVerbCase kVerbCases[] = {
    {"post_cleaned", false, postOf(kSparseCustomer), {{"POST", kCompany}}, nullptr, R"({"a":"1"})"},
    {"post_nothing_left_plain_sends_no_body", false, postOf(kEmptyish), {{"POST", kCompany}}, nullptr, ""},
    {"post_nothing_left_oauth_sends_braces", true, postOf(kEmptyish), {{"POST", kCompany}}, nullptr, "{}"},
    {"put_unchanged_if_match", false, [](RestService& c, const std::string& u) { return c.put(u, kEmptyish); },
     {{"GET", kCompany}, {"PUT", kCompany}}, kEtag.c_str(), R"({"a":"null","b":""})"},
    {"patch_oauth_if_match", true, [](RestService& c, const std::string& u) { return c.patch(u, kSparseCustomer); },
     {{"GET", kCompany}, {"PATCH", kCompany}}, kEtag.c_str(), R"({"a":"1","b":"","@odata.context":"x"})"},
    {"delete_if_match", false, [](RestService& c, const std::string& u) { return c.delete_(u); },
     {{"GET", kCompany}, {"DELETE", kCompany}}, kEtag.c_str(), ""},
};

class DynamicsVerb : public MsDynamicsRestTest, public ::testing::WithParamInterface<DynamicsVerbCase> {};

TEST_P(DynamicsVerb, SendsTheExpectedRequests)
{
    const DynamicsVerbCase& row = GetParam();
    const auto rest = dynamics(EntityType::msDynamicsBusiness, row.oauth);
    const auto answer = row.call(*rest, url("/api/v2.0/customers(5)"));
    ASSERT_TRUE(answer) << answer.error();
    ASSERT_TRUE(*answer);
    EXPECT_EQ((*answer)->statusCode, 204);

    const auto seen = server.requests();
    // The count comes first because the loop indexes the expected requests by the position of
    // those seen. An extra read, or a request for a token at this server, would show up here.
    ASSERT_EQ(seen.size(), row.sent.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].method, row.sent[i].method);
        EXPECT_EQ(seen[i].path, "/api/v2.0/customers(5)");
        EXPECT_EQ(seen[i].query, row.sent[i].query);
        EXPECT_EQ(seen[i].header("authorization"), row.oauth ? "Bearer acc-1" : kDanBasic);
    }
    // For a POST the header must be absent, not empty, hence the comparison with nullopt.
    EXPECT_EQ(seen.back().header("if-match"), row.ifMatch ? std::optional<std::string>(row.ifMatch) : std::nullopt);
    EXPECT_EQ(seen.back().body, row.body);
}

INSTANTIATE_TEST_SUITE_P(Rows, DynamicsVerb, ::testing::ValuesIn(kVerbCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a record read that yields no etag does to the conditional writes.
struct ReadCase {
    const char* name;
    test::FakeReply read;
    bool error;  // else no answer
};

// What decides is the body, not the status. A JSON object without a usable etag means "no answer",
// even with a 404 or with an etag that is empty. A body that is no JSON object, be it HTML,
// nothing or an array, makes the call an error, and a status of 200 does not help the array.
const ReadCase kReadCases[] = {
    {"record_without_etag", {200, R"({"no":"5"})"}, false},
    {"empty_etag", {200, R"({"@odata.etag":""})"}, false},
    {"error_object", {404, R"({"error":{"code":"NotFound"}})"}, false},
    {"html_error_page", {500, "<html>down</html>", "text/html"}, true},
    {"empty_error_reply", {401, ""}, true},
    {"json_array", {200, "[1,2]"}, true},
};

class DynamicsEtagRead : public MsDynamicsRestTest, public ::testing::WithParamInterface<ReadCase> {};

// PUT, PATCH and DELETE need the etag from the read before they may write. When the read gives
// none, they stop there instead of writing without a condition.
TEST_P(DynamicsEtagRead, NoEtagMeansNoWrite)
{
    const ReadCase& row = GetParam();
    // Answers every method alike, so a write that did go out would get a plausible reply; the
    // check of the methods at the end is what reveals it.
    server.setHandler([&](const test::RecordedRequest&) { return row.read; });
    const auto rest = dynamics(EntityType::msDynamics);
    const std::string record = url("/data/Customers(5)");
    const std::vector<RestAnswer> answers = {rest->put(record, {{"a", 1}}), rest->patch(record, {{"a", 1}}),
                                             rest->delete_(record)};
    for (const auto& answer : answers) {
        if (row.error) {
            EXPECT_FALSE(answer);
        } else {
            ASSERT_TRUE(answer) << answer.error();
            // The call worked but has no answer, which tells the caller that nothing was written.
            EXPECT_FALSE(*answer);
        }
    }
    for (const auto& seen : server.requests())
        EXPECT_EQ(seen.method, "GET");
}

INSTANTIATE_TEST_SUITE_P(Rows, DynamicsEtagRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of a record as it was read names the version it was read in, reads nothing
// before, and learns the version it made when the answer does not name it.
TEST_F(MsDynamicsRestTest, AChangeAsReadNamesTheVersionReadAndLearnsTheOneItMade)
{
    const auto rest = dynamics(EntityType::msDynamics);
    const std::string record = url("/data/Customers(5)");
    const std::string opened = "W/\"opened\"";
    // The server's record of requests grows throughout the test. Each step notes its size first
    // and then looks at what came after, so the steps do not disturb one another's counts.
    const auto sentSince = [&](std::size_t first) {
        const auto all = server.requests();
        return std::vector<test::RecordedRequest>(all.begin() + std::ptrdiff_t(first), all.end());
    };
    using Change = std::function<RestAnswer()>;
    // Both calls take the etag the record was opened with, so no read comes before the write. The
    // pair type is spelled out because two lambdas have different types and could not share one
    // list otherwise.
    for (const auto& [method, change] :
         {std::pair<std::string, Change>{"PATCH", [&] { return rest->patchAsRead(record, {{"a", 1}}, opened); }},
          std::pair<std::string, Change>{"PUT", [&] { return rest->putAsRead(record, {{"a", 1}}, opened); }}}) {
        SCOPED_TRACE(method);
        const std::size_t first = server.requests().size();
        const RestAnswer answer = change();
        ASSERT_TRUE(answer && *answer) << (answer ? "no answer" : answer.error());
        EXPECT_EQ((*answer)->statusCode, 204);
        // The 204 carries no version. The client reads the record again and puts the etag it finds
        // into the headers of the answer, where the caller can take it for the next change.
        EXPECT_EQ((*answer)->header("etag"), kEtag) << "the version the change made, read after it";
        const auto seen = sentSince(first);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].method, method);
        // The version the caller passed in, not the one the server would give now: that is how a
        // change made by someone else since then gets noticed.
        EXPECT_EQ(seen[0].header("if-match"), opened);
        EXPECT_EQ(seen[1].method, "GET");
    }

    // Refused, or answered with the version: nothing is read.
    for (const test::FakeReply& reply :
         {test::FakeReply{412, R"({"error":{"message":"Changed"}})"}, test::FakeReply{200, R"({"@odata.etag":"W/2"})"}}) {
        const std::size_t first = server.requests().size();
        // The reply is captured by value, since the server keeps the handler beyond this turn of
        // the loop.
        server.setHandler([reply](const test::RecordedRequest&) { return reply; });
        const RestAnswer answer = rest->patchAsRead(record, {{"a", 1}}, opened);
        ASSERT_TRUE(answer && *answer);
        // A 412 reaches the caller as an answer with its status, not as an error of the call.
        EXPECT_EQ((*answer)->statusCode, reply.status);
        EXPECT_EQ(sentSince(first).size(), 1u);
    }

    // Answered with a body the JSON reader refuses (nested past its bound, or 32 MiB of
    // "["), whatever version it names: the version is read.
    const std::string deepRecord = R"({"@odata.etag":"W/\"9\"","x":)" + std::string(64, '[') + std::string(64, ']') + "}";
    for (const std::string& body : {deepRecord, std::string(kMaxJsonTextBytes, '[')}) {
        // Cut to 20 characters, or a failure would print megabytes of brackets.
        SCOPED_TRACE(body.substr(0, 20));
        const std::size_t first = server.requests().size();
        // The write gets the unreadable body and the read the proper record, so the etag checked
        // below can only have come from the second request.
        server.setHandler([body](const test::RecordedRequest& r) {
            if (r.method == "GET")
                return test::FakeReply{200, R"({"@odata.etag":"W/\"JzQ0OzE7Jw==\"","no":"5"})"};
            return test::FakeReply{200, body};
        });
        const RestAnswer answer = rest->patchAsRead(record, {{"a", 1}}, opened);
        ASSERT_TRUE(answer && *answer);
        // Not the "9" that the nested body names: a body that cannot be read as a whole is not
        // searched for its etag.
        EXPECT_EQ((*answer)->header("etag"), kEtag);
        const auto seen = sentSince(first);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].method, "GET");
    }

    // Without the version it was read in, nothing is sent.
    const std::size_t first = server.requests().size();
    // No version and an empty one are treated alike. The call fails with a message that tells the
    // user what to do, since a change sent without If-Match could overwrite someone else's.
    for (const std::optional<std::string>& unknown : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const RestAnswer answer = rest->patchAsRead(record, {{"a", 1}}, unknown);
        ASSERT_FALSE(answer);
        EXPECT_NE(answer.error().find("Open the record again"), std::string::npos) << answer.error();
    }
    EXPECT_TRUE(sentSince(first).empty());
}

TEST_F(MsDynamicsRestTest, NothingIsSentWithoutAUrlOrAReachableHost)
{
    const auto rest = dynamics(EntityType::msDynamicsBusiness);
    // No URL is not an error: the call succeeds with no answer and sends nothing. An unreachable
    // host, as below, is one.
    const auto absent = rest->get(std::nullopt);
    ASSERT_TRUE(absent);
    EXPECT_FALSE(*absent);
    EXPECT_TRUE(server.requests().empty());

    const std::string unreachable = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/x";
    EXPECT_FALSE(rest->get(unreachable));
    EXPECT_FALSE(rest->patch(unreachable, {{"a", 1}}));
    // The port is not a number, so the URL fails as an error and does not throw.
    EXPECT_FALSE(rest->post("http://host:port/x", {{"a", 1}}));
}

// A reply can name any address for its next page. The request still goes there, but the instance's
// Authorization header stays behind, so a foreign host does not get to see the password.
TEST_F(MsDynamicsRestTest, NextLinksToAnotherHostGoWithoutCredentials)
{
    test::FakeHttpServer other;
    other.setHandler([](const test::RecordedRequest&) { return test::FakeReply{200, R"({"value":[]})"}; });
    ASSERT_TRUE(dynamics(EntityType::msDynamics)->get(other.baseUrl() + "/data/Customers?$skiptoken=5"));
    ASSERT_EQ(other.requests().size(), 1u);
    EXPECT_EQ(other.requests()[0].header("authorization"), std::nullopt);
}


// The service's company names, shown when the chosen company is not among them: each name
// whole in its closed quotes however long, on one line of readable length, those that do
// not fit told by "…".
TEST(BusinessCentralCompanyNames, EachNameStaysInItsQuotes)
{
    const std::string longName(299, 'x');
    struct Case {
        const char* name;
        std::vector<std::string> companies;
        std::string shown;
    };
    // Double quotes inside a name become single ones, so they cannot be taken for its end. A long
    // first name is cut inside its quotes: quote, 294 letters, "…" and quote make 297 characters,
    // and the tail ", …" brings the line to 300. A long name further on is not cut but dropped,
    // with "…" in its place.
    const std::vector<Case> cases = {
        {"short names", {"CRONUS UK Ltd.", "My \"Company\""}, R"("CRONUS UK Ltd.", "My 'Company'")"},
        {"one name of 299 characters", {longName}, "\"" + std::string(294, 'x') + "\u2026\""},
        {"a long name and another", {longName, "B"}, "\"" + std::string(294, 'x') + "\u2026\", \u2026"},
        {"a name and a long one", {"A", longName}, "\"A\", \u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json list = {{"value", Json::array()}};
        for (std::size_t i = 0; i < c.companies.size(); ++i)
            list["value"].push_back({{"name", c.companies[i]}, {"id", "c" + std::to_string(i)}});
        // "Elsewhere" matches none of the companies and no id is set, so the check has to fail and
        // list the names the service gave.
        GlobalSettings settings;
        settings.chooseCompanyByName("Elsewhere");
        settings.chooseCompanyById(std::nullopt);
        // Stands in for the request to the service: the second member returns the list as a 200
        // reply. It refers to the local list, which outlives it within this turn.
        const business_central::CompanyList companies{
            "https://bc.test/api/v2.0/companies", [&list] { return Result<HttpResponse>(HttpResponse{200, {}, list.dump()}); }};
        const auto checked = business_central::completeCompany(settings, companies);
        ASSERT_FALSE(checked.ok());
        const std::string& message = checked.error();
        // The names stand between "companies (" and "). Choose"; 11 is the length of the first
        // marker. Rewording either marker in the message means changing this line as well.
        const auto from = message.find("companies (") + 11;
        EXPECT_EQ(message.substr(from, message.find("). Choose") - from), c.shown) << message;
    }
}

}  // namespace
}  // namespace plexar
