// SAP S/4HANA Cloud end to end: the bundled application against an OData V2 service with
// the real path layout (/sap/opu/odata/sap/<service>/<entity set>), Basic authentication,
// the CSRF token handshake of writes and ETags.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/typed_criteria_table.h"
#include "e2e/sap_service.h"
#include "e2e/service_server.h"
#include "form/save_outcome.h"
#include "form/form_header_repository_cloud.h"
#include "session/session.h"
#include "backend/login_urls.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/text_basics.h"
#include "support/kept_lists.h"

namespace plexar::test {
namespace {

using namespace sap;

// Each test starts with an instance logged in by user and password whose host is the played
// service, so the requests of the application can be read back from the server and their effects
// from the service's rows.
class SapHanaCloudEndToEnd : public EndToEndTest<SapService> {
protected:
    // The base class is built first, so the server's address is already known when the login takes
    // it as the host name.
    SapHanaCloudEndToEnd() : EndToEndTest("SAP")
    {
        instance = application.logIn({.name = "S/4HANA Cloud",
                                      .code = "S4",
                                      .type = "sapHanaCloud",
                                      .authorizationType = "basic",
                                      .hostName = server.baseUrl(),
                                      .applicationCode = "SAP"},
                                     kUser, kPassword);
    }

    // The root is put in front as it stands, without a separator, so the argument starts with the
    // service name. It may go on with a key predicate or a navigation, as in
    // "API_PLANT_SRV/A_Plant" or "…/A_PurchaseOrder('4500000001')/to_PurchaseOrderItem".
    std::string pathOf(const std::string& entityPath) const { return std::string(sap::kRoot) + entityPath; }

    // The first purchase order, opened at its address as a search row opens it.
    FormHeaderPtr openFirstOrder()
    {
        // If no entity URL can be built, only the key predicate is left as the address. The
        // callers therefore assert that the record was loaded before they use it.
        const MenuPath orders = application.menuPath("SAP_PURCHASE_ORDERS");
        const std::shared_ptr<EntityDefinition> definition = application.openMenuPath(orders);
        const auto url = EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get());
        return openRecord(instance, orders, definition, url.value_or("") + "('4500000001')").formHeader;
    }
};

// Each menu path goes through the same chain, where a step feeds the next: the page read gives the
// record's address, the opened record gives the values to post, and the address is the target of
// the change.
TEST_F(SapHanaCloudEndToEnd, EveryMenuPathDiscoversReadsOpensAndWritesWhereAllowed)
{
    const std::string basic = "Basic " + encodeBase64(kUser + ":" + kPassword);
    const std::vector<MenuPath> paths = application.menuPaths();
    ASSERT_EQ(paths.size(), 7u);
    for (const MenuPath& path : paths) {
        const std::string entityPath = path.pathUrl.value_or("");
        SCOPED_TRACE(entityPath);
        const std::shared_ptr<EntityDefinition> definition = application.openMenuPath(path);
        ASSERT_TRUE(definition);
        // The first form field is taken as the key, so a definition must list it first. Discovery
        // has to find it, and the opened record must agree with its row on it.
        const std::string key = definition->formFields->front().name;

        // Element discovery, as a menu path without bundled fields does it.
        const std::vector<std::string> elements = application.discoverElements(path);
        EXPECT_NE(std::find(elements.begin(), elements.end(), key), elements.end());
        EXPECT_EQ(server.lastRequest().path, pathOf(entityPath));
        // One row is enough to learn the element names, so discovery asks for no more.
        EXPECT_EQ(queryParameters(server.lastRequest())["$top"], "1");

        const Json rows = readFirstPage(instance, *definition);
        ASSERT_FALSE(rows.empty());
        // The request is kept as a copy, because the next one sent takes its place as the server's
        // last request.
        const RecordedRequest pageRead = server.lastRequest();
        EXPECT_EQ(pageRead.path, pathOf(entityPath));
        EXPECT_EQ(queryParameters(pageRead)["$top"], "200");
        EXPECT_EQ(pageRead.header("authorization"), basic);

        const std::string address = rows[0]["__metadata"]["uri"];
        const FormHeaderPtr record = openRecord(instance, path, definition, address).formHeader;
        ASSERT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
        EXPECT_EQ((*record->formData)[key], rows[0][key]);
        // The form asks only for properties of the service's entity type.
        for (const MenuFormField& field : *definition->formFields)
            EXPECT_TRUE(record->formData->contains(field.name)) << field.name;
        const RecordedRequest recordRead = server.lastRequest();
        // The address is put together again from the Host header and the path, which shows that
        // the record was read exactly where its row said. A missing Host header gives an empty
        // text and fails the comparison.
        EXPECT_EQ("http://" + recordRead.header("host").value_or("") + recordRead.path, address);

        if (path.allowPost == 1) {
            // A new record, made of the form's fields but the keys, goes to the entity
            // set of the module and path.
            Json created = Json::object();
            // Leaving out the keys keeps the post from naming the record that was just read. A
            // field the record lacks is sent as null.
            for (const MenuFormField& field : *definition->formFields)
                if (field.isPrimaryKey != true)
                    created[field.name] = record->formData->value(field.name, Json());
            const auto url = getEntityFullURLForSAP(test::session().logins(), path.moduleApi, entityPath);
            const RestAnswer answer = test::restClients().clientOf(instance)->post(url.value_or(""), created);
            // The answer is tested twice: first that the call brought no error, then that there is
            // a reply to look at. The error text is asked for only when there is an error.
            ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
            EXPECT_EQ((*answer)->statusCode, 201) << (*answer)->body;
            EXPECT_EQ(server.lastRequest().path, pathOf(entityPath));
            // The count comes from the page read above, so this holds as long as the entity set
            // fits into one page of 200 rows.
            EXPECT_EQ(service.set(entityPath).rows.size(), size_t(rows.size() + 1));
        }
        if (path.allowPatch == 1) {
            // A change goes to the record's own address with the ETag it was read with.
            const Json change = {{"d", {{definition->formFields->back().name, "changed"}}}};
            const RestAnswer answer = test::restClients().clientOf(instance)->patch(address, change);
            ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
            EXPECT_EQ((*answer)->statusCode, 204) << (*answer)->body;
            EXPECT_EQ(server.lastRequest().method, "PATCH");
            // Everything from the first parenthesis on is the key predicate: an address ending in
            // "A_PurchaseOrder('4500000001')" gives "('4500000001')", the form in which the
            // service looks up a row.
            const std::string predicate = address.substr(address.find('('));
            EXPECT_EQ(service.find(entityPath, predicate)->data[definition->formFields->back().name], "changed");
        }
    }
}

TEST_F(SapHanaCloudEndToEnd, AWriteCarriesTheFetchedTokenAndOnlyTheNameValuePairsOfTheSessionCookies)
{
    const std::string order = pathOf("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder('4500000001')");
    // The change is sent without reading the record first, so the client has to get the token, the
    // cookies and the ETag by itself.
    const RestAnswer answer = test::restClients().clientOf(instance)
                                  ->patch(server.baseUrl() + order, {{"d", {{"Supplier", "17300002"}}}});
    ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
    EXPECT_EQ((*answer)->statusCode, 204) << (*answer)->body;

    const std::vector<RecordedRequest> seen = server.requests();
    // The whole write takes two requests: a GET that asks for the token and the PATCH that uses
    // it. The checks below depend on that order.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].header("x-csrf-token"), "fetch");
    EXPECT_EQ(seen[1].method, "PATCH");
    EXPECT_EQ(seen[1].path, order);
    // The cookies go back joined by a semicolon and a space. Comparing the full header makes the
    // test fail if an attribute of a cookie, such as its path, is sent back with it.
    EXPECT_EQ(seen[1].header("cookie"), kSessionCookie + "; " + kClientCookie);
    EXPECT_EQ(seen[1].header("x-csrf-token"), sap::kToken);
    // The test hands the client no ETag, so this value has to come from the answer to the GET
    // before it.
    EXPECT_EQ(seen[1].header("if-match"), "W/\"datetimeoffset'2024-05-01T10:00:00.1234567Z'\"");
    // The PATCH goes out without the Basic header; the cookies and the token checked above are
    // what it carries instead.
    EXPECT_EQ(seen[1].header("authorization"), std::nullopt);
    EXPECT_EQ(service.find("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder", "('4500000001')")->data["Supplier"],
              "17300002");
}

// Three saves of one record are compared: one with an outdated version, one after reading again,
// and one straight after a successful save without another read.
TEST_F(SapHanaCloudEndToEnd, AChangeSavedFromAFormNamesTheVersionTheRecordWasReadWith)
{
    const MenuPath orders = application.menuPath("SAP_PURCHASE_ORDERS");
    const std::shared_ptr<EntityDefinition> definition = application.openMenuPath(orders);
    ASSERT_TRUE(definition);
    const std::string set = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder";
    const std::string address = server.baseUrl() + pathOf(set + "('4500000001')");
    // This is a reference to the service's own row, not a copy. Raising its version below changes
    // what the service compares with, and the checks of its data see the current state.
    sap::Row& row = *service.find(set, "('4500000001')");
    // The record as a form reads it, with a change typed into it.
    const auto readForChange = [&] {
        // Without clearing the caches, the second read could be answered from the first one and
        // bring back the old version.
        test::session().clearAllCaches();
        // The typed change is keyed by the record's address and then by field, so the address used
        // here must be the one the record was opened at.
        const FormHeaderPtr record = openRecord(instance, orders, definition, address).formHeader;
        *record->changedData = Json{{address, {{"Supplier", "17300002"}}}};
        return record;
    };

    // Someone else changes the record after it was read: the change is refused.
    const FormHeaderPtr stale = readForChange();
    // The ETag is taken before the version is raised, since it is worked out from the row as it
    // stands at the moment of the call.
    const std::string readEtag = sap::etagOf(row);
    // Only the version moves and the data stays, so the supplier checked after the refusal can
    // differ from 17300001 only if the refused change was written after all.
    ++row.version;
    const PartEnd staleEnd =
        FormHeaderRepositoryCloud(SaveRequestParts::of(test::session()), instance, *stale).saveCloudEntityChangedData().part.ended;
    const RecordedRequest refused = server.lastRequest();
    EXPECT_EQ(refused.method, "PATCH");
    // The save must name the version the form was read with. Had it fetched the current ETag just
    // before writing, the other person's change would be overwritten without notice.
    EXPECT_EQ(refused.header("if-match"), readEtag);
    EXPECT_EQ(refused.header("x-csrf-token"), sap::kToken);
    EXPECT_EQ(staleEnd.end, SaveEnd::refused);
    // The end of the save carries the service's own reason, so the user can be told why the change
    // was refused.
    EXPECT_NE(staleEnd.message.find("Precondition failed"), std::string::npos) << staleEnd.message;
    EXPECT_EQ(row.data["Supplier"], "17300001");

    // Read again, the same change goes through.
    const FormHeaderPtr fresh = readForChange();
    // Noted before the save, because the row may have moved on to another version once the change
    // is in.
    const std::string freshEtag = sap::etagOf(row);
    const PartEnd freshEnd =
        FormHeaderRepositoryCloud(SaveRequestParts::of(test::session()), instance, *fresh).saveCloudEntityChangedData().part.ended;
    EXPECT_EQ(server.lastRequest().header("if-match"), freshEtag);
    EXPECT_EQ(freshEnd.end, SaveEnd::landed) << freshEnd.message;
    EXPECT_EQ(row.data["Supplier"], "17300002");

    // The version the service answered with is the one the next change names.
    *fresh->changedData = Json{{address, {{"Supplier", "17400001"}}}};
    // The record is not read again between these two saves, so the form has to work with the
    // version it took from the previous answer.
    const PartEnd nextEnd =
        FormHeaderRepositoryCloud(SaveRequestParts::of(test::session()), instance, *fresh).saveCloudEntityChangedData().part.ended;
    EXPECT_EQ(nextEnd.end, SaveEnd::landed) << nextEnd.message;
    EXPECT_EQ(row.data["Supplier"], "17400001");
}

// A supplier found by its account group on the search screen, with the fields its
// entity has; a new purchase order whose second save changes the record the first made,
// at the address the service named.
TEST_F(SapHanaCloudEndToEnd, SuppliersAreFoundAndANewOrderChangesAfterItsCreate)
{
    const MenuPath suppliers = application.menuPath("SAP_SUPPLIERS");
    SearchRoad supplierRoad(instance, suppliers, application.openMenuPath(suppliers));
    const ResultPageView found = supplierRoad.search({{"SupplierAccountGroup", "KRED"}});
    // The filter is compared as exact text, double spaces included, so even a change of spacing
    // where filters are built shows up here.
    EXPECT_EQ(queryParameters(server.lastRequest())["$filter"], "( SupplierAccountGroup eq  'KRED'  )");
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(found.rows[0]["Supplier"], "17400001");

    const MenuPath orders = application.menuPath("SAP_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const auto created = road.createNew();
    ASSERT_TRUE(created);
    const FormHeaderPtr order = created->formHeaderService().formHeader;
    // The values are typed in as text, field by field, the way a user fills the form; no order
    // number is among them.
    for (const auto& [field, text] : {std::pair{"CompanyCode", "1710"}, std::pair{"PurchaseOrderType", "NB"},
                                      std::pair{"Supplier", "17400001"}})
        typeInto(order, field, text);
    EXPECT_EQ(save(*created)->status, FormHeaderStatus::updated) << order->statusMessage.value_or("");
    const std::string set = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder";
    EXPECT_EQ(lastWrite(server).method + " " + lastWrite(server).path, "POST " + pathOf(set));
    // The service starts with two purchase orders, so the new one is the third.
    ASSERT_EQ(service.set(set).rows.size(), 3u);
    // The test never typed a key, so the predicate is built from the row the service stored last.
    const std::string predicate = predicateOf(service.set(set), service.set(set).rows.back().data);

    // The same form is saved a second time. It has to remember that its record now exists, or this
    // save would post another order instead of changing the first.
    typeInto(order, "DocumentCurrency", "EUR");
    EXPECT_EQ(save(*created)->status, FormHeaderStatus::updated) << order->statusMessage.value_or("");
    const RecordedRequest patch = server.lastRequest();
    EXPECT_EQ(patch.method + " " + patch.path, "PATCH " + pathOf(set + predicate));
    EXPECT_EQ(patch.header("if-match"), "W/\"datetimeoffset'2024-05-01T10:00:00.1234567Z'\"") << "the version it was made in";
    EXPECT_EQ(service.set(set).rows.size(), 3u) << "created once";
    EXPECT_EQ(service.find(set, predicate)->data["DocumentCurrency"], "EUR");
}

// The service makes the order but names it only on another host, in its "__metadata" and
// in the Location header. Neither is taken, and SAP addresses a record by no key the
// program builds: the form says plainly that the order was made and how to reach it, and
// nothing is read or written at the other address.
TEST_F(SapHanaCloudEndToEnd, AnOrderNamedOnAnotherHostIsNotTakenAndTheFormSaysSo)
{
    const std::string elsewhere = "https://elsewhere.example/sap/opu/odata/sap/API_PURCHASEORDER_PROCESS_SRV/"
                                  "A_PurchaseOrder('4500000099')";
    // Only the answer to a successful create is altered; other answers, such as the one that
    // brings the token, pass unchanged. The address is captured by reference and must outlive the
    // requests of this test.
    server.alterAnswers([&elsewhere](const RecordedRequest& request, FakeReply& reply) {
        if (request.method != "POST" || reply.status != 201)
            return;
        Json body = Json::parse(reply.body);
        // Both places are changed, since one left alone would still give the program an address on
        // the right host to take.
        body["d"]["__metadata"]["uri"] = elsewhere;
        reply.body = body.dump();
        for (auto& [name, value] : reply.headers)
            if (name == "Location")
                value = elsewhere;
    });
    const MenuPath orders = application.menuPath("SAP_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const auto created = road.createNew();
    ASSERT_TRUE(created);
    const FormHeaderPtr order = created->formHeaderService().formHeader;
    for (const auto& [field, text] : {std::pair{"CompanyCode", "1710"}, std::pair{"PurchaseOrderType", "NB"},
                                      std::pair{"Supplier", "17400001"}})
        typeInto(order, field, text);
    // The count is taken before the save, so the checks at the end look only at requests sent from
    // here on.
    const std::size_t first = server.requests().size();
    ASSERT_EQ(save(*created)->status, FormHeaderStatus::updated) << order->statusMessage.value_or("");

    const std::string set = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder";
    // The order exists in the service although its address was not taken, which is why the save
    // still ends as updated and not as failed.
    EXPECT_EQ(service.set(set).rows.size(), 3u);
    // With no address kept, the form has nothing that a later read or change could be sent to.
    EXPECT_EQ(order->entityPath, std::nullopt);
    const FormOutcome shown = toldOf(*created);
    EXPECT_EQ(shown.channel, FormOutcome::Channel::formMessage);
    // The whole text is compared: first the address that was not taken and the host it should be
    // under, then what to do next, and on a line of its own the order with the number the service
    // gave it.
    EXPECT_EQ(shown.wholeText(),
              "The record was created, but its address in the service's answer is not taken: the address " + elsewhere
                  + " is not under the service's address " + server.baseUrl()
                  + ". Open the record from a search to read or change it.\nCreated: Purchase Order "
                  + service.set(set).rows.back().data.value("PurchaseOrder", ""));
    EXPECT_EQ(shown.color, kWarningAmber);
    EXPECT_EQ(writesSince(server, first), std::vector<std::string>{"POST " + pathOf(set)});
    // The check before this one covers writes only; the loop goes through the reads as well.
    for (std::size_t i = first; i < server.requests().size(); ++i)
        EXPECT_EQ(server.requests()[i].path.find("elsewhere"), std::string::npos) << server.requests()[i].path;
}

// "Create New" in the menu of an open purchase order with items: a POST to the entity set,
// the items tab of the new order starting with one empty item; the open order is never
// written.
TEST_F(SapHanaCloudEndToEnd, CreateNewFromAnOpenOrderMakesANewOrderAndNeverWritesTheOpenOne)
{
    const MenuPath orders = application.menuPath("SAP_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    // The search by supplier puts order 4500000001 in the first row, the one the later comparisons
    // look up by its key.
    const auto form = road.open(road.search({{"Supplier", "17300001"}}).rows.at(0));
    ASSERT_TRUE(form);
    const std::string set = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder";
    // This is a copy, so it keeps the data and version from before the save, and the open order
    // can be compared with it at the end.
    const sap::Row open = *service.find(set, "('4500000001')");
    const std::size_t count = service.set(set).rows.size();

    const CreatedFromOpen made = createNewFromOpen(
        *form, server, {{"CompanyCode", "1710"}, {"PurchaseOrderType", "NB"}, {"Supplier", "17300002"}});
    ASSERT_TRUE(made.saved);
    ASSERT_EQ(made.saved->status, FormHeaderStatus::updated) << made.saved->statusMessage.value_or("");
    for (const auto& [tab, rows] : made.childRows)
        EXPECT_EQ(rows, 1u) << tab << ": an empty item to type into";
    // The loop above passes when there are no child tabs at all, so this check makes sure that it
    // had something to look at.
    EXPECT_FALSE(made.childRows.empty());
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST " + pathOf(set)});
    ASSERT_EQ(service.set(set).rows.size(), count + 1);
    EXPECT_EQ(service.set(set).rows.back().data["Supplier"], "17300002");
    EXPECT_EQ(service.find(set, "('4500000001')")->data, open.data);
    EXPECT_EQ(service.find(set, "('4500000001')")->version, open.version);
}

// The search form of every menu path asks only for lists the service keeps: the plants
// come from the plant service.
TEST_F(SapHanaCloudEndToEnd, EverySearchFormAsksOnlyForListsTheServiceHas)
{
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        // Building the road opens the search form, and that alone sends the requests examined
        // below; no search is run.
        SearchRoad road(instance, path, definition);
    }
    // With no request recorded the loop would prove nothing, so at least one is required first.
    ASSERT_FALSE(server.requests().empty());
    for (const RecordedRequest& request : server.requests())
        EXPECT_EQ(request.path, pathOf("API_PLANT_SRV/A_Plant"));
    // The kept list is found under a name that starts with the instance's code S4 and the entity
    // path. It maps each plant's key to the name shown for it.
    EXPECT_EQ(test::keptList("S4-API_PLANT_SRV/A_Plant-Plant"), Json({{"1710", "Plant 1 US"}, {"1010", "Plant 1 DE"}}));
}

TEST_F(SapHanaCloudEndToEnd, TheSearchScreenFiltersPurchaseOrdersAndPagesOn)
{
    const MenuPath path = application.menuPath("SAP_PURCHASE_ORDERS");
    const std::shared_ptr<EntityDefinition> definition = application.openMenuPath(path);
    ASSERT_TRUE(definition);
    // A page size of one spreads the two orders over two pages, so paging can be tested without
    // more data.
    const auto first = searchFirstPage(instance, path, definition, {}, 1);
    const std::string orders = pathOf("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder");
    EXPECT_EQ(server.received().back(), "GET " + orders + "?$top=1");
    ASSERT_EQ(first->searchResult->items->size(), 1u);
    EXPECT_EQ(firstCardTitle(first), "Purchase Order : 4500000001 | Company Code : 1710  ");

    // Called with false, the search goes on from the page it has instead of starting over: one row
    // was read, so the next request skips one and brings the second order.
    const auto next = first->startSearchResultsForCloud(false);
    ASSERT_TRUE(next);
    EXPECT_EQ(server.received().back(), "GET " + orders + "?$top=1&$skip=1");
    EXPECT_EQ((*(*next)->searchResult->items)[0]["PurchaseOrder"], "4500000002");

    // The filtered search is a new one, so it starts at the first page again and does not carry on
    // the skip from above.
    const auto filtered = searchFirstPage(instance, path, definition, {{"Supplier", "17300002", "="}}, 1);
    EXPECT_EQ(queryParameters(server.lastRequest())["$filter"], "( Supplier eq  '17300002'  )");
    ASSERT_EQ(filtered->searchResult->items->size(), 1u);
    EXPECT_EQ((*filtered->searchResult->items)[0]["PurchaseOrder"], "4500000002");
}

TEST_F(SapHanaCloudEndToEnd, ItemsTabReadsTheNavigationOnTheInstanceHostAndSuppliersFillTheList)
{
    const std::string host = "127.0.0.1:" + server.baseUrl().substr(server.baseUrl().rfind(':') + 1);
    const FormHeaderPtr record = openFirstOrder();
    ASSERT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
    ASSERT_EQ(record->childForms->count("PurchaseOrderItem"), 1u);

    const Json items = readChildTab(instance, *record, "PurchaseOrderItem");
    ASSERT_EQ(items.size(), 2u) << items.dump();
    EXPECT_EQ(items[1]["Material"], "TG12");
    const RecordedRequest itemsRead = server.lastRequest();
    // The items are read through the order's own address with the navigation name added, not by a
    // filter on the item set.
    EXPECT_EQ(itemsRead.path,
              pathOf("API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder('4500000001')/to_PurchaseOrderItem"));
    EXPECT_EQ(itemsRead.header("host"), host);
    EXPECT_EQ(itemsRead.header("authorization"), "Basic " + encodeBase64(kUser + ":" + kPassword));

    // The list's path brings a filter of its own. The read has to keep it and add its row limit
    // beside it, as the two parameters checked below show.
    const auto suppliers = readListOfValues(instance, record->entityDefinition,
                                            {.formField = "Supplier",
                                             .entityPath = "API_BUSINESS_PARTNER/A_Supplier?$filter=SupplierAccountGroup eq 'SUPL'",
                                             .codeMember = "Supplier", .labelMember = "SupplierName"});
    ASSERT_TRUE(suppliers && *suppliers);
    // Each supplier's code is mapped to its name. Supplier 17400001 is missing because its account
    // group is KRED, not SUPL.
    EXPECT_EQ(**suppliers, (Json{{"17300001", "Domestic US Supplier 1"}, {"17300002", "Domestic US Supplier 2"}}));
    const RecordedRequest listRead = server.lastRequest();
    EXPECT_EQ(listRead.path, pathOf("API_BUSINESS_PARTNER/A_Supplier"));
    EXPECT_EQ(queryParameters(listRead)["$top"], "200");
    EXPECT_EQ(queryParameters(listRead)["$filter"], "SupplierAccountGroup eq 'SUPL'");
}

// The service names its navigation on another host: the items tab is not read there (without
// the credentials) nor on the instance's host, and says which host the link names.
TEST_F(SapHanaCloudEndToEnd, ANavigationOnAnotherHostIsRefusedNamingThatHost)
{
    const std::string port = server.baseUrl().substr(server.baseUrl().rfind(':'));
    // The name "localhost" with the same port usually leads to this very server, so the refusal
    // must come from comparing hosts and not from a failed connection. It is set before the order
    // is opened, because the links arrive with the record.
    service.linkHost = "localhost" + port;
    const FormHeaderPtr record = openFirstOrder();
    ASSERT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
    // Counted after the order was opened, so an equal count at the end shows that the refused tab
    // sent nothing to this server.
    const std::size_t sent = server.requests().size();

    const auto items = childTabRows(instance, *record, "PurchaseOrderItem");
    ASSERT_FALSE(items) << items->dump();
    EXPECT_EQ(items.error(), "The child data is not read: its address names the host http://localhost" + port +
                                 ", not the instance's host " + server.baseUrl());
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(SapHanaCloudEndToEnd, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath suppliers = application.menuPath("SAP_SUPPLIERS");
    const auto definition = application.openMenuPath(suppliers);
    ASSERT_TRUE(definition);
    // The criteria run against rows that the table supplies through holdRows, so the results do
    // not depend on the suppliers the service starts with.
    runTypedCriteriaTable({.instance = instance,
                           .path = suppliers,
                           .definition = definition,
                           .textField = "SupplierName",
                           .codeField = "SupplierAccountGroup",
                           .holdRows = [&](std::vector<Json> rows) {
                               // Each row gets a supplier number of its own, 17500000, 17500001
                               // and so on, because that field is the key and rows sharing one
                               // could not be told apart. The rows are taken by value so that they
                               // can be changed here.
                               for (std::size_t n = 0; n < rows.size(); ++n)
                                   rows[n]["Supplier"] = std::to_string(17500000 + n);
                               service.hold("API_BUSINESS_PARTNER/A_Supplier", rows);
                           },
                           .offersNotEqual = true,
                           .percentWidens = false,
                           .lookupPath = EntityUrls::getFullEntityUrl(test::session().settings(), &instance,
                                                                      definition.get())});
}

}  // namespace
}  // namespace plexar::test
