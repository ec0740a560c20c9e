// The override of a new transaction: which one runs for the entity path, and the lines
// each makes from the selected row or the records it fetches for it.
#include "support/editable.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"
#include "session/session.h"
#include "transaction_fixture.h"
#include "support/settings_setup.h"

namespace plexar::test {
namespace {

// Each test builds a controller from a path and a row, runs override() and compares fetchedData,
// which holds the lines of the new transaction and stays unset when nothing could be read. An
// override either reshapes the row itself or fetches child records through the stored login, so
// the tests that fetch set up a server first. This constant is the path expected for WorkOrderId
// 300 and OperationId 10, before the child resource is added.
constexpr const char* kWorkOrderPath = "/fscmRestApi/resources/11.13.18.05/workOrders/300/child/WorkOrderOperation/10";

using FormOverrideControllerTest = TransactionFixture;

// A path without an override of its own falls back to copying the row into one line. The second
// half shows that the copy also depends on the system, which changes the keys.
TEST_F(FormOverrideControllerTest, UnknownPathCopiesTheRowWithPostingDate)
{
    FormOverrideController controller = controllerFor("customTransfers", {{"WIP_ENTITY_ID", 7}, {"Item", "A"}});
    ASSERT_TRUE(controller.override());
    // PostingDate carries a midnight time, while the TransactionDate of the overrides further down
    // is the bare day.
    EXPECT_EQ(controller.fetchedData,
              Json::array({{{"WIP_ENTITY_ID", 7}, {"Item", "A"}, {"PostingDate", std::string(kToday) + "T00:00:00"}}}));

    // For this system the keys turn to camel case, so WIP_ENTITY_ID becomes wipEntityId. The
    // entries under the empty key and the key "null" are dropped because of their keys, although
    // they hold the values 1 and 2.
    FormOverrideController similar = controllerFor("customTransfers", {{"WIP_ENTITY_ID", 7}, {"", 1}, {"null", 2}},
                                                   std::nullopt, EntityType::oracleCloudSimilar);
    ASSERT_TRUE(similar.override());
    EXPECT_EQ(similar.fetchedData,
              Json::array({{{"wipEntityId", 7}, {"PostingDate", std::string(kToday) + "T00:00:00"}}}));
}

TEST_F(FormOverrideControllerTest, MaterialIssueFetchesTheOperationsMaterials)
{
    // The item has both quantities on purpose: the expected 9 shows that TransactionQuantity wins
    // over Quantity. An item with Quantity alone gets its TransactionQuantity from that, as the
    // material issue in new_transaction_test.cpp shows.
    server.on("GET", std::string(kWorkOrderPath) + "/child/WorkOrderOperationMaterial", [](const auto&, const auto&) {
        return ServiceServer::json(200, {{"items",
                                          {{{"OperationSequenceNumber", 10}, {"ItemNumber", "AS-1"}, {"Quantity", 4},
                                            {"TransactionQuantity", 9}, {"SupplySubinventory", "Stores"}}}}});
    });
    FormOverrideController controller =
        controllerFor("materialTransactions", {{"WorkOrderId", 300}, {"OperationId", 10}});
    ASSERT_TRUE(controller.override());
    // WorkOrderId and OperationId serve to build the request and do not reach the line. The date
    // and the type code are added by the override, as the item has neither.
    EXPECT_EQ(controller.fetchedData,
              Json::array({{{"WoOperationSequenceNumber", 10},
                            {"InventoryItemNumber", "AS-1"},
                            {"TransactionQuantity", 9},
                            {"Subinventory", "Stores"},
                            {"TransactionDate", kToday},
                            {"TransactionTypeCode", "MATERIAL_ISSUE"}}}));
    EXPECT_TRUE(server.unserved().empty());
}

// An HTTP error status does not fail the override, it just leaves fetchedData unset. Callers
// therefore have to tell three outcomes apart: lines, an empty array and no value.
TEST_F(FormOverrideControllerTest, OnlyASuccessfulReplyGivesLines)
{
    struct Case {
        int status;
        Json body;
        std::optional<Json> fetched;
    };
    // The 500 reply has an item in its body, so the case proves that the status decides and not
    // the presence of items.
    for (const Case& test : {Case{200, {{"items", Json::array()}}, Json::array()},
                             Case{400, {{"title", "Bad"}}, std::nullopt},
                             Case{500, {{"items", {{{"ItemNumber", "X"}}}}}, std::nullopt}}) {
        ServiceServer failing;
        failing.on("GET", ".*", [&](const auto&, const auto&) { return ServiceServer::json(test.status, test.body); });
        // The host is taken from the stored login, so storing a changed copy is enough to send the
        // override to this server while the fixture's own instance keeps its host.
        AppInstance other = instance;
        other.hostName = failing.baseUrl();
        test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "secret", other});
        FormOverrideController controller =
            controllerFor("resourceTransactions", {{"WorkOrderId", 300}, {"OperationId", 10}});
        ASSERT_TRUE(controller.override());
        // An empty array means that the read worked and found nothing, and it does not compare
        // equal to an unset value.
        EXPECT_EQ(controller.fetchedData, test.fetched) << test.status;
    }
}

// Getting no reply at all is an error of the override, unlike the error replies of the test above.
TEST_F(FormOverrideControllerTest, AFailedReadFailsTheOverride)
{
    AppInstance unreachable = instance;
    // With no listener on the port the connection itself fails, so there is no HTTP status to
    // judge.
    unreachable.hostName = "http://127.0.0.1:" + std::to_string(closedPort());
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "secret", unreachable});
    // One row serves both paths: it has the work order ids as well as the OrderKey that a pick
    // wave needs.
    for (const char* path : {"operationTransactions", "pickWaves"}) {
        FormOverrideController controller =
            controllerFor(path, {{"WorkOrderId", 300}, {"OperationId", 10}, {"OrderKey", 55}});
        const Result<> result = controller.override();
        ASSERT_FALSE(result) << path;
        // Only the fixed start of the message is compared, since the rest is the reason for the
        // failed read.
        EXPECT_TRUE(result.error().starts_with("The record could not be read: ")) << result.error();
        EXPECT_FALSE(controller.fetchedData) << path;
    }
}

// OrderKey 55 selects the sales order in the request path. The lines then mix fields of the
// fetched order line with fields of the selected row.
TEST_F(FormOverrideControllerTest, PickWaveLinesFromTheSalesOrderLines)
{
    server.on("GET", "/fscmRestApi/resources/11.13.18.05/salesOrdersForOrderHub/55/child/lines",
              [](const auto&, const auto&) {
                  return ServiceServer::json(200, {{"items",
                                                    {{{"ProductNumber", "AS-1"},
                                                      {"SourceTransactionNumber", nullptr},
                                                      {"ScheduleShipDate", "2026-03-20"}}}}});
              });
    FormOverrideController controller =
        controllerFor("pickWaves", {{"OrderKey", 55}, {"TransactionTypeCode", "ORDER"}, {"BuyingPartyName", "Acme"}});
    ASSERT_TRUE(controller.override());
    // The one ScheduleShipDate fills both ends of the date range, and Customer comes from the
    // row's BuyingPartyName. The null SourceTransactionNumber and the row's TransactionTypeCode
    // leave no field behind.
    EXPECT_EQ(controller.fetchedData, Json::array({{{"ItemNumber", "AS-1"},
                                                    {"FromScheduledShipDate", "2026-03-20"},
                                                    {"ToScheduledShipDate", "2026-03-20"},
                                                    {"ReleaseStatus", "Unreleased"},
                                                    {"Customer", "Acme"}}}));
}

TEST_F(FormOverrideControllerTest, RowOverridesRenameAndStamp)
{
    // The receipt request below takes its EmployeeName from this setting, so it has to be read in
    // before the override runs.
    test::readIntoSettings(test::session(), {{"DefaultEmployeeName", "Pat Lee"}});
    struct Case {
        const char* path;
        Json row;
        Json line;
        EntityType system = EntityType::oracleCloud;
    };
    // The same source key can get another name for each path: ItemNumber becomes Item in a receipt
    // transaction but stays ItemNumber in a receipt request. NOT INSPECTED turns the transaction
    // type from DELIVER to ACCEPT. For the material document, BaseUnit "PC" wins over the order
    // unit "EA", and a blank BaseUnit lets "EA" through; Plant is dropped.
    const Case cases[] = {
        {"receivingReceiptTransactionRequests", {{"ItemNumber", "A"}, {"InspectionStatusCode", "NOT INSPECTED"}},
         {{"Item", "A"}, {"InspectionStatusCode", "NOT INSPECTED"}, {"TransactionDate", kToday},
          {"TransactionType", "ACCEPT"}}},
        {"receivingReceiptTransactionRequests", {{"PrimaryUOMValue", "Each"}},
         {{"TransactionUnitOfMeasure", "Each"}, {"TransactionDate", kToday}, {"TransactionType", "DELIVER"}}},
        {"receivingReceiptRequests", {{"ItemNumber", "A"}, {"PrimaryUOMValue", "Each"}},
         {{"ItemNumber", "A"}, {"UnitOfMeasure", "Each"}, {"TransactionDate", kToday}, {"EmployeeName", "Pat Lee"},
          {"TransactionType", "RECEIVE"}, {"AutoTransactCode", "RECEIVE"}}},
        {"shipmentTransactionRequests", {{"OrganizationCode", "M1"}, {"ShippingMode", "AIR"}},
         {{"ShipFromOrganizationCode", "M1"}, {"ModeOfTransport", "AIR"}, {"ActualShipDate", kToday},
          {"AutomaticallyPackFlag", "false"}}},
        {"A_MaterialDocumentHeader",
         {{"Product", "TG11"}, {"Plant", "1710"}, {"PurchaseOrderQuantityUnit", "EA"}, {"BaseUnit", "PC"},
          {"OrderQuantity", 3}},
         {{"Material", "TG11"}, {"EntryUnit", "PC"}, {"QuantityInEntryUnit", 3},
          {"PostingDate", std::string(kToday) + "T00:00:00"}},
         EntityType::sapHanaCloud},
        {"A_MaterialDocumentHeader", {{"BaseUnit", ""}, {"PurchaseOrderQuantityUnit", "EA"}},
         {{"EntryUnit", "EA"}, {"PostingDate", std::string(kToday) + "T00:00:00"}}, EntityType::sapHanaCloud},
    };
    for (const Case& test : cases) {
        FormOverrideController controller = controllerFor(test.path, test.row, std::nullopt, test.system);
        ASSERT_TRUE(controller.override()) << test.path;
        // Comparing the whole array also catches a field that should have been dropped and a
        // second line.
        EXPECT_EQ(controller.fetchedData, Json::array({test.line})) << test.path;
    }
}

// Serial control leaves its mark in two places: the line in fetchedData and a validation condition
// on the form header.
TEST_F(FormOverrideControllerTest, SerialControlledItemsAndProductsAddTheirCondition)
{
    FormOverrideController inventory = controllerFor(
        "inventoryTransactions-transactionLines",
        {{"SerialGenerationValue", "Predefined serial numbers"}, {"ItemNumber", "AS-1"}, {"LotControlValue", nullptr}});
    // The line's TransactionType is the definition's postUrl, so it must be set before override()
    // runs.
    test::editable(inventory.entityDefinition).postUrl = "Miscellaneous Receipt";
    ASSERT_TRUE(inventory.override());
    EXPECT_EQ(inventory.fetchedData,
              Json::array({{{"SerialGenerationValue", "Predefined serial numbers"}, {"Item", "AS-1"},
                            {"LotControlValue", nullptr}, {"TransactionDate", kToday},
                            {"TransactionType", "Miscellaneous Receipt"}}}));
    const auto& conditions = *inventory.formHeaderService->formHeader->formValidationConditions;
    // The null LotControlValue stays in the line but adds no condition, which leaves the serial
    // one alone.
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0].code, FormValidationConditionCode::INV_SERIAL_CONTROL);

    // Here the row's profile becomes the name of the condition, so the form header keeps which
    // profile applies.
    FormOverrideController sap = controllerFor("A_MaterialDocumentHeader", {{"SerialNumberProfile", "ZS01"}},
                                               std::nullopt, EntityType::sapHanaCloud);
    ASSERT_TRUE(sap.override());
    const auto& sapConditions = *sap.formHeaderService->formHeader->formValidationConditions;
    ASSERT_EQ(sapConditions.size(), 1u);
    EXPECT_EQ(sapConditions[0].code, FormValidationConditionCode::SAP_SERIAL_CONTROL);
    EXPECT_EQ(sapConditions[0].name, "ZS01");
}

TEST_F(FormOverrideControllerTest, CycleCountMakesOneLinePerSelectedRow)
{
    test::readIntoSettings(test::session(), {{"DefaultEmployeeId", "42"}});
    FormOverrideController controller = controllerFor("cycleCountTransactions", {{"ItemNumber", "A"}});
    // The lines come from selectedRows and not from the single row given to the controller, which
    // would make just one. The second row has no CycleCountName, and its line gets no CountName
    // instead of a null.
    controller.selectedRows = Json::array({{{"ItemNumber", "A"}, {"CycleCountName", "Q1"}}, {{"ItemNumber", "B"}}});
    ASSERT_TRUE(controller.override());
    EXPECT_EQ(controller.fetchedData,
              Json::array({{{"Item", "A"}, {"CountName", "Q1"}, {"CountDate", kToday}, {"CountedByEmployeeId", "42"}},
                           {{"Item", "B"}, {"CountDate", kToday}, {"CountedByEmployeeId", "42"}}}));
}

TEST_F(FormOverrideControllerTest, AMissingRowIsAnError)
{
    FormOverrideController controller = controllerFor("receivingReceiptRequests", Json::object());
    // The row is removed after the controller is built, so that override() meets an absent row and
    // not an empty one.
    controller.mappedRowData.reset();
    const Result<> result = controller.override();
    ASSERT_FALSE(result);
    EXPECT_FALSE(controller.fetchedData);
}

}  // namespace
}  // namespace plexar::test
