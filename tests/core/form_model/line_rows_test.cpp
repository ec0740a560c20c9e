// The line documents of a many-row tab kept on the worker: when a drawing rebuilds them
// and what a row menu's choice does to the tab.
#include "form_model/line_rows.h"

#include <gtest/gtest.h>

#include "recording_navigator.h"
#include "definition/changed_copy.h"
#include "session/default_value_tokens.h"
#include "session/session.h"
#include "form_model/line_menu_parts.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Keeps the line documents of a two-row tab in step with its data rows and checks what survives a
// redraw. The constructor prepares the lines once; the tests then call prepare again as a drawing
// would, or choose and addFirst as a menu would. Lines are compared as pointers, so equal means
// the very same document, with whatever the user typed into it.
class LineRowsTest : public ::testing::Test {
protected:
    LineRowsTest()
    {
        auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = "lines", .entityType = EntityType::externalREST,
             .formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{MenuFormField("qty")})}));
        tab = FormHeader::withEntity("orders-lines", definition);
        // The qty equals the line number, so a check can tell from the value which row a line was
        // built from.
        for (int line = 1; line <= 2; ++line)
            rows.push_back({{"qty", line}, {"links", {{{"rel", "self"}, {"href", "/l/" + std::to_string(line)}}}}});
        tab->formData = Json{{"items", rows}};
        LineRows::prepare(TokenSources::of(test::session()), nullptr, *tab, rows, nullptr);
    }

    FormHeaderPtr tab;
    Json rows = Json::array();
    test::RecordingNavigator navigator;
};

// With two rows and two lines nothing is rebuilt. A third row makes the counts differ, and then
// all lines are made anew from the rows.
TEST_F(LineRowsTest, DrawingAgainKeepsLinesUntilTheRowCountChanges)
{
    ASSERT_EQ(tab->formLines->size(), 2u);
    // This copy keeps the old documents alive, so a rebuilt line cannot turn up at an old address
    // and pass for the same one.
    const FormHeaderList before = *tab->formLines;
    LineRows::prepare(TokenSources::of(test::session()), nullptr, *tab, rows, nullptr);
    EXPECT_EQ(*tab->formLines, before);

    rows.push_back({{"qty", 3}});
    LineRows::prepare(TokenSources::of(test::session()), nullptr, *tab, rows, nullptr);
    ASSERT_EQ(tab->formLines->size(), 3u);
    EXPECT_NE((*tab->formLines)[0], before[0]);
    // The rebuilt second line still carries the data of the second row.
    EXPECT_EQ(textForm((*(*tab->formLines)[1]->formData)["qty"]), "2");
}

TEST_F(LineRowsTest, ARowChoiceRunsOnItsOwnLineOrNotAtAll)
{
    int redraws = 0;
    const auto redraw = [&redraws] { ++redraws; };
    // Index 2 lies just past the two lines, as when the tab changed after the menu opened. The
    // choice is dropped: no row is added and no redraw is asked for.
    LineRows::choose(LineMenuParts::of(test::session()),
                     {.tabDocument = tab, .index = 2, .action = FormAction::add, .row = rows[0]}, navigator, redraw);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ((*tab->formData)["items"].size(), 2u);

    // Index 1 is the second line, so the new third row repeats its qty of 2.
    LineRows::choose(LineMenuParts::of(test::session()),
                     {.tabDocument = tab, .index = 1, .action = FormAction::duplicate, .row = rows[1]}, navigator,
                     redraw);
    EXPECT_EQ(redraws, 1);
    const Json& items = (*tab->formData)["items"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]["qty"], 2);
    ASSERT_EQ(tab->formLines->size(), 3u);
    // Only the new line counts as added; the line it was copied from stays a stored one.
    EXPECT_FALSE((*tab->formLines)[1]->isAddedLine());
    EXPECT_TRUE((*tab->formLines)[2]->isAddedLine());
}

// A row added by the menu gets a line of its own; the tab's other lines, and what the user
// changed in them, stay through the drawing that follows.
TEST_F(LineRowsTest, AnAddedRowLeavesTheOtherLinesAsTheyWere)
{
    const FormHeaderList before = *tab->formLines;
    // Stands in for the user typing 7 into the first line. The value lives in the line's field,
    // not in the data row, so a rebuild of the line would lose it.
    MenuFormField& typed = (*before[0]->formFields)[0];
    typed.textEditingController = "7";
    typed.isValueChanged = true;
    LineRows::choose(LineMenuParts::of(test::session()),
                     {.tabDocument = tab, .index = 0, .action = FormAction::add, .row = rows[0]}, navigator, [] {});
    Json shown = (*tab->formData)["items"];
    // The choice has already added a third line to match the third row. The counts agree, so this
    // drawing keeps the documents it finds.
    LineRows::prepare(TokenSources::of(test::session()), nullptr, *tab, shown, nullptr);

    ASSERT_EQ(tab->formLines->size(), 3u);
    EXPECT_EQ((*tab->formLines)[0], before[0]);
    EXPECT_EQ((*tab->formLines)[1], before[1]);
    EXPECT_EQ((*(*tab->formLines)[0]->formFields)[0].textEditingController, "7");
    EXPECT_TRUE((*(*tab->formLines)[0]->formFields)[0].isValueChanged);
    const FormHeader& added = *(*tab->formLines)[2];
    EXPECT_TRUE(added.isAddedLine());
    // The fallback is null, so a missing qty key would fail here just as a wrong value would.
    EXPECT_EQ(added.formData->value("qty", Json()), "");
}

// A collection without rows takes a first line where its lines may be made, and only
// there; "Add New Entity" on it adds one row with a line of its own, opened for typing.
TEST_F(LineRowsTest, ACollectionWithoutRowsTakesAFirstLineWhereLinesMayBeMade)
{
    // Makes a document like the tab but with other data. When a permission is given it is set on a
    // changed copy, because the tab's definition is shared between these documents.
    const auto emptied = [&](Json data, std::optional<std::int64_t> allowed = std::nullopt) {
        auto empty = FormHeader::withEntity(tab->entityPath, tab->entityDefinition);
        if (allowed)
            empty->entityDefinition = changedCopy(tab->entityDefinition, [&](EntityDefinition& definition) {
                definition.allowPost = allowed;
                definition.allowPatch = allowed;
            });
        empty->formData = std::move(data);
        return empty;
    };
    const FormTabTitle lines{.name = "LINES"};
    // Four things can stand in the way: rows that are already there, data without an items list,
    // the Actions tab, and a definition that allows neither post nor patch.
    const struct {
        const char* name;
        FormHeaderPtr document;
        FormTabTitle title;
        bool takes;
    } cases[] = {
        {"no rows", emptied({{"items", Json::array()}, {"count", 0}}), lines, true},
        {"rows", tab, lines, false},
        {"not a collection", emptied(Json::object()), lines, false},
        {"the actions", emptied({{"items", Json::array()}}), {.name = "Actions"}, false},
        {"lines not made here", emptied({{"items", Json::array()}}, 0), lines, false},
        {"lines made here", emptied({{"items", Json::array()}}, 1), lines, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineRows::takesFirstLine(*c.document, c.title), c.takes) << c.name;

    const FormHeaderPtr empty = cases[0].document;
    auto page = std::make_shared<PageState>();
    // A tab that already has rows is refused.
    EXPECT_FALSE(LineRows::addFirst(LineMenuParts::of(test::session()),
                                    {.tabDocument = tab, .formTabTitle = lines, .page = page}, navigator));
    ASSERT_TRUE(LineRows::addFirst(LineMenuParts::of(test::session()),
                                   {.tabDocument = empty, .formTabTitle = lines, .page = page}, navigator));
    const Json& items = (*empty->formData)["items"];
    ASSERT_EQ(items.size(), 1u) << empty->formData->dump();
    EXPECT_EQ(items[0].value("qty", Json()), "");
    // Runs the drawing that follows, to show that the added line survives it.
    Json shown = items;
    LineRows::prepare(TokenSources::of(test::session()), nullptr, *empty, shown, nullptr);
    ASSERT_EQ(empty->formLines->size(), 1u);
    EXPECT_TRUE((*empty->formLines)[0]->isAddedLine());
    // The page remembers the tab's name and the row index, here 0, as the line to open for typing.
    EXPECT_EQ(page->lineToType, (std::pair<std::string, std::size_t>{"LINES", 0}));
    // Adding the first row asks no question and shows no message.
    EXPECT_EQ(navigator.log, std::vector<std::string>{});
}

}  // namespace
}  // namespace plexar
