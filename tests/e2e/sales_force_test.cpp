// Salesforce end to end: the bundled application against a service with the REST API's
// path layout (the API version in the path, SOQL queries at "query", sObject records at
// "sobjects/<object>/<id>"), a bearer token, and its reply shapes ("records" with
// "attributes"; 201 with the new id; 204 for updates and deletes). Its queries are read as
// SOQL (e2e/query_languages.h); it refuses a FIELDS(ALL) query without a LIMIT of at most
// 200, as the real one does.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/query_languages.h"
#include "e2e/service_records.h"
#include "e2e/service_server.h"
#include "e2e/typed_criteria_table.h"
#include "form/record_delete.h"
#include "lookup/lookup_search.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

const std::string kApi = "/services/data/v59.0";
const std::string kSalesforceToken = "00Dxx0000001gEREAY!AQ4AQFhyPbzr";

// One record of each bundled object, with the fields the REST API names, in the order a
// FIELDS(ALL) query gives them: bookkeeping flags and ids often come before the name.
const Json kSalesforceRecords = Json::parse(R"({
  "Account": [{"Id": "001Dn00000ABCDeIAH", "IsDeleted": false, "MasterRecordId": null, "Name": "Edge Communications",
               "Type": "Customer - Direct", "ParentId": null, "Phone": "(512) 757-6000", "AccountNumber": "CD451796",
               "Industry": "Electronics"}],
  "Contact": [{"Id": "003Dn00000ABCDeIAH", "IsDeleted": false, "MasterRecordId": null, "AccountId": "001Dn00000ABCDeIAH",
               "LastName": "Gonzalez", "FirstName": "Rose", "Salutation": null, "Phone": "(512) 757-6000",
               "Email": "rose@edge.com"}],
  "Opportunity": [{"Id": "006Dn00000ABCDeIAH", "IsDeleted": false, "AccountId": "001Dn00000ABCDeIAH", "IsPrivate": false,
                   "Name": "Edge Emergency Generator", "StageName": "Closed Won", "Amount": 75000,
                   "CloseDate": "2024-03-02"}],
  "Case": [{"Id": "500Dn00000ABCDeIAH", "IsDeleted": false, "MasterRecordId": null, "CaseNumber": "00001001",
            "Subject": "Generator fails to start", "Status": "New", "Priority": "High", "Origin": "Phone"}],
  "Product2": [{"Id": "01tDn00000ABCDeIAH", "Name": "GenWatt Diesel 1000kW", "ProductCode": "GC1060",
                "Family": "Generators", "IsActive": true}],
  "Order": [{"Id": "801Dn00000ABCDeIAH", "OwnerId": "005Dn00000ABCDeIAH", "AccountId": "001Dn00000ABCDeIAH",
             "EffectiveDate": "2024-03-01", "IsReductionOrder": false, "Status": "Draft", "OrderNumber": "00000100",
             "TotalAmount": 0}]
})");

// What each object's result card is titled with: the record's name or number first.
const std::map<std::string, std::string> kCardTitles = {
    {"Account", "Account Name : Edge Communications | Account Number : CD451796  "},
    {"Contact", "First Name : Rose | Last Name : Gonzalez  "},
    {"Opportunity", "Name : Edge Emergency Generator | Stage : Closed Won  "},
    {"Case", "Case Number : 00001001 | Subject : Generator fails to start  "},
    {"Product2", "Product Name : GenWatt Diesel 1000kW | Product Code : GC1060  "},
    {"Order", "Order Number : 00000100 | Start Date : 2024-03-01  "},
};

FakeReply salesforceError(int status, const std::string& code, const std::string& message)
{
    return ServiceServer::json(status, Json::array({{{"message", message}, {"errorCode", code}}}));
}

FakeReply notFoundError()
{
    return salesforceError(404, "NOT_FOUND", "The requested resource does not exist");
}

class SalesforceService {
public:
    SalesforceService()
    {
        for (const auto& [object, rows] : kSalesforceRecords.items())
            for (const Json& row : rows)
                add(object, row);
        server.requireAuthorization("Bearer " + kSalesforceToken);
        server.on("GET", kApi + "/query", [this](const RecordedRequest& request, const std::smatch&) {
            return query(queryParameters(request)["q"]);
        });
        const std::string record = kApi + "/sobjects/(\\w+)/(\\w+)";
        server.on("GET", record, [this](const RecordedRequest&, const std::smatch& path) {
            const auto found = records.find(path[1], path[2]);
            return found ? ServiceServer::json(200, *found) : notFoundError();
        });
        server.on("PATCH", record, [this](const RecordedRequest& request, const std::smatch& path) {
            const auto changed =
                records.change(path[1], path[2], [&](Json& row) { row.update(Json::parse(request.body)); });
            return changed ? FakeReply{204, "", ""} : notFoundError();
        });
        server.on("DELETE", record, [this](const RecordedRequest&, const std::smatch& path) {
            return records.remove(path[1], path[2]) ? FakeReply{204, "", ""} : notFoundError();
        });
        server.on("POST", kApi + "/sobjects/(\\w+)", [this](const RecordedRequest& request, const std::smatch& path) {
            Json row = Json::parse(request.body);
            row["Id"] = "NEW" + std::to_string(records.nextSerial());
            add(path[1], row);
            return ServiceServer::json(201, {{"id", row["Id"]}, {"success", true}, {"errors", Json::array()}});
        });
    }

    // The object holds these records alone from now on, each with an id of its own.
    void hold(const std::string& object, const std::vector<Json>& rows)
    {
        records.hold(object, {});
        for (Json row : rows) {
            row["Id"] = "HLD" + std::to_string(records.nextSerial());
            add(object, std::move(row));
        }
    }

    ServiceRecords records;
    ServiceServer server;  // after the records: it stops before they go

private:
    void add(const std::string& object, Json row)
    {
        const std::string url = kApi + "/sobjects/" + object + "/" + row["Id"].get<std::string>();
        row["attributes"] = {{"type", object}, {"url", url}};
        records.add(object, std::move(row));
    }

    // SELECT <fields> FROM <object> [WHERE ...] [LIMIT n] [OFFSET m] (e2e/query_languages.h):
    // the rows of the object the conditions select, from the offset on, up to the limit.
    FakeReply query(const std::string& soql) const
    {
        const auto query = readSelect(soql, SelectDialect::soql);
        if (!query)
            return salesforceError(400, "MALFORMED_QUERY", query.error());
        const bool allFields = std::regex_search(query->fields, std::regex(R"(FIELDS\(ALL\))", std::regex::icase));
        if (allFields && (!query->limit || *query->limit > 200))
            return salesforceError(400, "MALFORMED_QUERY",
                                   "The SOQL FIELDS function must have a LIMIT of at most 200");
        if (!records.hasCollection(query->object))
            return salesforceError(400, "INVALID_TYPE", "sObject type '" + query->object + "' is not supported.");
        Json rows = Json::array();
        for (const Json& row : records.all(query->object))
            if (query->filter.selects(row))
                rows.push_back(row);
        const std::size_t offset = std::min(query->offset.value_or(0), rows.size());
        rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(offset));
        if (query->limit && rows.size() > *query->limit)
            rows.erase(rows.begin() + std::ptrdiff_t(*query->limit), rows.end());
        return ServiceServer::json(200, {{"totalSize", rows.size()}, {"done", true}, {"records", rows}});
    }
};

class SalesforceEndToEnd : public EndToEndTest<SalesforceService> {
protected:
    SalesforceEndToEnd() : EndToEndTest("SALESFORCE")
    {
        instance = application.logInWithToken(
            {.name = "Salesforce Production", .code = "SF", .type = "salesForce", .hostName = server.baseUrl()},
            kSalesforceToken);
    }

    // The address of a record of the definition's object: its entity URL and the id.
    std::string recordLink(const EntityDefinition& definition, const Json& row) const
    {
        const std::string entityUrl = EntityUrls::getFullEntityUrl(test::session().settings(), &instance, &definition)
                                          .value_or("");
        return joinUrl({entityUrl, row["Id"].get<std::string>()});
    }

    std::string lastQuery() const { return queryParameters(server.lastRequest())["q"]; }
};

TEST_F(SalesforceEndToEnd, EveryMenuPathListsOpensARecordAndGivesAListOfValues)
{
    const auto opened = application.openedMenuPaths();
    ASSERT_EQ(opened.size(), kSalesforceRecords.size());
    for (const auto& [path, definition] : opened) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string object = definition->entityPath.value_or("");
        const Json expected = service.records.all(object);
        ASSERT_FALSE(expected.empty()) << object;

        // The first page: every field of the object, 200 rows at most.
        const Json rows = readFirstPage(instance, *definition);
        EXPECT_EQ(server.lastRequest().path, kApi + "/query");
        EXPECT_EQ(lastQuery(), "SELECT FIELDS(ALL) from " + object + " LIMIT 200");
        ASSERT_EQ(rows, expected);

        // One record, at the address its row names.
        const std::string link = recordLink(*definition, rows[0]);
        EXPECT_EQ(link, joinUrl({instance.hostName.value_or(""), rows[0]["attributes"]["url"].get<std::string>()}));
        const FormHeaderPtr record = openRecord(instance, path, definition, link).formHeader;
        ASSERT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
        EXPECT_EQ(*record->formData, rows[0]);
        EXPECT_EQ(server.lastRequest().path, rows[0]["attributes"]["url"]);

        // A list of values of the object: its ids, each shown by the path's first field after the id.
        const std::string label = definition->formFields->at(1).name;
        const auto values = readListOfValues(
            instance, definition, {.formField = "Id", .entityPath = object, .codeMember = "Id", .labelMember = label});
        ASSERT_TRUE(values) << values.error();
        EXPECT_EQ(*values, LovValues(Json{{rows[0]["Id"].get<std::string>(), textForm(rows[0][label])}}));
        EXPECT_EQ(lastQuery(), "SELECT FIELDS(ALL) from " + object + " LIMIT 200");
    }
}

// The page of every menu path, its cards titled by the record's name or number.
TEST_F(SalesforceEndToEnd, TheSearchScreenListsTheFirstPageOfEveryMenuPath)
{
    test::session().settings().perPageController = "1";
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string object = definition->entityPath.value_or("");
        const auto page = searchFirstPage(instance, path, definition);
        EXPECT_EQ(server.lastRequest().path, kApi + "/query");
        EXPECT_EQ(lastQuery(), "SELECT FIELDS(ALL) from " + object + " limit 1");
        ASSERT_EQ(*page->searchResult->items, Json::array({service.records.all(object)[0]}));
        EXPECT_EQ(firstCardTitle(page), kCardTitles.at(object));
    }
}

TEST_F(SalesforceEndToEnd, WritesCreateUpdateAndDeleteWhereTheApplicationAllows)
{
    int writable = 0;
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        if (path.allowPost != 1)
            continue;
        ++writable;
        const std::string object = definition->entityPath.value_or("");
        const std::string label = definition->formFields->at(1).name;
        auto client = RestService::init(test::session(), instance);

        const auto created = client->post(
            *EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get()),
            Json{{label, "Created by Plexar"}});
        ASSERT_TRUE(created && *created);
        ASSERT_EQ((*created)->statusCode, 201) << (*created)->body;
        const Json reply = Json::parse((*created)->body);
        EXPECT_EQ(reply["success"], true);
        EXPECT_EQ(service.records.all(object).back()["Id"], reply["id"]);
        EXPECT_EQ(service.records.all(object).back()[label], "Created by Plexar");

        const Json existing = service.records.all(object).front();
        const std::string link = recordLink(*definition, existing);
        ASSERT_EQ(path.allowPatch, 1);
        const auto updated = client->patch(link, Json{{label, "Changed"}});
        ASSERT_TRUE(updated && *updated);
        EXPECT_EQ((*updated)->statusCode, 204) << (*updated)->body;
        EXPECT_EQ(service.records.all(object).front()[label], "Changed");

        ASSERT_EQ(path.allowDelete, 1);
        FormHeaderService recordForm = openRecord(instance, path, definition, link);
        ASSERT_EQ(recordForm.formHeader->status, FormHeaderStatus::loaded);
        const auto deleted = RecordDelete::deleteFormHeaderData(recordForm);
        ASSERT_TRUE(deleted) << deleted.error();
        const RecordedRequest sent = server.lastRequest();
        EXPECT_EQ(sent.method + " " + sent.path, "DELETE " + kApi + "/sobjects/" + object + "/" +
                                                     existing["Id"].get<std::string>());
        EXPECT_EQ(service.records.all(object).size(), 1u);  // the record created above
    }
    EXPECT_EQ(writable, 4);
}

// "Create New" in the menu of an open account: a POST to the object, and the open account
// is never written.
TEST_F(SalesforceEndToEnd, CreateNewFromAnOpenAccountMakesANewAccountAndNeverWritesTheOpenOne)
{
    const MenuPath accounts = application.menuPath("SF_ACCOUNTS");
    SearchRoad road(instance, accounts, application.openMenuPath(accounts));
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    const Json open = service.records.all("Account");

    const CreatedFromOpen made = createNewFromOpen(*form, server, {{"Name", "Plexar Works"}, {"Phone", "555-0100"}});
    ASSERT_TRUE(made.saved);
    ASSERT_EQ(made.saved->status, FormHeaderStatus::updated) << made.saved->statusMessage.value_or("");
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST " + kApi + "/sobjects/Account"});
    const Json posted = Json::parse(server.lastRequest().body);
    EXPECT_EQ(posted.value("Name", ""), "Plexar Works") << posted;
    EXPECT_FALSE(posted.contains("Id")) << posted;
    EXPECT_EQ(posted.value("AccountNumber", Json()), Json()) << "nothing of the open account";
    const Json now = service.records.all("Account");
    ASSERT_EQ(now.size(), open.size() + 1);
    EXPECT_EQ(now.back()["Name"], "Plexar Works");
    EXPECT_EQ(now.front(), open.front());
}

TEST_F(SalesforceEndToEnd, TheListOfValuesDialogPagesThroughAnObjectsQuery)
{
    const auto opened = application.openedMenuPaths();
    ASSERT_FALSE(opened.empty());
    const auto& definition = opened.front().definition;
    const std::string object = definition->entityPath.value_or("");
    const std::string label = definition->formFields->at(1).name;
    LookupSearch search(
        {.appInstance = instance,
         .menuFormField = MenuFormField("Id", {.selectPathCodeFieldName = "Id", .selectPathCodeFieldLabel = label}),
         .entityPath = EntityUrls::getEntitySearchUrl(test::session().settings(), &instance, definition.get())
                           .value_or("")
                       + "?q=SELECT+FIELDS(ALL)+from+" + object,
         .entityType = EntityType::salesForce});
    const LookupPage first = search.search(test::session(), {{"Name", "typed", ""}}, 0);
    EXPECT_EQ(lastQuery(), "SELECT FIELDS(ALL) from " + object + " LIMIT 20 OFFSET 0");
    EXPECT_EQ(first.entries.size(), service.records.all(object).size());

    const LookupPage second = search.page(test::session(), 1);
    EXPECT_EQ(lastQuery(), "SELECT FIELDS(ALL) from " + object + " LIMIT 20 OFFSET 20");
    EXPECT_TRUE(second.entries.empty());
}

// Its lookups read the whole query of the path and take no criteria.
TEST_F(SalesforceEndToEnd, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath accounts = application.menuPath("SF_ACCOUNTS");
    runTypedCriteriaTable({.instance = instance,
                           .path = accounts,
                           .definition = application.openMenuPath(accounts),
                           .textField = "Name",
                           .codeField = "Type",
                           .holdRows = [&](const std::vector<Json>& rows) { service.hold("Account", rows); },
                           .offersNotEqual = true,
                           .percentWidens = true,
                           .lookupPath = std::nullopt});
}

}  // namespace
}  // namespace plexar::test
