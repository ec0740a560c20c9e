// Salesforce end to end: the bundled application against a service with the REST API's
// path layout (the API version in the path, SOQL queries at "query", sObject records at
// "sobjects/<object>/<id>"), a bearer token, and its reply shapes ("records" with
// "attributes"; 201 with the new id; 204 for updates and deletes). Its queries are read as
// SOQL (e2e/query_languages.h); it refuses a FIELDS(ALL) query without a LIMIT of at most
// 200, as the real one does.
#include <gtest/gtest.h>

#include <map>

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/sales_force_service.h"
#include "e2e/service_server.h"
#include "e2e/typed_criteria_table.h"
#include "form/record_delete.h"
#include "lookup/lookup_search.h"
#include "form/result_card.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/text_basics.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// What each object's result card is titled with: the record's name or number first.
const std::map<std::string, std::string> kCardTitles = {
    {"Account", "Account Name : Edge Communications | Account Number : CD451796  "},
    {"Contact", "First Name : Rose | Last Name : Gonzalez  "},
    {"Opportunity", "Name : Edge Emergency Generator | Stage : Closed Won  "},
    {"Case", "Case Number : 00001001 | Subject : Generator fails to start  "},
    {"Product2", "Product Name : GenWatt Diesel 1000kW | Product Code : GC1060  "},
    {"Order", "Order Number : 00000100 | Start Date : 2024-03-01  "},
};

// The first field of the definition that the user types (the service keeps the others).
std::string firstTypedField(const EntityDefinition& definition)
{
    for (const MenuFormField& field : *definition.formFields)
        if (field.isReadonly != true)
            return field.name;
    return "";
}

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
    ASSERT_EQ(opened.size(), salesforceRecords().size());
    for (const auto& [path, definition] : opened) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string object = definition->entityPath.value_or("");
        const Json expected = service.records.all(object);
        ASSERT_FALSE(expected.empty()) << object;

        // The first page: every field of the object, 200 rows at most.
        const Json rows = readFirstPage(instance, *definition);
        EXPECT_EQ(server.lastRequest().path, kSalesforceApi + "/query");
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
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string object = definition->entityPath.value_or("");
        const auto page = searchFirstPage(instance, path, definition, {}, 1);
        EXPECT_EQ(server.lastRequest().path, kSalesforceApi + "/query");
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
        const std::string label = firstTypedField(*definition);
        auto client = test::restClients().clientOf(instance);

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
        EXPECT_EQ(sent.method + " " + sent.path, "DELETE " + kSalesforceApi + "/sobjects/" + object + "/" +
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
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST " + kSalesforceApi + "/sobjects/Account"});
    const Json posted = Json::parse(lastWrite(server).body);
    EXPECT_EQ(posted.value("Name", ""), "Plexar Works") << posted;
    EXPECT_FALSE(posted.contains("Id")) << posted;
    EXPECT_EQ(posted.value("AccountNumber", Json()), Json()) << "nothing of the open account";
    const Json now = service.records.all("Account");
    ASSERT_EQ(now.size(), open.size() + 1);
    EXPECT_EQ(now.back()["Name"], "Plexar Works");
    EXPECT_EQ(now.front(), open.front());
}

// Each record carries its type and address under "attributes", the service's bookkeeping:
// neither the account's card nor its form shows it, and a save sends only what changed.
TEST_F(SalesforceEndToEnd, AnAccountsCardAndFormShowNoneOfTheServicesBookkeeping)
{
    const MenuPath accounts = application.menuPath("SF_ACCOUNTS");
    SearchRoad road(instance, accounts, application.openMenuPath(accounts));
    const ResultPageView page = road.search();
    ASSERT_TRUE(page.rows.at(0).contains("attributes")) << "the service sends it";
    const ResultCard card = resultCardOf(page.rows[0], page.cardFields, page.entityType);
    EXPECT_EQ(card.title, kCardTitles.at("Account"));
    for (const ResultCardLine& line : card.lines) {
        EXPECT_NE(line.name, "attributes");
        EXPECT_EQ(line.value.find_first_of("{}"), std::string::npos) << line.name << ": " << line.value;
    }

    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    drawForm(*form);
    for (const std::string& title : tabTitles(*form))
        EXPECT_EQ(toLowerText(title).find("attributes"), std::string::npos) << title;
    ViewDocuments documents;
    std::vector<std::string> shown;
    for (const SectionLayout& section : showTab(*form, "Basics", documents).sections)
        for (const CellLayout& cell : section.cells)
            shown.push_back(cell.kind == CellLayout::Kind::control ? cell.description.eName.value_or("") : cell.key);
    EXPECT_NE(std::ranges::find(shown, "Phone"), shown.end());
    EXPECT_EQ(std::ranges::find(shown, "attributes"), shown.end());

    typeInto(form->formHeaderService().formHeader, "Phone", "(512) 757-9000");
    ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated);
    EXPECT_EQ(Json::parse(lastWrite(server).body), Json({{"Phone", "(512) 757-9000"}}));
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
    const LookupPage first = search.search(LookupReads::of(test::session()), {{"Name", "typed", ""}}, 0);
    EXPECT_EQ(lastQuery(), "SELECT FIELDS(ALL) from " + object + " LIMIT 20 OFFSET 0");
    EXPECT_EQ(first.entries.size(), service.records.all(object).size());

    const LookupPage second = search.page(LookupReads::of(test::session()), 1);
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
