// The rows of the interface tables made against their REST layer played in the test's
// process: the interface rows they make from the selected row and the records they fetch.
#include <atomic>

#include "support/test_services.h"
#include "session/session.h"
#include "transaction_fixture.h"

namespace plexar::test {
namespace {

// Each test plays the REST layer with ebsServer, runs an override and checks the interface rows in
// fetchedData. An override may read sequence ids, then pending or required records, and merges
// them with the selected row. Dates in these rows have a space and a midnight time instead of the
// T of PostingDate; the text is fixed, so it must name the same day as the fixture's clock.
constexpr const char* kEbsDate = "2026-03-13 00:00:00";

// Adds a second system beside the fixture's own, with its own server and login. The header and
// group sequences answer with constant ids, while the transaction sequence counts up, so that
// tests can tell shared ids from ids made for each line.
class InterfaceTableLinesTest : public TransactionFixture {
protected:
    void SetUp() override
    {
        // The base runs first because ebsInstance() copies the instance it prepares, and the login
        // is stored in the session it sets up.
        TransactionFixture::SetUp();
        test::session().logins().storeLoginSession(EntityType::oracleCloudSimilar, {"ann", "secret", ebsInstance()});
        for (const char* sequence : {"RCV_HEADERS_INTERFACE_S", "RCV_INTERFACE_GROUPS_S"})
            ebsServer.on("GET", std::string("/output/report/code/") + sequence, [sequence](const auto&, const auto&) {
                // The sequence name decides both the column and the id of the reply:
                // HEADER_INTERFACE_ID 501 or GROUP_ID 601.
                const bool header = std::string(sequence) == "RCV_HEADERS_INTERFACE_S";
                return ServiceServer::json(200, {{"items", {{{header ? "HEADER_INTERFACE_ID" : "GROUP_ID",
                                                               header ? 501 : 601}}}}});
            });
        ebsServer.on("GET", "/output/report/code/RCV_TRANSACTIONS_INTERFACE_S", [this](const auto&, const auto&) {
            // The counter is raised before it is added, so the first id is 701 and the next 702.
            return ServiceServer::json(200, {{"items", {{{"INTERFACE_TRANSACTION_ID", 700 + ++transactions}}}}});
        });
    }

    // Copies the fixture's instance but changes id, type and host, so that requests for this
    // system reach ebsServer and not the cloud server.
    AppInstance ebsInstance() const
    {
        AppInstance ebs = instance;
        ebs.id = 35;
        ebs.type = EntityType::oracleCloudSimilar;
        ebs.hostName = ebsServer.baseUrl();
        return ebs;
    }

    // The optional code picks between overrides that share one path; DispatchByPathAndCode covers
    // that choice.
    FormOverrideController ebsController(std::string path, Json row, std::optional<std::string> code = std::nullopt)
    {
        return controllerFor(std::move(path), std::move(row), std::move(code), EntityType::oracleCloudSimilar);
    }

    void pendingLines(const std::string& report, Json items)
    {
        // The handler keeps its own copy of the items, as it is called after this function has
        // returned.
        ebsServer.on("GET", "/output/report/codeWithQuery/" + report + "/", [items](const auto&, const auto&) {
            return ServiceServer::json(200, {{"items", items}});
        });
    }

    // The "q" filter sent with the last request for the report.
    std::string filterOf(const std::string& report) const
    {
        // Stays empty when no request named the report. A request without a "q" makes at() throw,
        // which fails the test instead of passing for an empty filter.
        std::string filter;
        for (const RecordedRequest& request : ebsServer.requests())
            if (request.path.find(report) != std::string::npos)
                filter = queryParameters(request).at("q");
        return filter;
    }

    static std::string interfaceId(int line)
    {
        using namespace std::chrono;
        return std::to_string(duration_cast<microseconds>(kNow.time_since_epoch()).count()) + std::to_string(line);
    }

    ServiceServer ebsServer;
    std::atomic<int> transactions = 0;
};

// The job's id 77 becomes part of the request path, and each requirement found there makes one
// line on top of the fields of the selected row.
TEST_F(InterfaceTableLinesTest, WipComponentLinesFromTheJobsRequirements)
{
    // The second requirement lacks the issued quantity and the item on purpose, to show what a
    // line does without them.
    ebsServer.on("GET", "/WipEntitiesWipQveo/77/WipRequirementOperationsWipQveo", [](const auto&, const auto&) {
        return ServiceServer::json(200, {{"items",
                                          {{{"operationSeqNumber", 10}, {"segment1", "AS-1"}, {"requiredQuantity", 10},
                                            {"quantityIssued", 4}, {"UOMCode", "Ea"}, {"componentSequenceId", 5},
                                            {"supplySubinventory", "Stores"}},
                                           {{"operationSeqNumber", 20}, {"requiredQuantity", 3}}}}});
    });
    FormOverrideController controller = ebsController(
        "MtlTransactionsInterfaceInvQveo", {{"WIP_ENTITY_ID", 77}, {"ItemNumber", "X"}}, "EbsWipComponentTransactions");
    ASSERT_TRUE(controller.override());
    const Json who = {{"transactionDate", kEbsDate}, {"lastUpdateDate", kEbsDate}, {"creationDate", kEbsDate}};
    // The quantity is what is still open: 10 required less 4 issued gives 6. The row's keys are
    // put in camel case, so ItemNumber appears as itemnumber, apart from inventoryItem, which
    // comes from the requirement's segment1.
    Json first = {{"wipEntityId", 77}, {"itemnumber", "X"}, {"operationSeqNum", 10}, {"inventoryItem", "AS-1"},
                  {"transactionQuantity", 6}, {"quantityIssued", 4}, {"sourceLineId", 5}, {"subinventoryCode", "Stores"}};
    first.update(who);
    // The unit "Ea" is put in upper case, and the row header joins operation and item as
    // "10:AS-1".
    first.update({{"transactionInterfaceId", interfaceId(1)}, {"lastUpdatedBy", "1"}, {"createdBy", "1"},
                  {"TransactionTypeCode", "MATERIAL_ISSUE"}, {"transactionUom", "EA"}, {"qorRowHeader", "10:AS-1"}});
    ASSERT_EQ(controller.fetchedData->size(), 2u);
    EXPECT_EQ((*controller.fetchedData)[0], first);
    // Without an issued quantity the full 3 is open.
    EXPECT_EQ((*controller.fetchedData)[1]["transactionQuantity"], 3);
    EXPECT_EQ((*controller.fetchedData)[1]["transactionInterfaceId"], interfaceId(2));
    // A missing item shows as the text "null" in the row header, so the colon and both parts are
    // kept.
    EXPECT_EQ((*controller.fetchedData)[1]["qorRowHeader"], "20:null");
}

TEST_F(InterfaceTableLinesTest, PendingReceiptLinesShareTheirHeaderAndGroup)
{
    // The text "NULL", an empty text and a real null all count as no value, and their fields must
    // be gone from the lines.
    pendingLines("PENDING_RECEIVING", {{{"poNumber", "P1"}, {"lineNum", 1}, {"note", "NULL"}, {"empty", ""}},
                                       {{"poNumber", "P1"}, {"lineNum", 2}, {"note", nullptr}}});
    FormOverrideController controller =
        ebsController("RcvHeadersInterfacePoQveo", {{"PO_HEADER_ID", 100}, {"PO_LINE_ID", 7}});
    ASSERT_TRUE(controller.override());
    ASSERT_EQ(controller.fetchedData->size(), 2u);
    // Both lines belong to one header and one group, but each takes its own transaction id from
    // the sequence, in line order: 701, then 702. The clock-made id counts from 1, hence line + 1.
    for (int line = 0; line < 2; ++line) {
        const Json& made = (*controller.fetchedData)[line];
        EXPECT_EQ(made["headerInterfaceId"], 501);
        EXPECT_EQ(made["groupId"], 601);
        EXPECT_EQ(made["interfaceTransactionId"], 701 + line);
        EXPECT_EQ(made["transactionInterfaceId"], interfaceId(line + 1));
        EXPECT_EQ(made["poHeaderId"], 100);
        EXPECT_EQ(made["lineNum"], line + 1);
        EXPECT_FALSE(made.contains("note"));
        EXPECT_FALSE(made.contains("empty"));
        EXPECT_EQ(made["qorRowHeader"], "null:null");
    }
    // Each row key becomes a lower-case condition with its value in quotes, even for a number, and
    // ends with a semicolon.
    EXPECT_EQ(filterOf("PENDING_RECEIVING"), "po_header_id='100';po_line_id='7';");
    EXPECT_TRUE(ebsServer.unserved().empty());
}

TEST_F(InterfaceTableLinesTest, DispatchByPathAndCode)
{
    pendingLines("PENDING_INSPECTION", {{{"poNumber", "P1"}, {"lineNum", 3}, {"inventoryItem", "AS-1"}}});
    pendingLines("PENDING_RECEIVING", Json::array());
    // The code chooses the inspection report. The row's PO_LINE_LOCATION_ID does not become a
    // condition, as the filter checked below has the header id alone.
    FormOverrideController inspection = ebsController(
        "RcvTransactionsInterfacePoQveo", {{"PO_HEADER_ID", 100}, {"PO_LINE_LOCATION_ID", 9}},
        "RcvTransactionsInterfacePoInspection");
    ASSERT_TRUE(inspection.override());
    const Json& line = (*inspection.fetchedData)[0];
    EXPECT_EQ(line.begin().key(), "groupId");
    // Inspection lines build their row header from order number, line and item, unlike the
    // two-part header of the receipt lines.
    EXPECT_EQ(line["qorRowHeader"], "P1:3:AS-1");
    // The serial and product references repeat ids of the same line, so they have to change
    // together with them.
    EXPECT_EQ(line["productTransactionId"], line["interfaceTransactionId"]);
    EXPECT_EQ(line["serialTransactionTempId"], line["transactionInterfaceId"]);
    EXPECT_EQ(filterOf("PENDING_INSPECTION"), "po_header_id='100';");

    // Another code on the same path reads the receiving report instead. An empty reply still gives
    // one line, an empty object, where the cloud overrides give an empty array.
    FormOverrideController receipt = ebsController("RcvTransactionsInterfacePoQveo", {{"PO_HEADER_ID", 100}}, "Other");
    ASSERT_TRUE(receipt.override());
    EXPECT_EQ(receipt.fetchedData, Json::array({Json::object()}));

    // Without a code this path makes its line from the row alone, and stamps it with dates and
    // user ids. The full comparison shows that it gets no interface id, unlike the component
    // lines.
    FormOverrideController material = ebsController("MtlTransactionsInterfaceInvQveo", {{"INVENTORY_ITEM_ID", 5}});
    ASSERT_TRUE(material.override());
    EXPECT_EQ(material.fetchedData,
              Json::array({{{"inventoryItemId", 5}, {"transactionDate", kEbsDate}, {"lastUpdatedBy", "1"},
                            {"createdBy", "1"}, {"lastUpdateDate", kEbsDate}, {"creationDate", kEbsDate}}}));

    FormOverrideController move = ebsController("WipMoveTxnInterfaceWipQveo", {{"WIP_ENTITY_ID", 77}});
    ASSERT_TRUE(move.override());
    EXPECT_EQ((*move.fetchedData)[0]["processPhase"], 1);
    EXPECT_EQ((*move.fetchedData)[0]["createdByName"], "OPERATIONS");
}

TEST_F(InterfaceTableLinesTest, ResourceLinesFromTheResourceReport)
{
    // The two quantities differ so that the test shows which one is used: 2.5 from
    // RESOURCE_TRANSACTION_QTY fills both transactionQuantity and primaryQuantity, and the 1 is
    // ignored.
    ebsServer.on("GET", "/output/report/static/code/WipOperationsWithResourceDetails/", [](const auto&, const auto&) {
        return ServiceServer::json(200, {{"items",
                                          {{{"OPERATION_SEQ_NUMBER", 10}, {"TRANSACTION_QUANTITY", 1},
                                            {"RESOURCE_TRANSACTION_QTY", 2.5}, {"UOM_CODE", "HR"}}}}});
    });
    FormOverrideController controller = ebsController("WipCostTxnInterfaceWipQveo", {{"WIP_ENTITY_ID", 77}});
    ASSERT_TRUE(controller.override());
    // Stops before an unset value is dereferenced. The printed count tells whether a request went
    // to a path that has no handler.
    ASSERT_TRUE(controller.fetchedData) << ebsServer.unserved().size();
    const Json& line = (*controller.fetchedData)[0];
    EXPECT_EQ(line["operationSeqNum"], 10);
    EXPECT_EQ(line["transactionQuantity"], 2.5);
    EXPECT_EQ(line["primaryQuantity"], 2.5);
    EXPECT_EQ(line["primaryUnitOfMeasure"], "HR");
    EXPECT_EQ(line["transactionType"], 1);
    EXPECT_EQ(line["qorRowHeader"], "10:null");
    // This report's filter keeps the key in upper case, while the pending reports get theirs in
    // lower case.
    EXPECT_EQ(queryParameters(ebsServer.lastRequest()).at("q"), "WIP_ENTITY_ID='77';");
}

TEST_F(InterfaceTableLinesTest, FailuresOfTheEbsLayer)
{
    // A value that would end its condition early is refused before anything is sent.
    FormOverrideController quoted = ebsController("RcvHeadersInterfacePoQveo", {{"PO_HEADER_ID", "1';DROP"}});
    const Result<> refused = quoted.override();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("PO_HEADER_ID"), std::string::npos);
    // Not even a sequence id may have been asked for. The check needs a server without earlier
    // requests, so this case has to stay first in the test.
    EXPECT_TRUE(ebsServer.requests().empty());

    // An error reply to the pending query is no pending line.
    ebsServer.on("GET", "/output/report/codeWithQuery/PENDING_DELIVERY/",
                 [](const auto&, const auto&) { return ServiceServer::json(500, {{"items", {{{"poNumber", "X"}}}}}); });
    FormOverrideController delivery =
        ebsController("RcvHeadersInterfacePoQveo", {{"PO_HEADER_ID", 100}}, "RcvHeadersInterfaceForDelivery");
    // The reply has an item in its body, yet the status 500 leaves fetchedData unset while the
    // override succeeds.
    ASSERT_TRUE(delivery.override());
    EXPECT_FALSE(delivery.fetchedData);

    // Without an Oracle EBS login the pending lines cannot be read.
    test::session().logins().removeLoginSession(EntityType::oracleCloudSimilar);
    // Earlier steps have already sent requests, so the count is compared before and after instead
    // of expecting none.
    const std::size_t sent = ebsServer.requests().size();
    FormOverrideController unread = ebsController("RcvHeadersInterfacePoQveo", {{"PO_HEADER_ID", 100}});
    const Result<> noLogin = unread.override();
    ASSERT_FALSE(noLogin);
    EXPECT_EQ(noLogin.error(), "No Oracle EBS login to read the record from");
    EXPECT_EQ(ebsServer.requests().size(), sent);
    // The login is put back because the cycle count below reads its id from the same server.
    test::session().logins().storeLoginSession(EntityType::oracleCloudSimilar, {"ann", "secret", ebsInstance()});

    // The cycle count cannot go on without its interface id.
    FormOverrideController count = ebsController("MtlCcEntriesInterfaceInvQveo", {{"ITEM", "A"}});
    // No handler for the sequence exists yet, so the id cannot be read and the override fails. The
    // same row succeeds once the handler is added.
    EXPECT_FALSE(count.override());
    ebsServer.on("GET", "/output/report/code/MTL_CC_ENTRIES_INTERFACE_S1",
                 [](const auto&, const auto&) { return ServiceServer::json(200, {{"items", {{{"INTERFACE_ID", 9}}}}}); });
    FormOverrideController counted = ebsController("MtlCcEntriesInterfaceInvQveo", {{"ITEM", "A"}});
    ASSERT_TRUE(counted.override());
    EXPECT_EQ((*counted.fetchedData)[0]["ccEntryInterfaceId"], 9);
    EXPECT_EQ((*counted.fetchedData)[0]["CountDate"], kEbsDate);
}

}  // namespace
}  // namespace plexar::test
