// "Copy Form" and a second save, on every bundled system, through the program's own roads
// (a search row opened, the form drawn, the form menu and the Save button as the form
// screen runs them) against services that refuse what the real ones refuse: an unknown
// property, a field the service keeps itself, a change sent to a collection, a reference
// written as anything but its id.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/bundled_application.h"
#include "e2e/business_central_service.h"
#include "e2e/finance_operations_service.h"
#include "e2e/oracle_cloud_service.h"
#include "e2e/program_roads.h"
#include "e2e/quick_books_service.h"
#include "e2e/sales_force_service.h"
#include "e2e/sap_service.h"
#include "e2e/service_now_service.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// A bundled application installed, its service running and an instance logged in to it.
class RunningSystem {
public:
    explicit RunningSystem(std::string applicationCode) : application(std::move(applicationCode)) {}
    virtual ~RunningSystem() = default;

    virtual ServiceServer& server() = 0;
    // The records of the copied entity as the service keeps them, without its versions.
    virtual std::vector<Json> records() = 0;
    // The lines the service keeps for the record; none where the entity has none.
    virtual std::vector<Json> linesOf(const Json&) { return {}; }

    BundledApplication application;
    AppInstance instance;
};

template <class Service>
class Running : public RunningSystem {
public:
    template <class... Arguments>
    explicit Running(std::string applicationCode, Arguments&&... arguments)
        : RunningSystem(std::move(applicationCode)), service(std::forward<Arguments>(arguments)...)
    {
    }
    ServiceServer& server() override { return service.server; }

    Service service;
};

class SapSystem : public Running<sap::SapService> {
public:
    SapSystem() : Running("SAP")
    {
        instance = application.logIn({.name = "S/4HANA Cloud", .code = "S4", .type = "sapHanaCloud",
                                      .authorizationType = "basic", .hostName = server().baseUrl(),
                                      .applicationCode = "SAP"},
                                     sap::kUser, sap::kPassword);
    }
    std::vector<Json> records() override { return dataOf("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder"); }
    std::vector<Json> linesOf(const Json& order) override
    {
        std::vector<Json> items;
        for (const Json& item : dataOf("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem"))
            if (item["PurchaseOrder"] == order["PurchaseOrder"])
                items.push_back(item);
        return items;
    }

private:
    std::vector<Json> dataOf(const std::string& set)
    {
        std::vector<Json> rows;
        for (const sap::Row& row : service.set(set).rows)
            rows.push_back(row.data);
        return rows;
    }
};

class BusinessCentralSystem : public Running<business_central::BusinessCentralService> {
public:
    BusinessCentralSystem() : Running("D365BC")
    {
        instance = application.logInWithToken({.name = "Business Central", .code = "BC", .type = "msDynamicsBusiness",
                                               .hostName = server().baseUrl() + business_central::kRoot,
                                               .applicationCode = "D365BC"},
                                              business_central::kToken);
        test::session().changeSettings().chooseCompanyById(business_central::kCompanyId);
        test::session().changeSettings().chooseCompanyByName(business_central::kCompanyName);
    }
    std::vector<Json> records() override { return dataOf(service.records("purchaseOrders")); }
    std::vector<Json> linesOf(const Json& order) override
    {
        return dataOf(service.linesOf(business_central::kCompanyId, order["id"]));
    }

private:
    static std::vector<Json> dataOf(const std::vector<business_central::Row>& rows)
    {
        std::vector<Json> data;
        for (const business_central::Row& row : rows)
            data.push_back(row.data);
        return data;
    }
};

class FinanceOperationsSystem : public Running<FinanceOperationsService> {
public:
    static constexpr const char* kToken = "fo-access-token";
    FinanceOperationsSystem() : Running("D365", kToken)
    {
        service.add("PurchaseOrderHeadersV2",
                    {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"OrderVendorAccountNumber", "US-101"},
                     {"PurchaseOrderName", "Office chairs"}, {"CurrencyCode", "USD"},
                     {"PurchaseOrderStatus", "Backorder"}});
        for (const auto& [line, item, quantity] : {std::tuple{1, "D0001", 10}, std::tuple{2, "D0002", 4}})
            service.add("PurchaseOrderLinesV2",
                        {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", line},
                         {"ItemNumber", item}, {"OrderedPurchaseQuantity", quantity}, {"PurchaseUnitSymbol", "ea"},
                         {"PurchasePrice", 120.5}});
        instance = application.logInWithToken({.name = "Contoso FO", .code = "FO", .type = "msDynamics",
                                               .authorizationType = "OAuth2", .hostName = server().baseUrl()},
                                              kToken);
    }
    std::vector<Json> records() override { return unversioned(service.rows("PurchaseOrderHeadersV2")); }
    std::vector<Json> linesOf(const Json& order) override
    {
        std::vector<Json> lines;
        for (const Json& line : unversioned(service.rows("PurchaseOrderLinesV2")))
            if (line["dataAreaId"] == order["dataAreaId"] && line["PurchaseOrderNumber"] == order["PurchaseOrderNumber"])
                lines.push_back(line);
        return lines;
    }

private:
    static std::vector<Json> unversioned(std::vector<Json> rows)
    {
        for (Json& row : rows)
            row.erase("@odata.etag");
        return rows;
    }
};

class OracleCloudSystem : public Running<OracleCloudService> {
public:
    OracleCloudSystem() : Running("ORACLE")
    {
        instance = application.logIn({.name = "Fusion Test", .code = "FUSION", .type = "oracleCloud",
                                      .authorizationType = "basic", .hostName = server().baseUrl(),
                                      .baseApi = "11.13.18.05"},
                                     "casey.brown", "Welcome1");
    }
    std::vector<Json> records() override { return service.items("purchaseOrders"); }
    std::vector<Json> linesOf(const Json& order) override
    {
        return service.children("purchaseOrders", textForm(order["POHeaderId"]), "lines");
    }
};

class ServiceNowSystem : public Running<ServiceNowService> {
public:
    ServiceNowSystem() : Running("SERVICENOW", "integration.user", "Secr3t:pw")
    {
        const std::string abel = service.add("sys_user", {{"name", "Abel Tuter"}, {"user_name", "abel.tuter"}});
        const std::string desk = service.add("sys_user_group", {{"name", "Service Desk"}});
        service.add("incident", {{"short_description", "Unable to connect to email"},
                                 {"caller_id", service.reference("sys_user", abel)}, {"priority", "1"},
                                 {"state", "1"}, {"assignment_group", service.reference("sys_user_group", desk)}});
        instance = application.logIn({.name = "Acme ServiceNow", .code = "SN", .type = "serviceNow",
                                      .authorizationType = "basic", .hostName = server().baseUrl(),
                                      .userName = "integration.user", .password = "Secr3t:pw"},
                                     "integration.user", "Secr3t:pw");
    }
    std::vector<Json> records() override { return service.records("incident"); }
};

class SalesforceSystem : public Running<SalesforceService> {
public:
    SalesforceSystem() : Running("SALESFORCE")
    {
        instance = application.logInWithToken(
            {.name = "Salesforce Production", .code = "SF", .type = "salesForce", .hostName = server().baseUrl()},
            kSalesforceToken);
    }
    std::vector<Json> records() override { return service.records.all("Account"); }
};

class QuickBooksSystem : public Running<QuickBooksService> {
public:
    explicit QuickBooksSystem(std::string entity = "Invoice") : Running("QUICKBOOKS"), _entity(std::move(entity))
    {
        instance = application.logInWithToken(
            {.name = "QuickBooks Online", .code = "QBO", .type = "quickBooks", .hostName = server().baseUrl()},
            kQuickBooksToken, {{"realmId", kQuickBooksRealm}});
    }
    std::vector<Json> records() override { return service.records.all(_entity); }
    std::vector<Json> linesOf(const Json& record) override { return record.value("Line", Json::array()); }

private:
    std::string _entity;
};

// The record of `records` whose members hold the values of `key`; a test failure without one.
Json recordWith(const std::vector<Json>& records, const Json& key)
{
    for (const Json& record : records) {
        bool holds = true;
        for (const auto& [member, value] : key.items())
            holds = holds && record.value(member, Json()) == value;
        if (holds)
            return record;
    }
    ADD_FAILURE() << "The service holds no record " << key.dump();
    return Json::object();
}

// The records of `now` that `before` did not hold as they are.
std::vector<Json> notIn(const std::vector<Json>& now, const std::vector<Json>& before)
{
    std::vector<Json> others;
    for (const Json& record : now)
        if (std::find(before.begin(), before.end(), record) == before.end())
            others.push_back(record);
    return others;
}

// A line's members that the copy keeps (the others the service gives the new line).
Json membersOf(const Json& line, const std::vector<std::string>& members)
{
    Json kept = Json::object();
    for (const std::string& member : members)
        kept[member] = line.value(member, Json());
    return kept;
}

// The last request that changed something.
RecordedRequest lastWrite(const ServiceServer& server)
{
    const std::vector<RecordedRequest> requests = server.requests();
    for (auto request = requests.rbegin(); request != requests.rend(); ++request)
        if (request->method != "GET")
            return *request;
    return {};
}

// A record of a bundled system's menu path, as a test finds it: the system started, the
// criteria typed into the menu path's search form (one row found), and the members that
// name the row's record at the service.
struct FoundRecord {
    std::string system;
    std::function<std::unique_ptr<RunningSystem>()> start;
    std::string menuPath;
    std::map<std::string, std::string> criteria;
    Json source;
};

// The system running and the found record open in its form, as the search screen opens
// the first row of its results; the road keeps the program's poster while the test saves.
struct OpenRecord {
    std::unique_ptr<RunningSystem> system;
    std::unique_ptr<SearchRoad> road;
    std::shared_ptr<FormHeaderBloc> form;
};

OpenRecord openFound(const FoundRecord& found)
{
    OpenRecord open{found.start(), nullptr, nullptr};
    const MenuPath path = open.system->application.menuPath(found.menuPath);
    open.road = std::make_unique<SearchRoad>(open.system->instance, path, open.system->application.openMenuPath(path));
    const ResultPageView page = open.road->search(found.criteria);
    if (page.rows.empty())
        return open;
    open.form = open.road->open(page.rows[0]);
    if (open.form && open.form->state().kind != FormHeaderStateKind::loaded) {
        ADD_FAILURE() << "The record did not open: " << open.form->state().message.value_or("");
        open.form.reset();
    }
    return open;
}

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

const std::vector<CopyCase> kCopyCases = {
    {{"SapPurchaseOrder", [] { return std::make_unique<SapSystem>(); }, "SAP_PURCHASE_ORDERS",
      {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     {"CompanyCode", "PurchaseOrderType", "Supplier", "PurchasingOrganization", "DocumentCurrency",
      "PurchaseOrderDate"},
     {"PurchaseOrder"}, {"Material", "OrderQuantity", "PurchaseOrderQuantityUnit", "Plant"}},
    {{"BusinessCentralPurchaseOrder", [] { return std::make_unique<BusinessCentralSystem>(); }, "BC_PURCHASE_ORDERS",
      {{"number", "106001"}}, {{"number", "106001"}}},
     {"vendorNumber"}, {"id", "number"}, {"lineType", "lineObjectNumber", "quantity"}},
    {{"FinanceOperationsPurchaseOrder", [] { return std::make_unique<FinanceOperationsSystem>(); },
      "D365_PURCHASE_ORDERS", {{"PurchaseOrderNumber", "00000101"}},
      {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     {"dataAreaId", "OrderVendorAccountNumber", "PurchaseOrderName", "CurrencyCode"}, {"PurchaseOrderNumber"},
     {"LineNumber", "ItemNumber", "OrderedPurchaseQuantity", "PurchaseUnitSymbol", "PurchasePrice"}},
    {{"OracleCloudPurchaseOrder", [] { return std::make_unique<OracleCloudSystem>(); }, "ORA_PURCHASE_ORDERS",
      {{"OrderNumber", "US164"}}, {{"OrderNumber", "US164"}}},
     {"ProcurementBU", "Supplier", "SupplierSite", "Buyer", "CurrencyCode"}, {"POHeaderId", "OrderNumber", "Status"},
     {"LineNumber", "Item", "Description", "Quantity", "UOM", "Price"}},
    {{"ServiceNowIncident", [] { return std::make_unique<ServiceNowSystem>(); }, "SN_INCIDENTS", {},
      {{"short_description", "Unable to connect to email"}}},
     {"short_description", "caller_id", "priority", "state", "assignment_group"}, {"sys_id", "number"}, {}},
    {{"SalesforceAccount", [] { return std::make_unique<SalesforceSystem>(); }, "SF_ACCOUNTS", {},
      {{"Name", "Edge Communications"}}},
     {"Name", "AccountNumber", "Type", "Industry", "Phone"}, {"Id"}, {}},
    {{"QuickBooksInvoice", [] { return std::make_unique<QuickBooksSystem>(); }, "QB_INVOICES", {},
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
    const std::vector<Json> before = system->records();
    const Json source = recordWith(before, row.record.source);
    const std::vector<Json> sourceLines = system->linesOf(source);
    ASSERT_EQ(sourceLines.empty(), row.lineMembers.empty()) << "the source has lines where the system has them";

    pressMenu(*form, FormAction::duplicateHeader);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    drawForm(*form);
    const FormHeaderPtr saved = pressSave(*form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("") << "\n"
                                                        << lastWrite(system->server()).body;

    const std::vector<Json> now = system->records();
    EXPECT_EQ(notIn(before, now), std::vector<Json>{}) << "no record the service held changed";
    const std::vector<Json> made = notIn(now, before);
    ASSERT_EQ(made.size(), 1u);
    for (const std::string& member : row.copied)
        EXPECT_EQ(made[0].value(member, Json()), source.value(member, Json())) << member;
    for (const std::string& member : row.given)
        EXPECT_NE(made[0].value(member, Json()), source.value(member, Json())) << member;
    const std::vector<Json> madeLines = system->linesOf(made[0]);
    ASSERT_EQ(madeLines.size(), sourceLines.size());
    for (std::size_t i = 0; i < madeLines.size(); ++i)
        EXPECT_EQ(membersOf(madeLines[i], row.lineMembers), membersOf(sourceLines[i], row.lineMembers));
    EXPECT_EQ(system->linesOf(source), sourceLines);

    // The copy is the new record now: drawn again, and saved again without a change, it
    // sends nothing, so neither it nor its lines are made twice.
    const std::size_t copied = system->server().requests().size();
    drawForm(*form);
    EXPECT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    EXPECT_EQ(writesSince(system->server(), copied), std::vector<std::string>{});
    EXPECT_EQ(system->records().size(), now.size());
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
    {{"SapPurchaseOrder", [] { return std::make_unique<SapSystem>(); }, "SAP_PURCHASE_ORDERS",
      {{"Supplier", "17300001"}}, {{"PurchaseOrder", "4500000001"}}},
     {"Supplier", "17300002"}, {"DocumentCurrency", "EUR"}, "EUR"},
    {{"BusinessCentralPurchaseOrder", [] { return std::make_unique<BusinessCentralSystem>(); }, "BC_PURCHASE_ORDERS",
      {{"number", "106001"}}, {{"number", "106001"}}},
     {"vendorNumber", "30000"}, {"orderDate", "2024-07-01"}, "2024-07-01"},
    {{"FinanceOperationsPurchaseOrder", [] { return std::make_unique<FinanceOperationsSystem>(); },
      "D365_PURCHASE_ORDERS", {{"PurchaseOrderNumber", "00000101"}},
      {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}},
     {"PurchaseOrderName", "Desks"}, {"CurrencyCode", "EUR"}, "EUR"},
    {{"OracleCloudPurchaseOrder", [] { return std::make_unique<OracleCloudSystem>(); }, "ORA_PURCHASE_ORDERS",
      {{"OrderNumber", "US164"}}, {{"POHeaderId", 300100}}},
     {"Buyer", "Lee, Pat"}, {"SupplierSite", "Lee US2"}, "Lee US2"},
    {{"ServiceNowIncident", [] { return std::make_unique<ServiceNowSystem>(); }, "SN_INCIDENTS", {},
      {{"number", "INC0010003"}}},
     {"short_description", "Mail is down"}, {"priority", "2"}, "2"},
    {{"SalesforceAccount", [] { return std::make_unique<SalesforceSystem>(); }, "SF_ACCOUNTS", {},
      {{"Id", "001Dn00000ABCDeIAH"}}},
     {"Phone", "(512) 757-6001"}, {"Industry", "Energy"}, "Energy"},
    {{"QuickBooksVendor", [] { return std::make_unique<QuickBooksSystem>("Vendor"); }, "QB_VENDORS", {},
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
    const std::size_t count = system->records().size();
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
    const Json stored = recordWith(system->records(), row.record.source);
    EXPECT_EQ(textForm(stored.value(row.first.first, Json())), row.first.second);
    EXPECT_EQ(stored.value(row.second.first, Json()), row.secondStored);
    EXPECT_EQ(system->records().size(), count);
    EXPECT_EQ(system->server().unserved(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryBundledSystem, SaveAgain, ::testing::ValuesIn(kSaveAgainCases), saveAgainName);

}  // namespace
}  // namespace plexar::test
