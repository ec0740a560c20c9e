// A new transaction from selected result rows: its target menu path, its lines pre-filled
// by the override, and its tabs and child forms.
#include "posting/new_transaction.h"
#include "posting/transaction_tabs.h"
#include "posting/transaction_target.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/test_services.h"
#include "transaction_fixture.h"

namespace plexar::test {
namespace {

using NewTransactionTest = TransactionFixture;

// Makes the definition of the search from which a transaction is started. The tests pass it to the
// target lookup, which goes by postUrl and the optional codes, and then check the menu path found,
// the child menus under it and the form built from both. postPathCode is the code chosen for the
// search, apart from the code or list of codes that a menu path may carry.
EntityDefinition searchDefinition(EntityType type, std::optional<std::string> postUrl,
                                  std::optional<std::string> postPathCode = std::nullopt)
{
    EntityDefinition definition = EntityDefinition::noParams(
        {.entityPath = "workOrderOperations", .postUrl = std::move(postUrl), .entityType = type,
         .entityName = "Work Order Operations"});
    definition.postPathCode = std::move(postPathCode);
    return definition;
}

// The key decides which stored target a search finds again, so two searches with different targets
// must not share one.
TEST_F(NewTransactionTest, CacheKeyNamesTheCodeOrTheUrl)
{
    struct Case {
        EntityType type;
        std::optional<std::string> menuCode;
        std::optional<std::string> chosenCode;
        const char* key;
    };
    // A single code gives type, underscore and code; without a usable code the url follows the
    // type directly. When the menu path has the list "RCV1,RCV2", the chosen RCV2 is used for
    // sapHanaCloud but not for oracleCloud, which falls back to the url. A list as the chosen code
    // is no code either.
    const Case cases[] = {
        {EntityType::oracleCloudSimilar, "RCV1", std::nullopt, "oracleCloudSimilar_RCV1"},
        {EntityType::oracleCloud, std::nullopt, std::nullopt, "oracleCloudreceipts"},
        {EntityType::sapHanaCloud, "RCV1,RCV2", "RCV2", "sapHanaCloud_RCV2"},
        {EntityType::oracleCloud, "RCV1,RCV2", "RCV2", "oracleCloudreceipts"},
        {EntityType::sapHanaCloud, std::nullopt, "RCV1,RCV2", "sapHanaCloudreceipts"},
    };
    for (const Case& test : cases) {
        MenuPath searchMenuPath;
        searchMenuPath.postPathCode = test.menuCode;
        EXPECT_EQ(targetCacheKey(searchDefinition(test.type, "receipts", test.chosenCode), &searchMenuPath), test.key);
    }
}

TEST_F(NewTransactionTest, LastMatchingMenuPathIsTheTargetAndAMissIsNotKept)
{
    const EntityDefinition search = searchDefinition(EntityType::oracleCloud, "receipts");
    // The star opens the Result, so this expects a lookup that worked and found no target, not an
    // error.
    EXPECT_FALSE(*getPostMenuPathDetails(test::session().definitions(), localData(test::session()), search, nullptr));
    // If the miss were kept, the menu paths added next would not be found under the same key.
    EXPECT_EQ(test::session().definitions().menuPathOf("oracleCloudreceipts"), nullptr);

    menuPath({{"path_url", "receipts"}, {"path_code", "RCV_A"}});
    // Same url as the row before, but with one form field, so that the field count below shows the
    // definition belongs to RCV_B as well.
    menuPath({{"path_url", "receipts"}, {"path_code", "RCV_B"}}, {{{"name", "Item"}}});
    const auto target = *getPostMenuPathDetails(test::session().definitions(), localData(test::session()), search, nullptr);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->pathCode, "RCV_B");
    ASSERT_EQ(target->entityDefinition->formFields->size(), 1u);
    // A hit is kept under the key that targetCacheKey makes for a search without a code.
    ASSERT_TRUE(test::session().definitions().menuPathOf("oracleCloudreceipts"));
    EXPECT_EQ(test::session().definitions().menuPathOf("oracleCloudreceipts")->pathCode, "RCV_B");
}

// A missing target is a success with a null pointer, so callers have to check the Result first and
// then the pointer.
TEST_F(NewTransactionTest, NoTargetGivesNoTransaction)
{
    const auto made = createFormHeaderDetailsForPost(test::session(), instance,
                                                     searchDefinition(EntityType::oracleCloud, "unknown"), nullptr,
                                                     Json::array({{{"Id", 1}}}));
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, nullptr);
}

TEST_F(NewTransactionTest, ChildMenusFollowTheStoredPostPathCode)
{
    // Both children have the same parent path and differ in the parent code, so only a lookup by
    // code can separate them.
    menuPath({{"path_url", "receipts-lines"}, {"parent_path_url", "receipts"}, {"parent_path_code", "RCV"},
              {"path_code", "RCV_LINES"}});
    menuPath({{"path_url", "receipts-other"}, {"parent_path_url", "receipts"}, {"parent_path_code", "OTHER"},
              {"path_code", "OTHER_LINES"}});
    // The target's own code matches neither parent code, which shows that the stored code "RCV"
    // finds the child in the first lookup.
    const EntityDefinition target = EntityDefinition::noParams({.entityPath = "receipts", .entityPathCode = "RCV_RECEIPT"});
    std::vector<MenuPath> all;
    std::vector<MenuPath> last;
    EntityDefinition search = searchDefinition(EntityType::oracleCloud, "receipts");
    search.postPathCodeInDb = "RCV";
    ASSERT_TRUE(findTransactionChildMenus(test::session().valueLists(), localData(test::session()), search, target, all, last));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].pathCode, "RCV_LINES");

    // With a list of codes the children are found by the target's path: none of these has
    // an empty parent code, so the last read takes every row under the path.
    search.postPathCodeInDb = "RCV,OTHER";
    // The vectors of the first call are passed again. Two entries and not three show that the call
    // replaces their contents instead of adding to them.
    ASSERT_TRUE(findTransactionChildMenus(test::session().valueLists(), localData(test::session()), search, target, all, last));
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(last.empty());
}

// Follows a transaction from the selected row through the override's request to the document, its
// tabs and the cached menu path.
TEST_F(NewTransactionTest, MaterialIssueIsPrefilledWithItsTabsAndLinks)
{
    // Two materials for a single selected row, so the number of lines can show whether a tab
    // follows the fetch or the selection.
    server.on("GET", "/fscmRestApi/resources/11.13.18.05/workOrders/300/child/WorkOrderOperation/10/child/"
                     "WorkOrderOperationMaterial",
              [](const auto&, const auto&) {
                  return ServiceServer::json(200, {{"items",
                                                    {{{"ItemNumber", "AS-1"}, {"Quantity", 4}},
                                                     {{"ItemNumber", "AS-2"}, {"Quantity", 2}}}}});
              });
    // The first two fields are filled from the fetched line and the next two from the selected
    // row. Note has a default whose placeholder finds no value here, and the document below has no
    // such field.
    menuPath({{"path_url", "materialTransactions"}, {"path_code", "WO_ISSUE"}},
             {{{"name", "InventoryItemNumber"}, {"source_field_name", "InventoryItemNumber"}},
              {{"name", "TransactionQuantity"}, {"source_field_name", "TransactionQuantity"}},
              {{"name", "WorkOrderNumber"}},
              {{"name", "OrganizationId"}},
              {{"name", "Note"}, {"default_value", "{{Other}}"}}});
    // InventoryItemNumber is marked as not copied, so it must stay null in the tab although the
    // document has AS-1.
    menuPath({{"path_url", "materialTransactions-lots"}, {"parent_path_url", "materialTransactions"},
              {"path_code", "WO_ISSUE_LOTS"}, {"label", "Lots"}},
             {{{"name", "TransactionQuantity"}}, {{"name", "LotNumber"}}, {{"name", "InventoryItemNumber"}, {"is_not_copied", 1}}});
    // This is a child of the lots tab and not of the document, yet it also shows up among the
    // document's links and tabs.
    menuPath({{"path_url", "lotSerials"}, {"parent_path_url", "materialTransactions-lots"}, {"path_code", "LOT-serials"},
              {"label", "Serials"}});
    // OrganizationId is null so that the value has to come from ToOrganizationId, which gives 204.
    const Json selected = Json::array(
        {{{"WorkOrderId", 300}, {"OperationId", 10}, {"WorkOrderNumber", "WO-1"}, {"ToOrganizationId", 204},
          {"OrganizationId", nullptr}}});

    const auto made = createFormHeaderDetailsForPost(
        test::session(), instance, searchDefinition(EntityType::oracleCloud, "materialTransactions"), nullptr, selected);
    ASSERT_TRUE(made) << made.error();
    ASSERT_NE(*made, nullptr);
    // The fixture's page has to be replaced before the checks of tab names and title below, as
    // they concern this transaction's page.
    page = (*made)->formHeaderService().page;  // the page of the transaction's form screen
    const FormHeader& document = *(*made)->formHeaderService().formHeader;
    EXPECT_EQ(document.entityPath, server.baseUrl() + "/fscmRestApi/resources/11.13.18.05/materialTransactions");
    EXPECT_EQ(document.formViewMode, FormViewMode::create);
    // The link names are the last part of the path codes: LOTS from WO_ISSUE_LOTS and serials from
    // LOT-serials. The href is the child's path url.
    const Json documentLinks = Json::array(
        {{{"href", "materialTransactions-lots"}, {"kind", "collection"}, {"name", "LOTS"}, {"rel", "child"}},
         {{"href", "lotSerials"}, {"kind", "collection"}, {"name", "serials"}, {"rel", "child"}}});
    // The document has a single item, filled from the first fetched line; AS-2 appears in no field
    // of it.
    EXPECT_EQ(*document.formData, Json({{"items",
                                         {{{"WorkOrderNumber", "WO-1"},
                                           {"OrganizationId", 204},
                                           {"InventoryItemNumber", "AS-1"},
                                           {"TransactionQuantity", 4},
                                           {"links", documentLinks}}}}}));
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"Basics", "LOTS", "serials"}));

    // More fetched lines than selected rows: the tab's lines are the fetched ones.
    const Json serialLink = Json::array({{{"rel", "action"}, {"actionType", "LOCAL_GET"}, {"kind", "LOCAL_GET"},
                                          {"name", "Serials"}, {"href", "menu_path/path_code/LOT-serials"}}});
    const FormHeader& lots = *document.childForms->at("LOTS");
    // Each fetched line gives its quantity, 4 and 2. LotNumber has no source and
    // InventoryItemNumber may not be copied, so both are present as null.
    EXPECT_EQ(*lots.formData,
              Json({{"items",
                     {{{"TransactionQuantity", 4}, {"LotNumber", nullptr}, {"links", serialLink},
                       {"InventoryItemNumber", nullptr}},
                      {{"TransactionQuantity", 2}, {"LotNumber", nullptr}, {"links", serialLink},
                       {"InventoryItemNumber", nullptr}}}}}));
    // The changes are kept under the child's path url and then by line index as text. They hold
    // just the copied values, without the null fields and the links.
    EXPECT_EQ((*document.changedData)["materialTransactions-lots"],
              Json({{"0", {{"TransactionQuantity", 4}}}, {"1", {{"TransactionQuantity", 2}}}}));
    // The search carried no code, yet the target is also stored under its path code, with the
    // direct child and the child's child attached.
    ASSERT_TRUE(test::session().definitions().menuPathOf("oracleCloud_WO_ISSUE"));
    EXPECT_EQ(test::session().definitions().menuPathOf("oracleCloud_WO_ISSUE")->allChildMenus->size(), 2u);
    EXPECT_EQ(page->docTitle, "Wo Issue");
    EXPECT_TRUE(server.unserved().empty());
}

// No override fetches anything here, so the two selected rows make the two lines of the tab.
TEST_F(NewTransactionTest, ChildLinesCopyFromTheParentLineAndTheRow)
{
    menuPath({{"path_url", "receipts"}, {"path_code", "RCV_RECEIPT"}},
             {{{"name", "vvQuantity"}}, {{"name", "status"}, {"default_value", "OPEN"}}});
    // The names differ by the vv prefix in both directions: quantity is filled from the row's
    // vvQuantity, and vvItemNumber from the row's itemNumber.
    menuPath({{"path_url", "receipts-lines"}, {"parent_path_url", "receipts"}, {"path_code", "RCV_LINES"}},
             {{{"name", "quantity"}}, {{"name", "status"}}, {{"name", "vvItemNumber"}}, {{"name", "Note"}, {"is_not_copied", 1}}});
    // The second row has the text "null" as its item and no row header, so its line must lack both
    // fields.
    const Json selected = Json::array({{{"vvQuantity", 5}, {"itemNumber", "AS-1"}, {"qorRowHeader", "10:AS-1"}},
                                       {{"vvQuantity", 6}, {"itemNumber", "null"}}});
    const auto made = createFormHeaderDetailsForPost(test::session(), instance,
                                                     searchDefinition(EntityType::oracleCloud, "receipts"), nullptr,
                                                     selected);
    ASSERT_TRUE(made) << made.error();
    const FormHeader& document = *(*made)->formHeaderService().formHeader;
    const FormHeader& lines = *document.childForms->at("LINES");
    // The parent line gives status; the row's own vvQuantity and itemNumber win, but its
    // itemNumber text "null" is no value to copy.
    EXPECT_EQ(*lines.formData,
              Json({{"items",
                     {{{"quantity", 5}, {"status", "OPEN"}, {"vvItemNumber", "AS-1"}, {"Note", nullptr},
                       {"qorRowHeader", "10:AS-1"}, {"links", Json::array()}},
                      {{"quantity", 6}, {"status", "OPEN"}, {"Note", nullptr}, {"links", Json::array()}}}}}));
    // The document's record of changes leaves out qorRowHeader and links, as neither is a form
    // field of the child.
    EXPECT_EQ((*document.changedData)["receipts-lines"],
              Json({{"0", {{"quantity", 5}, {"status", "OPEN"}, {"vvItemNumber", "AS-1"}}},
                    {"1", {{"quantity", 6}, {"status", "OPEN"}}}}));
    // The tab's own record of the same line does include the row header and the links, so the two
    // records are not interchangeable.
    EXPECT_EQ((*lines.changedData)["receipts-lines"]["0"],
              Json({{"quantity", 5}, {"status", "OPEN"}, {"vvItemNumber", "AS-1"}, {"qorRowHeader", "10:AS-1"},
                    {"links", Json::array()}}));
}

}  // namespace
}  // namespace plexar::test
