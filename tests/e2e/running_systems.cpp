/*
 * Builds test systems that pair an application with an in-process service, and finds, opens and
 * compares records on them. A system's constructor fills the service where it needs records, then
 * logs an instance in at the service's own base URL, so requests made through the instance reach
 * the same data that records() and linesOf() read directly. The run functions hand these systems
 * out behind RunningSystem, and a FoundRecord carries one of them as its start function.
 * openFound() calls it, searches, and opens the first row. The helpers at the end compare the JSON
 * the service holds before and after a test acts.
 */
#include "e2e/running_systems.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

#include "e2e/business_central_service.h"
#include "e2e/finance_operations_service.h"
#include "e2e/oracle_cloud_service.h"
#include "e2e/oracle_ebs_service.h"
#include "e2e/quick_books_service.h"
#include "e2e/sales_force_service.h"
#include "e2e/sap_service.h"
#include "e2e/service_now_service.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// Adds the service to the base. The base is built first and the service second, so in the body of
// a derived constructor both exist and server().baseUrl() can go into the login. On destruction
// the service goes before the application and the instance. The instance stays default-constructed
// until the derived constructor assigns it.
template <class Service>
class Running : public RunningSystem {
public:
    // Arguments after the application code go on to the service's constructor; with none, the
    // service is default-constructed.
    template <class... Arguments>
    explicit Running(std::string applicationCode, Arguments&&... arguments)
        : RunningSystem(std::move(applicationCode)), service(std::forward<Arguments>(arguments)...)
    {
    }
    ServiceServer& server() override { return service.server; }

    Service service;
};

// The collection of the service that keeps the records of a menu path.
std::string collectionOf(const std::map<std::string, std::string>& collections, const std::string& menuPath)
{
    // An unknown menu path is a mistake in the test. ADD_FAILURE marks the test failed but neither
    // throws nor returns, so an empty name still goes back and the caller carries on with it. A
    // system that learns a new menu path needs an entry in the map it passes here.
    const auto found = collections.find(menuPath);
    if (found == collections.end()) {
        ADD_FAILURE() << "The test knows no collection of " << menuPath;
        return "";
    }
    return found->second;
}

// Knows purchase orders only: records() ignores its menu path and reads the same set for whatever
// path it gets.
class SapSystem : public Running<sap::SapService> {
public:
    SapSystem() : Running("SAP")
    {
        instance = application.logIn({.name = "S/4HANA Cloud", .code = "S4", .type = "sapHanaCloud",
                                      .authorizationType = "basic", .hostName = server().baseUrl(),
                                      .applicationCode = "SAP"},
                                     sap::kUser, sap::kPassword);
    }
    std::vector<Json> records(const std::string&) override { return dataOf("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder"); }
    std::vector<Json> linesOf(const std::string&, const Json& order) override
    {
        // Items of all orders lie in one set, so the lines of an order are those with its
        // PurchaseOrder number, in the order of the set. An order without items gives an empty
        // vector.
        std::vector<Json> items;
        for (const Json& item : dataOf("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrderItem"))
            if (item["PurchaseOrder"] == order["PurchaseOrder"])
                items.push_back(item);
        return items;
    }

private:
    // Keeps only the JSON data of a row, so that records compare by their members alone.
    std::vector<Json> dataOf(const std::string& set)
    {
        std::vector<Json> rows;
        for (const sap::Row& row : service.set(set).rows)
            rows.push_back(row.data);
        return rows;
    }
};

// Reads its records by collection and its lines by the company and the order's id, not by the
// order's number.
class BusinessCentralSystem : public Running<business_central::BusinessCentralService> {
public:
    BusinessCentralSystem() : Running("D365BC")
    {
        instance = application.logInWithToken({.name = "Business Central", .code = "BC", .type = "msDynamicsBusiness",
                                               .hostName = server().baseUrl() + business_central::kRoot,
                                               .applicationCode = "D365BC"},
                                              business_central::kToken);
        // The company is chosen in the session's settings, not in the instance. It is the same
        // kCompanyId that linesOf() asks the service for, so the two have to change together.
        test::session().changeSettings().chooseCompanyById(business_central::kCompanyId);
        test::session().changeSettings().chooseCompanyByName(business_central::kCompanyName);
    }
    std::vector<Json> records(const std::string& menuPath) override
    {
        return dataOf(service.records(
            collectionOf({{"BC_PURCHASE_ORDERS", "purchaseOrders"}, {"BC_SALES_ORDERS", "salesOrders"}}, menuPath)));
    }
    std::vector<Json> linesOf(const std::string&, const Json& order) override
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

// The one token goes both to the service, through Running, and to the login. It is static, so it
// can be used in the initializer before the object exists.
class FinanceOperationsSystem : public Running<FinanceOperationsService> {
public:
    static constexpr const char* kToken = "fo-access-token";
    FinanceOperationsSystem() : Running("D365", kToken)
    {
        // The records are added before the login, so the service is filled by the time anything
        // can search it. financeOperationsPurchaseOrder() names this header by dataAreaId and
        // PurchaseOrderNumber; a change to either value here must be made there too.
        service.add("PurchaseOrderHeadersV2",
                    {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"OrderVendorAccountNumber", "US-101"},
                     {"PurchaseOrderName", "Office chairs"}, {"CurrencyCode", "USD"},
                     {"PurchaseOrderStatus", "Backorder"}, {"RequestedDeliveryDate", "2025-04-07T12:00:00Z"}});
        // Adds two lines, 10 of D0001 and 4 of D0002. Both carry usmf and 00000101, the values
        // linesOf() compares, so it returns both for the header above.
        for (const auto& [line, item, quantity] : {std::tuple{1, "D0001", 10}, std::tuple{2, "D0002", 4}})
            service.add("PurchaseOrderLinesV2",
                        {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", line},
                         {"ItemNumber", item}, {"OrderedPurchaseQuantity", quantity}, {"PurchaseUnitSymbol", "ea"},
                         {"PurchasePrice", 120.5}});
        instance = application.logInWithToken({.name = "Contoso FO", .code = "FO", .type = "msDynamics",
                                               .authorizationType = "OAuth2", .hostName = server().baseUrl()},
                                              kToken);
    }
    std::vector<Json> records(const std::string&) override { return unversioned(service.rows("PurchaseOrderHeadersV2")); }
    std::vector<Json> linesOf(const std::string&, const Json& order) override
    {
        std::vector<Json> lines;
        // An order is named by its dataAreaId together with its number, so a line with the same
        // number under another dataAreaId is left out.
        for (const Json& line : unversioned(service.rows("PurchaseOrderLinesV2")))
            if (line["dataAreaId"] == order["dataAreaId"] && line["PurchaseOrderNumber"] == order["PurchaseOrderNumber"])
                lines.push_back(line);
        return lines;
    }

private:
    // Takes the rows by value and erases the version from that copy. Were it kept, a record whose
    // version alone had changed would count as different in notIn(), which compares whole records.
    static std::vector<Json> unversioned(std::vector<Json> rows)
    {
        for (Json& row : rows)
            row.erase("@odata.etag");
        return rows;
    }
};

// Both methods get their resource from resourceOf(), so records and lines are read from the same
// one for a menu path.
class OracleCloudSystem : public Running<OracleCloudService> {
public:
    OracleCloudSystem() : Running("ORACLE")
    {
        instance = application.logIn({.name = "Fusion Test", .code = "FUSION", .type = "oracleCloud",
                                      .authorizationType = "basic", .hostName = server().baseUrl(),
                                      .baseApi = "11.13.18.05"},
                                     "casey.brown", "Welcome1");
    }
    std::vector<Json> records(const std::string& menuPath) override
    {
        return service.items(resourceOf(menuPath));
    }
    std::vector<Json> linesOf(const std::string& menuPath, const Json& record) override
    {
        const std::string resource = resourceOf(menuPath);
        // The member that identifies a record differs by resource, so its name is looked up in
        // oracleResources(). The record's value under that name then goes to the service as text
        // to select the parent of the lines.
        const std::string key = oracleResources()[resource]["key"];
        return service.children(resource, textForm(record[key]), "lines");
    }

private:
    static std::string resourceOf(const std::string& menuPath)
    {
        return collectionOf({{"ORA_PURCHASE_ORDERS", "purchaseOrders"},
                             {"ORA_PURCHASE_REQUISITIONS", "purchaseRequisitions"}},
                            menuPath);
    }
};

// Does not override linesOf(), so its records have no lines.
class OracleEbsSystem : public Running<EbsService> {
public:
    OracleEbsSystem() : Running("EBS")
    {
        instance = application.logIn({.name = "EBS Test", .code = "EBS1", .type = "oracleCloudSimilar",
                                      .authorizationType = "JWT", .hostName = server().baseUrl(),
                                      .loginUrl = server().baseUrl() + kEbsRoot + "/login"},
                                     "OPERATIONS", "welcome");
    }
    std::vector<Json> records(const std::string& menuPath) override
    {
        // The service answers with one JSON value; its elements are copied into a vector to fit
        // the common interface.
        const Json items = service.items(collectionOf({{"EBS_RECEIPTS", "rcv_transactions/receipts"}}, menuPath));
        return std::vector<Json>(items.begin(), items.end());
    }
};

// The same user name and password go to the service, the instance's settings and the login, so
// they have to change together.
class ServiceNowSystem : public Running<ServiceNowService> {
public:
    ServiceNowSystem() : Running("SERVICENOW", "integration.user", "Secr3t:pw")
    {
        // The user and the group are added before the incident that refers to them. The user has a
        // fixed sys_id that tests can name, while the group's id is known only from what add()
        // returns.
        service.add("sys_user", {{"sys_id", kServiceNowCaller}, {"name", "Abel Tuter"}, {"user_name", "abel.tuter"}});
        const std::string desk = service.add("sys_user_group", {{"name", "Service Desk"}});
        service.add("incident", {{"short_description", "Unable to connect to email"},
                                 {"caller_id", service.reference("sys_user", kServiceNowCaller)}, {"priority", "2"},
                                 {"state", "1"}, {"assignment_group", service.reference("sys_user_group", desk)}});
        service.add("problem", {{"short_description", "Mail server outages"}, {"priority", "3"}, {"state", "101"}});
        instance = application.logIn({.name = "Acme ServiceNow", .code = "SN", .type = "serviceNow",
                                      .authorizationType = "basic", .hostName = server().baseUrl(),
                                      .userName = "integration.user", .password = "Secr3t:pw"},
                                     "integration.user", "Secr3t:pw");
    }
    std::vector<Json> records(const std::string& menuPath) override
    {
        return service.records(collectionOf({{"SN_INCIDENTS", "incident"}, {"SN_PROBLEMS", "problem"}}, menuPath));
    }
};

// Logs in with a token and reads records by object name; linesOf() stays the base's, which returns
// none.
class SalesforceSystem : public Running<SalesforceService> {
public:
    SalesforceSystem() : Running("SALESFORCE")
    {
        instance = application.logInWithToken(
            {.name = "Salesforce Production", .code = "SF", .type = "salesForce", .hostName = server().baseUrl()},
            kSalesforceToken);
    }
    std::vector<Json> records(const std::string& menuPath) override
    {
        return service.records.all(collectionOf({{"SF_ACCOUNTS", "Account"}, {"SF_CONTACTS", "Contact"},
                                                 {"SF_OPPORTUNITIES", "Opportunity"}, {"SF_CASES", "Case"}},
                                                menuPath));
    }
};

// Unlike the systems that query the service for lines, this one finds them inside the record
// itself. The login passes the realm beside the token.
class QuickBooksSystem : public Running<QuickBooksService> {
public:
    QuickBooksSystem() : Running("QUICKBOOKS")
    {
        instance = application.logInWithToken(
            {.name = "QuickBooks Online", .code = "QBO", .type = "quickBooks", .hostName = server().baseUrl()},
            kQuickBooksToken, {{"realmId", kQuickBooksRealm}});
    }
    std::vector<Json> records(const std::string& menuPath) override
    {
        return service.records.all(entityOf(menuPath));
    }
    std::vector<Json> linesOf(const std::string&, const Json& record) override
    {
        // A record without a Line member, as a vendor may be, gives an empty array and so no
        // lines.
        return record.value("Line", Json::array());
    }

private:
    static std::string entityOf(const std::string& menuPath)
    {
        return collectionOf({{"QB_INVOICES", "Invoice"}, {"QB_VENDORS", "Vendor"}, {"QB_CUSTOMERS", "Customer"},
                             {"QB_PURCHASE_ORDERS", "PurchaseOrder"}},
                            menuPath);
    }
};

}  // namespace

// As with the other run functions, the constructor does all the setup, so the returned system is
// already logged in. A call builds a new system with its own service, so changes to the records of
// one do not reach another.
std::unique_ptr<RunningSystem> runSap()
{
    return std::make_unique<SapSystem>();
}

std::unique_ptr<RunningSystem> runBusinessCentral()
{
    return std::make_unique<BusinessCentralSystem>();
}

std::unique_ptr<RunningSystem> runFinanceOperations()
{
    return std::make_unique<FinanceOperationsSystem>();
}

std::unique_ptr<RunningSystem> runOracleCloud()
{
    return std::make_unique<OracleCloudSystem>();
}

std::unique_ptr<RunningSystem> runOracleEbs()
{
    return std::make_unique<OracleEbsSystem>();
}

std::unique_ptr<RunningSystem> runServiceNow()
{
    return std::make_unique<ServiceNowSystem>();
}

std::unique_ptr<RunningSystem> runSalesforce()
{
    return std::make_unique<SalesforceSystem>();
}

std::unique_ptr<RunningSystem> runQuickBooks()
{
    return std::make_unique<QuickBooksSystem>();
}

// Nothing starts here: runSap is stored and called later by openFound(). The criteria and the
// source differ, as the search goes by supplier while the order is known at the service by its
// number.
FoundRecord sapPurchaseOrder()
{
    return {"SapPurchaseOrder", runSap, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}},
            {{"PurchaseOrder", "4500000001"}}};
}

FoundRecord businessCentralPurchaseOrder()
{
    return {"BusinessCentralPurchaseOrder", runBusinessCentral, "BC_PURCHASE_ORDERS", {{"number", "106001"}},
            {{"number", "106001"}}};
}

// The search needs the number only, but the source also holds dataAreaId, since recordWith() has
// to match both members.
FoundRecord financeOperationsPurchaseOrder()
{
    return {"FinanceOperationsPurchaseOrder", runFinanceOperations, "D365_PURCHASE_ORDERS",
            {{"PurchaseOrderNumber", "00000101"}}, {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}}};
}

FoundRecord oracleCloudPurchaseOrder()
{
    return {"OracleCloudPurchaseOrder", runOracleCloud, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}},
            {{"OrderNumber", "US164"}}};
}

// The caller must check the form before using it: it is null when the search finds nothing, when
// the road opens no form and when the form does not load. The system and the road come back in all
// these cases.
OpenRecord openFound(const FoundRecord& found)
{
    OpenRecord open{found.start(), nullptr, nullptr};
    const MenuPath path = open.system->application.menuPath(found.menuPath);
    // The road is kept in the result beside the form it opens. OpenRecord declares the system
    // first, so the form and the road are destroyed before the system they work on.
    open.road = std::make_unique<SearchRoad>(open.system->instance, path, open.system->application.openMenuPath(path));
    const ResultPageView page = open.road->search(found.criteria);
    // An empty result records no failure here; the null form is the only sign of it.
    if (page.rows.empty())
        return open;
    open.form = open.road->open(page.rows[0]);
    // A form in any state but loaded fails the test with the form's own message, then is dropped
    // so that no caller works on a half-opened record.
    if (open.form && open.form->state().kind != FormHeaderStateKind::loaded) {
        ADD_FAILURE() << "The record did not open: " << open.form->state().message.value_or("");
        open.form.reset();
    }
    return open;
}

// Returns the first record that matches all members of the key; an empty key matches the first
// record there is. Without a match the test is marked failed and an empty object returned, so the
// caller's later checks still run.
Json recordWith(const std::vector<Json>& records, const Json& key)
{
    for (const Json& record : records) {
        bool holds = true;
        // A member the record lacks reads as null, so a null in the key matches both a null and a
        // missing member. Values compare as JSON: the text "1" does not equal the number 1.
        for (const auto& [member, value] : key.items())
            holds = holds && record.value(member, Json()) == value;
        if (holds)
            return record;
    }
    ADD_FAILURE() << "The service holds no record " << key.dump();
    return Json::object();
}

// Compares whole records, so a changed record counts as well as a new one: with A and B before and
// A, a changed B and C now, it returns the changed B and C. Deleted records do not show, nor does
// a second copy of a record that was there before.
std::vector<Json> notIn(const std::vector<Json>& now, const std::vector<Json>& before)
{
    std::vector<Json> others;
    for (const Json& record : now)
        if (std::find(before.begin(), before.end(), record) == before.end())
            others.push_back(record);
    return others;
}

// The result has the same members whatever the record holds, so it can be compared with an
// expected object: a record with a = 1, asked for a and b, gives a = 1 and b = null.
Json membersOf(const Json& record, const std::vector<std::string>& members)
{
    // Starting from an object makes an empty member list give an empty object instead of null.
    Json kept = Json::object();
    for (const std::string& member : members)
        kept[member] = record.value(member, Json());
    return kept;
}

}  // namespace plexar::test
