// Pressing a record's link button: what the tab shows for each outcome, the child
// documents it stores, and the progress pop-up that every press closes exactly once.
#include "form_links/form_button_element.h"

#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "recording_link_navigator.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/fake_http_server.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class FormButtonElementTest : public ::testing::Test {
protected:
    // Records each published state as its kind, followed by a space and the message if there is
    // one, so tests can compare whole sequences as strings.
    FormButtonElementTest()
    {
        cubit.subscribe([this](const ShowFormState& state) {
            published.push_back(std::string(toValue(state.kind)) + (state.message.empty() ? "" : " " + state.message));
        });
    }
    // The REST clients are held outside the fixture, so they are dropped here rather than carried
    // into the next test with its new server.
    void TearDown() override { test::restClients().clear(); }

    // Each button gets the same record and parent, and a stored child is expected in the
    // childForms of both. The link carries no menu path, so a press that needs one has to find it.
    FormButtonElement button(std::string name, std::string href, HrefLinkType type, HrefLinkAction action)
    {
        return FormButtonElement({.link = {.name = std::move(name), .href = std::move(href), .linkType = type,
                                           .linkAction = action, .appInstance = instance, .menuPath = nullptr},
                                  .parentFormHeader = parent,
                                  .formHeader = record});
    }
    // The press's log without its pop-up: the pop-up must open first and close last, once.
    std::vector<std::string> pressAndCheckProgress(FormButtonElement& element, bool succeeds = true)
    {
        // Both logs start empty, so that a second press in the same test is judged on its own
        // entries.
        navigator.log.clear();
        published.clear();
        EXPECT_EQ(element.onPress(test::session(), cubit, navigator).operator bool(), succeeds);
        std::vector<std::string> log = navigator.log;
        EXPECT_GE(log.size(), 2u);
        // The pop-up's number is the text after the last space of the first entry: "progress 3"
        // gives 3, and the last entry must then be "close 3".
        const std::string number = log.front().substr(log.front().rfind(' ') + 1);
        EXPECT_EQ(log.front(), "progress " + number);
        EXPECT_EQ(log.back(), "close " + number);
        EXPECT_EQ(std::count(log.begin(), log.end(), "close " + number), 1);
        // What is left between opening and closing are the dialogs the press showed.
        return {log.begin() + 1, log.end() - 1};
    }
    void answer(int status, std::string body)
    {
        // Status and body are captured by value because the handler runs after this method has
        // returned.
        server.setHandler([=](const RecordedRequest&) { return FakeReply{status, body}; });
    }

    // Members are built in the order they are declared: the instance reads the server's address,
    // and the cubit takes the instance and the record, so each must come after what it uses.
    InstanceHome home;
    FakeHttpServer server;
    RecordingLinkNavigator navigator;
    AppInstance instance{{.id = 61, .type = EntityType::oracleCloudSimilar, .instanceName = "i", .instanceCode = "I",
                          .hostName = server.baseUrl(), .authorizationType = AuthorizationType::basic}};
    FormHeaderPtr record = FormHeader::withData(
        Json{{"OrderNumber", "O-1"}}, std::make_shared<EntityDefinition>(EntityDefinition::noParams(
                                          {.entityPath = "orders", .entityType = EntityType::oracleCloudSimilar})));
    FormHeaderPtr parent = FormHeader::noParams();
    ShowFormCubit cubit{{.appInstance = instance, .formHeader = record, .formTabTitle = {"Basics", "basics", {}}}};
    std::vector<std::string> published;
};

TEST_F(FormButtonElementTest, OutcomesOfALinkShowAsMessagesErrorsOrDialogs)
{
    // shown is the state published last, with its message; dialogs is what the navigator logged
    // while the pop-up was open.
    struct Case {
        const char* name;
        HrefLinkAction action;
        int status;
        std::string body;
        std::string shown;
        std::vector<std::string> dialogs;
    };
    // A failure shows the reply's body, or the status code when the body is empty, as with 503.
    // The patch differs from the post: it also opens a list dialog with the reply.
    const Case cases[] = {
        {"an empty reply", HrefLinkAction::post, 204, "", "updated Action is successfully completed ", {}},
        {"a reply message", HrefLinkAction::post, 200, R"({"message":"Sent"})", "updated Sent", {}},
        {"a bad request", HrefLinkAction::post, 400, "bad", "fetchingNewDataError Action Message : bad ", {}},
        {"a server failure", HrefLinkAction::delete_, 503, "", "fetchingNewDataError Action Message : 503 ", {}},
        {"a patch", HrefLinkAction::patch, 200, R"({"status":"OK"})", "updated Request successfully completed",
         {R"(list {"status":"OK"})"}},
        {"a refused patch", HrefLinkAction::patch, 409, "conflict",
         "fetchingNewDataError Action Message : conflict ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.status, c.body);
        FormButtonElement element = button("approve", server.baseUrl() + "/orders/1/approve", HrefLinkType::action,
                                           c.action);
        // The press counts as succeeded even when the server refuses, because the refusal is
        // reported as a published error state.
        EXPECT_EQ(pressAndCheckProgress(element), c.dialogs);
        EXPECT_EQ(published, (std::vector<std::string>{"fetchingNewData", c.shown}));
        // The record is shared by the cases, so this also makes sure that none of them leaves a
        // child behind for the next.
        EXPECT_TRUE(record->childForms->empty());
    }
}

TEST_F(FormButtonElementTest, ReturnedDataBecomesAChildDocumentUnderTheHref)
{
    const std::string href = server.baseUrl() + "/orders/1/lines";
    // A list is placed under items as it is, while an empty object becomes a list holding one
    // empty row.
    const std::pair<std::string, Json> cases[] = {
        {R"([{"line":1},{"line":2}])", {{"items", {{{"line", 1}}, {{"line", 2}}}}}},
        {"{}", {{"items", {Json::object()}}}},
    };
    for (const auto& [body, data] : cases) {
        answer(200, body);
        // The child is stored under the href and not under this name. The second case therefore
        // runs the link again, although the first has already left a child with data.
        FormButtonElement element = button("purchase_orderLines", href, HrefLinkType::child, HrefLinkAction::get);
        EXPECT_TRUE(pressAndCheckProgress(element).empty());
        EXPECT_EQ(published, (std::vector<std::string>{"fetchingNewData", "fetchingNewDataCompleted"}));
        const FormHeaderPtr child = record->childForms->at(href);
        EXPECT_EQ(child->formData, data);
        EXPECT_EQ(child->formViewMode, FormViewMode::create);
        EXPECT_EQ(child->entityDefinition->entityHierarchyType, EntityHierarchyType::buttonChild);
        EXPECT_EQ(child->entityDefinition->entityName, "purchase_orderLines");
        // The child points back to the record, also when it is reached through the parent's map,
        // which holds the same object.
        EXPECT_EQ(child->parentFormCopy.lock(), record);
        EXPECT_EQ(parent->childForms->at(href), child);
        EXPECT_TRUE(cubit.formWidget->refreshedFromBtn);
    }
    // An empty action reply map is a child holding "No records found".
    answer(200, "{}");
    // The reply is the same "{}" as in the second case above, but for an action link it turns into
    // an error row instead of a blank one.
    FormButtonElement action = button("approve", server.baseUrl() + "/o/1/approve", HrefLinkType::action,
                                      HrefLinkAction::post);
    pressAndCheckProgress(action);
    EXPECT_EQ(record->childForms->at(server.baseUrl() + "/o/1/approve")->formData,
              Json({{"items", {{{"error", "No records found"}}}}}));
}

TEST_F(FormButtonElementTest, LoadedChildFormIsShownWithoutARequest)
{
    (*record->childForms)["lines"] = FormHeader::withData(Json{{"items", {{{"line", 1}}}}});
    // The loaded form is found by the button's name, "lines", and is then also stored under the
    // href in the record and the parent.
    FormButtonElement element = button("lines", "orders/1/lines", HrefLinkType::child, HrefLinkAction::get);
    pressAndCheckProgress(element);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(published.back(), "fetchingNewDataCompleted");
    EXPECT_EQ(record->childForms->at("orders/1/lines")->formData, Json({{"items", {{{"line", 1}}}}}));
    EXPECT_EQ(parent->childForms->at("orders/1/lines")->parentFormCopy.lock(), record);

    // Without data the link is run.
    (*record->childForms)["empty"] = FormHeader::withData(Json::object());
    answer(200, R"({"line":9})");
    FormButtonElement empty = button("empty", server.baseUrl() + "/e", HrefLinkType::child, HrefLinkAction::get);
    pressAndCheckProgress(empty);
    // The first press sent nothing, so this one request belongs to the form without data.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(FormButtonElementTest, NothingBackOrAFailedLinkClosesItsOwnPopUp)
{
    // An empty local link gives neither rows nor a failure, and the press reports that as an error
    // state.
    FormButtonElement nothing = button("local", "", HrefLinkType::action, HrefLinkAction::localGet);
    pressAndCheckProgress(nothing);
    EXPECT_EQ(published.back(), "fetchingNewDataError Unable to complete last request");

    // A whole local table completes the press, but its rows are not kept as a child document.
    FormButtonElement rows = button("local", "qorvane_application", HrefLinkType::action, HrefLinkAction::localGet);
    pressAndCheckProgress(rows);
    EXPECT_EQ(published.back(), "fetchingNewDataCompleted");
    EXPECT_TRUE(record->childForms->empty());

    // A column without a value makes the link itself fail. The press then returns a failure and
    // publishes no closing state, yet the pop-up must still be closed.
    FormButtonElement broken = button("local", "qorvane_application/code", HrefLinkType::action,
                                      HrefLinkAction::localGet);
    pressAndCheckProgress(broken, false);
    EXPECT_EQ(published, std::vector<std::string>{"fetchingNewData"});
}

TEST_F(FormButtonElementTest, RequestMenusOpenABlankChildOfTheStoredChildMenu)
{
    // Runs one statement with its values bound to the question marks in order.
    auto run = [](const std::string& sql, std::vector<Json> args = {}) {
        EXPECT_TRUE(test::localData().executeSQL(sql, std::move(args)));
    };
    // The row fits the button pressed below: its parent path is the record's entity path "orders"
    // and its path code is the button's name "lines".
    run("INSERT INTO menu_path (path_url, type, module_name, module_api, parent_path_url, path_code, "
        "entity_definition) VALUES ('orders/lines', 'oracleCloudSimilar', 'm', 'api', 'orders', 'lines', ?)",
        {R"({"entity":{"entityPath":"orders/lines"}})"});
    const Json id = (*test::localData().runSQL("SELECT id FROM menu_path WHERE path_url = 'orders/lines'"))[0]["id"];
    // The id is passed twice, once for each inserted field. The defaults '1' and NULL come back as
    // the form data of the blank child.
    run("INSERT INTO menu_form_field (menu_path_id, name, default_value) VALUES (?, 'qty', '1'), (?, 'note', NULL)",
        {id, id});
    record->menuPath = std::make_shared<MenuPath>();
    test::editable(record->menuPath).navigationGroup = "REQUEST";
    test::editable(record->menuPath).pathType = "DATA";
    // Agrees with the module_api of the inserted row.
    test::editable(record->menuPath).moduleApi = "api";

    FormButtonElement element = button("lines", "orders/1/lines", HrefLinkType::child, HrefLinkAction::get);
    pressAndCheckProgress(element);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(published.back(), "fetchingNewDataCompleted");
    const FormHeaderPtr child = record->childForms->at("orders/1/lines");
    // A field without a default still gets its key, with null as the value.
    EXPECT_EQ(child->formData, Json({{"qty", "1"}, {"note", nullptr}}));
    EXPECT_EQ(child->parentFormCopy.lock(), record);
    const std::shared_ptr<const MenuPath> found = element.childMenuPath();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pathUrl, "orders/lines");

    // A second press reuses the menu path it found.
    run("DELETE FROM menu_path WHERE path_url = 'orders/lines'");
    // The stored child is removed as well, so the press has to build a new one. With the row
    // deleted, the same pointer afterwards shows that the button kept its menu path.
    record->childForms->clear();
    pressAndCheckProgress(element);
    EXPECT_EQ(element.childMenuPath(), found);
    EXPECT_EQ(record->childForms->at("orders/1/lines")->formData->size(), 2u);
}

TEST_F(FormButtonElementTest, LabelIsTheLastPartCapitalised)
{
    // The text after the underscore is split at its capitals: purchase_orderLines gives orderLines
    // and then "Order Lines". A name without an underscore is used whole.
    const std::pair<const char*, const char*> cases[] = {
        {"purchase_orderLines", "Order Lines"}, {"attachments", "Attachments"}, {"FileUrl", "File Url"}};
    for (const auto& [name, label] : cases)
        EXPECT_EQ(button(name, "", HrefLinkType::child, HrefLinkAction::get).label(), label);
}

}  // namespace
}  // namespace plexar::test
