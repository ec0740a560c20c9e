/*
 * Checks which value lists are fetched for a search form, and from where. Each test builds a
 * preparation for a back-end type and an entity path, runs it with the session's kept lists, and
 * then looks at what was filled in, what was kept or which requests the in-process server
 * recorded. A test that expects data from the server must log in an instance and set the answer
 * before it runs the preparation.
 */
#include <gtest/gtest.h>

#include "backend/lov/lov_cloud.h"
#include "core/search/search_fixture.h"
#include "search/search_field_preparation.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"
#include "support/kept_lists.h"

namespace plexar::test {
namespace {

class SearchFieldPreparationTest : public SearchFixture {
protected:
    // Sets no instance; a test that wants the server asked assigns appInstance itself from logIn.
    SearchFieldPreparation preparationOf(EntityType type, const std::string& path)
    {
        SearchFieldPreparation preparation;
        preparation.entityDefinition = definitionOf(type, path);
        return preparation;
    }

    // The session's lists and clients, which every fetch of the search form goes through.
    static Result<> allSelectElements(SearchFieldPreparation& preparation)
    {
        return preparation.getAllSelectElements(ValueListReads::of(test::session()),
                                                localData(test::session()));
    }
    static Result<> inventoryLists(const SearchFieldPreparation& preparation, Json& pending)
    {
        return preparation.fetchInventoryTransactionLists(ValueListReads::of(test::session()),
                                                          pending);
    }
};

// The names come in the order the Json object holds them. The expected list is not alphabetical,
// so the comparison relies on Json keeping the order of insertion.
std::vector<std::string> keysOf(const Json& pending)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : pending.items())
        keys.push_back(key);
    return keys;
}

TEST_F(SearchFieldPreparationTest, OracleCloudShipmentsAddTheActionCodesFirst)
{
    Json pending = Json::object();
    ASSERT_TRUE(inventoryLists(preparationOf(EntityType::oracleCloud, "shipments"), pending));
    EXPECT_EQ(keysOf(pending), (std::vector<std::string>{"actionCode", "transactionTypeData", "organizationList",
                                                         "subInventoryList", "organizationId", "organizationName",
                                                         "subInventoryCode", "transferSubInventory"}));
    // The lists are added to the object passed in, so it is emptied first; an actionCode left from
    // the shipments run would fail the last check. Seven is the eight keys above less actionCode.
    pending = Json::object();
    ASSERT_TRUE(inventoryLists(preparationOf(EntityType::oracleCloud, "receipts"), pending));
    EXPECT_EQ(pending.size(), 7u);
    EXPECT_FALSE(pending.contains("actionCode"));
}

TEST_F(SearchFieldPreparationTest, ArrivedTransactionTypesStopTheOracleCloudExtras)
{
    SearchFieldPreparation preparation = preparationOf(EntityType::oracleCloud, "shipments");
    ASSERT_TRUE(allSelectElements(preparation));
    EXPECT_TRUE(test::session().valueLists().inventoryTransactionTypes().empty()) << "nothing arrived: asked again next time";

    // The key is the entity path, shipments, followed by -TransactionType. The next run takes the
    // codes RECEIPT and ISSUE from this list, not the labels.
    test::session().valueLists().keepValues("shipments-TransactionType", {{"RECEIPT", "Receipt"}, {"ISSUE", "Issue"}});
    ASSERT_TRUE(allSelectElements(preparation));
    EXPECT_EQ(test::session().valueLists().inventoryTransactionTypes(), (std::vector<std::string>{"RECEIPT", "ISSUE"}));
    // A further run must not add the codes again: the count stays 2 instead of growing to 4.
    ASSERT_TRUE(allSelectElements(preparation));
    EXPECT_EQ(test::session().valueLists().inventoryTransactionTypes().size(), 2u);
}

TEST_F(SearchFieldPreparationTest, SapAsksForItsFixedListsAndBearsAMissingPlantList)
{
    SearchFieldPreparation preparation = preparationOf(EntityType::sapHanaCloud, "A_MaterialDocumentHeader");
    preparation.appInstance = logIn(EntityType::sapHanaCloud);
    // The status is a success but the body cannot be parsed, so no plants arrive while the run as
    // a whole still succeeds.
    answer({200, "not json", "application/json"});
    ASSERT_TRUE(allSelectElements(preparation));
    EXPECT_TRUE(test::keptList("GoodsMovementType"));
    EXPECT_TRUE(test::keptList("GoodsMovementCode"));
}

// A fixed list is asked only of a collection the service has: Oracle's inventory
// organisations, SAP's plants; a field's name is no collection.
TEST_F(SearchFieldPreparationTest, FixedListsAreReadFromTheCollectionsTheServiceKeepsThemIn)
{
    SearchFieldPreparation oracle = preparationOf(EntityType::oracleCloud, "purchaseOrders");
    oracle.appInstance = logIn(EntityType::oracleCloud);
    answerJson({{"items", Json::array({{{"OrganizationId", 204}, {"OrganizationCode", "M1"},
                                        {"OrganizationName", "Seattle Manufacturing"}}})}});
    Json pending = Json::object();
    ASSERT_TRUE(inventoryLists(oracle, pending));
    // The loop below would also pass without a single request, so this makes sure that there was
    // one.
    ASSERT_FALSE(server.requests().empty());
    for (const RecordedRequest& request : server.requests())
        EXPECT_TRUE(request.path.ends_with("/inventoryOrganizations")) << request.path;
    // One row gives three lists with different keys: the code, the id and the name. The id 204 is
    // a number in the answer and becomes a text key, with the code M1 as its value.
    EXPECT_EQ(pending["organizationList"], Json({{"M1", "M1"}}));
    EXPECT_EQ(pending["organizationId"], Json({{"204", "M1"}}));
    EXPECT_EQ(pending["organizationName"], Json({{"Seattle Manufacturing", "Seattle Manufacturing"}}));
    EXPECT_TRUE(pending["subInventoryList"].is_null());

    SearchFieldPreparation sap = preparationOf(EntityType::sapHanaCloud, "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder");
    sap.appInstance = logIn(EntityType::sapHanaCloud);
    // The server still holds the Oracle requests, so only the increase is counted: exactly one for
    // SAP.
    const std::size_t before = server.requests().size();
    answerJson({{"d", {{"results", Json::array({{{"Plant", "1710"}, {"PlantName", "Plant 1 US"}}})}}}});
    ASSERT_TRUE(allSelectElements(sap));
    ASSERT_EQ(server.requests().size(), before + 1);
    // Plants are read from a service of their own, not from the one that the entity path names.
    EXPECT_TRUE(server.requests().back().path.ends_with("/API_PLANT_SRV/A_Plant")) << server.requests().back().path;
}

TEST_F(SearchFieldPreparationTest, SelectFieldWithoutMenuPathOfItsCodeGetsNoList)
{
    ListOfValue supplier;
    supplier.formFieldName = "Supplier";
    test::session().valueLists().keepListRecords({supplier});
    SearchFieldPreparation preparation = preparationOf(EntityType::serviceNow, "incident");
    MenuFormField field("Supplier");
    field.selectPathCode = "NO_SUCH_PATH";
    field.inputType = InputType::select;
    test::editable(preparation.entityDefinition).formFields = std::make_shared<std::vector<MenuFormField>>(1, field);
    // The instance is logged in, so the absence of requests comes from the unknown path code and
    // not from a missing login.
    preparation.appInstance = logIn(EntityType::serviceNow);
    ASSERT_TRUE(allSelectElements(preparation));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SearchFieldPreparationTest, MenuFieldsOfALocalEntityAreFoundByItsPath)
{
    SearchFieldPreparation preparation = preparationOf(EntityType::local, "menu_path");
    ASSERT_TRUE(preparation.addMenuFields(test::session().definitions(), localData(test::session())));
    // Works without an instance or a server answer: the entity path menu_path is matched with the
    // pathUrl of a menu path.
    ASSERT_TRUE(preparation.menuPath);
    EXPECT_EQ(preparation.menuPath->pathUrl, "menu_path");
    ASSERT_TRUE(preparation.menuPath->entityDefinition && preparation.menuPath->entityDefinition->formFields);
}

}  // namespace
}  // namespace plexar::test
