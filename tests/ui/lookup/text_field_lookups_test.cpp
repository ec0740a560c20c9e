/*
 * Opens a text field's lookup against a fake HTTP server and checks what a pick, a cancel and the
 * value view do. A pick runs from the arrow through the dialog's search request to a chosen row,
 * whose values then fill the field, its related fields and the formula results in `document`.
 * SetUp() prepares the server's answer and the starting data, and itemField() adds the item field
 * itself, so a test calls it before building the widget. The last test compares which lookup
 * buttons appear for differently configured fields.
 */
#include "ui/field_widgets/text_field_lookups.h"

#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include "backend/rest_service.h"
#include "core/session/session.h"
#include "support/fake_http_server.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/field_widgets/field_fixture.h"
#include "ui/field_widgets/rest_dialog.h"
#include "ui/field_widgets/text_field_with_scanner.h"

namespace plexar {
namespace {

using test::FakeReply;
using test::RecordedRequest;

// An item field whose lookup lists the items of a back-end, and the fields a pick fills.
class TextFieldLookupsTest : public test::FieldFixture {
protected:
    void SetUp() override
    {
        // The handler ignores path and query and returns items 10, 11 and 12 for every request.
        // Tests that care about the query therefore read it from server.requests().
        server.setHandler([](const RecordedRequest&) {
            Json items = Json::array();
            for (int code : {10, 11, 12})
                items.push_back({{"code", std::to_string(code)}, {"name", "Name " + std::to_string(code)}});
            return FakeReply{200, Json{{"items", items}}.dump()};
        });
        *document->formData = Json{{"item", "1"}, {"name", ""}, {"count", "0"}, {"twice", "0"}};
        // The fields a pick may fill. "item" is left out because itemField() adds it with the
        // attributes of the test.
        for (const char* name : {"name", "count", "twice"})
            addField(MenuFormField(name, {.textEditingController = ""}));
    }
    // The server ends with the fixture, so clients that were made for its address must not be
    // carried into the next test.
    void TearDown() override { test::restClients().clear(); }

    FieldDescription itemField(MenuFormFieldAttributes attributes = {})
    {
        // The formula shows how often and on which value it ran. Starting from count 0 and item 1,
        // a pick of 11 must give count 1 and twice 22; a second run would raise count to 2, and a
        // run on the old value would give twice 2. These five attributes replace what the caller
        // passed, so callers can only vary others, such as isDisabled.
        attributes.fieldFormula = "count={{count}}+1;twice={{item}}*2";
        attributes.selectPathCodeFieldName = "code";
        attributes.selectPathCodeFieldLabel = "name";
        attributes.lovHrefPath = server.baseUrl() + "/items";
        attributes.textEditingController = "1";
        // Some tests call this several times. Removing the earlier entry keeps a single "item" in
        // the document, the one fieldNamed() must find below.
        std::erase_if(*document->formFields, [](const MenuFormField& field) { return field.name == "item"; });
        addField(MenuFormField("item", attributes));
        AppInstance instance({.id = 1,
                              .type = EntityType::oracleCloud,
                              .instanceName = "Oracle",
                              .hostName = server.baseUrl(),
                              .authorizationType = AuthorizationType::basic});
        // The value "1" agrees with the form data and the text controller, so field, document and
        // description start out the same.
        return {.entityFormField = fieldNamed("item"),
                .eName = "item",
                .eLabel = "Item",
                .eValue = Json("1"),
                .entityType = EntityType::oracleCloud,
                .appInstance = instance};
    }

    test::FakeHttpServer server;
};

TEST_F(TextFieldLookupsTest, APickFillsTheFieldAndItsRelatedFieldsAndRunsTheFormulaOnceOnTheNewValue)
{
    TextFieldWithScanner field(context(), itemField(), sink);
    ASSERT_TRUE(field.lookups()->pickArrow());
    dialog_test::whenDialogOpens([this](QDialog& dialog) {
        dialog.findChild<QPushButton*>("search")->click();
        settle();
        auto* rows = dialog.findChild<QListView*>("rowTexts");
        ASSERT_TRUE(rows);
        QCoreApplication::processEvents();  // the rows show themselves once the loop runs
        test::saveScreenshot(dialog, "text_field_lookup_dialog");
        // Emits the list's signal directly instead of simulating a mouse click. Rows count from
        // zero, so index 1 is the second item, code 11.
        rows->clicked(rows->model()->index(1, 0));
    });
    field.lookups()->pickArrow()->click();
    settle();
    settle();

    EXPECT_EQ(field.text(), "11");
    // Compares the whole object, so an unexpected extra field would fail as well. "Name 11" comes
    // from the picked row, and formula results are stored as text with a decimal, "1.0" and
    // "22.0".
    EXPECT_EQ(*document->formData,
              (Json{{"item", "11"}, {"name", "Name 11"}, {"count", "1.0"}, {"twice", "22.0"}}));
    EXPECT_EQ((*document->changedData)["item"], "11");
    EXPECT_EQ(fieldNamed("item").textEditingController, "11");
    // The dialog's search is the first request sent: one page of 20 rows from the start, with no
    // filter.
    EXPECT_EQ(server.requests().front().query, "limit=20&offset=0");
}

TEST_F(TextFieldLookupsTest, ACancelledPickChangesNothing)
{
    TextFieldWithScanner field(context(), itemField(), sink);
    dialog_test::whenDialogOpens([](QDialog& dialog) { dialog.findChild<QPushButton*>("cancel")->click(); });
    field.lookups()->pickArrow()->click();
    // Waits as long as the pick test does, so that a change arriving late would be noticed too.
    settle();
    settle();
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ((*document->formData)["item"], "1");
    // A count still at "0" shows that the formula did not run.
    EXPECT_EQ((*document->formData)["count"], "0");
}

TEST_F(TextFieldLookupsTest, TheValueViewShowsTheDescriptionOfTheCurrentValue)
{
    TextFieldWithScanner field(context(), itemField(), sink);
    ASSERT_TRUE(field.lookups()->valueView());
    // The answer is arranged before the click, and `seen` is read only after settle(), when the
    // dialog has been shown and closed.
    const auto seen = test::answerNextDialog("Ok");
    field.lookups()->valueView()->click();
    settle();
    EXPECT_EQ(server.requests().back().path, "/items");
    // The request filters on the current value, 1. The server returns its three items regardless,
    // which is why the text found is "Name 10".
    EXPECT_EQ(server.requests().back().query, "q=code=1");
    EXPECT_EQ(seen->title, "Value of item");
    EXPECT_TRUE(seen->texts.contains("Name 10"));
}

TEST_F(TextFieldLookupsTest, ReadOnlyFieldsKeepTheArrowLockedFieldsAndTableCellsShowNoEye)
{
    // `eye` stands for the value view button and `arrow` for the pick arrow; a button that should
    // be absent is expected to be null.
    struct Case {
        const char* name;
        FieldDescription description;
        bool eye;
        bool arrow;
    };
    FieldDescription readOnly = itemField();
    // Read-only is a flag of the description, while locked comes from the form field's isDisabled
    // attribute. The first keeps the arrow, the second loses both buttons.
    readOnly.isReadOnly = true;
    FieldDescription locked = itemField({.isDisabled = true});
    FieldDescription cell = itemField();
    cell.resultDisplayType = SearchResultDisplayType::TABLE;
    FieldDescription withoutValue = itemField();
    withoutValue.eValue.reset();
    FieldDescription withoutPath = itemField();
    withoutPath.entityFormField->lovHrefPath.reset();
    // In these cases the arrow disappears only for a locked field or a missing path. The eye also
    // needs a value, an editable field and a place outside a table.
    const std::vector<Case> cases = {{"editable", itemField(), true, true},
                                     {"read-only", readOnly, false, true},
                                     {"locked", locked, false, false},
                                     {"table cell", cell, false, true},
                                     {"without value", withoutValue, false, true},
                                     {"without path", withoutPath, false, false}};
    // The document now holds the plain field from the last itemField() call, so the differences
    // come from each case's own description.
    for (const Case& c : cases) {
        TextFieldWithScanner field(context(), c.description, sink);
        EXPECT_EQ(field.lookups()->valueView() != nullptr, c.eye) << c.name;
        EXPECT_EQ(field.lookups()->pickArrow() != nullptr, c.arrow) << c.name;
    }
}

}  // namespace
}  // namespace plexar
