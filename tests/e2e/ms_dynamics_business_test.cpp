// Business Central end to end: the bundled application against an API v2.0 service with
// the real path layout (the tenant's service root, then companies(<id>)/<entity>(<id>)),
// bearer tokens, the company parameter, "value" collections, "@odata.etag" and If-Match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "backend/entity_urls.h"
#include "backend/lov/lov_cache.h"
#include "backend/record_urls.h"
#include "backend/rest_service.h"
#include "e2e/business_central_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/typed_criteria_table.h"
#include "e2e/service_server.h"
#include "form/record_delete.h"
#include "form/save_outcome.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

using namespace business_central;

class BusinessCentralEndToEnd : public EndToEndTest<BusinessCentralService> {
protected:
    BusinessCentralEndToEnd() : EndToEndTest("D365BC")
    {
        instance = application.logInWithToken({.name = "Business Central",
                                               .code = "BC",
                                               .type = "msDynamicsBusiness",
                                               .hostName = server.baseUrl() + business_central::kRoot,
                                               .applicationCode = "D365BC"},
                                              business_central::kToken);
        // The company the user chose in the settings.
        test::session().changeSettings().chooseCompanyById(kCompanyId);
        test::session().changeSettings().chooseCompanyByName(kCompanyName);
    }
};

// The first writable field of the form.
std::string writableField(const EntityDefinition& definition)
{
    for (const MenuFormField& field : *definition.formFields)
        if (field.isPrimaryKey != true && field.isReadonly != true)
            return field.name;
    return "";
}

TEST_F(BusinessCentralEndToEnd, EveryMenuPathReadsOpensAndWritesWhereAllowed)
{
    const std::vector<MenuPath> paths = application.menuPaths();
    ASSERT_EQ(paths.size(), 8u);
    for (const MenuPath& path : paths) {
        const std::string entity = path.pathUrl.value_or("");
        SCOPED_TRACE(entity);
        if (path.parentPathCode && path.parentPathCode != path.pathCode)
            continue;  // a child collection: read under its parent's records
        const std::shared_ptr<EntityDefinition> definition = application.openMenuPath(path);
        ASSERT_TRUE(definition);

        const Json rows = readFirstPage(instance, *definition);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/" + entity);
        EXPECT_EQ(queryParameters(server.lastRequest())["$top"], "200");
        EXPECT_EQ(queryParameters(server.lastRequest())["company"],
                  entity == "companies" ? "" : "'" + kCompanyName + "'");

        const std::string id = rows[0]["id"];
        const std::optional<std::string> link = RecordUrls::getLinkForDynamics(test::session().settings(), *definition,
                                                                                rows[0]);
        ASSERT_TRUE(link);
        FormHeaderService form = openRecord(instance, path, definition, *link);
        const FormHeaderPtr record = form.formHeader;
        ASSERT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
        EXPECT_EQ((*record->formData)["id"], id);
        const std::string recordPath =
            business_central::kRoot + (entity == "companies" ? "/companies(" + id + ")"
                                           : "/companies(" + kCompanyId + ")/" + entity + "(" + id + ")");
        EXPECT_EQ(server.lastRequest().path, recordPath);
        EXPECT_EQ(server.lastRequest().query, "");

        // The lines of a purchase order are its one child tab, read under the record.
        const bool withLines = entity == "purchaseOrders";
        ASSERT_EQ(record->childForms->size(), withLines ? 1u : 0u);
        if (withLines) {
            const Json lines = readChildTab(instance, *record, "BC_PURCHASE_ORDER_LINES");
            ASSERT_EQ(lines.size(), 2u) << lines.dump();
            EXPECT_EQ(lines[1]["lineObjectNumber"], "1900-S");
            EXPECT_EQ(server.lastRequest().path, recordPath + "/purchaseOrderLines");
        }
        if (path.allowPost == 1) {
            Json created = {{writableField(*definition), (*record->formData)[writableField(*definition)]}};
            const auto url = EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get());
            const RestAnswer answer = test::restClients().clientOf(instance)->post(url.value_or(""), created);
            ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
            EXPECT_EQ((*answer)->statusCode, 201) << (*answer)->body;
            EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/" + entity);
            EXPECT_EQ(service.count(entity), rows.size() + 1);
        }
        if (path.allowPatch == 1) {
            const RestAnswer answer = test::restClients().clientOf(instance)
                                          ->patch(*record->fullEntityPath, {{writableField(*definition), "changed"}});
            ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
            EXPECT_EQ((*answer)->statusCode, 200) << (*answer)->body;
            EXPECT_EQ(server.lastRequest().header("if-match"), (*record->formData)["@odata.etag"].get<std::string>());
            EXPECT_EQ(service.find(kCompanyId, entity, id)->data[writableField(*definition)], "changed");
        }
        if (path.allowDelete == 1) {
            const Result<std::string> deleted = RecordDelete::deleteForExternalEntities(form);
            ASSERT_TRUE(deleted) << deleted.error();
            EXPECT_EQ(server.lastRequest().method, "DELETE");
            EXPECT_EQ(server.lastRequest().path, recordPath);
            EXPECT_TRUE(server.lastRequest().header("if-match"));
            EXPECT_EQ(service.find(kCompanyId, entity, id), nullptr);
        }
    }
}

// The first page of every menu path, its cards titled by the record's number or name.
TEST_F(BusinessCentralEndToEnd, TheSearchScreenReadsTheFirstPageOfTheCompany)
{
    const std::map<std::string, std::string> kCardTitles = {
        {"companies", "Name : CRONUS USA, Inc. | Display Name : CRONUS USA, Inc.  "},
        {"purchaseOrders", "Number : 106001 | Vendor : 20000  "},
        {"vendors", "Number : 20000 | Name : First Up Consultants  "},
        {"customers", "Number : 10000 | Name : Adatum Corporation  "},
        {"items", "Number : 1896-S | Description : ATHENS Desk  "},
        {"salesOrders", "Number : 101005 | Customer : 10000  "},
        {"salesInvoices", "Number : 103001 | Customer : 10000  "}};
    for (const MenuPath& path : application.menuPaths()) {
        const std::string entity = path.pathUrl.value_or("");
        SCOPED_TRACE(entity);
        if (path.parentPathCode && path.parentPathCode != path.pathCode)
            continue;
        const auto page = searchFirstPage(instance, path, application.openMenuPath(path), {}, 1);
        EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/" + entity);
        EXPECT_EQ(queryParameters(server.lastRequest())["$top"], "1");
        EXPECT_EQ(queryParameters(server.lastRequest())["company"],
                  entity == "companies" ? "" : "'" + kCompanyName + "'");
        EXPECT_EQ(page->searchResult->items->size(), 1u);
        EXPECT_EQ(firstCardTitle(page), kCardTitles.at(entity));
    }
}

// A search without a company, or with one the service does not have (such as the start
// value where the user chose none), says which setting to choose and what the service
// offers; the name alone is enough, the id (for record links) coming from the service's
// company list.
TEST_F(BusinessCentralEndToEnd, TheUserChoosesTheCompanyAndItsNameAloneOpensRows)
{
    const MenuPath path = application.menuPath("BC_PURCHASE_ORDERS");
    const auto definition = application.openMenuPath(path);
    GlobalSettings& settings = test::session().changeSettings();
    const std::string offered = "\"CRONUS USA, Inc.\", \"My Company\"";
    const std::string companies = "GET " + business_central::kRoot + "/companies";

    settings.chooseCompanyByName("");
    settings.chooseCompanyById(std::nullopt);
    const std::string none = failedSearchMessage(instance, path, definition);
    EXPECT_NE(none.find("No Business Central company is chosen (setting D365bcCompanyName)"), std::string::npos)
        << none;
    EXPECT_NE(none.find(offered), std::string::npos) << none;
    EXPECT_EQ(server.received(), std::vector<std::string>{companies}) << "no purchase order is asked for";

    const std::string unknownName =
        "The Business Central company D365bcCompanyName \"CRONUS UK Ltd.\" is not one of the service's companies";
    settings.chooseCompanyByName("CRONUS UK Ltd.");
    const std::string unknown = failedSearchMessage(instance, path, definition);
    EXPECT_NE(unknown.find(unknownName), std::string::npos) << unknown;
    EXPECT_NE(unknown.find(offered), std::string::npos) << unknown;
    EXPECT_EQ(server.received().back(), companies);

    // With an id beside it, the name goes to the service, whose refusal is told the same way.
    settings.chooseCompanyById(kCompanyId);
    const std::string refused = failedSearchMessage(instance, path, definition);
    EXPECT_NE(refused.find(unknownName), std::string::npos) << refused;
    const auto sent = server.received();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].substr(0, sent[sent.size() - 2].find('?')),
              "GET " + business_central::kRoot + "/purchaseOrders");
    EXPECT_EQ(sent.back(), companies);

    settings.chooseCompanyByName(kCompanyName);
    settings.chooseCompanyById(std::nullopt);
    const auto page = searchFirstPage(instance, path, definition);
    EXPECT_EQ(settings.instanceCompanyId(), kCompanyId);
    ASSERT_FALSE(page->searchResult->items->empty());
    const Json row = page->searchResult->items->front();
    const std::optional<std::string> link = RecordUrls::getLinkForDynamics(test::session().settings(), *definition, row);
    ASSERT_TRUE(link) << "a row of the search has its record link";
    const FormHeaderPtr record = openRecord(instance, path, definition, *link).formHeader;
    EXPECT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
    const std::string opened = "GET " + business_central::kRoot + "/companies(" + kCompanyId + ")/purchaseOrders("
                               + row["id"].get<std::string>() + ")";
    const auto asked = server.received();
    EXPECT_NE(std::ranges::find(asked, opened), asked.end()) << opened;
}

// A host that stops at the port is not the service's API root: the company list it leads
// to is the web server's error page. The company check fails there, whether it asks the
// list first or after the service refused the search, naming the address it asked, the
// page by its status and title, and what the host must hold; nothing passes on.
TEST_F(BusinessCentralEndToEnd, AHostWithoutTheServiceRootFailsTheCompanyCheckAndSaysWhatTheHostHolds)
{
    const MenuPath path = application.menuPath("BC_PURCHASE_ORDERS");
    const auto definition = application.openMenuPath(path);
    AppInstance atThePort = instance;
    atThePort.hostName = server.baseUrl();
    GlobalSettings& settings = test::session().changeSettings();
    const std::string listRefused = "The Business Central company cannot be checked: the company list at "
                                    + server.baseUrl() + "/companies was refused: HTTP 404: Not Found. The host of a "
                                    "Business Central instance is the service's API root, up to and including "
                                    "/api/v2.0, such as https://api.businesscentral.dynamics.com/v2.0/<tenant>/"
                                    "<environment>/api/v2.0.";

    settings.chooseCompanyById(std::nullopt);  // the name alone: the list is asked first
    EXPECT_EQ(failedSearchMessage(atThePort, path, definition), listRefused);
    EXPECT_EQ(server.received(), std::vector<std::string>{"GET /companies"}) << "no purchase order is asked for";

    settings.chooseCompanyById(kCompanyId);  // name and id: the search goes, its refusal asks the list
    const std::string refused = failedSearchMessage(atThePort, path, definition);
    EXPECT_EQ(refused, listRefused);
    EXPECT_EQ(refused.find('<'), refused.find("<tenant>")) << "no markup of the page";
    EXPECT_EQ(server.takeUnserved(),
              (std::vector<std::string>{"GET /companies",
                                        "GET /purchaseOrders?$top=10&company='CRONUS%20USA%2C%20Inc.'",
                                        "GET /companies"}));
}

// A host that leads elsewhere than the API: to a sign-in portal that answers every
// address with its web page (200), or to a gateway that refuses in words of its own. The
// company check names the address it asked and what came back (a page by its words, never
// its markup or script), and the message ends in one full stop.
TEST_F(BusinessCentralEndToEnd, ACompanyListThatIsNoListSaysWhereItWasAsked)
{
    const MenuPath path = application.menuPath("BC_PURCHASE_ORDERS");
    const auto definition = application.openMenuPath(path);
    test::session().changeSettings().chooseCompanyById(std::nullopt);  // the list is asked first
    AppInstance elsewhere = instance;
    elsewhere.hostName = server.baseUrl() + "/portal";
    const std::string asked = "The Business Central company cannot be checked: the company list at " + server.baseUrl()
                              + "/portal/companies ";
    const std::string hostHolds = " The host of a Business Central instance is the service's API root, up to and "
                                  "including /api/v2.0, such as https://api.businesscentral.dynamics.com/v2.0/"
                                  "<tenant>/<environment>/api/v2.0.";
    struct Case {
        const char* name;
        FakeReply reply;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a sign-in page",
         {200,
          "<!-- portal 7.2 -->\n<html><head><title>Sign in to your account</title><script>var next = '<b>';"
          "</script></head><body><p>Sign in</p></body></html>",
          "text/html"},
         asked + "answered no list of companies: Sign in to your account." + hostHolds},
        {"a JSON document of another kind", {200, R"({"status":"ok"})"},
         asked + R"(answered no list of companies: {"status":"ok"}.)" + hostHolds},
        {"a refusal that ends its own sentence",
         {403, R"({"error":{"code":"Authorization_Failed","message":"You do not have permission."}})"},
         asked + "was refused: HTTP 403: You do not have permission."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerUnknownAddressesWith(c.reply);
        EXPECT_EQ(failedSearchMessage(elsewhere, path, definition), c.message);
        EXPECT_EQ(server.takeUnserved(), std::vector<std::string>{"GET /portal/companies"});
    }
}

// The road of a purchase order: found on the search screen, opened from its row with its
// lines tab, one line changed and saved in the version it was read in.
// The service's company names are its words: however many and however written, the
// message that offers them is one line of readable length.
TEST_F(BusinessCentralEndToEnd, TheCompaniesOfAnUnknownCompanyMessageAreOneShortLine)
{
    for (int i = 0; i < 200; ++i)
        service.addCompany("c" + std::to_string(i), "Subsidiary " + std::to_string(i) + "\r\nof the group\n");
    const MenuPath path = application.menuPath("BC_PURCHASE_ORDERS");
    test::session().changeSettings().chooseCompanyByName("CRONUS UK Ltd.");
    test::session().changeSettings().chooseCompanyById(std::nullopt);
    const std::string message = failedSearchMessage(instance, path, application.openMenuPath(path));
    EXPECT_NE(message.find("is not one of the service's companies (\"CRONUS USA, Inc.\", \"My Company\", "
                           "\"Subsidiary 0 of the group\", "),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos);
    EXPECT_LT(message.size(), 600u);
    EXPECT_NE(message.find("\u2026)"), std::string::npos) << message;
}

TEST_F(BusinessCentralEndToEnd, APurchaseOrderOpensFromItsRowWithItsLinesWhichChangeAndSave)
{
    const MenuPath orders = application.menuPath("BC_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const ResultPageView page = road.search({{"number", "106001"}});
    ASSERT_EQ(page.rows.size(), 1u);
    const std::string orderId = page.rows[0]["id"];
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    const std::string order =
        business_central::kRoot + "/companies(" + kCompanyId + ")/purchaseOrders(" + orderId + ")";
    EXPECT_EQ(server.lastRequest().path, order);
    EXPECT_EQ(tabTitles(*form), (std::vector<std::string>{"Basics", "LINES", "Actions"}));

    ViewDocuments documents;
    const FormTabView lines = showTab(*form, "LINES", documents);
    EXPECT_EQ(server.lastRequest().path, order + "/purchaseOrderLines");
    const FormHeaderPtr line = lineOf(lines, 1, documents);
    ASSERT_TRUE(line);
    const business_central::Row second = service.linesOf(kCompanyId, orderId)[1];
    typeInto(line, "quantity", "7", form->formHeaderService().formHeader);
    const FormHeaderPtr saved = save(*form);
    EXPECT_NE(saved->status, FormHeaderStatus::updateFailed) << saved->statusMessage.value_or("");
    const RecordedRequest patch = lastWrite(server);
    EXPECT_EQ(patch.method + " " + patch.path,
              "PATCH " + order + "/purchaseOrderLines(" + second.data["id"].get<std::string>() + ")");
    EXPECT_EQ(patch.body, R"({"quantity":7})");
    EXPECT_EQ(patch.header("if-match"), business_central::etagOf(second));
    EXPECT_EQ(service.linesOf(kCompanyId, orderId)[1].data["quantity"], 7);
}

// "Create New" in the menu of an open purchase order: a new order, made by a POST of what
// was typed, whose lines tab starts with one empty line; a line added once it is saved goes
// to the new order. The order the form opened with, and its lines, are never written.
TEST_F(BusinessCentralEndToEnd, CreateNewFromAnOpenOrderMakesANewOrderAndNeverWritesTheOpenOne)
{
    const MenuPath orders = application.menuPath("BC_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const ResultPageView page = road.search({{"number", "106001"}});
    ASSERT_EQ(page.rows.size(), 1u);
    const std::string openId = page.rows[0]["id"];
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    const business_central::Row open = *service.find(kCompanyId, "purchaseOrders", openId);
    const std::vector<business_central::Row> openLines = service.linesOf(kCompanyId, openId);

    const CreatedFromOpen made = createNewFromOpen(*form, server, {{"vendorNumber", "30000"}});
    ASSERT_TRUE(made.saved);
    const FormHeaderPtr saved = made.saved;
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    EXPECT_EQ(made.childRows, (std::map<std::string, std::size_t>{{"LINES", 1}})) << "an empty line to type into";
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST " + business_central::kRoot + "/purchaseOrders"});
    ASSERT_EQ(service.count("purchaseOrders"), 3u);
    const std::string madeId = service.records("purchaseOrders").back().data["id"];
    EXPECT_EQ(service.records("purchaseOrders").back().data["vendorNumber"], "30000");

    const std::size_t created = server.requests().size();
    ViewDocuments savedDocuments;
    const FormTabView lines = showTab(*form, "LINES", savedDocuments);
    const FormHeaderPtr line = lineOf(lines, 0, savedDocuments);
    ASSERT_TRUE(line);
    typeInto(line, "lineObjectNumber", "1896-S", saved);
    typeInto(line, "quantity", "3", saved);
    EXPECT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    const std::string madeOrder = business_central::kRoot + "/companies(" + kCompanyId + ")/purchaseOrders(" + madeId + ")";
    const std::vector<std::string> writes = writesSince(server, created);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), "POST " + madeOrder + "/purchaseOrderLines");
    for (const std::string& write : writes)
        EXPECT_NE(write.find(madeOrder), std::string::npos) << write << " is not a write of the new order";
    ASSERT_EQ(service.linesOf(kCompanyId, madeId).size(), 1u);
    EXPECT_EQ(service.linesOf(kCompanyId, madeId)[0].data["quantity"], 3);

    EXPECT_EQ(service.find(kCompanyId, "purchaseOrders", openId)->data, open.data);
    EXPECT_EQ(service.find(kCompanyId, "purchaseOrders", openId)->version, open.version);
    ASSERT_EQ(service.linesOf(kCompanyId, openId).size(), openLines.size());
    for (std::size_t i = 0; i < openLines.size(); ++i)
        EXPECT_EQ(service.linesOf(kCompanyId, openId)[i].data, openLines[i].data);
}

// The service makes the order but its Location names an address the instance does not
// reach, or one that is not the order's: with a blank, without a scheme, on another host,
// climbing out of the service root. The address is not taken: the order is found by its
// id under the company, read back there, and a change typed then lands on it.
TEST_F(BusinessCentralEndToEnd, ALocationOutsideTheServiceRootIsNotTakenAndTheOrderIsFoundByItsId)
{
    const MenuPath orders = application.menuPath("BC_PURCHASE_ORDERS");
    const std::string root = server.baseUrl() + kRoot;
    const std::string companyOrders = root + "/companies(" + kCompanyId + ")/purchaseOrders";
    const struct {
        const char* name;
        std::string location;
    } cases[] = {
        {"a blank", companyOrders + "(an id)"},
        {"no scheme", "httpp.example/x"},
        {"another host", "http://elsewhere.example" + kRoot + "/companies(" + kCompanyId + ")/purchaseOrders(1)"},
        {"out of the root", root + "/../../../admin/users(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.alterAnswers([&c](const RecordedRequest& request, FakeReply& reply) {
            if (request.method == "POST")
                reply.headers = {{"Location", c.location}};
        });
        SearchRoad road(instance, orders, application.openMenuPath(orders));
        const auto created = road.createNew();
        ASSERT_TRUE(created);
        const FormHeaderPtr order = created->formHeaderService().formHeader;
        typeInto(order, "vendorNumber", "30000");
        const std::size_t first = server.requests().size();
        ASSERT_EQ(save(*created)->status, FormHeaderStatus::updated) << order->statusMessage.value_or("");
        const std::string madeId = service.records("purchaseOrders").back().data["id"];
        const std::string madeOrder = kRoot + "/companies(" + kCompanyId + ")/purchaseOrders(" + madeId + ")";
        EXPECT_EQ(order->entityPath, server.baseUrl() + madeOrder);
        EXPECT_EQ(toldOf(*created).color, kSuccessGreen) << toldOf(*created).text;
        const std::vector<RecordedRequest> sent = server.requests();
        ASSERT_GT(sent.size(), first + 1);
        EXPECT_EQ(sent[first + 1].method + " " + sent[first + 1].path, "GET " + madeOrder) << "read back";

        typeInto(order, "orderDate", "2024-07-01");
        ASSERT_EQ(save(*created)->status, FormHeaderStatus::updated) << order->statusMessage.value_or("");
        EXPECT_EQ(lastWrite(server).method + " " + lastWrite(server).path, "PATCH " + madeOrder);
        EXPECT_EQ(service.find(kCompanyId, "purchaseOrders", madeId)->data["orderDate"], "2024-07-01");
    }
}

// Someone else saves the order, or one of its lines, after this user opened it: the change
// names the version it was opened in and is refused, the form says so and how to see the
// new version, and keeps what was typed. Opened again, the order shows the other change,
// and the same change then saves, a second time too.
TEST_F(BusinessCentralEndToEnd, AChangeSavedElsewhereSinceTheOrderWasOpenedIsNeverOverwritten)
{
    const MenuPath orders = application.menuPath("BC_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const Json row = road.search({{"number", "106001"}}).rows.at(0);
    const std::string orderId = row["id"];
    business_central::Row& stored = *service.find(kCompanyId, "purchaseOrders", orderId);
    const std::string openedIn = etagOf(stored);
    const auto form = road.open(row);
    ASSERT_TRUE(form);
    ViewDocuments documents;
    const FormHeaderPtr line = lineOf(showTab(*form, "LINES", documents), 0, documents);
    ASSERT_TRUE(line);
    const FormHeaderPtr order = form->formHeaderService().formHeader;

    // The other user's change.
    stored.data["orderDate"] = "2024-06-01";
    ++stored.version;
    typeInto(order, "vendorNumber", "30000");
    const FormHeaderPtr refused = pressSave(*form);
    EXPECT_EQ(server.lastRequest().method, "PATCH");
    EXPECT_EQ(server.lastRequest().header("if-match"), openedIn) << "the version it was opened in, not read again";
    EXPECT_EQ(refused->status, FormHeaderStatus::updateFailed);
    const std::string message = refused->statusMessage.value_or("");
    EXPECT_NE(message.find("Someone else changed it since it was opened"), std::string::npos) << message;
    EXPECT_NE(message.find("reopen it to see the new version"), std::string::npos) << message;
    const FormOutcome shown = toldOf(*form);
    EXPECT_EQ(shown.color, kFailureDeepOrange) << "nothing is reported as saved";
    EXPECT_EQ(shown.text.rfind("Someone else changed it since it was opened", 0), 0u) << "why, first: " << shown.text;
    EXPECT_EQ(stored.data["vendorNumber"], "20000");
    EXPECT_EQ((*order->formData)["vendorNumber"], "30000") << "what was typed stays";

    // Opened again: the other change shows, and the change saves, twice in a row.
    const auto again = road.open(row);
    ASSERT_TRUE(again);
    const FormHeaderPtr fresh = again->formHeaderService().formHeader;
    EXPECT_EQ((*fresh->formData)["orderDate"], "2024-06-01");
    typeInto(fresh, "vendorNumber", "30000");
    ASSERT_EQ(pressSave(*again)->status, FormHeaderStatus::updated) << fresh->statusMessage.value_or("");
    typeInto(fresh, "vendorNumber", "20000");
    ASSERT_EQ(pressSave(*again)->status, FormHeaderStatus::updated) << fresh->statusMessage.value_or("");
    EXPECT_EQ(stored.data["vendorNumber"], "20000");
    EXPECT_EQ(stored.data["orderDate"], "2024-06-01");

    // A line changed elsewhere is refused the same way.
    const std::string lineId = (*line->formData)["id"];
    business_central::Row& storedLine = *service.find(kCompanyId, "purchaseOrderLines", lineId);
    storedLine.data["quantity"] = 9;
    ++storedLine.version;
    typeInto(line, "quantity", "5", order);
    const FormHeaderPtr lineRefused = pressSave(*form);
    EXPECT_EQ(server.lastRequest().method + " " + server.lastRequest().path,
              "PATCH " + business_central::kRoot + "/companies(" + kCompanyId + ")/purchaseOrders(" + orderId +
                  ")/purchaseOrderLines(" + lineId + ")");
    EXPECT_EQ(lineRefused->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(lineRefused->statusMessage.value_or("").find("Someone else changed it"), std::string::npos)
        << lineRefused->statusMessage.value_or("");
    EXPECT_EQ(storedLine.data["quantity"], 9);
}

TEST_F(BusinessCentralEndToEnd, VendorsFillTheVendorListOfAPurchaseOrder)
{
    const auto vendors =
        readListOfValues(instance, application.openMenuPath(application.menuPath("BC_PURCHASE_ORDERS")),
                         {.formField = "vendorNumber", .entityPath = "vendors", .codeMember = "number",
                          .labelMember = "displayName"});
    ASSERT_TRUE(vendors && *vendors);
    EXPECT_EQ(**vendors, (Json{{"20000", "First Up Consultants"}, {"30000", "Graphic Design Institute"}}));
    EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/vendors");
    EXPECT_EQ(queryParameters(server.lastRequest())["company"], "'" + kCompanyName + "'");
    EXPECT_EQ(server.lastRequest().header("authorization"), "Bearer " + business_central::kToken);
}

// The service pages its collections ten rows at a time: a list of values follows the next
// links to the last vendor; a list longer than its 200 entries is cut to them and says so.
TEST_F(BusinessCentralEndToEnd, AListOfValuesFollowsTheNextLinksUpToItsBound)
{
    service.serverPageSize = 10;
    const auto vendorsNumbered = [&](int count) {
        std::vector<Json> vendors;
        for (int n = 0; n < count; ++n)
            vendors.push_back({{"number", std::to_string(50000 + n)}, {"displayName", "Vendor " + std::to_string(n)}});
        service.hold("vendors", vendors);
    };
    const auto orders = application.openMenuPath(application.menuPath("BC_PURCHASE_ORDERS"));
    const auto listOf = [&](const std::string& formField) {
        return readListOfValues(instance, orders, {.formField = formField, .entityPath = "vendors",
                                                   .codeMember = "number", .labelMember = "displayName"});
    };

    vendorsNumbered(13);
    std::size_t sent = server.requests().size();
    const auto all = listOf("vendorNumber");
    ASSERT_TRUE(all && *all);
    EXPECT_EQ((*all)->size(), 13u);
    EXPECT_EQ((**all).value("50012", ""), "Vendor 12");
    EXPECT_EQ(LovCache::noteOf(**all), std::nullopt);
    EXPECT_EQ(server.requests().size() - sent, 2u) << "the first page and the one its link leads to";
    EXPECT_EQ(queryParameters(server.lastRequest())["$skip"], "10");
    EXPECT_EQ(server.lastRequest().header("authorization"), "Bearer " + business_central::kToken);

    vendorsNumbered(205);
    sent = server.requests().size();
    const auto cut = listOf("payToVendorNumber");
    ASSERT_TRUE(cut && *cut);
    EXPECT_EQ((*cut)->size(), 201u) << "200 vendors and the note";
    EXPECT_EQ((**cut).value("50199", ""), "Vendor 199");
    EXPECT_FALSE((*cut)->contains("50200"));
    EXPECT_EQ(LovCache::noteOf(**cut), "Only the first 200 entries of this list are shown");
    EXPECT_EQ(server.requests().size() - sent, 21u) << "201 rows asked for, ten a page";
}

TEST_F(BusinessCentralEndToEnd, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath vendors = application.menuPath("BC_VENDORS");
    const auto definition = application.openMenuPath(vendors);
    ASSERT_TRUE(definition);
    runTypedCriteriaTable({.instance = instance,
                           .path = vendors,
                           .definition = definition,
                           .textField = "displayName",
                           .codeField = "email",
                           .holdRows = [&](const std::vector<Json>& rows) { service.hold("vendors", rows); },
                           .offersNotEqual = true,
                           .percentWidens = false,
                           .lookupPath = EntityUrls::getFullEntityUrl(test::session().settings(), &instance,
                                                                      definition.get())});
}

}  // namespace
}  // namespace plexar::test
