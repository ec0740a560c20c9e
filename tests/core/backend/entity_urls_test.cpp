/*
 * Checks how an entity's address is put together from the settings, the signed-in instance, the
 * entity definition and the caller's options, and which paging words each back-end takes. Full
 * addresses are compared as whole strings, so host, prefix, module form, path and the slashes
 * between them are all fixed at once. An absent result means that no address can be formed, for
 * example without a host, a path or a company. Nothing is sent: the functions are called directly,
 * and the tests alter the fixture's instance or the session's settings between calls.
 */
#include <gtest/gtest.h>

#include "backend/entity_urls.h"
#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

using Urls = EntityUrls;
using ET = EntityType;
using P = EntityDefinition::Params;

// Ends with a slash while the fixture's hostName has none, so each expected address also shows
// that the joining slash is added.
constexpr const char* kHost = "https://erp.example.com/";

// Supplies an instance with a host and an API version but no application and no login reply. Tests
// add those where they matter; GoogleTest builds a new fixture object for each test, so such
// changes do not carry over.
class BackEndUrls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The company is read in again before each test because the settings belong to the session
        // and one test blanks it.
        test::readIntoSettings(test::session(), {{"QuickBookDefaultCompany", "4620816365"}});
        // Becomes the version segment of the Oracle Cloud module form: module, /resources/, this
        // value, then the path.
        instance.baseApi = "11.13.18.05";
    }

    AppInstance instance{AppInstance::Params{.hostName = "https://erp.example.com"}};
};

struct FullUrlCase {
    const char* name;
    // Without a definition the function receives a null pointer, and the entity has to be named
    // through the options.
    std::optional<P> definition;
    // False passes a null instance, which takes away the host, the API version and the login reply
    // together.
    bool withInstance;
    EntityUrlOptions options;
    // Unset where no address can be formed, which differs from an empty string.
    std::optional<std::string> url;
};

TEST_F(BackEndUrls, FullEntityUrlOfEachBackEndForm)
{
    const std::string host = kHost;
    const std::string sapPrefix = "sap/opu/odata/sap/API_PO_SRV/";
    // Has no slash at its end, so rows can use it both as it stands and with one added.
    const std::string alternate = "https://alt.example.com";
    const std::string salesForceModule = "services/data/v58.0";
    const std::vector<FullUrlCase> cases = {
        {"oracle_module",
         P{.entityPath = "purchaseOrders", .entityModule = "fscmRestApi", .entityType = ET::oracleCloud},
         true, {}, host + "fscmRestApi/resources/11.13.18.05/purchaseOrders"},
        {"oracle_module_without_instance_uses_the_plain_form",
         P{.entityPath = "purchaseOrders", .alternateHost = alternate, .entityModule = "fscmRestApi",
           .entityType = ET::oracleCloud},
         false, {}, alternate + "/purchaseOrders"},
        {"service_now_prefix_gets_its_slash_and_ignores_alternate_host",
         P{.entityPath = "incident", .alternateHost = alternate, .pathPreFix = "api/now/table",
           .entityType = ET::serviceNow},
         true, {}, host + "api/now/table/incident"},
        {"alternate_host_keeps_its_slash",
         P{.entityPath = "A_PurchaseOrder", .alternateHost = alternate + "/", .entityType = ET::sapHana},
         true, {}, alternate + "/A_PurchaseOrder"},
        {"sap_cloud_module_prefix_unchanged",
         P{.entityPath = "A_PurchaseOrder", .pathPreFix = sapPrefix, .entityModule = "po",
           .entityType = ET::sapHanaCloud},
         true, {}, host + sapPrefix + "A_PurchaseOrder"},
        {"salesforce_module",
         P{.entityPath = "Account", .entityModule = salesForceModule, .entityType = ET::salesForce},
         true, {}, host + salesForceModule + "/sobjects/Account"},
        {"quickbooks_default_company",
         P{.entityPath = "Item", .entityModule = "v3", .entityType = ET::quickBooks},
         true, {}, host + "v3/company/4620816365/Item"},
        {"quickbooks_without_instance",
         P{.entityPath = "Item", .alternateHost = alternate, .entityModule = "v3",
           .entityType = ET::quickBooks},
         false, {}, std::nullopt},
        {"dynamics_data_prefix", P{.entityPath = "PurchaseOrderHeadersV2", .entityType = ET::msDynamics},
         true, {}, host + "data/PurchaseOrderHeadersV2"},
        {"oracle_similar_without_prefix_or_application",
         P{.entityPath = "po", .entityType = ET::oracleCloudSimilar}, true, {}, host + "ebs/po"},
        {"dont_use_entity_module",
         P{.entityPath = "Account", .entityModule = salesForceModule, .entityType = ET::salesForce},
         true, {.dontUseEntityModule = true}, host + "Account"},
        {"given_path_wins", P{.entityPath = "incident", .entityType = ET::serviceNow},
         true, {.entityPath = "problem"}, host + "problem"},
        {"empty_given_path_falls_back", P{.entityPath = "incident", .entityType = ET::serviceNow},
         true, {.entityPath = ""}, host + "incident"},
        {"local_definition_gives_the_given_path", P{.entityPath = "menu_path", .entityType = ET::local},
         true, {.entityPath = "app_default"}, "app_default"},
        {"local_definition_without_given_path", P{.entityPath = "menu_path", .entityType = ET::local},
         true, {}, std::nullopt},
        {"named_local_type", std::nullopt, true, {.entityPath = "menu_path", .entityType = ET::local},
         "menu_path"},
        {"named_salesforce_module", std::nullopt, true,
         {.entityModule = salesForceModule, .entityPath = "Account", .entityType = ET::salesForce},
         host + salesForceModule + "/sobjects/Account"},
        {"named_sap_cloud_has_no_double_slash", std::nullopt, true,
         {.entityModule = "po", .entityPath = "A_PurchaseOrder", .entityType = ET::sapHanaCloud},
         host + "A_PurchaseOrder"},
        {"named_oracle_without_instance", std::nullopt, false,
         {.entityModule = "fscmRestApi", .entityPath = "purchaseOrders", .entityType = ET::oracleCloud},
         std::nullopt},
        {"named_type_without_module_form", std::nullopt, true,
         {.entityModule = "m", .entityPath = "x", .entityType = ET::oracleEBS}, std::nullopt},
        {"stored_slashes_give_one_per_seam",
         P{.entityPath = "/purchaseOrders", .entityModule = "/fscmRestApi/", .entityType = ET::oracleCloud},
         true, {}, host + "fscmRestApi/resources/11.13.18.05/purchaseOrders"},
        {"service_now_prefix_and_path_with_slashes",
         P{.entityPath = "/incident", .pathPreFix = "/api/now/table/", .entityType = ET::serviceNow},
         true, {}, host + "api/now/table/incident"},
        {"sap_cloud_prefix_without_trailing_slash",
         P{.entityPath = "A_PurchaseOrder", .pathPreFix = "sap/opu/odata/sap/API_PO_SRV",
           .entityModule = "po", .entityType = ET::sapHanaCloud},
         true, {}, host + "sap/opu/odata/sap/API_PO_SRV/A_PurchaseOrder"},
        {"dynamics_path_with_leading_slash", P{.entityPath = "/CustomersV3", .entityType = ET::msDynamics},
         true, {}, host + "data/CustomersV3"},
        {"no_host", P{.entityPath = "incident", .entityType = ET::serviceNow}, false, {}, std::nullopt},
        {"no_path", P{.entityType = ET::serviceNow}, true, {}, std::nullopt},
    };
    for (const FullUrlCase& c : cases) {
        // Names the row in any failure message, since all rows run inside one test.
        SCOPED_TRACE(c.name);
        // Kept in a local variable because the call takes a pointer, which must stay valid until
        // the comparison is done.
        std::optional<EntityDefinition> definition;
        if (c.definition)
            definition = EntityDefinition::noParams(*c.definition);
        EXPECT_EQ(Urls::getFullEntityUrl(test::session().settings(), c.withInstance ? &instance : nullptr,
                                      definition ? &*definition : nullptr, c.options),
                  c.url);
    }
}

TEST_F(BackEndUrls, PathFallsBackFromInitialToCurrentEntityPath)
{
    EntityDefinition definition =
        EntityDefinition::noParams({.entityPath = "incident", .entityType = ET::serviceNow});
    // Changes only the current path. The initial path, set when the definition was made, still
    // decides the address.
    definition.entityPath = "problem";
    EXPECT_EQ(Urls::getFullEntityUrl(test::session().settings(), &instance, &definition),
              std::string(kHost) + "incident");
    // An empty initial path counts as none, and only then does the current path serve.
    definition.initialEntityPath = "";
    EXPECT_EQ(Urls::getFullEntityUrl(test::session().settings(), &instance, &definition), std::string(kHost) + "problem");
}

TEST_F(BackEndUrls, RealmComesFromTheLoginAndIsEncoded)
{
    // The realm from the login takes precedence over the company in the settings. The space in it
    // must be encoded, so "12 34" becomes the single segment 12%2034.
    instance.oauthResponseParameters = {{"realmId", "12 34"}};
    const EntityDefinition definition = EntityDefinition::noParams(
        {.entityPath = "Item", .entityModule = "v3", .entityType = ET::quickBooks});
    EXPECT_EQ(Urls::getFullEntityUrl(test::session().settings(), &instance, &definition),
              std::string(kHost) + "v3/company/12%2034/Item");
}

// The company of a sign-in that names none (or an empty one) is the one set in Settings;
// without that, no company is taken for granted and the entity has no address.
TEST_F(BackEndUrls, WithoutARealmFromTheLoginTheCompanySetServesAndNoneGivesNoAddress)
{
    const EntityDefinition definition = EntityDefinition::noParams(
        {.entityPath = "Item", .entityModule = "v3", .entityType = ET::quickBooks});
    // An empty realm in the login reply is treated as missing, so the company read in SetUp
    // appears in the address.
    instance.oauthResponseParameters = {{"realmId", ""}};
    EXPECT_EQ(Urls::getFullEntityUrl(test::session().settings(), &instance, &definition),
              std::string(kHost) + "v3/company/4620816365/Item");
    // With the setting blank as well, no source is left. The loop then covers a reply without the
    // member, one with null and one with only a space; all three must give no address, not one
    // with an empty company segment.
    test::readIntoSettings(test::session(), {{"QuickBookDefaultCompany", ""}});
    for (const Json& answered : {Json::object(), Json{{"realmId", nullptr}}, Json{{"realmId", " "}}}) {
        instance.oauthResponseParameters = answered;
        EXPECT_EQ(Urls::getFullEntityUrl(test::session().settings(), &instance, &definition), std::nullopt)
            << answered.dump();
    }
}

// Fixes the order of precedence: the definition's own prefix, then the base path of the instance's
// application, then "ebs/" for the oracleCloudSimilar type, then nothing. A prefix that is found
// comes back with exactly one slash at its end, so a path can follow directly.
TEST_F(BackEndUrls, PathPrefixOfInstanceApplication)
{
    QorvaneApplication application;
    application.basePath = "qorvane";
    const EntityDefinition similar = EntityDefinition::noParams({.entityType = ET::oracleCloudSimilar});
    const EntityDefinition similarWithPrefix =
        EntityDefinition::noParams({.pathPreFix = "custom", .entityType = ET::oracleCloudSimilar});
    const EntityDefinition serviceNow =
        EntityDefinition::noParams({.pathPreFix = "api/now/table/", .entityType = ET::serviceNow});

    // These checks must run before the application is set below, since they show the results
    // without one.
    EXPECT_EQ(Urls::getPathPreFix(nullptr, &instance), "");
    EXPECT_EQ(Urls::getPathPreFix(&similar, &instance), "ebs/");
    // A prefix stored on the definition needs no instance, and its existing slash is not doubled.
    EXPECT_EQ(Urls::getPathPreFix(&serviceNow), "api/now/table/");
    instance.application = application;
    EXPECT_EQ(Urls::getPathPreFix(nullptr, &instance), "qorvane/");
    // The same call gave "ebs/" above; the application's base path now replaces that default.
    EXPECT_EQ(Urls::getPathPreFix(&similar, &instance), "qorvane/");
    // The definition's own prefix wins even with an application present.
    EXPECT_EQ(Urls::getPathPreFix(&similarWithPrefix, &instance), "custom/");
    EXPECT_EQ(Urls::getPathPreFix(nullptr, nullptr), "");
}

TEST_F(BackEndUrls, SearchAndListOfValuesUrls)
{
    // The realm is a JSON number here, and it has to appear in the address as plain digits.
    instance.oauthResponseParameters = {{"realmId", 9341}};
    // None of these definitions has a path; the entity is named by the last argument of each call.
    const EntityDefinition salesForce =
        EntityDefinition::noParams({.entityModule = "services/data/v58.0", .entityType = ET::salesForce});
    const EntityDefinition quickBooks =
        EntityDefinition::noParams({.entityModule = "v3", .entityType = ET::quickBooks});
    const EntityDefinition oracle =
        EntityDefinition::noParams({.entityModule = "fscmRestApi", .entityType = ET::oracleCloud});
    const std::string host = kHost;

    // The search address stops at /query and leaves out the entity, whereas the list of values
    // below names it in a complete SELECT with a limit of 200 rows.
    EXPECT_EQ(Urls::getEntitySearchUrl(test::session().settings(), &instance, &salesForce, "Account"),
              host + "services/data/v58.0/query");
    EXPECT_EQ(Urls::getLovSearchUrl(test::session().settings(), &instance, &salesForce, "Account"),
              host + "services/data/v58.0/query?q=SELECT+FIELDS(ALL)+from+Account+LIMIT+200");
    EXPECT_EQ(Urls::getEntitySearchUrl(test::session().settings(), &instance, &quickBooks, "Item"),
              host + "v3/company/9341/query");
    // The entity name goes into the query as given, small letters included. The parameter is
    // called query here, against q for salesForce.
    EXPECT_EQ(Urls::getLovSearchUrl(test::session().settings(), &instance, &quickBooks, "item"),
              host + "v3/company/9341/query?query=SELECT+*+from+item+MAXRESULTS+200");
    // A back-end without a query language gets the ordinary address of the entity, with no limit
    // added.
    EXPECT_EQ(Urls::getLovSearchUrl(test::session().settings(), &instance, &oracle, "suppliers"),
              host + "fscmRestApi/resources/11.13.18.05/suppliers");
    // Without an instance there is no host, so the result is absent and not a relative address.
    EXPECT_EQ(Urls::getLovSearchUrl(test::session().settings(), nullptr, &salesForce, "Account"), std::nullopt);
}

struct PagingCase {
    // Unset stands for a caller that knows no type, which gets the same words as oracleCloud.
    std::optional<EntityType> type;
    const char* limit;
    const char* offset;
};

TEST(BackEndPaging, ParameterNamesPerBackEnd)
{
    // The query-language words are compared exactly: "LIMIT " and "MAXRESULTS " end with a space
    // so that a number can follow, while their offset words do not.
    const std::vector<PagingCase> cases = {
        {ET::sapHana, "$top", "$skip"},           {ET::sapHanaCloudSimilar, "$top", "$skip"},
        {ET::msDynamics, "$top", "$skip"},        {ET::msDynamicsBusiness, "$top", "$skip"},
        {ET::serviceNow, "sysparm_limit", "sysparm_offset"},
        {ET::salesForce, "LIMIT ", "OFFSET"},     {ET::quickBooks, "MAXRESULTS ", "STARTPOSITION"},
        {ET::oracleCloud, "limit", "offset"},     {std::nullopt, "limit", "offset"},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(Urls::getQueryLimit(c.type), c.limit);
        EXPECT_EQ(Urls::getQueryOffset(c.type), c.offset);
    }
}

// Covers appending the default limit of 200, and an order where the back-end takes one, to a path
// that may already have a query.
TEST(BackEndPaging, LimitedAndOrderedPaths)
{
    EXPECT_EQ(Urls::getPathWithQueryLimit("purchaseOrders", ET::oracleCloud), "purchaseOrders?limit=200");
    EXPECT_EQ(Urls::getPathWithQueryLimit("A_PurchaseOrder", ET::sapHana), "A_PurchaseOrder?$top=200");
    // An existing question mark makes the limit join with an ampersand. In the next check a second
    // question mark inside the quoted value must not disturb that.
    EXPECT_EQ(Urls::getPathWithQueryLimit("incident?x=1", ET::serviceNow), "incident?x=1&sysparm_limit=200");
    EXPECT_EQ(Urls::getPathWithQueryLimit("po?q=Note='a?b'", ET::oracleEBS), "po?q=Note='a?b'&limit=200");
    // The path stays as it is, because in this language a limit is a clause of the SELECT and not
    // a URL parameter.
    EXPECT_EQ(Urls::getPathWithQueryLimit("query?q=SELECT+Id+FROM+Account", ET::salesForce),
              "query?q=SELECT+Id+FROM+Account");
    // The order value is encoded, so the colon before desc becomes %3A.
    EXPECT_EQ(Urls::getPathWithLimitAndOrderBy("purchaseOrders", ET::oracleCloud, "CreationDate:desc"),
              "purchaseOrders?limit=200&orderBy=CreationDate%3Adesc");
    // For sapHana the requested order is left out and only the limit is added.
    EXPECT_EQ(Urls::getPathWithLimitAndOrderBy("A_PurchaseOrder", ET::sapHana, "PurchaseOrder"),
              "A_PurchaseOrder?$top=200");
    // No order leaves no orderBy parameter behind, not even an empty one.
    EXPECT_EQ(Urls::getPathWithLimitAndOrderBy("purchaseOrders", ET::oracleCloud, std::nullopt),
              "purchaseOrders?limit=200");
}

}  // namespace
}  // namespace plexar
