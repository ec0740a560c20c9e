// The open-form save: every form open in the form screen's tabs is sent by the saver of
// its back-end type, record by record, and the document shows the outcome over all of them.
#include "backend/backend_system.h"
#include "core/form/posting_fixture.h"
#include "posting/changed_data_shapes.h"
#include "posting/open_form_savers.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The tests build forms by hand, pass them to the savers through openForms, and then check the
// requests that reached the server and the status left on the document.
class OpenFormSaveTest : public PostingFixture {
protected:
    // Logs in an instance of the type on the test's server and returns it.
    AppInstance logIn(EntityType type)
    {
        AppInstance other = instance;
        other.type = type;
        test::session().logins().storeLoginSession(type, {"ann", "secret", other});
        test::session().logins().addActiveSession(other);
        return other;
    }

    // The outer key of changedData is an entity name, a list name or a record's full address.
    // Beneath it stand rows keyed by their index as text, such as {"lines": {"0": {"Quantity":
    // 2}}}, or, for a form's own header, the changed fields directly.
    static FormHeaderPtr form(EntityType type, std::string entityPath, FormViewMode mode, Json changedData,
                              std::optional<std::string> parentPath = std::nullopt)
    {
        auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = entityPath, .parentEntityPath = std::move(parentPath), .entityType = type}));
        auto made = FormHeader::withEntity(entityPath, definition);
        made->formViewMode = mode;
        *made->changedData = std::move(changedData);
        return made;
    }

    // Saves the open forms through a repository over `document`.
    void saveOpen(FormHeader& document, const std::optional<AppInstance>& chosen)
    {
        // Empty text is expected even where the server refuses a request: a refusal shows in the
        // document's status and statusMessage, so a test of a failure has to look there and not at
        // this result.
        EXPECT_EQ(saveOpenForms(SaveRequestParts::of(test::session()), chosen, document, openForms), "");
    }

    OpenForms openForms;  // of the form screen
};

// The parent is an update without changes, so the one request expected per case comes from its
// child form in create mode. The address depends on the type and on whether the parent has a full
// address.
TEST_F(OpenFormSaveTest, DynamicsCreatesGoWhereEachKindWantsThem)
{
    const std::string base = server.baseUrl();
    struct Case {
        EntityType type;
        const char* entityPath;
        std::optional<std::string> parentFullPath;
        std::string request;
    };
    // The last two cases reach the same address from different parents: a parent address that
    // already ends in salesOrderLines is used as it is, while one ending in salesOrders(5) gets
    // /salesOrderLines appended. Appending without that distinction would double the segment.
    const Case cases[] = {
        {EntityType::msDynamics, "SalesOrderHeadersV2", std::nullopt, "POST /data/SalesOrderHeadersV2"},
        {EntityType::msDynamicsBusiness, "companies", std::nullopt, "POST /companies"},
        {EntityType::msDynamicsBusiness, "salesOrderLines", base + "/api/v2.0/salesOrders(5)/salesOrderLines",
         "POST /api/v2.0/salesOrders(5)/salesOrderLines"},
        {EntityType::msDynamicsBusiness, "salesOrderLines", base + "/api/v2.0/salesOrders(5)",
         "POST /api/v2.0/salesOrders(5)/salesOrderLines"},
    };
    test::session().changeSettings().chooseCompanyById("c1");  // the company chosen, so no list is asked for
    for (const Case& test : cases) {
        const AppInstance dynamics = logIn(test.type);
        auto parent = form(test.type, "salesOrders", FormViewMode::update, Json::object());
        parent->fullEntityPath = test.parentFullPath;
        (*parent->childForms)["lines"] =
            form(test.type, test.entityPath, FormViewMode::create, {{"lines", {{"0", {{"Quantity", 2}}}}}});
        openForms = {{"Basics", parent}};
        const size_t before = server.received().size();
        saveOpen(*parent, dynamics);
        // This has to be an ASSERT: without a new request, back() below would give the previous
        // case's request, or have none to give.
        ASSERT_EQ(server.received().size(), before + 1) << test.entityPath;
        EXPECT_EQ("POST " + server.requests().back().path, test.request);
        EXPECT_EQ(bodyOf(server.lastRequest()), Json({{"Quantity", 2}}));
    }
}

// A new line whose every value is empty is no line: nothing is posted for it, whether its
// record's system saves it at its own record or as one record with the form.
TEST_F(OpenFormSaveTest, ANewLineWithoutAValueIsNotPosted)
{
    for (const EntityType type : {EntityType::msDynamics, EntityType::serviceNow}) {
        const AppInstance chosen = logIn(type);
        // The parent brings no changes of its own, so a request counted below could come only from
        // the empty line. Its values are an empty text and a null, and both count as no value.
        auto parent = form(type, "SalesOrderHeadersV2", FormViewMode::update, Json::object());
        (*parent->childForms)["lines"] = form(type, "SalesOrderLines", FormViewMode::create,
                                              {{"lines", {{"0", {{"Quantity", ""}, {"ItemNumber", nullptr}}}}}});
        openForms = {{"Basics", parent}};
        const std::size_t before = server.received().size();

        saveOpen(*parent, chosen);

        EXPECT_EQ(server.received().size(), before) << testing::PrintToString(server.received());
    }
}

// Only the incident is put into openForms; its line and child form are reached through formLines
// and childForms. Each of the three is a record of its own and gets its own PATCH.
TEST_F(OpenFormSaveTest, ServiceNowSendsItsLinesAndChildFormsAfterItsOwnChanges)
{
    const AppInstance serviceNow = logIn(EntityType::serviceNow);
    const std::string base = server.baseUrl();
    auto incident =
        form(EntityType::serviceNow, "incident", FormViewMode::update, {{"incident", {{"short_description", "Disk"}}}});
    incident->fullEntityPath = base + "/api/now/table/incident/7";
    auto line = form(EntityType::serviceNow, "task", FormViewMode::update,
                     {{base + "/api/now/table/task/8", {{"0", {{"state", 2}, {"u_ref", "QV_USER_ID"}}}}}});
    incident->formLines->push_back(line);
    auto child = form(EntityType::serviceNow, "note", FormViewMode::update,
                      {{base + "/api/now/table/note/9", {{"0", {{"text", "x"}}}}}});
    (*incident->childForms)["notes"] = child;
    openForms = {{"Basics", incident}};

    saveOpen(*incident, serviceNow);

    EXPECT_EQ(server.received(), (std::vector<std::string>{"PATCH /api/now/table/incident/7", "PATCH /api/now/table/task/8",
                                                           "PATCH /api/now/table/note/9"}));
    // QV_USER_ID is a token that is replaced while the body is built; the test session's user
    // gives the text "1". The number 2 keeps its type.
    EXPECT_EQ(bodyOf(server.requests()[1]), Json({{"state", 2}, {"u_ref", "1"}}));
    EXPECT_EQ(incident->status, FormHeaderStatus::updated);
}

// Two rows stand under one record address, so two PATCH requests go to it, one per row. The first
// is refused and the second accepted, and the document must still end as failed with the refusal's
// text in its message.
TEST_F(OpenFormSaveTest, ALaterSuccessDoesNotHideAnEarlierError)
{
    const AppInstance dynamics = logIn(EntityType::msDynamics);
    const std::string base = server.baseUrl();
    auto order = form(EntityType::msDynamics, "SalesOrderHeadersV2", FormViewMode::update,
                      {{base + "/data/SalesOrderHeadersV2(1)", {{"0", {{"Name", "A"}}}, {"1", {{"Name", "B"}}}}}});
    order->formData = Json{{"@odata.etag", "W/1"}};  // the version the order was read in
    openForms = {{"Basics", order}};
    // A change accepted without the version it made is followed by a read of it.
    server.on("GET", "/.*", [](const auto&, const auto&) { return ServiceServer::json(200, {{"@odata.etag", "W/2"}}); });
    answer(400, {{"error", {{"message", "Name is locked"}}}});
    answer(204, Json());

    saveOpen(*order, dynamics);

    // A single GET follows both patches, because the read for a new version comes after an
    // accepted change and the refused one brings none.
    EXPECT_EQ(server.received(), (std::vector<std::string>{"PATCH /data/SalesOrderHeadersV2(1)",
                                                           "PATCH /data/SalesOrderHeadersV2(1)",
                                                           "GET /data/SalesOrderHeadersV2(1)"}));
    for (const std::size_t patch : {0u, 1u})
        EXPECT_EQ(server.requests()[patch].header("If-Match"), "W/1") << "the version it was read in, not re-read";
    EXPECT_EQ(order->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(order->statusMessage->find("Name is locked"), std::string::npos) << *order->statusMessage;
}

// The changes are keyed by the entity name, which names no single record, so the row index picks
// the record from formData: row "1" goes to the __metadata uri at index 1 of items, the record
// with key '2'.
TEST_F(OpenFormSaveTest, SapUpdatesPatchEachLinesOwnRecord)
{
    const AppInstance sap = logIn(EntityType::sapHanaCloud);
    // SAP's OData services accept a change only with a CSRF token fetched beforehand, together
    // with the session cookie it belongs to. This handler gives both for whatever address is read.
    server.on("GET", "/.*", [](const auto&, const auto&) {
        return FakeReply{200, "{}", "application/json",
                         {{"x-csrf-token", "token-1"}, {"set-cookie", "SAP_SESSIONID=s1; path=/"}}};
    });
    const std::string base = server.baseUrl();
    auto document = form(EntityType::sapHanaCloud, "A_MaterialDocumentItem", FormViewMode::update,
                         {{"A_MaterialDocumentItem", {{"0", {{"Quantity", 1}}}, {"1", {{"Quantity", 2}}}}}});
    document->formData = Json{{"items",
                               {{{"__metadata", {{"uri", base + "/sap/opu/odata/A_MaterialDocumentItem('1')"}}}},
                                {{"__metadata", {{"uri", base + "/sap/opu/odata/A_MaterialDocumentItem('2')"}}}}}}};
    openForms = {{"Basics", document}};
    answer(204, Json());
    answer(FakeReply{400, "Error when processing resource", "text/plain"});

    saveOpen(*document, sap);

    // The reads for the token are in the server's list too, so the patches are picked out before
    // they are counted and indexed.
    std::vector<RecordedRequest> patches;
    for (const RecordedRequest& request : server.requests())
        if (request.method == "PATCH")
            patches.push_back(request);
    ASSERT_EQ(patches.size(), 2u) << testing::PrintToString(server.received()) << *document->statusMessage;
    EXPECT_EQ(patches[0].path, "/sap/opu/odata/A_MaterialDocumentItem('1')");
    EXPECT_EQ(bodyOf(patches[1]), Json({{"d", {{"Quantity", 2}}}}));
    EXPECT_EQ(document->status, FormHeaderStatus::updateFailed);
    // rfind with position 0 can match at the start alone, so this is a starts-with test.
    EXPECT_EQ(document->statusMessage->rfind("Action Message : ", 0), 0u);
    EXPECT_EQ(document->statusMessage->find("Bad Request"), std::string::npos);
}

TEST(ChangedDataShapesTest, DeepInsertKeysAndHeaderValuesOfABasicsTab)
{
    // A list key with the prefix A_ becomes the navigation name with to_, while a key that is a
    // full address is cut to its last segment and keeps its A_. __metadata is dropped from the
    // rows, and a plain header value such as Plant passes through.
    const Json body = *backendSystemOf(EntityType::sapHanaCloud)
                           .newRecordAsSent({{"A_MaterialDocumentItem", Json::array()},
                                             {"http://h/A_SerialNumber", {{{"__metadata", 1}, {"SerialNumber", "S1"}}}},
                                             {"Plant", "1710"}},
                                            {});
    EXPECT_EQ(body, Json({{"to_MaterialDocumentItem", Json::array()},
                          {"A_SerialNumber", {{{"SerialNumber", "S1"}}}},
                          {"Plant", "1710"}}));

    // The header's parts are folded into the line record and vanish from the top level. The line's
    // null org takes 204 from values; the text "NULL" counts as no value and is left out, but a
    // real null such as note is copied as a null.
    const Json changed = {{"http://h/lines/1", {{"0", {{"qty", 1}, {"org", nullptr}}}}},
                          {"header", {{"values", {{"org", 204}, {"empty", "NULL"}}}, {"note", nullptr}}},
                          {"date", "2026-03-14"}};
    EXPECT_EQ(headerCopiedIntoLineRecords(changed),
              Json({{"http://h/lines/1",
                     {{"0", {{"qty", 1}, {"org", 204}, {"note", nullptr}, {"date", "2026-03-14"}}}}}}));
}

// The items of a new SAP document are numbered as the service numbers them when it is not
// told: by tens as five-digit text, a number the user gave kept and never given twice.
TEST(ChangedDataShapesTest, TheItemsOfADeepInsertAreNumberedUnlessTheyHaveANumber)
{
    struct Case {
        const char* name;
        Json items;
        Json numbers;
    };
    // Numbering runs through the list in order, adding ten to the last number and stepping over
    // numbers given elsewhere in it. In "one given later" the first item would be 00010, but the
    // second holds that, so the first gets 00020 and the third 00030. A given "50" is kept
    // unpadded, though the next is 00060.
    const Case cases[] = {
        {"none given", {{{"Material", "TG11"}}, {{"Material", "TG12"}}}, {"00010", "00020"}},
        {"one given first", {{{"PurchaseOrderItem", "50"}}, Json::object()}, {"50", "00060"}},
        {"one given later", {Json::object(), {{"PurchaseOrderItem", "00010"}}, Json::object()},
         {"00020", "00010", "00030"}},
        {"empty text", {{{"PurchaseOrderItem", ""}}}, {"00010"}},
    };
    const BackendSystem& sap = backendSystemOf(EntityType::sapHanaCloud);
    for (const Case& c : cases) {
        const Json body = *sap.newRecordAsSent({{"Supplier", "17300001"}, {"to_PurchaseOrderItem", c.items}},
                                               {{"to_PurchaseOrderItem", {"PurchaseOrderItem"}}});
        Json numbers = Json::array();
        for (const Json& item : body["to_PurchaseOrderItem"])
            numbers.push_back(item.value("PurchaseOrderItem", Json()));
        EXPECT_EQ(numbers, c.numbers) << c.name;
        EXPECT_EQ(body["Supplier"], "17300001") << c.name;
    }
    // Rows told apart by no key of their own, or by several, are the service's to number.
    const Json rows = {{{"Material", "TG11"}}};
    // No entry for the list, an entry without keys and an entry with two keys: in these three
    // cases the rows come back unchanged.
    for (const RowKeysOfLists& keys : {RowKeysOfLists{}, RowKeysOfLists{{"to_PurchaseOrderItem", {}}},
                                       RowKeysOfLists{{"to_PurchaseOrderItem", {"A", "B"}}}})
        EXPECT_EQ((*sap.newRecordAsSent({{"to_PurchaseOrderItem", rows}}, keys))["to_PurchaseOrderItem"], rows);
}

// Item numbers are five digits: the numbering goes up to 99999 and never past it, whatever
// number the user gave (up to the largest a long holds); a list it cannot number is refused.
TEST(ChangedDataShapesTest, TheItemsOfADeepInsertAreNumberedUpTo99999AndNoFurther)
{
    struct Case {
        const char* name;
        Json items;
        Json numbers;  // null when the record is refused
    };
    const Json none = Json::object();
    const auto given = [](const char* number) { return Json{{"PurchaseOrderItem", number}}; };
    // From 99980 the next step is 99990, which fits; from 99990 it would be 100000, so the whole
    // record is refused. Near the largest long, 9223372036854775807 plus ten cannot be held, so
    // the limit has to be tested without doing that addition. Text beyond a long does not count as
    // a number to go on from: it is kept, and the numbering starts at 00010.
    const Case cases[] = {
        {"the last step left", {given("99980"), none}, {"99980", "99990"}},
        {"the last step passed over", {given("99980"), none, given("99990")}, nullptr},
        {"at the last step", {given("99990"), none}, nullptr},
        {"the highest item number", {given("99999"), none}, nullptr},
        {"past five digits", {given("123456"), none}, nullptr},
        {"the largest long", {given("9223372036854775807"), none}, nullptr},
        {"a step below the largest long", {given("9223372036854775797"), none}, nullptr},
        {"the largest long as a number", {{{"PurchaseOrderItem", 9223372036854775807L}}, none}, nullptr},
        {"the smallest long", {given("-9223372036854775808"), none}, {"-9223372036854775808", "00010"}},
        {"beyond a long", {given("99999999999999999999"), none}, {"99999999999999999999", "00010"}},
        {"a number the user gave after the last", {none, given("99999")}, {"00010", "99999"}},
    };
    const BackendSystem& sap = backendSystemOf(EntityType::sapHanaCloud);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto body = sap.newRecordAsSent({{"Supplier", "17300001"}, {"to_PurchaseOrderItem", c.items}},
                                              {{"to_PurchaseOrderItem", {"PurchaseOrderItem"}}});
        if (c.numbers.is_null()) {
            ASSERT_FALSE(body);
            // The number in the middle of the message differs from case to case, so its beginning
            // and end are compared separately.
            EXPECT_TRUE(body.error().starts_with("No item number can be given to a new item of to_PurchaseOrderItem: "
                                                 "the next after "))
                << body.error();
            EXPECT_TRUE(body.error().ends_with(" would pass 99999, the highest")) << body.error();
            continue;
        }
        ASSERT_TRUE(body) << body.error();
        Json numbers = Json::array();
        for (const Json& item : (*body)["to_PurchaseOrderItem"])
            numbers.push_back(item.value("PurchaseOrderItem", Json()));
        EXPECT_EQ(numbers, c.numbers);
    }
}

// The document's own formLines are passed over; the child form's changes and those of its lines
// are merged in. On the same key the later line wins, so childLine ends as 2.
TEST(ChangedDataShapesTest, ChildFormsAndTheirLinesAreGatheredInsteadOfOwnLines)
{
    auto document = FormHeader::noParams();
    *document->changedData = {{"own", 1}};
    auto ownLine = FormHeader::noParams();
    *ownLine->changedData = {{"ownLine", 1}};
    document->formLines->push_back(ownLine);
    auto child = FormHeader::noParams();
    *child->changedData = {{"child", 1}};
    for (int value : {1, 2}) {
        auto line = FormHeader::noParams();
        *line->changedData = {{"childLine", value}};
        child->formLines->push_back(line);
    }
    (*document->childForms)["lines"] = child;
    EXPECT_EQ(getChangedDatFromChildAndLines(*document), Json({{"own", 1}, {"child", 1}, {"childLine", 2}}));
    // The merge is written into the document's changedData as well as returned, so a caller that
    // still needs the unmerged changes has to copy them first.
    EXPECT_EQ(*document->changedData, Json({{"own", 1}, {"child", 1}, {"childLine", 2}}));
}

}  // namespace
}  // namespace plexar::test
