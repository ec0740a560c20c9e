// QuickBooks end to end: the bundled application against a service with the accounting
// API's path layout (the company's realm in the path, queries in the "query" parameter at
// "query", records at "<entity>/<id>"), a bearer token, and its reply shapes: rows in
// "QueryResponse" under the entity's name, a record under its entity's name, a write as a
// POST (an update names the Id and the SyncToken it read), and XML unless the request
// asks for JSON. Its query language (e2e/query_languages.h) filters with WHERE and pages
// with STARTPOSITION and MAXRESULTS, in that order; it knows no LIMIT, and refuses a query
// that names one or writes its clauses in another order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "admin/app_config_model.h"
#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "backend/quick_books/quick_books_system.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/quick_books_service.h"
#include "e2e/service_server.h"
#include "e2e/typed_criteria_table.h"
#include "lookup/lookup_search.h"
#include "form/result_card.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/text_basics.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

class QuickBooksEndToEnd : public EndToEndTest<QuickBooksService> {
protected:
    QuickBooksEndToEnd() : EndToEndTest("QUICKBOOKS")
    {
        instance = application.logInWithToken(
            {.name = "QuickBooks Online", .code = "QBO", .type = "quickBooks", .hostName = server.baseUrl()},
            kQuickBooksToken, {{"realmId", kQuickBooksRealm}});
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
        return quickBooksEntities().at(definition.entityPath.value_or(""));
    }
};

TEST_F(QuickBooksEndToEnd, EveryMenuPathListsOpensARecordAndGivesAListOfValues)
{
    const auto opened = application.openedMenuPaths();
    ASSERT_EQ(opened.size(), quickBooksRecords().size());
    for (const auto& [path, definition] : opened) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string resource = definition->entityPath.value_or("");
        const std::string entity = entityOf(*definition);

        // The first page: every column of the entity, 200 rows at most.
        const Json rows = readFirstPage(instance, *definition);
        EXPECT_EQ(server.lastRequest().path, kQuickBooksCompany + "/query");
        EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " MAXRESULTS 200");
        ASSERT_EQ(rows, service.records.all(entity));

        // One record, read at the entity's path and unwrapped from under its name; its
        // lines become a child tab.
        const std::string id = rows[0]["Id"];
        const std::string link = joinUrl(
            {EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get()).value_or(""), id});
        const FormHeaderPtr record = openRecord(instance, path, definition, link).formHeader;
        EXPECT_EQ(server.lastRequest().path, kQuickBooksCompany + "/" + resource + "/" + id);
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

// The page of every menu path, its cards titled by the record's name or number, which the
// service's records do not bring first ("SyncToken" does).
TEST_F(QuickBooksEndToEnd, TheSearchScreenListsEveryMenuPathAtTheInstancesCompanyAPageAtATime)
{
    const std::map<std::string, std::string> kCardTitles = {
        {"QB_CUSTOMERS", "Display Name : Amy's Bird Sanctuary | Company : Amy's Bird Sanctuary  "},
        {"QB_VENDORS", "Display Name : Bob's Burger Joint | Company : Bob's Burger Joint  "},
        {"QB_ITEMS", "Name : Rock Fountain | Type : Inventory  "},
        // A reference shows the name it carries beside the id it names.
        {"QB_INVOICES", "Invoice No. : 1037 | Customer : Amy's Bird Sanctuary  "},
        {"QB_PURCHASE_ORDERS", "PO No. : 1005 | Vendor : Bob's Burger Joint  "},
        {"QB_BILLS", "Bill No. : 56 | Vendor : Bob's Burger Joint  "}};
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string resource = definition->entityPath.value_or("");
        const auto page = searchFirstPage(instance, path, definition, {}, 5);
        EXPECT_EQ(server.lastRequest().path, kQuickBooksCompany + "/query");
        EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " STARTPOSITION 1 MAXRESULTS 5");
        ASSERT_EQ(*page->searchResult->items, service.records.all(entityOf(*definition)));
        EXPECT_EQ(firstCardTitle(page), kCardTitles.at(path.pathCode.value_or("")));
    }
}

// The road of the customers: a page at a time, a criterion, a record opened from its row,
// changed and saved twice with sparse updates, and a new customer found again.
TEST_F(QuickBooksEndToEnd, CustomersArePagedFoundOpenedChangedAndCreated)
{
    for (int number = 2; number <= 12; ++number)
        service.records.add("Customer", {{"Id", std::to_string(number)}, {"SyncToken", "0"},
                                         {"DisplayName", number == 8 ? "Cool Cars" : "Customer " + std::to_string(number)},
                                         {"CompanyName", ""}, {"Balance", 0}});
    const MenuPath customers = application.menuPath("QB_CUSTOMERS");
    SearchRoad road(instance, customers, application.openMenuPath(customers));
    road.session.choosePerPage("5");
    const Json all = service.records.all("Customer");

    const ResultPageView first = road.search();
    EXPECT_EQ(lastQuery(), "SELECT * from customer STARTPOSITION 1 MAXRESULTS 5");
    EXPECT_EQ(first.rows.size(), 5u);
    const ResultPageView second = road.turn(first);
    EXPECT_EQ(lastQuery(), "SELECT * from customer STARTPOSITION 6 MAXRESULTS 5");
    ASSERT_EQ(second.rows.size(), 5u);
    EXPECT_EQ(second.rows[0], all[5]);

    const ResultPageView found = road.search({{"DisplayName", "Cool Cars"}});
    EXPECT_EQ(lastQuery(), "SELECT * from customer where DisplayName='Cool Cars' STARTPOSITION 1 MAXRESULTS 5");
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(found.rows[0]["Id"], "8");

    // The row opens its record at the company's entity.
    const auto form = road.open(found.rows[0]);
    ASSERT_TRUE(form);
    EXPECT_EQ(server.received().back(), "GET " + kQuickBooksCompany + "/customer/8");
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    const FormHeaderPtr record = form->formHeaderService().formHeader;
    EXPECT_EQ((*record->formData)["DisplayName"], "Cool Cars");

    // Each save is a sparse update naming the SyncToken of the version it changes; the
    // form takes the record the service answers.
    for (const auto& [company, syncToken] : {std::pair{"Cool Cars Inc.", "0"}, std::pair{"Cool Cars LLC", "1"}}) {
        typeInto(record, "CompanyName", company);
        const FormHeaderPtr saved = save(*form);
        ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
        const RecordedRequest update = server.lastRequest();
        EXPECT_EQ(update.method + " " + update.path, "POST " + kQuickBooksCompany + "/customer");
        EXPECT_EQ(Json::parse(update.body, nullptr, false),
                  (Json{{"Id", "8"}, {"SyncToken", syncToken}, {"sparse", true}, {"CompanyName", company}}));
        const Json stored = *service.records.find("Customer", "8");
        EXPECT_EQ(stored["CompanyName"], company);
        EXPECT_EQ(stored["DisplayName"], "Cool Cars") << "a sparse update keeps what it does not name";
        EXPECT_EQ((*saved->formData)["SyncToken"], stored["SyncToken"]);
    }

    // A new customer, found again by its name.
    const auto created = road.createNew();
    ASSERT_TRUE(created);
    const FormHeaderPtr newCustomer = created->formHeaderService().formHeader;
    typeInto(newCustomer, "DisplayName", "Plexar Test Customer");
    EXPECT_EQ(save(*created)->status, FormHeaderStatus::updated) << newCustomer->statusMessage.value_or("");
    const RecordedRequest post = lastWrite(server);
    EXPECT_EQ(post.method + " " + post.path, "POST " + kQuickBooksCompany + "/customer");
    EXPECT_EQ(Json::parse(post.body).value("DisplayName", ""), "Plexar Test Customer") << post.body;
    EXPECT_FALSE(Json::parse(post.body).contains("Id")) << post.body;
    const ResultPageView again = road.search({{"DisplayName", "Plexar Test Customer"}});
    ASSERT_EQ(again.rows.size(), 1u);
    EXPECT_EQ(again.rows[0]["Id"], (*newCustomer->formData)["Id"]);
}

// "Create New" in the menu of an open customer: the POST is a create (no Id, no SyncToken,
// not sparse) and the open customer is never written.
TEST_F(QuickBooksEndToEnd, CreateNewFromAnOpenCustomerMakesANewCustomerAndNeverWritesTheOpenOne)
{
    const MenuPath customers = application.menuPath("QB_CUSTOMERS");
    SearchRoad road(instance, customers, application.openMenuPath(customers));
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    const Json open = service.records.all("Customer");

    const CreatedFromOpen made = createNewFromOpen(*form, server, {{"DisplayName", "Plexar New Customer"}});
    ASSERT_TRUE(made.saved);
    ASSERT_EQ(made.saved->status, FormHeaderStatus::updated) << made.saved->statusMessage.value_or("");
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST " + kQuickBooksCompany + "/customer"});
    const Json posted = Json::parse(lastWrite(server).body);
    EXPECT_EQ(posted.value("DisplayName", ""), "Plexar New Customer") << posted;
    for (const char* update : {"Id", "SyncToken", "sparse"})
        EXPECT_FALSE(posted.contains(update)) << posted;
    const Json now = service.records.all("Customer");
    ASSERT_EQ(now.size(), open.size() + 1);
    EXPECT_EQ(now.back()["DisplayName"], "Plexar New Customer");
    EXPECT_EQ(Json(std::vector<Json>(now.begin(), now.end() - 1)), open);
}

// A new customer whose Id holds "/" and ".." segments: its address, and the link of its
// search row, hold the Id as one escaped segment, so that its read-back, its change and
// its opening from a search reach that customer and never the company's other resources.
TEST_F(QuickBooksEndToEnd, ANewRecordsIdIsOneSegmentOfItsAddressWhateverItHolds)
{
    const std::string id = "1/../../companyinfo/1";
    service.idOfNextRecord = id;
    const MenuPath customers = application.menuPath("QB_CUSTOMERS");
    SearchRoad road(instance, customers, application.openMenuPath(customers));
    const auto created = road.createNew();
    ASSERT_TRUE(created);
    const FormHeaderPtr customer = created->formHeaderService().formHeader;
    typeInto(customer, "DisplayName", "Slash Customer");
    ASSERT_EQ(save(*created)->status, FormHeaderStatus::updated) << customer->statusMessage.value_or("");
    const std::string address = server.baseUrl() + kQuickBooksCompany + "/customer/1%2F..%2F..%2Fcompanyinfo%2F1";
    EXPECT_EQ(customer->entityPath, address);
    const std::string readBack = "GET " + kQuickBooksCompany + "/customer/" + id;  // as the service reads it
    EXPECT_EQ(server.received().back(), readBack);

    typeInto(customer, "CompanyName", "Slash Works");
    ASSERT_EQ(save(*created)->status, FormHeaderStatus::updated) << customer->statusMessage.value_or("");
    EXPECT_EQ(service.records.find("Customer", id).value_or(Json())["CompanyName"], "Slash Works");

    const ResultPageView found = road.search({{"DisplayName", "Slash Customer"}});
    ASSERT_EQ(found.rows.size(), 1u);
    const Result<FormOpenRequest> opened = road.openRequest(found.rows[0]);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(opened->entityPath, address);
    for (const std::string& request : server.received())
        EXPECT_EQ(request.find(kQuickBooksCompany + "/companyinfo"), std::string::npos) << request;
}

// What the Basics tab of the form shows of the field of that name.
FieldDescription shownField(FormHeaderBloc& form, const std::string& field)
{
    ViewDocuments documents;
    for (const SectionLayout& section : showTab(form, "Basics", documents).sections)
        for (const CellLayout& cell : section.cells)
            if (cell.description.eName == field)
                return cell.description;
    ADD_FAILURE() << "The form shows no field " << field;
    return {};
}

std::string shownText(FormHeaderBloc& form, const std::string& field)
{
    return textForm(shownField(form, field).eValue.value_or(Json()));
}

// A vendor's phone is an object at the service ({"FreeFormNumber": ...}): the form shows
// the number, and a number typed over it is saved into the same object, which the form
// then shows again as the number.
TEST_F(QuickBooksEndToEnd, AVendorsPhoneShowsAsItsNumberAndATypedNumberIsSavedAsThePhone)
{
    const MenuPath vendors = application.menuPath("QB_VENDORS");
    SearchRoad road(instance, vendors, application.openMenuPath(vendors));
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    EXPECT_EQ(shownText(*form, "PrimaryPhone"), "(650) 555-1234");

    typeInto(form->formHeaderService().formHeader, "PrimaryPhone", "(650) 555-3305");
    ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated);
    EXPECT_EQ(Json::parse(server.lastRequest().body)["PrimaryPhone"], Json({{"FreeFormNumber", "(650) 555-3305"}}));
    EXPECT_EQ(service.records.find("Vendor", "56")->at("PrimaryPhone"), Json({{"FreeFormNumber", "(650) 555-3305"}}));
    EXPECT_EQ(shownText(*form, "PrimaryPhone"), "(650) 555-3305");
}

// A vendor's billing address is an object of several members at the service: its card
// line and its form field read as the address, the field takes no typing, and a save of
// another field leaves the address as the service keeps it.
TEST_F(QuickBooksEndToEnd, AVendorsAddressReadsAsAnAddressOnItsCardAndInItsForm)
{
    const std::string address = "10 Vendor Way, Palo Alto, CA, 94303";
    const MenuPath vendors = application.menuPath("QB_VENDORS");
    SearchRoad road(instance, vendors, application.openMenuPath(vendors));
    const ResultPageView page = road.search();
    const ResultCard card = resultCardOf(page.rows.at(0), page.cardFields, page.entityType);
    EXPECT_NE(std::ranges::find(card.lines, ResultCardLine{"BillAddr", address, "Bill Addr"}), card.lines.end());
    for (const ResultCardLine& line : card.lines)
        EXPECT_EQ(line.value.find_first_of("{}"), std::string::npos) << line.name << ": " << line.value;

    const auto form = road.open(page.rows.at(0));
    ASSERT_TRUE(form);
    const FieldDescription shown = shownField(*form, "BillAddr");
    EXPECT_EQ(textForm(shown.eValue.value_or(Json())), address);
    EXPECT_TRUE(shown.isReadOnly.value_or(false));

    typeInto(form->formHeaderService().formHeader, "CompanyName", "Bob's Burgers");
    ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated);
    EXPECT_FALSE(Json::parse(server.lastRequest().body).contains("BillAddr")) << server.lastRequest().body;
    EXPECT_EQ(service.records.find("Vendor", "56")->at("BillAddr"), quickBooksRecords()["Vendor"][0]["BillAddr"]);
    EXPECT_EQ(shownText(*form, "BillAddr"), address);
}

// Creates and (sparse) updates are POSTs to the entity's path; nothing is deleted.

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
        const std::string url = EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get())
                                    .value_or("");
        auto client = test::restClients().clientOf(instance);

        const auto created = client->post(url, Json{{label, "Created by Plexar"}});
        ASSERT_TRUE(created && *created);
        ASSERT_EQ((*created)->statusCode, 200) << (*created)->body;
        EXPECT_EQ(server.lastRequest().path, kQuickBooksCompany + "/" + definition->entityPath.value_or(""));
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
                         .entityPath = EntityUrls::getEntitySearchUrl(test::session().settings(), &instance,
                                                                       definition.get())
                                           .value_or("")
                                       + std::string(backendSystemOf(EntityType::quickBooks).profile().lookup.lookupQuery)
                                       + resource,
                         .entityType = EntityType::quickBooks});
    const LookupPage first = search.search(LookupReads::of(test::session()), {}, 0);
    EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " STARTPOSITION 1 MAXRESULTS 20");
    EXPECT_EQ(first.entries.size(), service.records.all(entityOf(*definition)).size());

    search.page(LookupReads::of(test::session()), 1);
    EXPECT_EQ(lastQuery(), "SELECT * from " + resource + " STARTPOSITION 21 MAXRESULTS 20");
}

// QuickBooks offers no not-equal; its lookups read the whole query of the path and take no
// criteria.
TEST_F(QuickBooksEndToEnd, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath customers = application.menuPath("QB_CUSTOMERS");
    runTypedCriteriaTable({.instance = instance,
                           .path = customers,
                           .definition = application.openMenuPath(customers),
                           .textField = "DisplayName",
                           .codeField = "CompanyName",
                           .holdRows = [&](std::vector<Json> rows) {
                               for (std::size_t n = 0; n < rows.size(); ++n)
                                   rows[n].update({{"Id", std::to_string(n + 1)}, {"SyncToken", "0"}});
                               service.records.hold("Customer", rows);
                           },
                           .offersNotEqual = false,
                           .percentWidens = true,
                           .lookupPath = std::nullopt});
}

// A sign-in whose answer names no company: no company is taken for granted. The search
// says what is missing and asks the service nothing, and so does Create New after it; the
// company entered in Settings serves the next search at once, and is forgotten once
// cleared there.
TEST_F(QuickBooksEndToEnd, WithoutACompanyFromTheSignInSearchesUseTheOneSetInSettings)
{
    const AppInstance unnamed = application.logInWithToken(
        {.name = "QuickBooks Sandbox", .code = "QBS", .type = "quickBooks", .hostName = server.baseUrl()},
        kQuickBooksToken, Json::object());
    const MenuPath customers = application.menuPath("QB_CUSTOMERS");
    SearchRoad road(unnamed, customers, application.openMenuPath(customers));
    const auto searchAsked = [&](const std::map<std::string, std::string>& typed) {
        const std::size_t before = server.requests().size();
        const SearchRunOutcome run = road.session.run(session(), SearchButton::search, typed);
        EXPECT_NE(run.message.value_or("").find(kNoQuickBooksCompany), std::string::npos) << run.message.value_or("");
        EXPECT_FALSE(run.page);
        return server.requests().size() - before;
    };
    EXPECT_EQ(searchAsked({}), 0u);
    const std::map<std::string, std::string> email = {{"PrimaryEmailAddr", "owls@plexar.example"}};
    EXPECT_EQ(searchAsked(email), 0u);
    const Result<FormOpenRequest> created = road.session.newRecord(session(), email);
    ASSERT_FALSE(created);
    EXPECT_NE(created.error().find(kNoQuickBooksCompany), std::string::npos) << created.error();

    saveSettings(session().prefs(), session().changeSettings(), {{"QuickBookDefaultCompany", " " + kQuickBooksRealm}});
    const SearchRunOutcome found = road.session.run(session(), SearchButton::search, {});
    saveSettings(session().prefs(), session().changeSettings(), {{"QuickBookDefaultCompany", ""}});
    ASSERT_TRUE(found.page) << found.message.value_or("");
    EXPECT_EQ(found.page->rows, service.records.all("Customer"));
    EXPECT_EQ(server.lastRequest().path, kQuickBooksCompany + "/query");

    EXPECT_FALSE(session().prefs().contains("QuickBookDefaultCompany"));
    EXPECT_EQ(searchAsked({}), 0u);
}

}  // namespace
}  // namespace plexar::test
