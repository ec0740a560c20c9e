/*
 * Checks the editable table of a search result from its rows to the saved changes.
 * makeEditableLines turns each row into a form line of the document, changeLineValue records an
 * edit on a line, and saveChangedLines sends the edited lines one at a time and gives each its own
 * outcome. The link of a row decides where its line is saved, so a line without one can be edited
 * but not sent. Lines that were not saved keep their changes for the next attempt.
 */
#include "search/result_table_lines.h"

#include <gtest/gtest.h>

#include "core/search/search_fixture.h"
#include "form/form_header.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class ResultTableLinesTest : public SearchFixture {
protected:
    void SetUp() override
    {
        instance = logIn(EntityType::oracleCloud);
        document->entityDefinition = definitionOf(EntityType::oracleCloud, "orders");
        // The path knows only Status; the fields of the other columns have to be made from the row
        // itself.
        menuPath.menuFormFields = {MenuFormField("Status", {.label = "Order Status"})};
    }
    // A "child" link stands first, so the address must be found by its rel and not by its
    // position. The row also holds a text, a number and a null, to cover different kinds of cell.
    Json rowLinkedTo(const std::string& href, const std::string& rel = "self")
    {
        return {{"Status", "Open"},
                {"Qty", 2},
                {"Note", nullptr},
                {"links", Json::array({{{"rel", "child"}, {"href", "x"}}, {{"rel", rel}, {"href", href}}})}};
    }

    AppInstance instance;
    FormHeaderPtr document = FormHeader::noParams();
    MenuPath menuPath;
};

TEST_F(ResultTableLinesTest, EveryRowBecomesALineAddressedByItsSelfLink)
{
    (*document->changedData)["old"] = Json::object();
    makeEditableLines(*document, Json::array({rowLinkedTo("https://h/orders/1"), rowLinkedTo("https://h/x", "edit")}),
                      &menuPath);
    ASSERT_EQ(document->formLines->size(), 2u);
    // The entry "old" was put there before the lines were made; making new lines drops changes
    // that belonged to earlier ones.
    EXPECT_TRUE(document->changedData->empty());
    const FormHeader& line = *document->formLines->front();
    EXPECT_EQ(line.entityPath, "https://h/orders/1");
    EXPECT_EQ(line.fullEntityPath, "https://h/orders/1");
    EXPECT_EQ(line.formViewMode, FormViewMode::update);
    // One field for each key of the row: Status, Qty, Note and links.
    ASSERT_EQ(line.formFields->size(), 4u);
    EXPECT_EQ(line.formFields->at(0).label, "Order Status") << "the path's own field";
    EXPECT_EQ(line.formFields->at(1).inputType, InputType::text);
    // A null cell is edited as the text "null", not as an empty one.
    EXPECT_EQ(line.formFields->at(2).textEditingController, "null");
    EXPECT_FALSE(document->formLines->back()->entityPath) << "only a \"self\" link addresses a line";
}

TEST_F(ResultTableLinesTest, TypedTextKeepsTheKindOfTheCellsValue)
{
    // The old value decides how typed text is read: 2 with "5" gives the number 5, while "five"
    // cannot be a number and stays text. An empty text leaves null as null, and "08" typed over
    // "07" stays text with its leading zero.
    EXPECT_EQ(editedValue(2, "5"), Json(5));
    EXPECT_EQ(editedValue(2.5, "3.25"), Json(3.25));
    EXPECT_EQ(editedValue(2, "five"), Json("five"));
    EXPECT_EQ(editedValue(true, "false"), Json(false));
    EXPECT_EQ(editedValue(nullptr, ""), Json());
    EXPECT_EQ(editedValue("07", "08"), Json("08"));
}

TEST_F(ResultTableLinesTest, ChangedLinesAreSavedOneByOneWithTheirOwnOutcome)
{
    // Only the second order fails, so the outcomes of its neighbours show whether one failure
    // affects the others.
    server.setHandler([](const RecordedRequest& request) {
        return request.path == "/orders/2" ? FakeReply{500, R"({"title":"broken"})"} : FakeReply{200, R"({"Qty":5})"};
    });
    const std::string base = server.baseUrl();
    // The four rows are one to be saved, one to be refused, one left unchanged and one without any
    // link.
    makeEditableLines(*document,
                      Json::array({rowLinkedTo(base + "/orders/1"), rowLinkedTo(base + "/orders/2"),
                                   rowLinkedTo(base + "/orders/3"), {{"Qty", 1}}}),
                      &menuPath);
    FormHeaderList& lines = *document->formLines;
    changeLineValue(*lines[0], "Qty", 5);
    changeLineValue(*lines[1], "Qty", 6);
    changeLineValue(*lines[3], "Qty", 7);
    // The edit is in the line's data at once, before anything is saved.
    EXPECT_EQ((*lines[0]->formData)["Qty"], 5);

    const SavedLines saved = saveChangedLines(test::session(), *document, instance);
    EXPECT_EQ(saved.lines, (std::vector<std::size_t>{0, 1, 3})) << "the unchanged line is not sent";
    const std::vector<PartOutcome>& parts = saved.outcome.parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].ended.end, SaveEnd::landed) << parts[0].ended.message;
    EXPECT_EQ(parts[1].ended.end, SaveEnd::refused);
    EXPECT_EQ(parts[2].ended.end, SaveEnd::heldBack);
    EXPECT_EQ(parts[2].ended.message, kLineWithoutLink);
    // What the user reads: each line not saved, once, by its place in the table.
    const std::string told = toldOutcome(saved.outcome).text;
    EXPECT_TRUE(told.starts_with("Not every part of the document was saved\nLine 2: ")) << told;
    EXPECT_NE(told.find("\nLine 4: " + std::string(kLineWithoutLink) + "\n"), std::string::npos) << told;
    const auto requests = server.requests();
    // Three lines were handled but two requests sent: the line without a link is held back.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PATCH");
    // The body holds just the edited column, not the whole row.
    EXPECT_EQ(Json::parse(requests[0].body), (Json{{"Qty", 5}}));

    // Only the failed line is sent again.
    const SavedLines again = saveChangedLines(test::session(), *document, instance);
    EXPECT_EQ(again.lines, (std::vector<std::size_t>{1, 3}));
}

}  // namespace
}  // namespace plexar::test
