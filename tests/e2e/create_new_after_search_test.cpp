// "Create New" of a search screen after a search on a record's key, on every bundled system
// that takes new records: the new record starts with what was typed into the search where
// its form lets the user see and change it, and nothing else. The key the service gives
// (shown read-only, or not at all) stays the service's: the save makes one new record
// with a key of its own, duplicates none and is refused nowhere; a key that is the user's
// to type (a company) is carried like any other typed value.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

struct SearchedCase {
    std::string name;
    std::function<std::unique_ptr<RunningSystem>()> start;
    std::string menuPath;
    // The members of the key searched on, typed with the values of the service's first record.
    std::vector<std::string> searchedOn;
    std::vector<std::pair<std::string, std::string>> typed;  // into the new record
    // The members the service gives a new record: no other record holds the new record's.
    std::vector<std::string> given;
};

const std::vector<SearchedCase> kSearchedCases = {
    {"SapPurchaseOrder", runSap, "SAP_PURCHASE_ORDERS", {"PurchaseOrder"},
     {{"CompanyCode", "1710"}, {"PurchaseOrderType", "NB"}, {"Supplier", "17300002"}}, {"PurchaseOrder"}},
    {"BusinessCentralPurchaseOrder", runBusinessCentral, "BC_PURCHASE_ORDERS", {"number"},
     {{"vendorNumber", "30000"}}, {"id", "number"}},
    {"BusinessCentralSalesOrder", runBusinessCentral, "BC_SALES_ORDERS", {"number"},
     {{"customerNumber", "10000"}}, {"id", "number"}},
    // The company is the user's part of the key: it is carried into the new order.
    {"FinanceOperationsPurchaseOrder", runFinanceOperations, "D365_PURCHASE_ORDERS",
     {"dataAreaId", "PurchaseOrderNumber"}, {{"OrderVendorAccountNumber", "US-104"}}, {"PurchaseOrderNumber"}},
    {"OracleCloudPurchaseOrder", runOracleCloud, "ORA_PURCHASE_ORDERS", {"OrderNumber"},
     {{"ProcurementBU", "Vision Operations"}, {"Supplier", "Lee Supplies"}}, {"POHeaderId", "OrderNumber"}},
    {"OracleCloudRequisition", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {"Requisition"},
     {{"RequisitioningBU", "Vision Operations"}}, {"RequisitionHeaderId", "Requisition"}},
    {"OracleEbsReceipt", runOracleEbs, "EBS_RECEIPTS", {"shipment_header_id"}, {{"po_number", "6021"}, {"quantity", "2"}},
     {"shipment_header_id"}},
    {"ServiceNowIncident", runServiceNow, "SN_INCIDENTS", {"number"},
     {{"short_description", "Printer jammed"}, {"caller_id", kServiceNowCaller}}, {"sys_id", "number"}},
    {"ServiceNowProblem", runServiceNow, "SN_PROBLEMS", {"number"}, {{"short_description", "Printers jam"}},
     {"sys_id", "number"}},
    {"SalesforceAccount", runSalesforce, "SF_ACCOUNTS", {"Id"}, {{"Name", "Plexar Works"}}, {"Id"}},
    {"SalesforceContact", runSalesforce, "SF_CONTACTS", {"Id"}, {{"LastName", "Tuter"}}, {"Id"}},
    {"SalesforceOpportunity", runSalesforce, "SF_OPPORTUNITIES", {"Id"},
     {{"Name", "Plexar Deal"}, {"StageName", "Prospecting"}, {"CloseDate", "2024-09-30"}}, {"Id"}},
    {"SalesforceCase", runSalesforce, "SF_CASES", {"CaseNumber"}, {{"Subject", "Printer jammed"}},
     {"Id", "CaseNumber"}},
    {"QuickBooksCustomer", runQuickBooks, "QB_CUSTOMERS", {"Id"}, {{"DisplayName", "Plexar Customer"}}, {"Id"}},
    {"QuickBooksVendor", runQuickBooks, "QB_VENDORS", {"Id"}, {{"DisplayName", "Plexar Vendor"}}, {"Id"}},
};

void PrintTo(const SearchedCase& row, std::ostream* out)
{
    *out << row.name;
}

class CreateNewAfterSearch : public ::testing::TestWithParam<SearchedCase> {};

TEST_P(CreateNewAfterSearch, MakesOneRecordWithTheKeyTheServiceGivesAndWhatTheUserSaw)
{
    const SearchedCase& row = GetParam();
    const std::unique_ptr<RunningSystem> system = row.start();
    const std::vector<Json> before = system->records(row.menuPath);
    ASSERT_FALSE(before.empty());
    std::map<std::string, std::string> searched;
    for (const std::string& member : row.searchedOn)
        searched[member] = textForm(before.front().value(member, Json()));
    const MenuPath path = system->application.menuPath(row.menuPath);
    SearchRoad road(system->instance, path, system->application.openMenuPath(path));
    ASSERT_EQ(road.search(searched).rows.size(), 1u) << "the search finds the record by its key";

    const std::size_t first = system->server().requests().size();
    const std::shared_ptr<FormHeaderBloc> form = road.createNew(searched);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    drawForm(*form);
    for (const auto& [field, text] : row.typed)
        typeInto(form->formHeaderService().formHeader, field, text);
    const FormHeaderPtr saved = pressSave(*form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("") << "\n"
                                                        << lastWrite(system->server()).body;

    const std::vector<Json> now = system->records(row.menuPath);
    const std::vector<Json> made = notIn(now, before);
    ASSERT_EQ(made.size(), 1u) << testing::PrintToString(writesSince(system->server(), first));
    EXPECT_EQ(notIn(before, now), std::vector<Json>{}) << "no record the service held changed";
    for (const std::string& member : row.given)
        for (const Json& other : before)
            EXPECT_NE(textForm(made[0].value(member, Json())), textForm(other.value(member, Json())))
                << member << " is the new record's own";
    for (const auto& [member, text] : searched) {
        if (std::ranges::find(row.given, member) == row.given.end()) {
            EXPECT_EQ(textForm(made[0].value(member, Json())), text) << member << " typed into the search is carried";
        }
    }
}

// A criterion of a field the customers keep as an object read as one value (an email,
// {"Address": …}) goes into the new record in that shape, as a change sends it: the shape
// the records the search found hold, else that of a customer read for it.
struct ShapedCase {
    std::string name;
    std::map<std::string, std::string> searched;
    bool found = false;
};

void PrintTo(const ShapedCase& row, std::ostream* out)
{
    *out << row.name;
}

class CreateNewAfterSearchOnQuickBooks : public ::testing::TestWithParam<ShapedCase> {};

TEST_P(CreateNewAfterSearchOnQuickBooks, CarriesAnObjectCriterionInTheShapeTheRecordsKeep)
{
    const ShapedCase& row = GetParam();
    const std::unique_ptr<RunningSystem> system = runQuickBooks();
    const std::vector<Json> before = system->records("QB_CUSTOMERS");
    const MenuPath path = system->application.menuPath("QB_CUSTOMERS");
    SearchRoad road(system->instance, path, system->application.openMenuPath(path));
    const SearchRunOutcome searched = road.session.run(session(), SearchButton::search, row.searched);
    ASSERT_FALSE(searched.failed) << searched.message.value_or("");
    ASSERT_EQ(searched.page.has_value(), row.found) << searched.message.value_or("");

    const std::shared_ptr<FormHeaderBloc> form = road.createNew(row.searched);
    ASSERT_TRUE(form);
    drawForm(*form);
    typeInto(form->formHeaderService().formHeader, "DisplayName", "Plexar Birds");
    const FormHeaderPtr saved = pressSave(*form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("") << "\n"
                                                        << lastWrite(system->server()).body;
    const std::vector<Json> made = notIn(system->records("QB_CUSTOMERS"), before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].value("PrimaryEmailAddr", Json()), (Json{{"Address", row.searched.at("PrimaryEmailAddr")}}))
        << lastWrite(system->server()).body;
}

// Where no customer can be read to show the shapes, Create New says why and opens nothing.
TEST(CreateNewAfterAnEmptySearchOnQuickBooks, SaysWhyWhenNoCustomerCanBeRead)
{
    const std::unique_ptr<RunningSystem> system = runQuickBooks();
    const MenuPath path = system->application.menuPath("QB_CUSTOMERS");
    SearchRoad road(system->instance, path, system->application.openMenuPath(path));
    const std::map<std::string, std::string> searched = {{"PrimaryEmailAddr", "owls@plexar.example"}};
    ASSERT_FALSE(road.session.run(session(), SearchButton::search, searched).page);
    system->server().alterAnswers([](const RecordedRequest&, FakeReply& reply) {
        reply = ServiceServer::json(503, {{"fault", "Service Unavailable"}});
    });

    const Result<FormOpenRequest> request = road.session.newRecord(session(), searched);
    ASSERT_FALSE(request);
    EXPECT_NE(request.error().find("503"), std::string::npos) << request.error();
}

INSTANTIATE_TEST_SUITE_P(
    Searches, CreateNewAfterSearchOnQuickBooks,
    ::testing::Values(ShapedCase{"FoundTheCustomer", {{"Id", "1"}, {"PrimaryEmailAddr", "Birds@Intuit.com"}}, true},
                      ShapedCase{"FoundNothing", {{"PrimaryEmailAddr", "owls@plexar.example"}}, false}),
    [](const ::testing::TestParamInfo<ShapedCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryBundledSystem, CreateNewAfterSearch, ::testing::ValuesIn(kSearchedCases),
                         [](const ::testing::TestParamInfo<SearchedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace plexar::test
