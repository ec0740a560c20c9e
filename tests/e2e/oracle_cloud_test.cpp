// Oracle Cloud Applications end to end: the bundled application against a service with
// the path layout of the Fusion REST API (resources under
// /fscmRestApi/resources/<version>), its Basic login, its ADF media types and the links
// of its items, which answers 404 to any other address.
#include <gtest/gtest.h>

#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "core/form_links/recording_link_navigator.h"
#include "e2e/end_to_end_test.h"
#include "e2e/oracle_cloud_service.h"
#include "e2e/program_roads.h"
#include "e2e/service_server.h"
#include "e2e/typed_criteria_table.h"
#include "form/record_delete.h"
#include "form_links/record_links.h"
#include "form/rest_cloud.h"
#include "form_model/form_tab_documents.h"
#include "lookup/lookup_search.h"
#include "form/form_header_repository_cloud.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/value_text.h"
#include "support/kept_lists.h"

namespace plexar::test {
namespace {

// The name and password are the ones the fixture's constructor logs in with. Basic login sends the
// base64 form of "name:password", so a change in one place needs the same change in the other.
const std::string kBasicLogin = "Basic " + encodeBase64("casey.brown:Welcome1");

// Walks the row's links and returns the address of the first one whose rel is "self". A row
// without links, or without a self link, gives an empty text rather than a failure.
std::string selfHref(const Json& row)
{
    for (const Json& link : row.value("links", Json::array()))
        if (link.value("rel", "") == "self")
            return link.value("href", "");
    return "";
}

// The last field a user may type text into.
const MenuFormField& editableTextField(const EntityDefinition& definition)
{
    // The result refers into the definition's fields, so those must outlive it, and at least one
    // of them must be an editable text field.
    const MenuFormField* found = nullptr;
    // The loop does not stop at a match, so a later one replaces an earlier one. A field counts as
    // editable when its isReadonly is anything but true.
    for (const MenuFormField& field : *definition.formFields)
        if (field.inputType == InputType::textField && field.isReadonly != true)
            found = &field;
    return *found;
}

// Compares the keys as text, because the key sought is cut from an address while the stored one
// may be a number: 300101 matches "300101".
bool holdsKey(const Json& items, const std::string& keyName, const std::string& key)
{
    for (const Json& item : items)
        if (textForm(item[keyName]) == key)
            return true;
    return false;
}

// A record of the definition holding a value for each required field.
Json newRecord(const EntityDefinition& definition)
{
    Json record = Json::object();
    // Fields that are not required stay out of the record. A required number field gets 3, and a
    // required field of another type gets a text made from its name, so a field named Supplier
    // would hold "New Supplier".
    for (const MenuFormField& field : *definition.formFields)
        if (field.isRequired == true)
            record[field.name] = field.inputType == InputType::number ? Json(3) : Json("New " + field.name);
    return record;
}

// GoogleTest builds a new fixture for each test, so the login in the constructor runs before each
// test body. The tests that compare the whole of server.received() rely on that login leaving no
// request in the list.
class OracleCloudEndToEnd : public EndToEndTest<OracleCloudService> {
protected:
    OracleCloudEndToEnd() : EndToEndTest("ORACLE")
    {
        // The baseApi has to equal the version at the end of kOracleRoot, since the service
        // answers 404 outside that path. The hostName is the running server's own address, which
        // the expected self links also start with.
        instance = application.logIn({.name = "Fusion Test", .code = "FUSION", .type = "oracleCloud",
                                      .authorizationType = "basic", .hostName = server.baseUrl(),
                                      .baseApi = "11.13.18.05"},
                                     "casey.brown", "Welcome1");
    }

    // Costs one GET of purchaseOrders with limit=200, which a test that lists its requests has to
    // count. The first row is order US164 with key 300100, the second US165 with key 300101.
    Json purchaseOrderRows()
    {
        return readFirstPage(instance, *application.openMenuPath(application.menuPath("ORA_PURCHASE_ORDERS")));
    }

    // The purchase order of a search result row, opened at the row's link.
    FormHeaderPtr openPurchaseOrder(const Json& row)
    {
        // The record is read at the row's self link and not at an address put together here, so
        // this adds one GET such as purchaseOrders/300101.
        const MenuPath path = application.menuPath("ORA_PURCHASE_ORDERS");
        return openRecord(instance, path, application.openMenuPath(path), selfHref(row)).formHeader;
    }
};

TEST_F(OracleCloudEndToEnd, EveryMenuPathIsDiscoveredAndReadsItsFirstPage)
{
    // Collects the requests in the order they must arrive: for each path one read of a single
    // record to learn the fields, then one read of the first page.
    std::vector<std::string> expected;
    for (const MenuPath& path : application.menuPaths()) {
        if (path.pathType == "CHILD")
            continue;  // read through its parent record (below)
        const std::string resource = path.pathUrl.value_or("");
        SCOPED_TRACE(resource);
        const Json stored = service.items(resource);

        // A menu element without stored fields learns them from one record.
        std::vector<std::string> names;
        // The service keeps its records without links and adds them to its answers, so the
        // discovered names are the stored ones followed by "links". The comparison is sensitive to
        // order.
        for (const auto& [name, value] : stored[0].items())
            names.push_back(name);
        names.push_back("links");
        EXPECT_EQ(application.discoverElements(path), names);

        const auto definition = application.openMenuPath(path);
        ASSERT_TRUE(definition);
        const Json rows = readFirstPage(instance, *definition);
        // A page of 200 has to hold all stored items. The check is fatal because the first row is
        // read right after it.
        ASSERT_EQ(rows.size(), stored.size());
        // The key attribute differs from resource to resource, so its name is looked up; for
        // purchaseOrders it is POHeaderId, and the first self link ends in /purchaseOrders/300100.
        const std::string key = oracleResources()[resource]["key"];
        EXPECT_EQ(rows[0][key], stored[0][key]);
        EXPECT_EQ(selfHref(rows[0]),
                  server.baseUrl() + kOracleRoot + "/" + resource + "/" + textForm(stored[0][key]));

        expected.push_back("GET " + kOracleRoot + "/" + resource + "?limit=1");
        expected.push_back("GET " + kOracleRoot + "/" + resource + "?limit=200");
    }
    // Compares the full list, so an extra request, such as one sent while a menu path is opened,
    // fails the test as surely as a missing one.
    EXPECT_EQ(server.received(), expected);
    for (const RecordedRequest& request : server.requests())
        EXPECT_EQ(request.header("Authorization"), kBasicLogin);
}

// The search form of every menu path asks only for lists the service keeps: its fixed
// organisation lists come from the inventory organisations, the others are not asked for.
TEST_F(OracleCloudEndToEnd, EverySearchFormAsksOnlyForListsTheServiceHas)
{
    for (const auto& [path, definition] : application.openedMenuPaths()) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        // No search is run on the road, so the requests checked below are those that preparing the
        // search forms causes.
        SearchRoad road(instance, path, definition);
    }
    // Without this check the loop below would pass with no requests at all.
    ASSERT_FALSE(server.requests().empty());
    for (const RecordedRequest& request : server.requests())
        EXPECT_EQ(request.path, kOracleRoot + "/inventoryOrganizations");
    // The kept list is named after the instance code, the resource and the attribute. It maps each
    // code to its label, and here both are the organization code.
    EXPECT_EQ(test::keptList("FUSION-inventoryOrganizations-OrganizationCode"), Json({{"M1", "M1"}, {"M2", "M2"}}));
}

// The service starts with two purchase orders, so a page size of 1 gives exactly two pages and
// lets the test see hasMore in both states.
TEST_F(OracleCloudEndToEnd, TheSearchScreenFiltersPurchaseOrdersAndPagesOn)
{
    const MenuPath path = application.menuPath("ORA_PURCHASE_ORDERS");
    const auto definition = application.openMenuPath(path);
    ASSERT_TRUE(definition);
    const auto first = searchFirstPage(instance, path, definition, {}, 1);
    // Without criteria the address keeps its leading "&" after the question mark, where the q
    // parameter stands in the filtered search below.
    EXPECT_EQ(server.received().back(), "GET " + kOracleRoot + "/purchaseOrders?&limit=1");
    const SearchResult& page = *first->searchResult;
    ASSERT_EQ(page.items->size(), 1u);
    EXPECT_EQ(firstCardTitle(first), "Order Number : US164 | Procurement BU : Vision Operations  ");
    // The page starts at offset 0 with limit 1, and 0 + 1 is less than the 2 stored orders, so
    // more rows follow.
    EXPECT_EQ(page.hasMore, true);
    EXPECT_EQ(page.offset, 0);
    EXPECT_TRUE(page.links);

    // Goes on from the first result: its offset 0 plus the page size 1 gives offset=1 in the next
    // request. There 1 + 1 is no longer less than 2, so hasMore turns false.
    const auto next = first->startSearchResultsForCloud(false);
    ASSERT_TRUE(next);
    EXPECT_EQ(server.received().back(), "GET " + kOracleRoot + "/purchaseOrders?&limit=1&offset=1");
    EXPECT_EQ((*(*next)->searchResult->items)[0]["OrderNumber"], "US165");
    EXPECT_EQ((*next)->searchResult->hasMore, false);

    // The criterion's member, value and operator become q=OrderNumber='US165', with the value in
    // single quotes. The limit stays, and no offset is sent for a first page.
    const auto filtered = searchFirstPage(instance, path, definition, {{"OrderNumber", "US165", "="}}, 1);
    EXPECT_EQ(server.received().back(), "GET " + kOracleRoot + "/purchaseOrders?q=OrderNumber='US165'&limit=1");
    ASSERT_EQ(filtered->searchResult->items->size(), 1u);
    EXPECT_EQ((*filtered->searchResult->items)[0]["POHeaderId"], 300101);
}

// Follows an order from its result row to its record and on to its lines, with each address taken
// from the answer before it.
TEST_F(OracleCloudEndToEnd, PurchaseOrderOpensAtItsLinkWithItsLinesTab)
{
    const Json rows = purchaseOrderRows();
    ASSERT_EQ(rows.size(), 2u);
    const FormHeaderPtr order = openPurchaseOrder(rows[1]);

    ASSERT_EQ(order->status, FormHeaderStatus::loaded);
    EXPECT_EQ(order->formData->at("OrderNumber"), "US165");
    EXPECT_EQ(order->name, "purchaseOrders");
    // The child forms of an opened record are keyed by the menu path code of the tab, and each
    // carries the address its rows are read from.
    ASSERT_EQ(order->childForms->count("ORA_PURCHASE_ORDER_LINES"), 1u);
    EXPECT_EQ(order->childForms->at("ORA_PURCHASE_ORDER_LINES")->fullEntityPath,
              selfHref(rows[1]) + "/child/lines");

    const Json lines = readChildTab(instance, *order, "ORA_PURCHASE_ORDER_LINES");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["Description"], "Consulting");
    // Three reads and no more: the result page, the record at its self link, and the collection
    // below that record.
    EXPECT_EQ(server.received(),
              (std::vector<std::string>{"GET " + kOracleRoot + "/purchaseOrders?limit=200",
                                        "GET " + kOracleRoot + "/purchaseOrders/300101",
                                        "GET " + kOracleRoot + "/purchaseOrders/300101/child/lines"}));
}

// The service names itself "localhost" in its child links while the instance knows it
// as 127.0.0.1: the lines are read on the instance's host, with its login.
// A child link on another host is read neither there with the instance's credentials nor
// on the instance's host: the tab says which host the link names, and nothing is sent.
TEST_F(OracleCloudEndToEnd, AChildLinkOnAnotherHostIsRefusedNamingThatHost)
{
    const std::string base = server.baseUrl();
    const std::string otherHost = "http://localhost" + base.substr(base.rfind(':'));
    // Has to come before the order is read, because the order's child links are taken from that
    // answer. The self links keep the instance's host, so the order itself still loads.
    service.nameItselfInChildLinks(otherHost);
    const FormHeaderPtr order = openPurchaseOrder(purchaseOrderRows().at(0));
    ASSERT_EQ(order->status, FormHeaderStatus::loaded);
    // Counted after the order is open, so that the last check covers the attempt to read the lines
    // alone.
    const std::size_t sent = server.requests().size();

    const auto lines = childTabRows(instance, *order, "ORA_PURCHASE_ORDER_LINES");
    ASSERT_FALSE(lines) << lines->dump();
    EXPECT_EQ(lines.error(),
              "The child data is not read: its address names the host " + otherHost + ", not the instance's host " + base);
    EXPECT_EQ(server.requests().size(), sent);
}

// The record's links become a lines button; its press reads the lines with the login and
// keeps them as a child document, which the rebuilt links then show as a panel of rows.
TEST_F(OracleCloudEndToEnd, LinesButtonOfAPurchaseOrderShowsItsLines)
{
    const Json rows = purchaseOrderRows();
    const FormHeaderPtr order = openPurchaseOrder(rows.at(0));
    ASSERT_EQ(order->status, FormHeaderStatus::loaded);
    const RecordLinkContext context{.appInstance = instance, .formHeader = order, .parentFormHeader = nullptr,
                                    .menuPath = nullptr, .formTabTitle = {"Basics", "basics", {}}};
    // Builds the parts afresh at each call from the order's present state. The test calls it
    // before and after the press, and the difference shows what the press has kept.
    auto linkParts = [&] {
        return RecordLinks::getButtonWidgetForLinks(context, std::nullopt, "links", order->formData->at("links"));
    };
    const LinkParts parts = linkParts();
    // Two parts before the press, the second of them the lines button. The check is fatal because
    // parts[1] is read next.
    ASSERT_EQ(parts.size(), 2u);
    const FormButtonElement::Link lines = std::get<LinkButton>(parts[1]).link;
    EXPECT_EQ(lines.href, selfHref(rows[0]) + "/child/lines");
    EXPECT_EQ(order->fullEntityPath, selfHref(rows[0]));

    ShowFormCubit cubit({.appInstance = instance, .formHeader = order, .formTabTitle = context.formTabTitle});
    RecordingLinkNavigator navigator;
    FormButtonElement button(RecordLinks::pressParams(context, lines));
    // The press has done its work when it returns, so the state, the navigator's log and the last
    // request can be checked without waiting.
    ASSERT_TRUE(button.onPress(test::session(), cubit, navigator));
    EXPECT_EQ(cubit.state().kind, ShowFormStateKind::fetchingNewDataCompleted);
    // One progress display is opened and one closed; a missing close would leave the user in front
    // of it.
    EXPECT_EQ(navigator.log, (std::vector<std::string>{"progress 1", "close 1"}));
    EXPECT_EQ(server.lastRequest().path, kOracleRoot + "/purchaseOrders/300100/child/lines");
    EXPECT_EQ(server.lastRequest().header("Authorization"), kBasicLogin);
    // The rows read by the button are kept under the link's address, whereas the form of the lines
    // tab is kept under its menu path code.
    EXPECT_EQ(order->childForms->at(lines.href)->formData->at("items").at(0).at("Item"), "AS54888");

    const LinkParts rebuilt = linkParts();
    // The two earlier parts remain, and the panel for the kept rows is added behind them as the
    // third.
    ASSERT_EQ(rebuilt.size(), 3u);
    EXPECT_EQ(std::get<CollectionPanel>(rebuilt[2]).title, "Lines");
    EXPECT_EQ(std::get<CollectionPanel>(rebuilt[2]).rowTitles.size(), 1u);
}

// A child tab loads its collection once; returning to the tab sends nothing.
TEST_F(OracleCloudEndToEnd, LinesTabLoadsItsRowsOnce)
{
    const FormHeaderPtr order = openPurchaseOrder(purchaseOrderRows().at(1));
    // Both calls of open share this one object and the same order, as two visits to a tab of one
    // open form would.
    OpenForms openForms;
    auto open = [&] {
        return *FormTabDocuments::documentFor(RestCloudParts::of(test::session()), order,
                                              {"Purchase Order Lines", "ORA_PURCHASE_ORDER_LINES", {}}, instance,
                                              false, openForms);
    };
    const FormHeaderPtr lines = open();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->formData->at("items").at(0).at("Description"), "Consulting");
    const std::size_t sent = server.requests().size();
    EXPECT_EQ(server.lastRequest().path, kOracleRoot + "/purchaseOrders/300101/child/lines");
    // The second call gives back the very document of the first, and the unchanged request count
    // proves that it came without a read.
    EXPECT_EQ(open(), lines);
    EXPECT_EQ(server.requests().size(), sent);
}

// A line's number typed in the lines' table is text; the service takes numbers only as
// numbers, so they leave as numbers, as for the Dynamics kinds.
TEST_F(OracleCloudEndToEnd, AChangedLineGoesOutWithItsNumbersAsNumbers)
{
    const FormHeaderPtr order = openPurchaseOrder(purchaseOrderRows().at(0));
    OpenForms openForms;
    const FormHeaderPtr tab = *FormTabDocuments::documentFor(RestCloudParts::of(test::session()), order,
                                                             {"Purchase Order Lines", "ORA_PURCHASE_ORDER_LINES", {}},
                                                             instance, false, openForms);
    ASSERT_TRUE(tab);
    // The whole row as it was read serves as the line's unchanged data; the typed values go into
    // changedData apart from it.
    const Json row = tab->formData->at("items").at(0);
    const std::string href = selfHref(row);
    EXPECT_EQ(href, server.baseUrl() + kOracleRoot + "/purchaseOrders/300100/child/lines/1");

    // The line as the save walk posts it: its changes under its own address.
    const FormHeaderPtr line = FormHeader::withEntity(href, tab->entityDefinition);
    // Update mode makes the save a PATCH to the line's own address. The changes are keyed by that
    // same address, so both have to come from one href.
    line->formViewMode = FormViewMode::update;
    line->formData = row;
    *line->changedData = Json{{href, {{"Quantity", "12"}, {"Price", "260.5"}, {"Description", "Desk 42"}}}};
    const PartEnd ended =
        FormHeaderRepositoryCloud(SaveRequestParts::of(test::session()), instance, *line).saveCloudEntityChangedData().part.ended;

    EXPECT_EQ(ended.end, SaveEnd::landed) << ended.message;
    EXPECT_EQ(server.received().back(), "PATCH " + kOracleRoot + "/purchaseOrders/300100/child/lines/1");
    // The body holds the three changed attributes alone. "12" and "260.5" leave as the numbers 12
    // and 260.5, while "Desk 42" stays a text despite its digits.
    EXPECT_EQ(server.lastRequest().body, R"({"Quantity":12,"Price":260.5,"Description":"Desk 42"})");
    // Reads the line back from the service, so the test does not rest on the request alone.
    const Json stored = service.children("purchaseOrders", "300100", "lines").at(0);
    EXPECT_EQ(stored["Quantity"], 12);
    EXPECT_EQ(stored["Description"], "Desk 42");
}

// A line of a requisition may keep its own line number or take a free one; the number of
// another line of the same requisition is refused, as on a new line, and the failure
// reaches the form.
TEST_F(OracleCloudEndToEnd, AChangedLineNumberMustNotBeAnotherLinesOfItsRecord)
{
    const MenuPath requisitions = application.menuPath("ORA_PURCHASE_REQUISITIONS");
    const FormHeaderPtr requisition =
        openRecord(instance, requisitions, application.openMenuPath(requisitions),
                   selfHref(readFirstPage(instance, *application.openMenuPath(requisitions)).at(0)))
            .formHeader;
    OpenForms openForms;
    const FormHeaderPtr tab = *FormTabDocuments::documentFor(
        RestCloudParts::of(test::session()), requisition, {"Requisition Lines", "ORA_PURCHASE_REQUISITION_LINES", {}},
        instance, false, openForms);
    ASSERT_TRUE(tab);
    const Json second = tab->formData->at("items").at(1);
    ASSERT_EQ(second["LineNumber"], 2);

    const struct {
        const char* lineNumber;
        SaveEnd end;
        int stored;
    } cases[] = {{"1", SaveEnd::refused, 2}, {"2", SaveEnd::landed, 2}, {"5", SaveEnd::landed, 5}};
    for (const auto& change : cases) {
        SCOPED_TRACE(change.lineNumber);
        const std::string href = selfHref(second);
        const FormHeaderPtr line = FormHeader::withEntity(href, tab->entityDefinition);
        line->formViewMode = FormViewMode::update;
        // Each case starts from the row as first read, with LineNumber 2, whatever the case before
        // it has stored.
        line->formData = second;
        *line->changedData = Json{{href, {{"LineNumber", change.lineNumber}, {"Quantity", "4"}}}};
        const PartEnd ended =
            FormHeaderRepositoryCloud(SaveRequestParts::of(test::session()), instance, *line).saveCloudEntityChangedData().part.ended;

        EXPECT_EQ(ended.end, change.end) << ended.message;
        // Looks at both lines after each case: the first must keep its number 1 even when the
        // other line asks for it.
        const Json stored = service.children("purchaseRequisitions", "400", "lines");
        EXPECT_EQ(stored.at(0)["LineNumber"], 1);
        EXPECT_EQ(stored.at(1)["LineNumber"], change.stored);
    }
}

// "Create New" in the menu of an open purchase order with lines: a POST to the resource,
// the lines tab of the new order starting with one empty line; the open order and its
// lines are never written.
TEST_F(OracleCloudEndToEnd, CreateNewFromAnOpenOrderMakesANewOrderAndNeverWritesTheOpenOne)
{
    const MenuPath orders = application.menuPath("ORA_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    // These copies are taken before the new order is made, to be compared with the service's
    // records at the end.
    const Json open = service.items("purchaseOrders");
    const Json openLines = service.children("purchaseOrders", "300100", "lines");

    const CreatedFromOpen made = createNewFromOpen(
        *form, server, {{"ProcurementBU", "Vision Operations"}, {"Supplier", "Staffing Services"}});
    ASSERT_TRUE(made.saved);
    ASSERT_EQ(made.saved->status, FormHeaderStatus::updated) << made.saved->statusMessage.value_or("");
    for (const auto& [tab, rows] : made.childRows)
        EXPECT_EQ(rows, 1u) << tab << ": an empty line to type into";
    // An empty childRows would let the loop above pass without having checked a tab.
    EXPECT_FALSE(made.childRows.empty());
    // The one write is the POST of the new order; a PATCH of the open order or of its lines would
    // show up in this list.
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST " + kOracleRoot + "/purchaseOrders"});
    const Json posted = Json::parse(lastWrite(server).body);
    EXPECT_EQ(posted.value("Supplier", ""), "Staffing Services") << posted;
    // These attributes belong to the open order. Carried into the new one, its key or number would
    // be refused as read only, and its buyer would be a value the user never entered.
    for (const char* ofTheOpenOrder : {"POHeaderId", "OrderNumber", "Buyer", "links"})
        EXPECT_FALSE(posted.contains(ofTheOpenOrder)) << posted;
    const Json now = service.items("purchaseOrders");
    // The new order is the last item, and each earlier one must equal its copy in full, not just
    // by key.
    ASSERT_EQ(now.size(), open.size() + 1);
    EXPECT_EQ(now.back()["Supplier"], "Staffing Services");
    for (std::size_t i = 0; i < open.size(); ++i)
        EXPECT_EQ(now[i], open[i]);
    EXPECT_EQ(service.children("purchaseOrders", "300100", "lines"), openLines);
}

// "Copy Form" of an order whose copied line is changed before the save: the line goes out
// inside the new order under the service's name of its collection, its numbers as numbers.
TEST_F(OracleCloudEndToEnd, ACopiedLineChangedBeforeTheSaveGoesOutInsideTheNewOrderWithItsNumbers)
{
    const MenuPath orders = application.menuPath("ORA_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const auto form = road.open(road.search({{"OrderNumber", "US164"}}).rows.at(0));
    ASSERT_TRUE(form);
    // The form is drawn first, then duplicated, and the line is typed into after that, so the
    // change lands in the copy and is saved together with it.
    drawForm(*form);
    pressMenu(*form, FormAction::duplicateHeader);
    ViewDocuments documents;
    const FormHeaderPtr line = lineOf(showTab(*form, "LINES", documents), 0, documents);
    ASSERT_TRUE(line);
    // The quantity is typed as the text "7" and expected below as the number 7, both in the
    // request and in the stored line.
    typeInto(line, "Quantity", "7", form->formHeaderService().formHeader);
    const FormHeaderPtr saved = pressSave(*form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");

    const RecordedRequest post = lastWrite(server);
    EXPECT_EQ(post.method + " " + post.path, "POST " + kOracleRoot + "/purchaseOrders");
    EXPECT_EQ(Json::parse(post.body).at("lines").at(0).at("Quantity"), 7) << post.body;
    // The service gives the new order its key, so the key is read from the last stored record
    // before its lines are looked up.
    const Json made = service.items("purchaseOrders").back();
    EXPECT_EQ(service.children("purchaseOrders", textForm(made["POHeaderId"]), "lines").at(0).at("Quantity"), 7);
}

TEST_F(OracleCloudEndToEnd, SupplierListOfValuesIsReadInCodeOrder)
{
    // The label members are separated by "|" and their values joined with " : ", so Lee Supplies
    // with number 1252 is labelled "Lee Supplies : 1252". The code member also becomes the orderBy
    // of the request.
    const auto values = readListOfValues(
        instance, application.openMenuPath(application.menuPath("ORA_PURCHASE_ORDERS")),
        {.formField = "Supplier", .entityPath = "suppliers", .codeMember = "Supplier",
         .labelMember = "Supplier|SupplierNumber"});

    ASSERT_TRUE(values) << values.error();
    ASSERT_TRUE(*values);
    EXPECT_EQ(**values, Json::parse(R"({"Lee Supplies": "Lee Supplies : 1252",
                                        "Staffing Services": "Staffing Services : 1300"})"));
    EXPECT_EQ(server.received(),
              std::vector<std::string>{"GET " + kOracleRoot + "/suppliers?limit=200&orderBy=Supplier"});
}

TEST_F(OracleCloudEndToEnd, AllowedWritesReachTheRecords)
{
    std::vector<std::string> expected;
    for (const MenuPath& path : application.menuPaths()) {
        // Changes and deletions are tried on the record created here, so a path that allows no
        // POST is passed over entirely.
        if (path.pathType == "CHILD" || path.allowPost != 1)
            continue;
        const std::string resource = path.pathUrl.value_or("");
        SCOPED_TRACE(resource);
        const auto definition = application.openMenuPath(path);
        ASSERT_TRUE(definition);
        const auto client = test::restClients().clientOf(instance);
        const std::string collection
            = EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get()).value_or("");

        const auto created = client->post(collection, newRecord(*definition));
        ASSERT_TRUE(created && *created);
        ASSERT_EQ((*created)->statusCode, 201) << (*created)->body;
        const std::string href = selfHref(Json::parse((*created)->body));
        // The service assigns the key, so it is cut from the end of the new record's self link,
        // the part after the last slash.
        const std::string key = href.substr(href.rfind('/') + 1);
        expected.push_back("POST " + kOracleRoot + "/" + resource);

        if (path.allowPatch == 1) {
            const MenuFormField& editable = editableTextField(*definition);
            // Sends a single attribute. The created record is the last item of the resource, which
            // is where the change is looked for; that has to happen before the deletion below.
            const auto updated = client->patch(href, {{editable.name, "Changed"}});
            ASSERT_TRUE(updated && *updated);
            EXPECT_EQ((*updated)->statusCode, 200) << (*updated)->body;
            EXPECT_EQ(service.items(resource).back()[editable.name], "Changed");
            expected.push_back("PATCH " + kOracleRoot + "/" + resource + "/" + key);
        }
        if (path.allowDelete == 1) {
            // The deletion goes through an opened form, as a user would do it, and so adds a GET
            // of the record before the DELETE.
            FormHeaderService form = openRecord(instance, path, definition, href);
            ASSERT_EQ(form.formHeader->status, FormHeaderStatus::loaded);
            const auto deleted = RecordDelete::deleteFormHeaderData(form);
            EXPECT_TRUE(deleted) << deleted.error();
            EXPECT_FALSE(holdsKey(service.items(resource), oracleResources()[resource]["key"], key));
            expected.push_back("GET " + kOracleRoot + "/" + resource + "/" + key);
            expected.push_back("DELETE " + kOracleRoot + "/" + resource + "/" + key);
        }
    }
    EXPECT_EQ(server.received(), expected);
    for (const RecordedRequest& request : server.requests()) {
        EXPECT_EQ(request.header("Authorization"), kBasicLogin);
        // The item media type is asked of the writes that carry a record, not of the GET and
        // DELETE requests.
        if (request.method == "POST" || request.method == "PATCH") {
            EXPECT_EQ(request.header("Content-Type"), kOracleItemType);
        }
    }
}

TEST_F(OracleCloudEndToEnd, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath suppliers = application.menuPath("ORA_SUPPLIERS");
    // The table brings its own suppliers: holdRows replaces the stored ones and keys them 1, 2,
    // and so on in their order, so the criteria meet known rows.
    runTypedCriteriaTable({.instance = instance,
                           .path = suppliers,
                           .definition = application.openMenuPath(suppliers),
                           .textField = "Supplier",
                           .codeField = "Status",
                           .holdRows = [&](const std::vector<Json>& rows) { service.holdItems("suppliers", rows); },
                           .offersNotEqual = true,
                           .percentWidens = true,
                           .lookupPath = "suppliers"});
}

TEST_F(OracleCloudEndToEnd, TheListOfValuesDialogFiltersAndPagesTheLookupCollection)
{
    LookupSearch search({.appInstance = instance,
                         .menuFormField = MenuFormField("Supplier", {.selectPathCodeFieldName = "Supplier",
                                                                     .selectPathCodeFieldLabel = "SupplierNumber"}),
                         .entityPath = "suppliers",
                         .entityType = EntityType::oracleCloud});
    // The criterion has an empty operator and is sent as an equality. The dialog reads 20 rows a
    // page and names the offset even on its first page, unlike the search screen.
    const LookupPage first = search.search(LookupReads::of(test::session()), {{"Status", "ACTIVE", ""}}, 0);
    EXPECT_EQ(server.received().back(), "GET " + kOracleRoot + "/suppliers?q=Status='ACTIVE'&limit=20&offset=0");
    ASSERT_EQ(first.entries.size(), 2u);
    // An entry pairs the code with its label, here the supplier's name with its number.
    EXPECT_EQ(first.entries[0].second, "1300");

    // Page 1 keeps the criterion of the search and starts at 1 * 20 = 20. With two matching
    // suppliers that lies past the end, and the service answers with an empty page rather than an
    // error.
    const LookupPage second = search.page(LookupReads::of(test::session()), 1);
    EXPECT_EQ(server.received().back(), "GET " + kOracleRoot + "/suppliers?q=Status='ACTIVE'&limit=20&offset=20");
    EXPECT_TRUE(second.entries.empty());
}

}  // namespace
}  // namespace plexar::test
