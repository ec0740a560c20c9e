// QuickBooks end to end: the bundled application against a service with the accounting
// API's path layout (the company's realm in the path, queries in the "query" parameter at
// "query", records at "<entity>/<id>"), a bearer token, and its reply shapes: rows in
// "QueryResponse" under the entity's name, a record under its entity's name, a write as a
// POST (an update names the Id and the SyncToken it read), and XML unless the request
// asks for JSON.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "backend/rest_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/service_records.h"
#include "e2e/service_server.h"
#include "lookup/lookup_search.h"
#include "util/common_utils.h"
#include "util/text_basics.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

const std::string kRealm = "9341452";
const std::string kCompany = "/v3/company/" + kRealm;
const std::string kToken = "eyJlbmMiOiJBMTI4Q0JDLUhTMjU2IiwiYWxnIjoiZGlyIn0..qb";
const std::string kTime = "2024-03-04T10:15:00.000-08:00";

// The entity of each resource path; queries name entities in any letter case.
const std::map<std::string, std::string> kEntities = {
    {"customer", "Customer"}, {"vendor", "Vendor"},           {"item", "Item"},
    {"invoice", "Invoice"},   {"purchaseorder", "PurchaseOrder"}, {"bill", "Bill"}};

// One record of each bundled entity, with the fields the accounting API names.
const Json kRecords = Json::parse(R"({
  "Customer": [{"Id": "1", "SyncToken": "0", "DisplayName": "Amy's Bird Sanctuary",
                "CompanyName": "Amy's Bird Sanctuary", "PrimaryEmailAddr": {"Address": "Birds@Intuit.com"},
                "Balance": 239.0}],
  "Vendor": [{"Id": "56", "SyncToken": "0", "DisplayName": "Bob's Burger Joint", "CompanyName": "Bob's Burger Joint",
              "PrimaryPhone": {"FreeFormNumber": "(650) 555-1234"}, "Balance": 0}],
  "Item": [{"Id": "5", "SyncToken": "0", "Name": "Rock Fountain", "Type": "Inventory", "UnitPrice": 275,
            "QtyOnHand": 2}],
  "Invoice": [{"Id": "130", "SyncToken": "0", "DocNumber": "1037",
               "CustomerRef": {"value": "1", "name": "Amy's Bird Sanctuary"}, "TxnDate": "2024-03-02",
               "DueDate": "2024-04-01", "TotalAmt": 275.0, "Balance": 275.0,
               "Line": [{"Id": "1", "LineNum": 1, "Amount": 275.0, "DetailType": "SalesItemLineDetail",
                         "SalesItemLineDetail": {"ItemRef": {"value": "5", "name": "Rock Fountain"}}}]}],
  "PurchaseOrder": [{"Id": "257", "SyncToken": "0", "DocNumber": "1005",
                     "VendorRef": {"value": "56", "name": "Bob's Burger Joint"}, "TxnDate": "2024-03-01",
                     "POStatus": "Open", "TotalAmt": 25.0,
                     "Line": [{"Id": "1", "Amount": 25.0, "DetailType": "ItemBasedExpenseLineDetail"}]}],
  "Bill": [{"Id": "25", "SyncToken": "0", "DocNumber": "56", "VendorRef": {"value": "56", "name": "Bob's Burger Joint"},
            "TxnDate": "2024-02-20", "DueDate": "2024-03-21", "TotalAmt": 103.55,
            "Line": [{"Id": "1", "Amount": 103.55, "DetailType": "AccountBasedExpenseLineDetail"}]}]
})");

Json fault(const std::string& code, const std::string& message)
{
    return {{"Fault", {{"Error", {{{"Message", message}, {"code", code}}}}, {"type", "ValidationFault"}}},
            {"time", kTime}};
}

class QuickBooksService {
public:
    QuickBooksService()
    {
        server.requireAuthorization("Bearer " + kToken);
        server.on("GET", kCompany + "/query", [this](const RecordedRequest& request, const std::smatch&) {
            return answer(request, query(queryParameters(request)["query"]));
        });
        server.on("GET", kCompany + "/(\\w+)/(\\d+)", [this](const RecordedRequest& request, const std::smatch& path) {
            const auto entity = kEntities.find(path[1]);
            if (entity == kEntities.end())
                return ServiceServer::notFound();
            const auto found = records.find(entity->second, path[2]);
            return answer(request, found ? Json{{entity->second, *found}, {"time", kTime}}
                                         : fault("610", "Object Not Found"));
        });
        server.on("POST", kCompany + "/(\\w+)", [this](const RecordedRequest& request, const std::smatch& path) {
            const auto entity = kEntities.find(path[1]);
            if (entity == kEntities.end())
                return ServiceServer::notFound();
            return answer(request, write(entity->second, Json::parse(request.body)));
        });
    }

    ServiceRecords records{kRecords};
    ServiceServer server;  // after the records: it stops before they go

private:
    // JSON when the request asks for it, else the XML the service answers by default.
    static FakeReply answer(const RecordedRequest& request, const Json& body)
    {
        if (request.header("Accept").value_or("").find("application/json") == std::string::npos)
            return FakeReply{
                200, "<IntuitResponse xmlns=\"http://schema.intuit.com/finance/v3\" time=\"" + kTime + "\"/>",
                "application/xml"};
        return ServiceServer::json(body.contains("Fault") ? 400 : 200, body);
    }

    // SELECT * FROM <entity> [STARTPOSITION n] [MAXRESULTS n]: 100 rows unless told.
    Json query(const std::string& text) const
    {
        static const std::regex grammar(R"(SELECT\s+\*\s+FROM\s+(\w+)((?:\s+(?:STARTPOSITION|MAXRESULTS)\s+\d+)*)\s*)",
                                        std::regex::icase);
        std::smatch clause;
        if (!std::regex_match(text, clause, grammar))
            return fault("4000", "Error parsing query");
        const auto entity = kEntities.find(toLowerText(clause[1].str()));
        if (entity == kEntities.end())
            return fault("4001", "Invalid query");
        const std::string paging = clause[2];
        const auto number = [&](const char* keyword, std::size_t otherwise) {
            std::smatch found;
            return std::regex_search(paging, found, std::regex(keyword + std::string(R"(\s+(\d+))"), std::regex::icase))
                       ? std::stoul(found[1])
                       : otherwise;
        };
        const std::size_t start = number("STARTPOSITION", 1);
        const std::size_t most = number("MAXRESULTS", 100);
        const Json all = records.all(entity->second);
        Json rows = Json::array();
        for (std::size_t i = start - 1; i < all.size() && rows.size() < most; ++i)
            rows.push_back(all[i]);
        Json response = Json::object();
        if (!rows.empty())
            response = {{entity->second, rows}, {"startPosition", start}, {"maxResults", rows.size()}};
        return {{"QueryResponse", response}, {"time", kTime}};
    }

    // A body without Id creates; with Id it updates the record whose SyncToken it read,
    // only the fields it names when "sparse".
    Json write(const std::string& entity, Json body)
    {
        if (!body.contains("Id")) {
            body["Id"] = std::to_string(1000 + records.nextSerial());
            body["SyncToken"] = "0";
            records.add(entity, body);
            return {{entity, body}, {"time", kTime}};
        }
        bool stale = false;
        const auto changed = records.change(entity, textForm(body["Id"]), [&](Json& row) {
            stale = body.value("SyncToken", Json()) != row["SyncToken"];
            if (stale)
                return;
            const std::string next = std::to_string(std::stoi(row["SyncToken"].get<std::string>()) + 1);
            if (body.value("sparse", false))
                row.update(body);
            else
                row = body;
            row.erase("sparse");
            row["SyncToken"] = next;
        });
        if (!changed)
            return fault("610", "Object Not Found");
        if (stale)
            return fault("5010", "Stale Object Error");
        return {{entity, *changed}, {"time", kTime}};
    }
};

class QuickBooksEndToEnd : public EndToEndTest<QuickBooksService> {
protected:
    QuickBooksEndToEnd() : EndToEndTest("QUICKBOOKS")
    {
        instance = application.logInWithToken(
            {.name = "QuickBooks Online", .code = "QBO", .type = "quickBooks", .hostName = server.baseUrl()},
            kToken, {{"realmId", kRealm}});
    }
    void TearDown() override
    {
        EndToEndTest::TearDown();
        for (const RecordedRequest& request : server.requests())
            EXPECT_EQ(request.header("Accept"), "application/json") << request.method << " " << request.path;
    }

    std::string lastQuery() const { return queryParameters(server.lastRequest())["query"]; }

    std::string entityOf(const EntityDefinition& definition) const
    {
        return kEntities.at(definition.entityPath.value_or(""));
    }
};

TEST_F(QuickBooksEndToEnd, EveryMenuPathListsOpensARecordAndGivesAListOfValues)
{
    const auto opened = application.openedMenuPaths();
    ASSERT_EQ(opened.size(), kRecords.size());
    for (const auto& [path, definition] : opened) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string resource = definition->entityPath.value_or("");
        const std::string entity = entityOf(*definition);

        // The first page: every column of the entity, 200 rows at most.
        const Json rows = readFirstPage(instance, *definition);
        EXPECT_EQ(server.lastRequest().path, kCompany + "/query");
        EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " MAXRESULTS 200");
        ASSERT_EQ(rows, service.records.all(entity));

        // One record, read at the entity's path and unwrapped from under its name; its
        // lines become a child tab.
        const std::string id = rows[0]["Id"];
        const std::string link = joinUrl({CommonUtils::getFullEntityUrl(&instance, definition.get()).value_or(""), id});
        const FormHeaderPtr record = openRecord(instance, path, definition, link).formHeader;
        EXPECT_EQ(server.lastRequest().path, kCompany + "/" + resource + "/" + id);
        ASSERT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
        EXPECT_EQ(*record->formData, rows[0]);
        if (rows[0].contains("Line")) {
            ASSERT_TRUE(record->childForms && record->childForms->count("Line") == 1);
            EXPECT_EQ(record->childForms->at("Line")->formData, Json({{"items", rows[0]["Line"]}}));
        }

        // A list of values of the entity: its ids, each shown by the path's first field after the id.
        const std::string label = definition->formFields->at(1).name;
        const auto values = readListOfValues(
            instance, definition,
            {.formField = "Id", .entityPath = resource, .codeMember = "Id", .labelMember = label});
        ASSERT_TRUE(values) << values.error();
        EXPECT_EQ(*values, LovValues(Json{{id, textForm(rows[0][label])}}));
        EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " MAXRESULTS 200");
    }
}

// Creates and (sparse) updates are POSTs to the entity's path; nothing is deleted.
TEST_F(QuickBooksEndToEnd, TheSearchScreenListsEveryMenuPathAtTheInstancesCompany)
{
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string resource = definition->entityPath.value_or("");
        const auto page = searchFirstPage(instance, path, definition);
        EXPECT_EQ(server.lastRequest().path, kCompany + "/query");
        EXPECT_EQ(lastQuery(), "SELECT * from " + resource);
        ASSERT_EQ(*page->searchResult->items, service.records.all(entityOf(*definition)));
    }
}

TEST_F(QuickBooksEndToEnd, WritesCreateAndUpdateWhereTheApplicationAllows)
{
    int writable = 0;
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        EXPECT_NE(path.allowDelete, 1);
        if (path.allowPost != 1)
            continue;
        ++writable;
        const std::string entity = entityOf(*definition);
        const std::string label = definition->formFields->at(1).name;
        const std::string url = CommonUtils::getFullEntityUrl(&instance, definition.get()).value_or("");
        auto client = RestService::init(instance);

        const auto created = client->post(url, Json{{label, "Created by Plexar"}});
        ASSERT_TRUE(created && *created);
        ASSERT_EQ((*created)->statusCode, 200) << (*created)->body;
        EXPECT_EQ(server.lastRequest().path, kCompany + "/" + definition->entityPath.value_or(""));
        const Json made = Json::parse((*created)->body)[entity];
        EXPECT_EQ(made[label], "Created by Plexar");
        EXPECT_EQ(service.records.all(entity).back()["Id"], made["Id"]);

        const Json existing = service.records.all(entity).front();
        const Json sparseUpdate = {
            {"Id", existing["Id"]}, {"SyncToken", existing["SyncToken"]}, {"sparse", true}, {label, "Changed"}};
        const auto updated = client->post(url, sparseUpdate);
        ASSERT_TRUE(updated && *updated);
        ASSERT_EQ((*updated)->statusCode, 200) << (*updated)->body;
        const Json changed = service.records.all(entity).front();
        EXPECT_EQ(changed[label], "Changed");
        EXPECT_EQ(changed["SyncToken"], "1");
        EXPECT_EQ(Json::parse((*updated)->body)[entity], changed);
    }
    EXPECT_EQ(writable, 4);
}

TEST_F(QuickBooksEndToEnd, TheListOfValuesDialogPagesThroughAnEntitysQuery)
{
    const auto opened = application.openedMenuPaths();
    ASSERT_FALSE(opened.empty());
    const auto& definition = opened.front().definition;
    const std::string resource = definition->entityPath.value_or("");
    LookupSearch search({.appInstance = instance,
                         .menuFormField = MenuFormField("Id", {.selectPathCodeFieldName = "Id"}),
                         .entityPath = CommonUtils::getEntitySearchUrl(&instance, definition.get()).value_or("")
                                       + "?query=SELECT+*+from+" + resource,
                         .entityType = EntityType::quickBooks});
    const LookupPage first = search.search({}, 0);
    EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " MAXRESULTS 20 STARTPOSITION 1");
    EXPECT_EQ(first.entries.size(), service.records.all(entityOf(*definition)).size());

    search.page(1);
    EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " MAXRESULTS 20 STARTPOSITION 21");
}

}  // namespace
}  // namespace plexar::test
