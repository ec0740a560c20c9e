// Row menus of a line list: the rows that add and duplicate make, child links, foreign
// keys, and the row actions on stored records.
#include "form_model/line_menu.h"

#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "core/form/local_records_fixture.h"
#include "form_model/line_actions.h"
#include "recording_navigator.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// Builds a small line tab in memory, runs row menu choices on it and checks the rows, line
// documents and navigator log that result. makeTab sets up the tab and the clicked line, selection
// bundles them with the owning record, and choose runs one action and returns the tab's last row.
// The tab, row and parent are fixture state, so successive choices in one test pile up in the same
// tab. The later tests go to LineActions directly, for the link of a row and for deletes on local
// records and against a fake HTTP server.
class LineMenuTest : public LocalRecordsFixture {
protected:
    void TearDown() override
    {
        // Drops the REST clients before the base fixture tears down, so a client made for one
        // test's host does not carry over into the next test.
        test::restClients().clear();
        LocalRecordsFixture::TearDown();
    }

    // A tab of order lines with one row that carries an error.
    void makeTab(std::vector<MenuFormField> lineFields)
    {
        // The path has a key in parentheses, while the child-path test stores its menu paths under
        // the bare ZZORD and still expects them to be found for this tab.
        auto tabDefinition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = "ZZORD(1)", .entityType = EntityType::oracleCloud}));
        tab = FormHeader::withEntity("ZZORD(1)-lines", tabDefinition);
        // The error stands twice, as a row and beside the items. The one beside the items has to
        // be gone once a row is added.
        tab->formData = Json{{"items", Json::array({row, {{"error", "bad"}}})}, {"error", "bad"}};
        // An empty field list is a case of its own: a new row then takes its keys from the clicked
        // row instead of from field definitions.
        line = FormHeader::withEntity("lines/1", std::make_shared<EntityDefinition>(EntityDefinition::noParams(
                                                     {.formFields = std::make_shared<std::vector<MenuFormField>>(
                                                          std::move(lineFields))})));
    }
    // Reads row and parent at the time of the call, so a test can change either between two
    // choices. The page belongs to the base fixture and goes in as a bare pointer.
    LineMenuSelection selection(FormAction action)
    {
        return {.tabDocument = tab, .lineDocument = line, .parentDocument = parent, .action = action, .row = row,
                .page = page.get()};
    }
    // Expects exactly one redraw for each choice. The row comes back by value, so a later choice
    // on the same tab cannot change what the test already holds.
    Json choose(FormAction action)
    {
        int redraws = 0;
        LineMenu::popupMenuOnSelectForLines(LineMenuParts::of(test::session()), selection(action), navigator, [&] { ++redraws; });
        EXPECT_EQ(redraws, 1);
        return tab->formData->at("items").back();
    }

    // Each entry exercises a rule: id has to become null in a new row, the upper-case ERROR has to
    // vanish, and the empty order_id lets the owning record's "O-9" step in when the field is a
    // foreign key.
    Json row = {{"id", 7}, {"qty", 3}, {"ERROR", "x"}, {"order_id", ""}};
    FormHeaderPtr tab, line, parent = FormHeader::withData(Json{{"order_id", "O-9"}});
    RecordingNavigator navigator;
};

// Add keeps the keys and blanks the values, duplicate keeps the values too: qty 3 becomes "" on
// add and stays 3 on duplicate. The id is null both times, because neither row is stored yet.
TEST_F(LineMenuTest, RowsWithoutDefinedFieldsCopyTheClickedRowsKeys)
{
    makeTab({});
    // A copy taken before the choice, to compare with the line's data afterwards.
    const Json clicked = *line->formData;
    Json added = choose(FormAction::add);
    EXPECT_EQ(added["id"], nullptr);
    EXPECT_EQ(added["qty"], "");
    EXPECT_FALSE(added.contains("ERROR"));
    // The row holds the line's values alone; its line is an added one.
    EXPECT_EQ(added, (Json{{"id", nullptr}, {"qty", ""}, {"order_id", ""}}));
    // Line documents and data rows have to stay the same in number. The assertion stops the test
    // here, before back() is called on the list of lines.
    ASSERT_EQ(tab->formLines->size(), tab->formData->at("items").size());
    // A line without a life falls back to a default one, so the test does not read an empty
    // optional.
    const LineLife addedLine = tab->formLines->back()->lineLife.value_or(LineLife{});
    EXPECT_EQ(addedLine.state, LineState::added);
    EXPECT_FALSE(tab->formData->contains("error"));
    // The row the menu was opened on stays what it was.
    EXPECT_EQ(*line->formData, clicked);
    EXPECT_NE(line->formViewMode, FormViewMode::create);

    Json copied = choose(FormAction::duplicate);
    EXPECT_EQ(copied["qty"], 3);
    EXPECT_EQ(copied["id"], nullptr);
    EXPECT_TRUE(tab->formLines->back()->isAddedLine());
    // Two added lines must be told apart before either has a stored id, so each gets an id of its
    // own in its life.
    EXPECT_NE(tab->formLines->back()->lineLife->id, addedLine.id);
}

// Follows a foreign key through its sources by removing the winner each time. The site comes from
// the parent's field control ("typed site"), then from its changed data ("changed site"), then
// from the first of its items ("first item").
TEST_F(LineMenuTest, DefinedFieldsFollowTheCopyAndForeignKeyRules)
{
    // One field for each rule: a plain one, a foreign key under the same name, one that is not
    // copied, one found under another name in the parent, and one read from another source field.
    makeTab({MenuFormField("qty"), MenuFormField("order_id", {.isForeignKey = true}),
             MenuFormField("note", {.isNotCopied = true}), MenuFormField("site", {.isForeignKey = true}),
             MenuFormField("bin", {.parentFieldName = "parent_bin", .isForeignKey = true}),
             MenuFormField("lot", {.isForeignKey = true, .sourceFieldName = "source_lot"})});
    // The clicked row needs a note, or the blank note in the duplicate would prove nothing about
    // the not-copied rule.
    row["note"] = "n";
    // The parent holds two different values for site at once, so the result tells which source was
    // asked first.
    parent->formFields->push_back(MenuFormField("site", {.textEditingController = "typed site"}));
    (*parent->changedData)["site"] = "changed site";
    (*parent->formData)["parent_bin"] = "B1";
    (*parent->formData)["items"] = Json::array({{{"source_lot", nullptr}}});

    Json added = choose(FormAction::add);
    EXPECT_EQ(added["qty"], "");
    EXPECT_EQ(added["order_id"], "O-9");       // empty in the row: from the owning record
    EXPECT_EQ(added["site"], "typed site");    // its field controls come first
    EXPECT_EQ(added["bin"], "B1");             // through the parent field name
    EXPECT_EQ(added["lot"], "");               // the source field's value, none here

    Json copied = choose(FormAction::duplicate);
    EXPECT_EQ(copied["qty"], 3);
    // Not copied means blanked: the key stays in the row with an empty text.
    EXPECT_EQ(copied["note"], "");

    (*parent->formFields).clear();
    EXPECT_EQ(choose(FormAction::add)["site"], "changed site");
    // With controls and changed data both empty, the parent's first item is the source left for
    // site.
    parent->changedData->clear();
    (*parent->formData)["items"] = Json::array({{{"site", "first item"}}});
    EXPECT_EQ(choose(FormAction::add)["site"], "first item");
}

// The first line of a new record is the tab's own data: a row added beside it keeps it,
// as the first of the tab's rows.
TEST_F(LineMenuTest, ATabShowingItsOwnDataKeepsThatRowFirst)
{
    makeTab({});
    // This tab has no items list, so its data is itself the first row. Adding has to wrap that
    // data in a list before the new row goes behind it.
    tab->formData = Json{{"qty", "3"}, {"error", "bad"}};
    const Json added = choose(FormAction::add);
    // Comparing the whole document also shows that the error is gone and that no key of the old
    // data stays beside the items.
    EXPECT_EQ(*tab->formData, (Json{{"items", Json::array({{{"qty", "3"}}, added})}}));
}

// A key the line shares with its record and has to be given (an order's company) starts
// with the record's value; a key the service gives stays empty.
TEST_F(LineMenuTest, ANewLineTakesTheRequiredKeysItSharesWithItsRecord)
{
    // Three kinds of key: company is required and shared with the record, order_id is shared but
    // not required, and line belongs to the row alone. Only company is filled in.
    makeTab({MenuFormField("company", {.isPrimaryKey = true, .isRequired = true}),
             MenuFormField("order_id", {.isPrimaryKey = true}), MenuFormField("line", {.isPrimaryKey = true}),
             MenuFormField("qty")});
    // The record's own definition has to mark company and order_id as primary keys, which makes
    // them keys the two share.
    parent->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{
             MenuFormField("company", {.isPrimaryKey = true}), MenuFormField("order_id", {.isPrimaryKey = true})})}));
    (*parent->formData)["company"] = "usmf";
    // The order_id has the value "O-9" in both the row and the record, so its blank in the new row
    // comes from the rule and not from a lack of a value.
    row = {{"company", "usmf"}, {"order_id", "O-9"}, {"line", 1}, {"qty", 3}};
    const Json added = choose(FormAction::add);
    EXPECT_EQ(added["company"], "usmf");
    EXPECT_EQ(added["order_id"], "");
    EXPECT_EQ(added["line"], "");
    EXPECT_EQ(added["qty"], "");
}

// Of four stored paths, two become links of the new row. The path of the entity itself and the
// child of another entity are left out.
TEST_F(LineMenuTest, NewRowsLinkTheChildPathsOfTheTab)
{
    const auto storePath = [](std::string url, std::string code, std::string parentCode, std::string parentUrl) {
        store("menu_path", {{"path_url", url}, {"path_code", code}, {"parent_path_code", parentCode},
                            {"parent_path_url", parentUrl}, {"module_name", "M"}, {"module_api", "m"}});
    };
    storePath("ZZORD/{{id}}/child", "ZZCHILD", "ZZORD", "ZZORD");
    storePath("ZZORD/plain", "ZZPLAIN", "ZZORD", "ZZORD");
    storePath("ZZORD", "ZZSELF", "ZZORD", "ZZORD");  // the entity itself
    storePath("OTHER/x", "ZZOTHER", "OTHER", "OTHER");  // another entity's child
    makeTab({});
    // Here "items" holds an object instead of an array. The choice has to replace it, so the new
    // row ends up as the only one.
    tab->formData = Json{{"items", {{"not", "a list"}}}};

    Json added = choose(FormAction::add);
    EXPECT_EQ(tab->formData->at("items").size(), 1u);  // a map under "items" became a list
    // Stops the test if a link is missing, since the checks below index into the list.
    ASSERT_EQ(added["links"].size(), 2u);
    const std::string href = added["links"][0]["href"];
    // A path with an {{id}} placeholder gets a marker appended. Just the beginning is compared, so
    // what follows the marker is left open, while the plain path keeps its address unchanged.
    EXPECT_EQ(href.rfind("ZZORD/{{id}}/child_QVUK_", 0), 0u);
    EXPECT_EQ(added["links"][0]["kind"], "collection");
    EXPECT_EQ(added["links"][0]["name"], "ZZCHILD");
    EXPECT_EQ(added["links"][0]["rel"], "child");
    EXPECT_EQ(added["links"][1]["href"], "ZZORD/plain");
}

// Delete runs where the menu offers it: where the line's own path allows it.
TEST_F(LineMenuTest, DeleteRunsOnlyWhereTheLinesPathAllowsIt)
{
    makeTab({});
    AppInstance instance({.type = EntityType::oracleCloud, .hostName = "http://127.0.0.1:1"});
    // The flags are set on a copy of the definition, which then replaces the line's own.
    auto forbidding = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*line->entityDefinition));
    forbidding->entityType = EntityType::oracleCloud;
    forbidding->allowDelete = 0;
    line->entityDefinition = forbidding;
    MenuPath allowing;
    allowing.allowDelete = 1;
    LineMenuSelection chosen = selection(FormAction::delete_);
    chosen.menuPath = &allowing;  // the tab's menu path: not the line's own
    chosen.appInstance = &instance;
    // The line's 0 outweighs the menu path's 1: no question is asked and nothing reaches the
    // navigator.
    LineMenu::popupMenuOnSelectForLines(LineMenuParts::of(test::session()), chosen, navigator, {});
    EXPECT_TRUE(page->isNewForm);
    EXPECT_TRUE(navigator.log.empty());

    // Under this tab title the same choice gets as far as the question. No answer is queued, so
    // the navigator says No and the cancel sheet follows.
    chosen.formTabTitle = {.name = "entity_definition"};
    LineMenu::popupMenuOnSelectForLines(LineMenuParts::of(test::session()), chosen, navigator, {});
    EXPECT_EQ(navigator.log, (std::vector<std::string>{"confirm Confirm Action",
                                                       "sheet FormAction.delete action is cancelled"}));
}

// A self link wins wherever it stands in the list. Without one, a single link is taken whatever
// its rel is, but two are ambiguous and the document's own path is used, as it is when there are
// no links.
TEST_F(LineMenuTest, RecordLinkOfARow)
{
    FormHeader lineDocument;
    lineDocument.entityPath = "own/path";
    const Json self = {{"rel", "self"}, {"href", "/self"}};
    const Json child = {{"rel", "child"}, {"href", "/child"}};
    EXPECT_EQ(LineActions::recordLinkOf({{"links", {child}}}, lineDocument), "/child");
    EXPECT_EQ(LineActions::recordLinkOf({{"links", {child, self}}}, lineDocument), "/self");
    EXPECT_EQ(LineActions::recordLinkOf({{"links", {child, child}}}, lineDocument), "own/path");
    EXPECT_EQ(LineActions::recordLinkOf(Json::object(), lineDocument), "own/path");
}

// Deletes the same record twice. The first call removes it, and the second finds nothing to delete
// and has to report a failure instead of a success.
TEST_F(LineMenuTest, DeleteOfALocalRowReportsWhatHappened)
{
    const std::int64_t id = store("module", {{"module_name", "M"}, {"module_code", "M"}, {"module_type", "SCM"}});
    auto lineDocument = LocalRecordsFixture::document("module", {{"id", id}});
    // One Yes for each of the two calls; with one fewer, the second would end as cancelled.
    navigator.answers = {UserAction::Yes, UserAction::Yes};
    LineActions::completeFormActionOnEntity(test::localData(), test::restClients(), FormAction::delete_, navigator, *lineDocument,
                                            Json::object(), nullptr, "line 3");
    EXPECT_EQ(count("module"), 0);
    EXPECT_EQ(navigator.questions.back(), "Do you really want to delete line 3?");
    EXPECT_EQ(navigator.sheets.back().message, "Line 3 was deleted.");

    LineActions::completeFormActionOnEntity(test::localData(), test::restClients(), FormAction::delete_, navigator, *lineDocument,
                                            Json::object(), nullptr, "line 3");
    EXPECT_EQ(navigator.sheets.back().message, "The record could not be deleted.");
    EXPECT_EQ(navigator.sheets.back().color, kFailureDeepOrange);
    // The log holds two closes over both calls, so the failed delete closes a page as well.
    EXPECT_EQ(std::count(navigator.log.begin(), navigator.log.end(), "close"), 2);
}

TEST_F(LineMenuTest, BackEndDeleteShowsTheServersAnswerOrTheFailure)
{
    FakeHttpServer server;
    AppInstance instance({.id = 77, .type = EntityType::oracleCloud, .instanceName = "i", .instanceCode = "I",
                          .hostName = server.baseUrl(), .authorizationType = AuthorizationType::basic});
    // The login is stored before the first delete, so the session has credentials for this
    // instance when the request goes out.
    test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "pw", instance});
    FormHeader lineDocument;
    // The row passed below is an empty object without links, so the request has to go to this
    // path.
    lineDocument.entityPath = server.baseUrl() + "/lines/1";
    struct Case {
        int status;
        std::string body;
        std::string shown;
    };
    // An empty body leaves out the server's line altogether, as 204 shows. A failure names the
    // status and still passes on what the server said.
    const Case cases[] = {
        {200, "gone", "Line 1 was deleted.\nMessage from server : gone"},
        {204, "", "Line 1 was deleted."},
        {409, "in use", "The record could not be deleted (status 409).\nMessage from server : in use"},
    };
    for (const Case& c : cases) {
        // The handler refers to the current case, so it is replaced in each round before the next
        // request.
        server.setHandler([&](const RecordedRequest&) { return FakeReply{c.status, c.body, "text/plain"}; });
        navigator.answers = {UserAction::Yes};
        LineActions::completeFormActionOnEntity(test::localData(), test::restClients(), FormAction::delete_, navigator,
                                                lineDocument, Json::object(), &instance, LineActions::lineName(0));
        EXPECT_EQ(navigator.sheets.back().message, c.shown);
        EXPECT_EQ(server.requests().back().method, "DELETE");
        EXPECT_EQ(server.requests().back().path, "/lines/1");
    }
}

}  // namespace
}  // namespace plexar::test
