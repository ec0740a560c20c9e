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

INSTANTIATE_TEST_SUITE_P(EveryBundledSystem, CreateNewAfterSearch, ::testing::ValuesIn(kSearchedCases),
                         [](const ::testing::TestParamInfo<SearchedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace plexar::test
