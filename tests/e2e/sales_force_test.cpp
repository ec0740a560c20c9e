// Salesforce end to end: the bundled application against a service with the REST API's
// path layout (the API version in the path, SOQL queries at "query", sObject records at
// "sobjects/<object>/<id>"), a bearer token, and its reply shapes ("records" with
// "attributes"; 201 with the new id; 204 for updates and deletes). The service refuses a
// FIELDS(ALL) query without a LIMIT of at most 200, as the real one does.
#include <gtest/gtest.h>

#include <regex>

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/service_records.h"
#include "e2e/service_server.h"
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

// One record of each bundled object, with the fields the REST API names.
const Json kSalesforceRecords = Json::parse(R"({
  "Account": [{"Id": "001Dn00000ABCDeIAH", "Name": "Edge Communications", "AccountNumber": "CD451796",
               "Type": "Customer - Direct", "Industry": "Electronics", "Phone": "(512) 757-6000"}],
  "Contact": [{"Id": "003Dn00000ABCDeIAH", "FirstName": "Rose", "LastName": "Gonzalez",
               "Email": "rose@edge.com", "Phone": "(512) 757-6000", "AccountId": "001Dn00000ABCDeIAH"}],
  "Opportunity": [{"Id": "006Dn00000ABCDeIAH", "Name": "Edge Emergency Generator", "StageName": "Closed Won",
                   "Amount": 75000, "CloseDate": "2024-03-02", "AccountId": "001Dn00000ABCDeIAH"}],
  "Case": [{"Id": "500Dn00000ABCDeIAH", "CaseNumber": "00001001", "Subject": "Generator fails to start",
            "Status": "New", "Priority": "High", "Origin": "Phone"}],
  "Product2": [{"Id": "01tDn00000ABCDeIAH", "Name": "GenWatt Diesel 1000kW", "ProductCode": "GC1060",
                "Family": "Generators", "IsActive": true}],
  "Order": [{"Id": "801Dn00000ABCDeIAH", "OrderNumber": "00000100", "AccountId": "001Dn00000ABCDeIAH",
             "EffectiveDate": "2024-03-01", "Status": "Draft", "TotalAmount": 0}]
})");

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

    ServiceRecords records;
    ServiceServer server;  // after the records: it stops before they go

private:
    void add(const std::string& object, Json row)
    {
        const std::string url = kApi + "/sobjects/" + object + "/" + row["Id"].get<std::string>();
        row["attributes"] = {{"type", object}, {"url", url}};
        records.add(object, std::move(row));
    }

    // SELECT <fields> FROM <object> [LIMIT n [OFFSET m]]: the rows of the object from the
    // offset on, up to the limit.
    FakeReply query(const std::string& soql) const
    {
        static const std::regex grammar(R"(SELECT\s+(.+?)\s+FROM\s+(\w+)(?:\s+LIMIT\s+(\d+)(?:\s+OFFSET\s+(\d+))?)?\s*)",
                                        std::regex::icase);
        std::smatch clause;
        if (!std::regex_match(soql, clause, grammar))
            return salesforceError(400, "MALFORMED_QUERY", "unexpected token in " + soql);
        const bool allFields = std::regex_search(clause[1].str(), std::regex(R"(FIELDS\(ALL\))", std::regex::icase));
        const int limit = clause[3].matched ? std::stoi(clause[3]) : -1;
        if (allFields && (limit < 0 || limit > 200))
            return salesforceError(400, "MALFORMED_QUERY",
                                   "The SOQL FIELDS function must have a LIMIT of at most 200");
        if (!records.hasCollection(clause[2]))
            return salesforceError(400, "INVALID_TYPE", "sObject type '" + clause[2].str() + "' is not supported.");
        Json rows = records.all(clause[2]);
        const std::size_t offset = clause[4].matched ? std::stoul(clause[4]) : 0;
        rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(std::min(offset, rows.size())));
        if (limit >= 0 && rows.size() > std::size_t(limit))
            rows.erase(rows.begin() + limit, rows.end());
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
        const std::string entityUrl = EntityUrls::getFullEntityUrl(test::session().settings, &instance, &definition)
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

TEST_F(SalesforceEndToEnd, TheSearchScreenListsTheFirstPageOfEveryMenuPath)
{
    test::session().settings.perPageController = "1";
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string object = definition->entityPath.value_or("");
        const auto page = searchFirstPage(instance, path, definition);
        EXPECT_EQ(server.lastRequest().path, kApi + "/query");
        EXPECT_EQ(lastQuery(), "SELECT FIELDS(ALL) from " + object + " limit 1");
        ASSERT_EQ(*page->searchResult->items, Json::array({service.records.all(object)[0]}));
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
            *EntityUrls::getFullEntityUrl(test::session().settings, &instance, definition.get()),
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
         .entityPath = EntityUrls::getEntitySearchUrl(test::session().settings, &instance, definition.get())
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

}  // namespace
}  // namespace plexar::test
