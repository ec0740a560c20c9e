// The bundled Dynamics 365 Finance and Operations application against a service with
// the real OData layout: every menu path reads its first page and opens a record at
// the link the program builds; a record of a second company opens through its key; an
// order opens with its lines tab; a list of values; create, update and delete.
#include <gtest/gtest.h>

#include "backend/entity_urls.h"
#include "backend/record_urls.h"
#include "backend/rest_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/finance_operations_service.h"
#include "e2e/program_roads.h"
#include "e2e/typed_criteria_table.h"
#include "form/record_delete.h"
#include "lookup/lookup_search.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/percent_encoding.h"

namespace plexar::test {
namespace {

// The fixture logs in with this token, and the menu path test expects it back in the Authorization
// header, so both read one constant.
constexpr const char* kFoToken = "fo-access-token";

// GoogleTest builds a new fixture object for each test, so what one test creates, changes or
// deletes in the service's rows is not seen by the next. The tests can therefore count on exact
// row totals.
class FinanceAndOperations : public EndToEndTest<FinanceOperationsService> {
protected:
    FinanceAndOperations() : EndToEndTest("D365", kFoToken)
    {
        // Order 00000101, item D0001 and customer group 10 exist in both usmf and demf on purpose:
        // a request that lost its company would find the wrong row or one too many. Some totals
        // are fixed by the tests below, namely two order headers and three order lines, two of
        // those lines in usmf. Adding a row to either set means changing those expectations.
        const std::pair<const char*, Json> rows[] = {
            {"PurchaseOrderHeadersV2",
             {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"OrderVendorAccountNumber", "US-101"},
              {"PurchaseOrderName", "Office chairs"}, {"CurrencyCode", "USD"}, {"PurchaseOrderStatus", "Backorder"}}},
            {"PurchaseOrderHeadersV2",
             {{"dataAreaId", "demf"}, {"PurchaseOrderNumber", "00000101"}, {"OrderVendorAccountNumber", "DE-201"},
              {"PurchaseOrderName", "Bürostühle"}, {"CurrencyCode", "EUR"}, {"PurchaseOrderStatus", "Backorder"}}},
            {"PurchaseOrderLinesV2",
             {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", 1}, {"ItemNumber", "D0001"},
              {"OrderedPurchaseQuantity", 10}, {"PurchaseUnitSymbol", "ea"}, {"PurchasePrice", 120.5}}},
            {"PurchaseOrderLinesV2",
             {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", 2}, {"ItemNumber", "D0002"},
              {"OrderedPurchaseQuantity", 4}, {"PurchaseUnitSymbol", "ea"}, {"PurchasePrice", 80}}},
            {"PurchaseOrderLinesV2",
             {{"dataAreaId", "demf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", 1}, {"ItemNumber", "D0001"},
              {"OrderedPurchaseQuantity", 3}, {"PurchaseUnitSymbol", "ea"}, {"PurchasePrice", 99}}},
            {"VendorsV2",
             {{"dataAreaId", "usmf"}, {"VendorAccountNumber", "US-101"},
              {"VendorOrganizationName", "Fabrikam Supplier"}, {"VendorGroupId", "10"}, {"CurrencyCode", "USD"}}},
            {"CustomersV3",
             {{"dataAreaId", "usmf"}, {"CustomerAccount", "US-001"}, {"OrganizationName", "Contoso Retail San Diego"},
              {"CustomerGroupId", "30"}, {"SalesCurrencyCode", "USD"}}},
            {"CustomersV3",
             {{"dataAreaId", "usmf"}, {"CustomerAccount", "US-002"}, {"OrganizationName", "Contoso Retail Los Angeles"},
              {"CustomerGroupId", "10"}, {"SalesCurrencyCode", "USD"}}},
            {"CustomersV3",
             {{"dataAreaId", "demf"}, {"CustomerAccount", "DE-001"}, {"OrganizationName", "Contoso Berlin"},
              {"CustomerGroupId", "10"}, {"SalesCurrencyCode", "EUR"}}},
            {"CustomerGroups", {{"dataAreaId", "usmf"}, {"CustomerGroupId", "10"}, {"Description", "Wholesale"}}},
            {"CustomerGroups", {{"dataAreaId", "usmf"}, {"CustomerGroupId", "30"}, {"Description", "Retail"}}},
            {"CustomerGroups", {{"dataAreaId", "demf"}, {"CustomerGroupId", "10"}, {"Description", "Großhandel"}}},
            {"ReleasedProductsV2",
             {{"dataAreaId", "usmf"}, {"ItemNumber", "D0001"}, {"ProductSearchName", "MidRangeSpeaker"},
              {"ProductType", "Item"}, {"InventoryUnitSymbol", "ea"}}},
            {"ReleasedProductsV2",
             {{"dataAreaId", "demf"}, {"ItemNumber", "D0001"}, {"ProductSearchName", "Lautsprecher"},
              {"ProductType", "Item"}, {"InventoryUnitSymbol", "Stk"}}},
            {"SalesOrderHeadersV2",
             {{"dataAreaId", "usmf"}, {"SalesOrderNumber", "000701"}, {"OrderingCustomerAccountNumber", "US-001"},
              {"CurrencyCode", "USD"}, {"SalesOrderStatus", "Backorder"}}},
        };
        // The rows go in as listed, usmf before demf. The cross-company test needs that order,
        // since it skips one row to reach the demf item, and rowWith does too where two rows
        // match.
        for (const auto& [entitySet, row] : rows)
            service.add(entitySet, row);
        // The host is the test server itself, which is why the requests made through this instance
        // can be read back from server.received().
        instance = application.logInWithToken(
            {.name = "Contoso FO", .code = "FO", .type = "msDynamics", .authorizationType = "OAuth2",
             .hostName = server.baseUrl()},
            kFoToken);
    }
};

// The row of `rows` whose field holds the value.
Json rowWith(const Json& rows, const std::string& field, const Json& value)
{
    // The first match wins, so the caller must pick a field that tells the rows apart: ItemNumber
    // D0002 names one order line, while D0001 would match a line in each company. A row without
    // the field counts as holding null and is passed over instead of raising an error.
    for (const Json& row : rows)
        if (row.value(field, Json()) == value)
            return row;
    // The failure is recorded without stopping the test. An empty object is still returned, so a
    // caller that indexes the result directly gets null and a second readable mismatch.
    ADD_FAILURE() << "No row with " << field << " " << value.dump();
    return Json::object();
}

// The record without the OData annotations ("@odata.etag", "@odata.context").
Json withoutAnnotations(Json row)
{
    // The row is taken by value, so the caller's record keeps its etag. Erasing a key that is
    // absent does nothing, which lets one function serve both shapes: OData puts the context
    // beside the rows of a list, but inside a record that is read alone.
    row.erase("@odata.etag");
    row.erase("@odata.context");
    return row;
}

// The link is built from a row the service has just sent, so the test covers the key fields of
// each entity set without naming them here.
TEST_F(FinanceAndOperations, EveryMenuPathReadsItsFirstPageAndOpensARecordByItsCompanyKey)
{
    const auto opened = application.openedMenuPaths();
    // Without this count the loop would pass without checking anything if no menu path opened. It
    // must follow the number of paths in the bundled application.
    ASSERT_EQ(opened.size(), 6u);
    for (const auto& [path, definition] : opened) {
        // Adds the path code to the failures reported inside this round of the loop, as the checks
        // themselves are the same for each path.
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string entitySet = definition->entityPath.value_or("");

        const Json rows = readFirstPage(instance, *definition);
        // The request has no company filter: holding the rows to usmf is left to the service's
        // default, which the loop over the rows confirms.
        EXPECT_EQ(server.received().back(), "GET /data/" + entitySet + "?$top=200");
        EXPECT_EQ(server.lastRequest().header("Authorization"), std::string("Bearer ") + kFoToken);
        // Must stop the test, since front() below is undefined on an empty array.
        ASSERT_FALSE(rows.empty());
        // This has weight where a set holds both companies. CustomersV3, for example, has three
        // rows, of which two are usmf.
        for (const Json& row : rows)
            EXPECT_EQ(row["dataAreaId"], "usmf") << "only the default company without cross-company";

        const Json& first = rows.front();
        const std::optional<std::string> link = RecordUrls::getLinkForDynamics(test::session().settings(), *definition,
                                                                                first);
        ASSERT_TRUE(link);
        const FormHeaderPtr record = openRecord(instance, path, definition, *link).formHeader;
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix. The comma after 'usmf' shows that more key fields follow; they differ from set
        // to set and are left to the comparison of the whole record.
        EXPECT_EQ(server.lastRequest().path.rfind("/data/" + entitySet + "(dataAreaId='usmf',", 0), 0u)
            << server.received().back();
        EXPECT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
        // Comparing all fields shows that the very row was opened and not another of the same
        // company. The annotations are removed because they may differ between a list and a single
        // read.
        EXPECT_EQ(withoutAnnotations(record->formData.value_or(Json())), withoutAnnotations(first));
    }
}

TEST_F(FinanceAndOperations, TheSearchScreenFiltersReleasedProductsAndPagesOn)
{
    const MenuPath products = application.menuPath("D365_RELEASED_PRODUCTS");
    const auto definition = application.openMenuPath(products);
    ASSERT_TRUE(definition);
    // A page size of 1 makes the single usmf product fill a page, so the paging below has
    // something to go on from.
    const auto first = searchFirstPage(instance, products, definition, {}, 1);
    EXPECT_EQ(server.received().back(), "GET /data/ReleasedProductsV2?$top=1");
    ASSERT_EQ(first->searchResult->items->size(), 1u);
    // The two trailing spaces belong to the expected title, so they must not be trimmed here.
    EXPECT_EQ(firstCardTitle(first), "Item : D0001 | Search Name : MidRangeSpeaker  ");

    // Paging goes on from the object the first search returned, not from a new search: $top=1 is
    // repeated and $skip=1 passes over the one row already read.
    const auto next = first->startSearchResultsForCloud(false);
    ASSERT_TRUE(next);
    EXPECT_EQ(server.received().back(), "GET /data/ReleasedProductsV2?$top=1&$skip=1");
    EXPECT_NE((*(*next)->searchResult->items)[0], (*first->searchResult->items)[0]);

    // Each criterion is a field, a value and an operator. "=" reaches the service as eq with the
    // text in single quotes. The filter is compared in decoded form, and its doubled spaces are
    // part of what is expected.
    const auto filtered = searchFirstPage(instance, products, definition, {{"ItemNumber", "D0001", "="}}, 1);
    EXPECT_EQ(queryParameters(server.lastRequest())["$filter"], "( ItemNumber eq  'D0001'  )");
    ASSERT_EQ(filtered->searchResult->items->size(), 1u);
    // Both companies have an item D0001, so the number alone would not show which was found; the
    // demf one is called Lautsprecher.
    EXPECT_EQ((*filtered->searchResult->items)[0]["ProductSearchName"], "MidRangeSpeaker");
}

TEST_F(FinanceAndOperations, ASecondCompanysRecordIsFoundAcrossCompaniesAndOpensThroughItsKey)
{
    const MenuPath products = application.menuPath("D365_RELEASED_PRODUCTS");
    const auto definition = application.openMenuPath(products);
    ASSERT_TRUE(definition);
    const std::string filter = "$filter=" + percentEncode("ItemNumber eq 'D0001'");
    // Sets the starting point: two stored rows match this filter, but the one in demf stays hidden
    // until the request asks for all companies.
    EXPECT_EQ(readFirstPage(instance, *definition, filter).size(), 1u) << "the default company only";
    // With cross-company=true both D0001 rows match. Skipping one leaves 2 - 1 = 1 row, the demf
    // one, because the usmf row was added first. The name of the skip parameter comes from
    // EntityUrls, so the test follows the program's own choice for this entity type.
    const std::string secondRow =
        filter + "&cross-company=true&" + EntityUrls::getQueryOffset(EntityType::msDynamics) + "=1";
    const Json rows = readFirstPage(instance, *definition, secondRow);
    // The query arrives just as it was built, with $top added at the end. A filter encoded a
    // second time would show here as %25.
    EXPECT_EQ(server.received().back(), "GET /data/ReleasedProductsV2?" + secondRow + "&$top=200");
    ASSERT_EQ(rows.size(), 1u);
    const Json& german = rows[0];
    EXPECT_EQ(german["dataAreaId"], "demf");

    // The company in the key has to come from the row, since the session's default company would
    // give usmf and open the other item.
    const auto link = RecordUrls::getLinkForDynamics(test::session().settings(), *definition, german);
    ASSERT_TRUE(link);
    const FormHeaderPtr record = openRecord(instance, products, definition, *link).formHeader;
    // Reading one record needs no cross-company parameter here, as the key already names the
    // company.
    EXPECT_EQ(server.received().back(), "GET /data/ReleasedProductsV2(dataAreaId='demf',ItemNumber='D0001')");
    ASSERT_EQ(record->status, FormHeaderStatus::loaded);
    EXPECT_EQ((*record->formData)["ProductSearchName"], "Lautsprecher");  // not the usmf item of the same number
}

TEST_F(FinanceAndOperations, AnOrderOpensWithItsLinesTabReadThroughTheNavigationProperty)
{
    const MenuPath orders = application.menuPath("D365_PURCHASE_ORDERS");
    const auto definition = application.openMenuPath(orders);
    ASSERT_TRUE(definition);

    // The demf order is used because it has one line where the usmf order of the same number has
    // two, so a mix-up of companies shows in the row count as well as in the price.
    const FormHeaderPtr order =
        openRecord(instance, orders, definition,
                   "PurchaseOrderHeadersV2(dataAreaId='demf',PurchaseOrderNumber='00000101')")
            .formHeader;
    ASSERT_EQ(order->menuPath->childMenus->size(), 1u);
    ASSERT_EQ(order->status, FormHeaderStatus::loaded) << order->statusMessage.value_or("");
    // The tab is held under its path code, and it has to be there before readChildTab below is
    // asked for it.
    ASSERT_TRUE(order->childForms && order->childForms->count("D365_PURCHASE_ORDER_LINES") == 1);

    const Json lines = readChildTab(instance, *order, "D365_PURCHASE_ORDER_LINES");
    // The lines are addressed through the order's own key, so no filter on company or number is
    // sent and the service picks the lines that belong to it. The limit is 1000 for a lines tab,
    // against 200 for a list.
    EXPECT_EQ(server.received().back(),
              "GET /data/PurchaseOrderHeadersV2(dataAreaId='demf',PurchaseOrderNumber='00000101')"
              "/PurchaseOrderLinesV2?$top=1000");
    ASSERT_EQ(lines.size(), 1u);
    // The usmf lines cost 120.5 and 80, so a price of 99 can only be the demf line.
    EXPECT_EQ(lines[0]["PurchasePrice"], 99);  // the demf line, not the usmf ones of the same order number
}

// The road of a purchase order: found on the search screen, opened from its row with its
// lines tab, one line changed and saved; then a new order, whose second save changes the
// record its first save made.
TEST_F(FinanceAndOperations, APurchaseOrderOpensFromItsRowWithItsLinesAndANewOneChangesAfterItsCreate)
{
    const MenuPath orders = application.menuPath("D365_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const ResultPageView page = road.search({{"PurchaseOrderNumber", "00000101"}});
    // The number exists in two companies, but the search stays within the default one, so a single
    // row comes back.
    ASSERT_EQ(page.rows.size(), 1u);
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    const std::string order = "/data/PurchaseOrderHeadersV2(dataAreaId='usmf',PurchaseOrderNumber='00000101')";
    EXPECT_EQ(server.received().back(), "GET " + order);
    // The titles are compared in their order on the form. "LINES" is also the name by which the
    // tab is opened below.
    EXPECT_EQ(tabTitles(*form), (std::vector<std::string>{"Basics", "LINES", "Actions"}));

    ViewDocuments documents;
    const FormTabView lines = showTab(*form, "LINES", documents);
    EXPECT_EQ(server.received().back(), "GET " + order + "/PurchaseOrderLinesV2?$top=1000");
    // The index counts from 0, so 1 is the second line, the one with LineNumber 2 and item D0002.
    // The address of the PATCH below confirms it.
    const FormHeaderPtr line = lineOf(lines, 1, documents);
    ASSERT_TRUE(line);
    // The quantity is typed as text but must be sent as a number, which the body check below
    // shows. For a line, the header of its order is passed as well; fields of the order itself are
    // typed without it.
    typeInto(line, "OrderedPurchaseQuantity", "6", form->formHeaderService().formHeader);
    // The number of requests so far is also the index of the next one. If 5 had been received, the
    // save's PATCH would be at(5) and the read after it at(6). It must be taken before the save.
    const std::size_t opened = server.requests().size();
    const FormHeaderPtr saved = save(*form);
    EXPECT_NE(saved->status, FormHeaderStatus::updateFailed) << saved->statusMessage.value_or("");
    const std::string line2 = "/data/PurchaseOrderLinesV2(dataAreaId='usmf',PurchaseOrderNumber='00000101',LineNumber=2)";
    // The change, then the read of the version it made: the service answers 204 without it.
    EXPECT_EQ(server.received().at(opened + 1), "GET " + line2);
    const RecordedRequest patch = server.requests().at(opened);
    EXPECT_EQ(patch.method + " " + patch.path, "PATCH " + line2);
    // The body holds the changed field alone. Sending the whole line would write back values the
    // user never touched.
    EXPECT_EQ(patch.body, R"({"OrderedPurchaseQuantity":6})");
    // D0002 is on one line only, so rowWith cannot pick a line of the other company here.
    EXPECT_EQ(rowWith(service.rows("PurchaseOrderLinesV2"), "ItemNumber", "D0002")["OrderedPurchaseQuantity"], 6);

    const auto created = road.createNew();
    ASSERT_TRUE(created);
    // This points to the same header that the form saves from, so what is typed into it goes out
    // with the next save, and its status message can be read afterwards.
    const FormHeaderPtr newOrder = created->formHeaderService().formHeader;
    typeInto(newOrder, "dataAreaId", "usmf");
    typeInto(newOrder, "OrderVendorAccountNumber", "US-101");
    // No order number is typed. The service assigns it, and the later PATCH to 00000901 shows that
    // the form took the number over from the answer.
    EXPECT_EQ(save(*created)->status, FormHeaderStatus::updated) << newOrder->statusMessage.value_or("");
    EXPECT_EQ(lastWrite(server).method + " " + lastWrite(server).path, "POST /data/PurchaseOrderHeadersV2");
    typeInto(newOrder, "PurchaseOrderName", "Standing desks");
    // Marks the end of the first save's requests, so that writesSince reports just what the second
    // save wrote.
    const std::size_t madeOnce = server.requests().size();
    EXPECT_EQ(save(*created)->status, FormHeaderStatus::updated) << newOrder->statusMessage.value_or("");
    // The whole list is compared, so a repeated POST or a second PATCH would fail here too.
    EXPECT_EQ(writesSince(server, madeOnce),
              std::vector<std::string>{"PATCH /data/PurchaseOrderHeadersV2(dataAreaId='usmf',PurchaseOrderNumber='00000901')"});
    EXPECT_EQ(rowWith(service.rows("PurchaseOrderHeadersV2"), "PurchaseOrderNumber", "00000901")["PurchaseOrderName"],
              "Standing desks");
    // Two orders are there from the start and one is added. A second save that posted again would
    // make four.
    EXPECT_EQ(service.rows("PurchaseOrderHeadersV2").size(), 3u) << "created once";
}

// "Create New" in the menu of an open order with lines: a new order made by a POST, its
// lines tab starting with one empty line; the open order and its lines are never written.
TEST_F(FinanceAndOperations, CreateNewFromAnOpenOrderMakesANewOrderAndNeverWritesTheOpenOne)
{
    const MenuPath orders = application.menuPath("D365_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    // at(0) throws when the search finds nothing, which fails the test instead of reading past the
    // end.
    const auto form = road.open(road.search({{"PurchaseOrderNumber", "00000101"}}).rows.at(0));
    ASSERT_TRUE(form);
    // Copies of both sets, taken before anything is created, to compare with after the save.
    const std::vector<Json> openOrders = service.rows("PurchaseOrderHeadersV2");
    const std::vector<Json> openLines = service.rows("PurchaseOrderLinesV2");

    const CreatedFromOpen made = createNewFromOpen(
        *form, server,
        {{"dataAreaId", "usmf"}, {"OrderVendorAccountNumber", "US-101"}, {"PurchaseOrderName", "Standing desks"}});
    ASSERT_TRUE(made.saved);
    ASSERT_EQ(made.saved->status, FormHeaderStatus::updated) << made.saved->statusMessage.value_or("");
    // The open order has two lines, so a count of 1 also shows that its lines were not carried
    // over into the new order.
    EXPECT_EQ(made.childRows, (std::map<std::string, std::size_t>{{"LINES", 1}})) << "an empty line to type into";
    // One write in all: the empty line is not posted, and nothing is sent for the order that was
    // open.
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST /data/PurchaseOrderHeadersV2"});
    const std::vector<Json> nowOrders = service.rows("PurchaseOrderHeadersV2");
    ASSERT_EQ(nowOrders.size(), openOrders.size() + 1);
    EXPECT_EQ(nowOrders.back()["PurchaseOrderName"], "Standing desks");
    // The new order is the last row. With it left out, the rest must equal the earlier copy in
    // full, so a change to a single field of an old order would be noticed.
    EXPECT_EQ(std::vector<Json>(nowOrders.begin(), nowOrders.end() - 1), openOrders);
    EXPECT_EQ(service.rows("PurchaseOrderLinesV2"), openLines);
}

// Someone else saves the order, or a line of it, after this user opened it: the change
// names the version it was opened in and is refused, the form says so, and what was typed
// stays. A change accepted without a new version (204) learns it, so the next change of
// the same user goes through.
TEST_F(FinanceAndOperations, AChangeSavedElsewhereSinceTheOrderWasOpenedIsNeverOverwritten)
{
    const MenuPath orders = application.menuPath("D365_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    // Kept for later: the same row opens the order a second time, after it was changed elsewhere.
    // This works because the change leaves the key fields alone.
    const Json row = road.search({{"PurchaseOrderNumber", "00000101"}}).rows.at(0);
    const auto form = road.open(row);
    ASSERT_TRUE(form);
    const FormHeaderPtr order = form->formHeaderService().formHeader;
    const std::string orderPath = "/data/PurchaseOrderHeadersV2(dataAreaId='usmf',PurchaseOrderNumber='00000101')";
    // Both key fields are needed to mean the usmf order, as demf has one of the same number.
    const Json orderKeys = {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}};

    // Two saves of one form in a row. The first gives the stored order a new version, so the
    // second would be refused if the form still named the version it was opened with.
    typeInto(order, "PurchaseOrderName", "Desks");
    ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << order->statusMessage.value_or("");
    typeInto(order, "PurchaseOrderName", "Standing desks");
    ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << order->statusMessage.value_or("");
    EXPECT_EQ(rowWith(service.rows("PurchaseOrderHeadersV2"), "PurchaseOrderName", "Standing desks")["CurrencyCode"],
              "USD");

    // The other user changes a different field from the one typed here. The refusal therefore
    // comes from the version of the record and not from two values for the same field.
    service.saveElsewhere("PurchaseOrderHeadersV2", orderKeys, {{"CurrencyCode", "EUR"}});
    typeInto(order, "PurchaseOrderName", "Chairs");
    const FormHeaderPtr refused = pressSave(*form);
    // The PATCH is still the last request, so a refused change is neither sent again nor followed
    // by a read that would replace what the user typed.
    EXPECT_EQ(server.received().back(), "PATCH " + orderPath);
    EXPECT_EQ(refused->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(refused->statusMessage.value_or("").find("Someone else changed it since it was opened"),
              std::string::npos)
        << refused->statusMessage.value_or("");
    EXPECT_EQ((*order->formData)["PurchaseOrderName"], "Chairs");
    // Two orders now have the currency EUR. rowWith returns the first one stored, which is the
    // usmf order, and the name checked next confirms it.
    const Json stored = rowWith(service.rows("PurchaseOrderHeadersV2"), "CurrencyCode", "EUR");
    EXPECT_EQ(stored["PurchaseOrderName"], "Standing desks");

    // A line: opened again, its order shows the other change; a line changed elsewhere is refused.
    const auto again = road.open(row);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again->formHeaderService().formHeader->formData)["CurrencyCode"], "EUR");
    ViewDocuments documents;
    // The line is read here with its present version. The change made elsewhere must come after
    // this step, or the tab would already hold the new version and the save would be accepted.
    const FormHeaderPtr line = lineOf(showTab(*again, "LINES", documents), 1, documents);
    ASSERT_TRUE(line);
    service.saveElsewhere("PurchaseOrderLinesV2", {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"},
                                                   {"LineNumber", 2}},
                          {{"OrderedPurchaseQuantity", 9}});
    typeInto(line, "OrderedPurchaseQuantity", "6", again->formHeaderService().formHeader);
    const FormHeaderPtr lineRefused = pressSave(*again);
    EXPECT_EQ(server.received().back(),
              "PATCH /data/PurchaseOrderLinesV2(dataAreaId='usmf',PurchaseOrderNumber='00000101',LineNumber=2)");
    EXPECT_EQ(lineRefused->status, FormHeaderStatus::updateFailed);
    // The 9 saved by the other user stays; the 6 typed here did not reach the service's rows.
    EXPECT_EQ(rowWith(service.rows("PurchaseOrderLinesV2"), "ItemNumber", "D0002")["OrderedPurchaseQuantity"], 9);
}

TEST_F(FinanceAndOperations, AListOfValuesComesFromItsEntitySetOfTheDefaultCompany)
{
    const auto values = readListOfValues(instance, application.openMenuPath(application.menuPath("D365_CUSTOMERS")),
                                         {.formField = "CustomerGroupId", .entityPath = "CustomerGroups",
                                          .codeMember = "CustomerGroupId", .labelMember = "Description"});
    EXPECT_EQ(server.received().back(), "GET /data/CustomerGroups?$top=200");
    // There are two layers, the result of the read and the optional value in it, and both must
    // hold something before **values may be used.
    ASSERT_TRUE(values && *values);
    // Codes are paired with labels. Group 10 is "Wholesale" in usmf and "Großhandel" in demf, so
    // the label shows that the default company's list was read.
    EXPECT_EQ(**values, Json({{"10", "Wholesale"}, {"30", "Retail"}}));
}

TEST_F(FinanceAndOperations, AnOrderIsCreatedAndChangedAndALineDeletedWithTheRecordsEtag)
{
    const MenuPath orders = application.menuPath("D365_PURCHASE_ORDERS");
    const MenuPath lines = application.menuPath("D365_PURCHASE_ORDER_LINES");
    // These rights come from the menu paths of the application. They are asserted first, so that a
    // missing right is reported as such and not as a failed request further down.
    ASSERT_EQ(orders.allowPost, 1);
    ASSERT_EQ(orders.allowPatch, 1);
    ASSERT_EQ(lines.allowDelete, 1);
    const auto orderDefinition = application.openMenuPath(orders);
    // The requests to create and change go straight through the instance's REST client, without a
    // form's save, so that status codes and bodies can be checked.
    RestService& client = *test::restClients().clientOf(instance);

    // CurrencyCode is sent empty on purpose: the client should drop it before posting, and the
    // answer below shows that the stored order has no such field.
    const auto created = client.post(
        *EntityUrls::getFullEntityUrl(test::session().settings(), &instance, orderDefinition.get()),
        {{"dataAreaId", "usmf"},
         {"OrderVendorAccountNumber", "US-101"},
         {"PurchaseOrderName", "Desks"},
         {"CurrencyCode", ""}});
    EXPECT_EQ(server.received().back(), "POST /data/PurchaseOrderHeadersV2");
    ASSERT_TRUE(created && *created);
    ASSERT_EQ((*created)->statusCode, 201) << (*created)->body;
    const Json newOrder = Json::parse((*created)->body);
    EXPECT_FALSE(newOrder.contains("CurrencyCode")) << "empty values are not posted";

    // The link needs the number the service assigned, so it is built from the body of the answer
    // to the POST.
    const FormHeaderPtr order = openRecord(instance, orders, orderDefinition,
                                           *RecordUrls::getLinkForDynamics(test::session().settings(), *orderDefinition,
                                                                            newOrder))
                                    .formHeader;
    ASSERT_EQ(order->status, FormHeaderStatus::loaded);
    const auto changed = client.patch(*order->fullEntityPath, {{"PurchaseOrderName", "Standing desks"}});
    ASSERT_TRUE(changed && *changed);
    EXPECT_EQ((*changed)->statusCode, 204) << (*changed)->body;
    const std::string orderNumber = newOrder["PurchaseOrderNumber"];
    EXPECT_EQ(server.received().back(),
              "PATCH /data/PurchaseOrderHeadersV2(dataAreaId='usmf',PurchaseOrderNumber='" + orderNumber + "')");
    // The call to patch passes no version, yet the request names one. It equals the etag from the
    // creation, as nothing has changed the order in between.
    EXPECT_EQ(server.lastRequest().header("If-Match"), newOrder["@odata.etag"].get<std::string>());
    EXPECT_EQ(rowWith(service.rows("PurchaseOrderHeadersV2"), "PurchaseOrderNumber", orderNumber)["PurchaseOrderName"],
              "Standing desks");

    const auto lineDefinition = application.openMenuPath(lines);
    // The key fields are enough to build the link; the rest of the line is read when it is opened.
    const Json line = {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", 2}};
    FormHeaderService lineForm = openRecord(
        instance, lines, lineDefinition,
        *RecordUrls::getLinkForDynamics(test::session().settings(), *lineDefinition, line));
    const FormHeaderPtr lineRecord = lineForm.formHeader;
    ASSERT_EQ(lineRecord->status, FormHeaderStatus::loaded);
    // The line must be loaded first, because the delete names the etag that came with that read.
    const auto deleted = RecordDelete::deleteFromSearchResultScreen(lineForm);
    EXPECT_TRUE(deleted) << (deleted ? "" : deleted.error());
    EXPECT_EQ(server.received().back(),
              "DELETE /data/PurchaseOrderLinesV2(dataAreaId='usmf',PurchaseOrderNumber='00000101',LineNumber=2)");
    EXPECT_EQ(server.lastRequest().header("If-Match"), (*lineRecord->formData)["@odata.etag"].get<std::string>());
    // Three lines less the deleted one; the demf line and the first usmf line remain.
    EXPECT_EQ(service.rows("PurchaseOrderLinesV2").size(), 2u);
}

TEST_F(FinanceAndOperations, TheListOfValuesDialogFiltersAndPagesTheLookupEntitySet)
{
    const MenuPath customers = application.menuPath("D365_CUSTOMERS");
    const std::string set = customers.pathUrl.value_or("");
    LookupSearch search({.appInstance = instance,
                         .menuFormField = MenuFormField("CustomerAccount", {.selectPathCodeFieldName = "CustomerAccount"}),
                         .entityPath = set,
                         .entityType = EntityType::msDynamics});
    // An empty operator is treated as equality, as the eq in the request shows. Pages count from
    // 0, with $skip being the page times 20: page 0 skips 0 rows and page 1 skips 20.
    const LookupPage first = search.search(LookupReads::of(test::session()), {{"dataAreaId", "usmf", ""}}, 0);
    // Here the request is compared as it was sent, with its spaces as %20, unlike the search
    // screen test, which compares the decoded filter.
    EXPECT_EQ(server.received().back(),
              "GET /data/" + set + "?$filter=(%20dataAreaId%20eq%20%20'usmf'%20%20)&$top=20&$skip=0");
    EXPECT_FALSE(first.entries.empty());

    // The criteria are not passed again: the search object keeps them from its last search, and
    // the same filter goes out with the new offset.
    search.page(LookupReads::of(test::session()), 1);
    EXPECT_EQ(server.received().back(),
              "GET /data/" + set + "?$filter=(%20dataAreaId%20eq%20%20'usmf'%20%20)&$top=20&$skip=20");
}

TEST_F(FinanceAndOperations, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath vendors = application.menuPath("D365_VENDORS");
    const auto definition = application.openMenuPath(vendors);
    ASSERT_TRUE(definition);
    // The table of criteria is shared, so this call supplies what is particular to the
    // application: the fields to search, a way to store rows, and how "not equal" and the percent
    // sign are expected to behave.
    runTypedCriteriaTable({.instance = instance,
                           .path = vendors,
                           .definition = definition,
                           .textField = "VendorOrganizationName",
                           .codeField = "VendorGroupId",
                           .holdRows = [&](std::vector<Json> rows) {
                               // Gives each row of the table the key fields of a vendor. The
                               // accounts run V0, V1, V2 and so on, so no two rows share a key,
                               // and the company must be usmf because a search without
                               // cross-company returns that one alone.
                               for (std::size_t n = 0; n < rows.size(); ++n)
                                   rows[n].update({{"dataAreaId", "usmf"}, {"VendorAccountNumber", "V" + std::to_string(n)}});
                               service.hold("VendorsV2", rows);
                           },
                           .offersNotEqual = true,
                           .percentWidens = false,
                           .lookupPath = EntityUrls::getFullEntityUrl(test::session().settings(), &instance,
                                                                      definition.get())});
}

}  // namespace
}  // namespace plexar::test
