/*
 * Checks what a row of a search result can do: the link its record opens by, and the entries of
 * its menu. recordLinkOfRow takes the rule from the definition's entity type and reads either an
 * address the row carries or the key fields of the definition, giving an empty text when neither
 * leads to a record. The menu tests compare the order of the entries and which are enabled,
 * depending on the entity, the allow flags of a menu path and whether the row is selected.
 */
#include <gtest/gtest.h>

#include "search/result_row_link.h"
#include "search/result_row_menu.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// One case of the parameterised test below; an empty link means that the row leads to no record.
struct LinkCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    EntityType type;
    Json row;
    std::string host;
    std::string link;
};

// The plain tests further down share this suite name without using the class; the parameterised
// cases run under the prefix "Rows/", which keeps the two apart.
class RecordLinkOfRow : public ::testing::TestWithParam<LinkCase> {};

TEST_P(RecordLinkOfRow, FollowsTheRuleOfTheBackEnd)
{
    const LinkCase& c = GetParam();
    EntityDefinition definition = EntityDefinition::noParams({.entityPath = "incident", .entityType = c.type});
    // The host counts where the row gives only a path or a key; the cases whose row carries a full
    // address leave it empty.
    AppInstance instance({.type = c.type, .hostName = c.host});
    EXPECT_EQ(recordLinkOfRow(test::session().settings(), definition, c.row, instance), c.link);
}

// Both keys are present with different addresses, so the resulting link tells which of them was
// read.
const Json kOracleBoth{{"link", Json::array({{{"href", "https://o/link"}}})},
                       {"links", Json::array({{{"href", "https://o/links"}}})}};

INSTANTIATE_TEST_SUITE_P(
    Rows, RecordLinkOfRow,
    ::testing::Values(
        LinkCase{"oracle_link_before_links", EntityType::oracleCloud, kOracleBoth, "", "https://o/link"},
        LinkCase{"ebs_opens_by_links", EntityType::oracleEBS,
                 Json{{"links", Json::array({{{"href", "https://e/1"}}})}}, "", "https://e/1"},
        LinkCase{"oracle_empty_links_then_href", EntityType::oracleCloudSimilar,
                 Json{{"links", Json::array()}, {"href", "https://s/9"}}, "", "https://s/9"},
        LinkCase{"sap_metadata_uri", EntityType::sapHanaCloud, Json{{"__metadata", {{"uri", "https://sap/1"}}}}, "",
                 "https://sap/1"},
        LinkCase{"salesforce_cuts_the_data_path", EntityType::salesForce,
                 Json{{"attributes", {{"url", "/services/data/v58.0/sobjects/Account/1"}}}},
                 "https://sf.example/services/data", "https://sf.example/services/data/v58.0/sobjects/Account/1"},
        LinkCase{"salesforce_short_host_kept_whole", EntityType::salesForce,
                 Json{{"attributes", {{"url", "/x/1"}}}}, "https://a.b", "https://a.b/x/1"},
        LinkCase{"salesforce_without_attributes", EntityType::salesForce, Json{{"Id", "1"}}, "https://sf", ""},
        LinkCase{"quickbooks_without_id", EntityType::quickBooks, Json{{"href", "x"}}, "https://qb", ""},
        LinkCase{"local_empty", EntityType::local, Json{{"links", Json::array({{{"href", "x"}}})}}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordLinkOfRow, ServiceNowAndDynamicsUseTheKeyFields)
{
    const GlobalSettings& settings = test::session().settings();
    // The primary key mark is what ties a field to the link: its name is looked up in the row and
    // the value found ends the address.
    MenuFormField key("sys_id", {.isPrimaryKey = true});
    EntityDefinition serviceNow =
        EntityDefinition::noParams({.entityPath = "incident", .pathPreFix = "api/now/table", .entityType = EntityType::serviceNow});
    serviceNow.formFields = std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{key});
    AppInstance instance({.type = EntityType::serviceNow, .hostName = "https://sn"});
    EXPECT_EQ(recordLinkOfRow(settings, serviceNow, Json{{"sys_id", "abc"}}, instance), "https://sn/api/now/table/incident/abc");
    // The row has data but no sys_id, so there is no link at all rather than an address with the
    // key left out.
    EXPECT_EQ(recordLinkOfRow(settings, serviceNow, Json{{"number", "1"}}, instance), "");

    EntityDefinition operations =
        EntityDefinition::noParams({.entityPath = "SalesOrders", .entityType = EntityType::msDynamics});
    MenuFormField order("OrderNumber", {.isPrimaryKey = true});
    operations.formFields = std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{order});
    // The instance is still the ServiceNow one, so the rule comes from the definition's type. The
    // link is relative, without a host, and names the key field, with the text value in quotes.
    EXPECT_EQ(recordLinkOfRow(settings, operations, Json{{"OrderNumber", "SO-1"}}, instance), "SalesOrders(OrderNumber='SO-1')");
    EXPECT_EQ(recordLinkOfRow(settings, operations, Json{{"Other", "x"}}, instance), "");
}

TEST(RecordLinkOfRow, QuickBooksRowsOpenByTheirIdAtTheCompanysEntity)
{
    const GlobalSettings& settings = test::session().settings();
    EntityDefinition customers = EntityDefinition::noParams(
        {.entityPath = "customer", .entityModule = "v3", .entityType = EntityType::quickBooks});
    AppInstance instance({.type = EntityType::quickBooks, .hostName = "https://qb"});
    // The company part of the link comes from the realmId of the login's OAuth reply, not from the
    // row or the definition.
    instance.oauthResponseParameters = {{"realmId", "9341"}};
    EXPECT_EQ(recordLinkOfRow(settings, customers, Json{{"Id", "58"}, {"DisplayName", "Cool Cars"}}, instance),
              "https://qb/v3/company/9341/customer/58");
    // An Id that is a JSON number is written as plain digits, without quotes.
    EXPECT_EQ(recordLinkOfRow(settings, customers, Json{{"Id", 7}}, instance), "https://qb/v3/company/9341/customer/7");
}

// A key is one escaped part of the record's link on every system that builds links from
// keys: a "/", "..", quote or parenthesis in it never reaches another resource.
TEST(RecordLinkOfRow, EveryPartOfAKeyIsEscapedIntoTheLink)
{
    // The chosen company belongs to the session's settings, which other tests share; the Business
    // Central case needs it for its "companies(c1)" part.
    GlobalSettings& settings = test::session().changeSettings();
    settings.chooseCompanyById("c1");
    // Builds a definition with a single primary key field. The prefix is set only for ServiceNow
    // and the module only for QuickBooks, whose links contain them; for the other types both stay
    // empty. The input type decides whether a Finance and Operations key is quoted.
    const auto keyed = [](EntityType type, const char* path, const char* key, InputType input = InputType::text) {
        EntityDefinition definition = EntityDefinition::noParams(
            {.entityPath = path,
             .pathPreFix = type == EntityType::serviceNow ? "api/now/table" : std::optional<std::string>(),
             .entityModule = type == EntityType::quickBooks ? "v3" : std::optional<std::string>(),
             .entityType = type});
        definition.formFields = std::make_shared<std::vector<MenuFormField>>(
            std::vector<MenuFormField>{MenuFormField(key, {.inputType = input, .isPrimaryKey = true})});
        return definition;
    };
    // In "1/../../companyinfo/1" each "/" becomes %2F, so the whole key stays one part of the path
    // and its inner dots can remain. A key of dots alone has no slash to escape, so the dots
    // themselves become %2E. In quoted text a quote is first doubled and then escaped: "a')/(b"
    // gives a%27%27%29%2F%28b. A number has no quotes around it, yet its ")" and "/" are escaped
    // just the same.
    const struct {
        const char* name;
        EntityDefinition definition;
        Json row;
        std::string link;
    } cases[] = {
        {"quickbooks_id_with_segments", keyed(EntityType::quickBooks, "customer", "Id"),
         {{"Id", "1/../../companyinfo/1"}}, "https://host/v3/company/9341/customer/1%2F..%2F..%2Fcompanyinfo%2F1"},
        {"quickbooks_dot_dot", keyed(EntityType::quickBooks, "customer", "Id"), {{"Id", ".."}},
         "https://host/v3/company/9341/customer/%2E%2E"},
        {"service_now_sys_id", keyed(EntityType::serviceNow, "incident", "sys_id"), {{"sys_id", "../sys_user/1?x#y"}},
         "https://host/api/now/table/incident/..%2Fsys_user%2F1%3Fx%23y"},
        {"service_now_dot", keyed(EntityType::serviceNow, "incident", "sys_id"), {{"sys_id", "."}},
         "https://host/api/now/table/incident/%2E"},
        {"finance_and_operations_text", keyed(EntityType::msDynamics, "SalesOrders", "OrderNumber"),
         {{"OrderNumber", "a')/(b"}}, "SalesOrders(OrderNumber='a%27%27%29%2F%28b')"},
        {"finance_and_operations_number", keyed(EntityType::msDynamics, "SalesOrders", "RecId", InputType::number),
         {{"RecId", "5)/x("}}, "SalesOrders(RecId=5%29%2Fx%28)"},
        {"business_central_id", keyed(EntityType::msDynamicsBusiness, "purchaseOrders", "id"),
         {{"id", "x)/vendors(1"}}, "companies(c1)/purchaseOrders(x%29%2Fvendors%281)"},
    };
    for (auto c : cases) {
        // Adds the case's name to a failure, which would otherwise point at the same line for
        // every case.
        SCOPED_TRACE(c.name);
        AppInstance instance({.type = c.definition.entityType, .hostName = "https://host"});
        // Set for every case, though only the QuickBooks links show it.
        instance.oauthResponseParameters = {{"realmId", "9341"}};
        EXPECT_EQ(recordLinkOfRow(settings, c.definition, c.row, instance), c.link);
    }
    // Clears the company again, or tests that run later in the same process would still find "c1".
    // The loop uses only checks that do not end the test, so a wrong link does not skip this step.
    settings.chooseCompanyById(std::nullopt);
}

// Two questions are kept apart here: whether a row needs a link, and whether its type opens rows
// by link. A missing type answers no to the second.
TEST(RecordLinkOfRow, OnlyLinkedTypesNeedALink)
{
    EXPECT_TRUE(rowNeedsLink(EntityType::serviceNow));
    EXPECT_FALSE(rowNeedsLink(EntityType::local));
    EXPECT_TRUE(rowNeedsLink(EntityType::quickBooks));
    EXPECT_TRUE(opensRowsByLink(EntityType::quickBooks));
    EXPECT_FALSE(opensRowsByLink(EntityType::qorREST));
    EXPECT_FALSE(opensRowsByLink(std::nullopt));
}

// Keeps the order of the entries but drops their labels, so the permission checks do not depend on
// wording.
std::vector<std::pair<FormAction, bool>> states(const std::vector<ResultRowMenuEntry>& entries)
{
    std::vector<std::pair<FormAction, bool>> out;
    for (const ResultRowMenuEntry& entry : entries)
        out.emplace_back(entry.action, entry.enabled);
    return out;
}

TEST(ResultRowMenu, PermissionsComeFromTheAllowFlagsOrALocalEntity)
{
    using enum FormAction;
    const EntityDefinition local = EntityDefinition::noParams({.entityPath = "app_default", .entityType = EntityType::local});
    const EntityDefinition remote = EntityDefinition::noParams({.entityPath = "items", .entityType = EntityType::oracleCloud});
    // Without a menu path the entity type decides: a local entity gets every action, while the
    // remote one below keeps only view, resetEntity and updateEntity.
    EXPECT_EQ(states(resultRowMenuEntries(local, nullptr, false)),
              (std::vector<std::pair<FormAction, bool>>{{view, true}, {fetch, true}, {duplicateHeader, true},
                                                        {delete_, true}, {resetEntity, true}, {updateEntity, true}}));
    EXPECT_EQ(states(resultRowMenuEntries(remote, nullptr, false)),
              (std::vector<std::pair<FormAction, bool>>{{view, true}, {fetch, false}, {duplicateHeader, false},
                                                        {delete_, false}, {resetEntity, true}, {updateEntity, true}}));
    // Once a path is given, its flags outweigh the entity being local: allowPost 0 switches
    // duplicateHeader off, while fetch and delete_ stay on with their flags at 1.
    MenuPath path;
    path.allowGet = 1;
    path.allowPost = 0;
    path.allowDelete = 1;
    EXPECT_EQ(states(resultRowMenuEntries(local, &path, false)),
              (std::vector<std::pair<FormAction, bool>>{{view, true}, {fetch, true}, {duplicateHeader, false},
                                                        {delete_, true}, {resetEntity, true}, {updateEntity, true}}));
}

TEST(ResultRowMenu, MenuPathRowsNavigateAndPostingEntitiesSelect)
{
    // The menu_path table and the post URLs together add four entries to the six that a local
    // entity has in the test above.
    EntityDefinition paths = EntityDefinition::noParams({.entityPath = "menu_path", .entityType = EntityType::local});
    paths.postUrl = "a,b";
    const auto entries = resultRowMenuEntries(paths, nullptr, true);
    // Has to hold before the indexes 6 to 9 are read, so a shorter menu ends the test here.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[6], (ResultRowMenuEntry{"Navigate", FormAction::navigate, true}));
    EXPECT_EQ(entries[7], (ResultRowMenuEntry{"Sync Server", FormAction::syncRestApiWithServer, true}));
    // Post is listed but disabled, even with the row selected.
    EXPECT_EQ(entries[8], (ResultRowMenuEntry{"Post", FormAction::navigateToPost, false}));
    EXPECT_EQ(entries[9], (ResultRowMenuEntry{"UnSelect", FormAction::unSelectRow, true}));
    // The last argument says whether the row is selected already; it changes the label in the same
    // place, so the menu keeps its length.
    EXPECT_EQ(resultRowMenuEntries(paths, nullptr, false)[9].label, "Select");
}

}  // namespace
}  // namespace plexar
