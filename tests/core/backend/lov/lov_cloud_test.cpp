// Lists of values fetched from back-ends: URLs, the reading of each dialect's reply, the
// cache in front of the fetch, failed fetches and the extras of "TransactionType".
#include "core/backend/lov/lov_fixture.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/kept_lists.h"

namespace plexar {
namespace {

struct UrlCase {
    const char* name;
    EntityType type;
    const char* path;
    const char* query;
    const char* reply;  // rows where the dialect puts them
};

// Every reply holds the same single row, wrapped where its dialect puts rows: items, d.results,
// result or value. The expected list can thus be the same for all of them, and what differs is the
// path and the way the limit and the order are asked for. Oracle Cloud also gets its resource path
// in front of the collection.
const UrlCase kUrlCases[] = {
    {"oracle_cloud_module_and_order", EntityType::oracleCloud, "/fscmRestApi/resources/11.13.18.05/paymentTermsLOV",
     "limit=200&orderBy=TermName", R"({"items":[{"TermName":"N30","Description":"Net 30"}]})"},
    {"oracle_ebs_order", EntityType::oracleEBS, "/paymentTermsLOV", "limit=200&orderBy=TermName",
     R"({"items":[{"TermName":"N30","Description":"Net 30"}]})"},
    {"sap_cloud_odata_rows", EntityType::sapHanaCloud, "/paymentTermsLOV", "$top=200",
     R"({"d":{"results":[{"TermName":"N30","Description":"Net 30"}]}})"},
    {"service_now_result", EntityType::serviceNow, "/paymentTermsLOV", "sysparm_limit=200",
     R"({"result":[{"TermName":"N30","Description":"Net 30"}]})"},
    {"dynamics_value", EntityType::msDynamics, "/paymentTermsLOV", "$top=200",
     R"({"value":[{"TermName":"N30","Description":"Net 30"}]})"},
};

// Joins the fixture, with its fake server and list record, to the table's parameter.
class LovUrls : public test::LovFixture, public ::testing::WithParamInterface<UrlCase> {};

// The form asks for "PaymentTerms" on "invoices", but the list record seeded by the fixture sends
// the request to "paymentTermsLOV" and names "TermName" as the code.
TEST_P(LovUrls, FetchesTheCollectionAndReadsItsRows)
{
    const UrlCase& c = GetParam();
    reply(200, c.reply);
    LovCloud cloud = cloudOf(instance(c.type, AuthorizationType::basic));

    auto found = findTerms(cloud);

    ASSERT_TRUE(found) << found.error();
    // The code stands in front of the description: TermName "N30" and Description "Net 30" give
    // "N30 : Net 30" under the key "N30".
    EXPECT_EQ(*found, LovValues(Json{{"N30", "N30 : Net 30"}}));
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, c.path);
    EXPECT_EQ(seen[0].query, c.query);
    // The key is made of the instance code, the collection of the list record and the field. What
    // was returned must also be what was kept, or a later lookup would show another list.
    EXPECT_EQ(test::keptList("OCS-paymentTermsLOV-PaymentTerms"), *found);
}

INSTANTIATE_TEST_SUITE_P(Rows, LovUrls, ::testing::ValuesIn(kUrlCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LovCloudFetch = test::LovFixture;

// Their collections describe the entity: the list is a query of it, read from the
// rows of the query's answer.
TEST_F(LovCloudFetch, SalesforceAndQuickBooksQueryTheListsEntity)
{
    struct Case {
        EntityType type;
        const char* module;
        const char* path;
        const char* query;
        const char* reply;
    };
    const Case cases[] = {
        {EntityType::salesForce, "services/data/v59.0", "/services/data/v59.0/query",
         "q=SELECT+FIELDS(ALL)+from+paymentTermsLOV+LIMIT+200",
         R"({"totalSize":1,"done":true,"records":[{"TermName":"N30","Description":"Net 30"}]})"},
        {EntityType::quickBooks, "v3", "/v3/company/42/query",
         "query=SELECT+*+from+paymentTermsLOV+MAXRESULTS+200",
         R"({"QueryResponse":{"Term":[{"TermName":"N30","Description":"Net 30"}],"startPosition":1},"time":"t"})"},
    };
    // A copy, not a reference: each case starts again from this state. Otherwise the list kept by
    // the Salesforce case would answer the QuickBooks lookup under the same key, and no request
    // would go out.
    const ValueListCache seeded = test::session().valueLists();  // the fixture's list records
    for (const Case& c : cases) {
        SCOPED_TRACE(toText(c.type));
        test::session().valueLists() = seeded;
        AppInstance of = instance(c.type, AuthorizationType::basic);
        // QuickBooks takes the company in its path from realmId, giving /v3/company/42/query. The
        // Salesforce path has no place for it.
        of.oauthResponseParameters = {{"realmId", "42"}};
        LovCloud cloud = cloudOf(of);
        // The module of the entity definition becomes the start of the path, in front of "query".
        cloud.entityDefinition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityModule = c.module, .entityType = c.type}));
        reply(200, c.reply);

        auto found = findTerms(cloud);

        ASSERT_TRUE(found) << found.error();
        EXPECT_EQ(*found, LovValues(Json{{"N30", "N30 : Net 30"}}));
        // The server's record of requests grows over both cases, so the newest one belongs to this
        // case.
        const auto seen = server.requests().back();
        EXPECT_EQ(seen.path, c.path);
        EXPECT_EQ(seen.query, c.query);
    }
}

// The list is fetched by the first lookup and read from the cache by the second, hence one request
// for two calls.
TEST_F(LovCloudFetch, CachedListsAnswerWithoutRequest)
{
    LovCloud cloud = cloudOf(instance(EntityType::oracleCloud, AuthorizationType::basic));
    reply(200, R"({"items":[{"TermName":"N30"}]})");
    ASSERT_TRUE(findTerms(cloud));
    ASSERT_TRUE(findTerms(cloud));
    EXPECT_EQ(server.requests().size(), 1u);

    // A list known not to exist, kept under the form's own instance key, is final too.
    test::session().valueLists().keepValues("OCS-invoices-Currency", Json());
    // "Currency" has no list record, so the key takes the form's own path, "invoices". The null
    // kept under it means "looked up, none to be had" and differs from having no entry, which
    // would lead to a request.
    auto none = cloud.findLOVValue("Currency", {.entityPath = "invoices", .lovEntityType = EntityType::oracleCloud});
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, LovValues{});
    EXPECT_EQ(server.requests().size(), 1u);
}

// Without an entity type, or without an instance, there is nowhere to ask. The lookup still
// succeeds and gives no list, so a form can open without its choices.
TEST_F(LovCloudFetch, NoTypeOrNoInstanceAsksNobody)
{
    LovCloud withInstance = cloudOf(instance(EntityType::oracleCloud, AuthorizationType::basic));
    LovCloud withoutInstance(ValueListReads::of(test::session()));
    auto untyped = withInstance.findLOVValue(test::kTermsField, {.entityPath = "invoices"});
    auto unbound = withoutInstance.findLOVValue(test::kTermsField,
                                                {.entityPath = "invoices", .lovEntityType = EntityType::oracleCloud});
    ASSERT_TRUE(untyped && unbound);
    EXPECT_EQ(*untyped, LovValues{});
    EXPECT_EQ(*unbound, LovValues{});
    EXPECT_TRUE(server.requests().empty());
}

struct FailedCase {
    const char* name;
    int status;
    const char* body;
    const char* contentType;
    bool failsTheCall;  // else: none, kept, not fetched again
};

// The first three rows count as the back-end having no such list. The rows in the body of the 500
// reply are not used. Text that claims to be JSON and is not counts as an error instead, so that a
// broken reply is not remembered as "no list".
const FailedCase kFailedCases[] = {
    {"server_error", 500, R"({"items":[{"TermName":"N30"}]})", "application/json", false},
    {"html_page", 200, "<html>login</html>", "text/html; charset=utf-8", false},
    {"empty_body", 200, "", "application/json", false},
    {"not_json", 200, "items: none", "application/json", true},
};

class LovFailedFetch : public test::LovFixture, public ::testing::WithParamInterface<FailedCase> {};

TEST_P(LovFailedFetch, GivesNoneOnceOrFailsUntilItWorks)
{
    const FailedCase& c = GetParam();
    reply(c.status, c.body, c.contentType);
    LovCloud cloud = cloudOf(instance(EntityType::oracleCloud, AuthorizationType::basic));

    // Looked up twice on purpose: the number of requests after the second call tells whether the
    // first outcome was kept.
    auto first = findTerms(cloud);
    auto second = findTerms(cloud);

    if (c.failsTheCall) {
        ASSERT_FALSE(first);
        EXPECT_NE(first.error().find("not JSON"), std::string::npos) << first.error();
        EXPECT_FALSE(second);
        EXPECT_EQ(server.requests().size(), 2u);
        // No entry at all, unlike the null kept in the other branch; that is why the second lookup
        // went to the server again.
        EXPECT_FALSE(test::keptList("OCS-paymentTermsLOV-PaymentTerms"));
    } else {
        ASSERT_TRUE(first && second);
        EXPECT_EQ(*first, LovValues{});
        EXPECT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(test::keptList("OCS-paymentTermsLOV-PaymentTerms"), Json()) << "kept as none to be had";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LovFailedFetch, ::testing::ValuesIn(kFailedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A connection that fails is an error, not an empty list, and leaves no entry behind that could
// answer a later lookup.
TEST_F(LovCloudFetch, UnreachableBackEndFailsAndIsTriedAgain)
{
    AppInstance gone = instance(EntityType::oracleCloud, AuthorizationType::basic);
    // Replaces the address of the fixture's server with a port nobody listens on.
    gone.hostName = "http://127.0.0.1:" + std::to_string(test::closedPort());
    LovCloud cloud = cloudOf(gone);

    EXPECT_FALSE(findTerms(cloud));
    EXPECT_FALSE(test::keptList("OCS-paymentTermsLOV-PaymentTerms"));
}

// For this type a 404 does not stop the rows from being read, while the Oracle Cloud instance
// above gets no list from a 500 with valid rows. The rows stand under "value" here, not under
// d.results as in the URL table, so both shapes are accepted.
TEST_F(LovCloudFetch, SapCloudReadsTheBodyWhateverTheStatus)
{
    reply(404, R"({"value":[{"TermName":"N30","Description":"Net 30"}]})");
    LovCloud cloud = cloudOf(instance(EntityType::sapHanaCloud, AuthorizationType::basic));

    auto found = findTerms(cloud);

    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(*found, LovValues(Json{{"N30", "N30 : Net 30"}}));
}

TEST_F(LovCloudFetch, PathCodeListsSkipTheRecordAndKeepTheirOwnKeys)
{
    reply(200, R"({"items":[{"Code":"EA","Name":"Each"}]})");
    LovCloud cloud = cloudOf(instance(EntityType::oracleEBS, AuthorizationType::basic));

    // Code member, collection and label member come from the caller, so the fixture's record for
    // the same field, with its "paymentTermsLOV" and "TermName", is passed over. The text is the
    // label alone, "Each", and the key carries no instance code.
    auto found = cloud.getLovValueFromPathCode("Code", "uomLOV", "Name", test::kTermsField, std::nullopt);

    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(*found, LovValues(Json{{"EA", "Each"}}));
    EXPECT_EQ(server.requests().at(0).path, "/uomLOV");
    EXPECT_TRUE(test::keptList("uomLOV-PaymentTerms"));
}

// Two entries are involved: the fetched list, kept under the instance's key, and the one under the
// bare field name, which receives the five fixed extras.
TEST_F(LovCloudFetch, TransactionTypeExtrasGoToTheBareEntryOnly)
{
    // The bare entry does not answer the lookup: the fetched list comes back all the same. Its own
    // text for "MISC" must outlast the adding of the extras.
    test::session().valueLists().keepValues("TransactionType", Json{{"MISC", "Miscellaneous"}});
    reply(200, R"({"items":[{"TransactionType":"MISC"}]})");
    LovCloud cloud = cloudOf(instance(EntityType::oracleCloud, AuthorizationType::basic));

    auto found = cloud.findLOVValue("TransactionType", {.lovEntityType = EntityType::oracleCloud});

    ASSERT_TRUE(found) << found.error();
    // The row has no description, so the code serves as its own text. With no entity path given,
    // the field name takes the place of the path in the key.
    EXPECT_EQ(*found, LovValues(Json{{"MISC", "MISC"}}));
    EXPECT_EQ(test::keptList("OCS-TransactionType-TransactionType"), Json({{"MISC", "MISC"}}));
    EXPECT_EQ(test::keptList("TransactionType"),
              Json({{"MISC", "Miscellaneous"},
                    {"DELIVER", "Deliver"},
                    {"ACCEPT", "Accept"},
                    {"REJECT", "Reject"},
                    {"RETURNS", "Return"},
                    {"CORRECTIONS", "Correction"}}));
}

}  // namespace
}  // namespace plexar
