// "Copy Form" and a second save, on every bundled system, through the program's own roads
// (a search row opened, the form drawn, the form menu and the Save button as the form
// screen runs them) against services that refuse what the real ones refuse: an unknown
// property, a field the service keeps itself, a change sent to a collection, a reference
// written as anything but its id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/program_roads.h"
#include "e2e/running_systems.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

struct CopyCase {
    FoundRecord record;
    std::vector<std::string> copied;       // members the new record takes from it
    std::vector<std::string> given;        // members the service gives the new record anew
    std::vector<std::string> lineMembers;  // members each new line takes from its line
};

void PrintTo(const CopyCase& row, std::ostream* out)
{
    *out << row.record.system;
}

std::string caseName(const ::testing::TestParamInfo<CopyCase>& info)
{
    return info.param.record.system;
}

// Oracle Cloud with a configuration that defines no requisition lines: the lines tab
// comes from the record's child link, and its rows have no field definitions.
std::unique_ptr<RunningSystem> runOracleCloudWithoutLineFields()
{
    auto system = runOracleCloud();
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path WHERE path_code = ?",
                                             {"ORA_PURCHASE_REQUISITION_LINES"}));
    return system;
}

const std::vector<CopyCase> kCopyCases = {
    {{"SapPurchaseOrder", runSap, "SAP_PURCHASE_ORDERS",
      {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     {"CompanyCode", "PurchaseOrderType", "Supplier", "PurchasingOrganization", "DocumentCurrency",
      "PurchaseOrderDate"},
     {"PurchaseOrder"}, {"Material", "OrderQuantity", "PurchaseOrderQuantityUnit", "Plant"}},
    {{"BusinessCentralPurchaseOrder", runBusinessCentral, "BC_PURCHASE_ORDERS",
      {{"number", "106001"}}, {{"number", "106001"}}},
     {"vendorNumber"}, {"id", "number"}, {"lineType", "lineObjectNumber", "quantity"}},
    {{"FinanceOperationsPurchaseOrder", runFinanceOperations,
      "D365_PURCHASE_ORDERS", {{"PurchaseOrderNumber", "00000101"}},
      {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     {"dataAreaId", "OrderVendorAccountNumber", "PurchaseOrderName", "CurrencyCode"}, {"PurchaseOrderNumber"},
     {"LineNumber", "ItemNumber", "OrderedPurchaseQuantity", "PurchaseUnitSymbol", "PurchasePrice"}},
    {{"OracleCloudPurchaseOrder", runOracleCloud, "ORA_PURCHASE_ORDERS",
      {{"OrderNumber", "US164"}}, {{"OrderNumber", "US164"}}},
     {"ProcurementBU", "Supplier", "SupplierSite", "Buyer", "CurrencyCode"}, {"POHeaderId", "OrderNumber", "Status"},
     {"LineNumber", "Item", "Description", "Quantity", "UOM", "Price"}},
    {{"OracleCloudRequisition", runOracleCloud, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}},
      {{"Requisition", "REQ-400"}}},
     {"RequisitioningBU", "PreparerEmail", "Description"}, {"RequisitionHeaderId", "Requisition"},
     {"LineNumber", "ItemDescription", "Quantity", "UOM", "Price", "CurrencyCode"}},
    {{"OracleCloudRequisitionWithoutLineFields", runOracleCloudWithoutLineFields, "ORA_PURCHASE_REQUISITIONS",
      {{"Requisition", "REQ-400"}}, {{"Requisition", "REQ-400"}}},
     {"RequisitioningBU", "PreparerEmail", "Description"}, {"RequisitionHeaderId", "Requisition"},
     {"LineNumber", "ItemDescription", "Quantity", "UOM", "Price", "CurrencyCode"}},
    // A "2 - High" incident: the copy takes its impact and urgency, from which the service
    // gives it the same priority.
    {{"ServiceNowIncident", runServiceNow, "SN_INCIDENTS", {},
      {{"short_description", "Unable to connect to email"}}},
     {"short_description", "caller_id", "impact", "urgency", "priority", "state", "assignment_group"},
     {"sys_id", "number"}, {}},
    {{"SalesforceAccount", runSalesforce, "SF_ACCOUNTS", {},
      {{"Name", "Edge Communications"}}},
     {"Name", "AccountNumber", "Type", "Industry", "Phone"}, {"Id"}, {}},
    {{"QuickBooksInvoice", runQuickBooks, "QB_INVOICES", {},
      {{"DocNumber", "1037"}}},
     {"CustomerRef", "TxnDate", "DueDate"}, {"Id", "DocNumber"}, {"LineNum", "Amount", "DetailType", "SalesItemLineDetail"}},
};

class CopyForm : public ::testing::TestWithParam<CopyCase> {};

// An open record copied with "Copy Form" and saved: exactly one new record, with the
// copied values and lines; the record it was copied from, and its lines, stay as they were.
TEST_P(CopyForm, MakesOneNewRecordWithTheCopiedValuesAndLinesAndLeavesTheSourceAsItWas)
{
    const CopyCase& row = GetParam();
    const OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem* system = open.system.get();
    FormHeaderBloc* form = open.form.get();
    drawForm(*form);
    const std::vector<Json> before = system->records(row.record.menuPath);
    const Json source = recordWith(before, row.record.source);
    const std::vector<Json> sourceLines = system->linesOf(row.record.menuPath, source);
    ASSERT_EQ(sourceLines.empty(), row.lineMembers.empty()) << "the source has lines where the system has them";

    pressMenu(*form, FormAction::duplicateHeader);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    drawForm(*form);
    const FormHeaderPtr saved = pressSave(*form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("") << "\n"
                                                        << lastWrite(system->server()).body;

    const std::vector<Json> now = system->records(row.record.menuPath);
    EXPECT_EQ(notIn(before, now), std::vector<Json>{}) << "no record the service held changed";
    const std::vector<Json> made = notIn(now, before);
    ASSERT_EQ(made.size(), 1u);
    for (const std::string& member : row.copied)
        EXPECT_EQ(made[0].value(member, Json()), source.value(member, Json())) << member;
    for (const std::string& member : row.given)
        EXPECT_NE(made[0].value(member, Json()), source.value(member, Json())) << member;
    const std::vector<Json> madeLines = system->linesOf(row.record.menuPath, made[0]);
    ASSERT_EQ(madeLines.size(), sourceLines.size());
    for (std::size_t i = 0; i < madeLines.size(); ++i)
        EXPECT_EQ(membersOf(madeLines[i], row.lineMembers), membersOf(sourceLines[i], row.lineMembers));
    EXPECT_EQ(system->linesOf(row.record.menuPath, source), sourceLines);

    // The copy is the new record now: drawn again, and saved again without a change, it
    // sends nothing, so neither it nor its lines are made twice.
    const std::size_t copied = system->server().requests().size();
    drawForm(*form);
    EXPECT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    EXPECT_EQ(writesSince(system->server(), copied), std::vector<std::string>{});
    EXPECT_EQ(system->records(row.record.menuPath).size(), now.size());
    EXPECT_EQ(system->server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystem, CopyForm, ::testing::ValuesIn(kCopyCases), caseName);

struct SaveAgainCase {
    FoundRecord record;
    std::pair<std::string, std::string> first;   // a field and the text typed into it before the first save
    std::pair<std::string, std::string> second;  // another one, before the second save
    Json secondStored;                           // how the service keeps the second text
};

void PrintTo(const SaveAgainCase& row, std::ostream* out)
{
    *out << row.record.system;
}

std::string saveAgainName(const ::testing::TestParamInfo<SaveAgainCase>& info)
{
    return info.param.record.system;
}

const std::vector<SaveAgainCase> kSaveAgainCases = {
    {{"SapPurchaseOrder", runSap, "SAP_PURCHASE_ORDERS",
      {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     {"Supplier", "17300002"}, {"DocumentCurrency", "EUR"}, "EUR"},
    {{"BusinessCentralPurchaseOrder", runBusinessCentral, "BC_PURCHASE_ORDERS",
      {{"number", "106001"}}, {{"number", "106001"}}},
     {"vendorNumber", "30000"}, {"orderDate", "2024-07-01"}, "2024-07-01"},
    {{"FinanceOperationsPurchaseOrder", runFinanceOperations,
      "D365_PURCHASE_ORDERS", {{"PurchaseOrderNumber", "00000101"}},
      {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     {"PurchaseOrderName", "Desks"}, {"CurrencyCode", "EUR"}, "EUR"},
    {{"OracleCloudPurchaseOrder", runOracleCloud, "ORA_PURCHASE_ORDERS",
      {{"OrderNumber", "US164"}}, {{"POHeaderId", 300100}}},
     {"Buyer", "Lee, Pat"}, {"SupplierSite", "Lee US2"}, "Lee US2"},
    {{"ServiceNowIncident", runServiceNow, "SN_INCIDENTS", {},
      {{"number", "INC0010003"}}},
     {"short_description", "Mail is down"}, {"urgency", "1"}, "1"},
    {{"SalesforceAccount", runSalesforce, "SF_ACCOUNTS", {},
      {{"Id", "001Dn00000ABCDeIAH"}}},
     {"Phone", "(512) 757-6001"}, {"Industry", "Energy"}, "Energy"},
    {{"QuickBooksVendor", runQuickBooks, "QB_VENDORS", {},
      {{"Id", "56"}}},
     {"CompanyName", "Bob's Burgers"}, {"PrimaryPhone", "(650) 555-3305"}, {{"FreeFormNumber", "(650) 555-3305"}}},
};

class SaveAgain : public ::testing::TestWithParam<SaveAgainCase> {};

// An open record saved twice: both saves change that record at its own address, and the
// second sends only what was typed since the first.
TEST_P(SaveAgain, TheSecondSaveOfAnOpenRecordChangesThatRecordWithWhatChangedSince)
{
    const SaveAgainCase& row = GetParam();
    const OpenRecord open = openFound(row.record);
    ASSERT_TRUE(open.form);
    RunningSystem* system = open.system.get();
    FormHeaderBloc* form = open.form.get();
    const FormHeaderPtr record = form->formHeaderService().formHeader;
    const std::size_t count = system->records(row.record.menuPath).size();
    const std::size_t opened = system->server().requests().size();

    typeInto(record, row.first.first, row.first.second);
    ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << record->statusMessage.value_or("");
    const std::vector<std::string> firstWrites = writesSince(system->server(), opened);
    ASSERT_EQ(firstWrites.size(), 1u);
    const std::size_t saved = system->server().requests().size();
    typeInto(record, row.second.first, row.second.second);
    ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << record->statusMessage.value_or("") << "\n"
                                                                   << lastWrite(system->server()).body;

    EXPECT_EQ(writesSince(system->server(), saved), firstWrites) << "the same record, at its own address";
    const RecordedRequest second = lastWrite(system->server());
    EXPECT_EQ(second.body.find("\"" + row.first.first + "\""), std::string::npos) << second.body;
    const Json stored = recordWith(system->records(row.record.menuPath), row.record.source);
    EXPECT_EQ(textForm(stored.value(row.first.first, Json())), row.first.second);
    EXPECT_EQ(stored.value(row.second.first, Json()), row.secondStored);
    EXPECT_EQ(system->records(row.record.menuPath).size(), count);
    EXPECT_EQ(system->server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystem, SaveAgain, ::testing::ValuesIn(kSaveAgainCases), saveAgainName);

}  // namespace
}  // namespace plexar::test
