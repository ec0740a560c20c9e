// The line collection's decisions: when line documents are rebuilt, row titles, row menus
// and the view switches.
#include "form_model/line_collection.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/editable.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

// Feeds small JSON rows and hand-built tabs to LineCollection and compares its answers with exact
// texts, menu entries and flags. Expected captions take their labels from getCapitalWords through
// this helper, so the tests pin which values are chosen and how they are joined, not the wording
// of the labels. The helper dereferences the lookup's result, so it may be called only with keys
// that yield a label. Later tests set up a tab, a line and sometimes a parent, because rebuilding,
// menus and alignment depend on how these differ.
std::string words(const char* key)
{
    return *getCapitalWords(key);
}

TEST(LineCollectionTest, CaptionTakesUpToTwoUsableValues)
{
    // lineId and ab are passed over, itemNumber and quantity fill the two places, and uom comes
    // too late. The first value is followed by " | " and the second by two spaces.
    const Json order = Json::parse(R"({"lineId":5,"ab":1,"itemNumber":"A1","quantity":3,"uom":"Ea"})");
    EXPECT_EQ(LineCollection::lineCaption(order, 0), words("itemNumber") + " : A1 | " + words("quantity") + " : 3  ");

    const std::string fifty(50, 'x');
    // Fifty characters is the longest text shown here: the value of 51 is skipped whole, not cut.
    // With one value left, the caption still ends in its separator.
    const Json lengths = {{"longNote", fifty + "y"}, {"note", fifty}};
    EXPECT_EQ(LineCollection::lineCaption(lengths, 0), words("note") + " : " + fifty + " | ");

    // The number counts milliseconds since 1970, and 1714521600000 is midnight UTC at the start of
    // 2024-05-01.
    const Json sapLine = {{"DeliveryDate", "/Date(1714521600000)/"}};
    EXPECT_EQ(LineCollection::lineCaption(sapLine, 0), words("DeliveryDate") + " : 2024-05-01 | ");

    // A copied item whose order is not yet known says nothing of it; an object shows its words.
    const Json copiedItem = {{"PurchaseOrder", nullptr}, {"Material", ""},
                             {"Plant", {{"Code", "1010"}, {"Name", "Hamburg"}}}, {"OrderQuantity", 5}};
    // Plant stands before OrderQuantity, as in the row and against the alphabet, so values are
    // taken in the order the row lists them.
    EXPECT_EQ(LineCollection::lineCaption(copiedItem, 0),
              words("Plant") + " : 1010, Hamburg | " + words("OrderQuantity") + " : 5  ");

    // The marks of a row added on the screen are no values of it.
    const Json added = {{"qty", ""}, {"name", "NewElement"}, {"label", "NewElementLabel"},
                        {"qvNewElementId", "1797"}, {"qvIsNewElement", true}};
    // With no value to show, the caption falls back to the index exactly as passed in.
    EXPECT_EQ(LineCollection::lineCaption(added, 1), "Item 1");
    Json typed = added;
    typed["qty"] = "3";
    EXPECT_EQ(LineCollection::lineCaption(typed, 1), words("qty") + " : 3 | ");
}

TEST(LineCollectionTest, RowWithoutUsableValuesIsNamedByItsPosition)
{
    const Json skipped = Json::parse(R"({"ID":1,"orderId":2,"@context":"x","ab":"y"})");
    // Index 2 appears twice: the sequence number counts from one and gives 3, while the fallback
    // caption keeps the 2.
    EXPECT_EQ(LineCollection::lineTitle(skipped, 2, false), "LineSeq 3 - Item 2");
    // A null row is accepted and named like a row without usable values.
    EXPECT_EQ(LineCollection::lineTitle(Json(), 0, false), "LineSeq 1 - Item 0");
}

// A line the service has not made yet says so until it holds a value that names it.
TEST(LineCollectionTest, NewLineIsNamedNewUntilItHoldsAValue)
{
    const Json added = {{"qty", ""}, {"name", "NewElement"}, {"label", "NewElementLabel"},
                        {"qvNewElementId", "1797"}, {"qvIsNewElement", true}};
    // The last argument marks the line as new and replaces the fallback "Item 3" with "New line";
    // the sequence number is still the index plus one.
    EXPECT_EQ(LineCollection::lineTitle(added, 3, true), "LineSeq 4 - New line");
    Json typed = added;
    typed["qty"] = "3";
    EXPECT_EQ(LineCollection::lineTitle(typed, 3, true), "LineSeq 4 - " + words("qty") + " : 3 | ");
}

TEST(LineCollectionTest, RebuildFollowsCountAndCreateMode)
{
    auto linesOf = [](std::size_t count) {
        auto lines = std::make_shared<FormHeaderList>();
        for (std::size_t i = 0; i < count; ++i)
            lines->push_back(std::make_shared<FormHeader>());
        return lines;
    };
    struct Case {
        const char* name;
        // An absent count becomes a null formLines pointer, which is a different state from a list
        // with no lines in it.
        std::optional<std::size_t> lines;  // none: no line list at all
        FormViewMode tabMode;
        std::optional<FormViewMode> parentMode;
        std::size_t rows;
        bool rebuild;
    };
    // A differing count rebuilds in either tab mode. Equal counts keep the lines, except for a
    // single row: one line and one row rebuild in an update tab under an update parent, but stay
    // when the tab or its parent is in create mode.
    const Case cases[] = {
        {"no line list", std::nullopt, FormViewMode::create, std::nullopt, 0, true},
        {"unchanged rows stay", 2, FormViewMode::update, std::nullopt, 2, false},
        {"a row was added", 2, FormViewMode::update, std::nullopt, 3, true},
        {"one stored row rebuilds", 1, FormViewMode::update, FormViewMode::update, 1, true},
        {"one new row in a new tab stays", 1, FormViewMode::create, std::nullopt, 1, false},
        {"one row of a new parent stays", 1, FormViewMode::update, FormViewMode::create, 1, false},
        {"new tab, count changed", 1, FormViewMode::create, std::nullopt, 2, true},
    };
    for (const Case& c : cases) {
        FormHeader tab;
        tab.formViewMode = c.tabMode;
        tab.formLines = c.lines ? linesOf(*c.lines) : nullptr;
        FormHeader parent;
        parent.formViewMode = c.parentMode;
        EXPECT_EQ(LineCollection::needsRebuild(tab, c.parentMode ? &parent : nullptr, c.rows), c.rebuild) << c.name;
    }
}

TEST(LineCollectionTest, ListMenuFollowsPermissionsAndPostAddress)
{
    FormHeader line;
    line.entityDefinition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityType = EntityType::oracleCloud}));
    // Both permissions sit on the line's definition and stay 0 for both menus, so the only thing
    // that changes between the two calls is the tab's definition.
    test::editable(line.entityDefinition).allowPost = 0;
    test::editable(line.entityDefinition).allowPatch = 0;
    FormHeader tab;
    const auto withoutPost = LineCollection::listRowMenuEntries(line, tab, nullptr);
    // The vectors are compared whole, so the order of the entries counts too. Only Delete carries
    // true as its third member.
    const std::vector<ChildLineMenuEntry> expected = {
        {"Add New Entity", FormAction::add, false},
        {"Duplicate Entity", FormAction::duplicate, false},
        {"Delete", FormAction::delete_, true},
        {"Update Entity", FormAction::updateEntity, false},
    };
    EXPECT_EQ(withoutPost, expected);

    // The post address is read from the tab's definition, not the line's, and adds one entry at
    // the end.
    tab.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.postUrl = "post/x"}));
    const auto withPost = LineCollection::listRowMenuEntries(line, tab, nullptr);
    // Stops the test on a wrong size, because back() on an empty vector is undefined.
    ASSERT_EQ(withPost.size(), 5u);
    EXPECT_EQ(withPost.back(), (ChildLineMenuEntry{"Post", FormAction::navigateToPost, false}));
}

TEST(LineCollectionTest, AligningALineFollowsTheTabsDefinition)
{
    FormHeader tab;
    tab.entityPath = "orders-lines";
    tab.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({}));
    std::vector<MenuFormField> defined;
    for (int f = 0; f < 7; ++f)
        defined.push_back(MenuFormField("f" + std::to_string(f)));
    test::editable(tab.entityDefinition).formFields = std::make_shared<const std::vector<MenuFormField>>(defined);
    struct Case {
        const char* name;
        std::optional<std::int64_t> post, patch;
        std::size_t oldFields;
        FormViewMode mode;
        std::size_t fields;
    };
    // Seven fields are defined. A line with five ends up with seven, while one with eight keeps
    // its eight. The mode becomes readOnly only where both permissions are 0; post at 0 with patch
    // at 1, or neither set, leaves update.
    const Case cases[] = {
        {"post forbidden alone", 0, 1, 5, FormViewMode::update, 7},
        {"both forbidden", 0, 0, 5, FormViewMode::readOnly, 7},
        {"old list covers the definition", std::nullopt, std::nullopt, 8, FormViewMode::update, 8},
    };
    for (const Case& c : cases) {
        // The tab's definition is shared by all cases, so both permissions are written each time
        // and none is left over from the case before.
        test::editable(tab.entityDefinition).allowPost = c.post;
        test::editable(tab.entityDefinition).allowPatch = c.patch;
        FormHeader line;
        line.formFields = std::make_shared<std::vector<MenuFormField>>();
        for (std::size_t f = 0; f < c.oldFields; ++f)
            line.formFields->push_back(MenuFormField("f" + std::to_string(f)));
        (*line.formFields)[2].isDisabled = true;
        (*line.formFields)[3].textEditingController = "typed";
        (*line.formFields)[3].isValueChanged = true;
        LineCollection::alignLine(line, tab);
        EXPECT_EQ(line.formViewMode, c.mode) << c.name;
        ASSERT_EQ(line.formFields->size(), c.fields) << c.name;
        // The disabled mark set on the old field is still there, even where the line had fewer
        // fields than the definition.
        EXPECT_EQ((*line.formFields)[2].isDisabled, std::optional<bool>(true)) << c.name;
        // Typed text and its change mark are checked only where the old list is at least as long
        // as the definition, here 8 against 7.
        if (c.oldFields >= defined.size()) {
            EXPECT_TRUE((*line.formFields)[3].isValueChanged) << c.name << ": what the user changed stays a change";
            EXPECT_EQ((*line.formFields)[3].textEditingController, "typed") << c.name;
        }
        // The line must hold a definition object of its own; if it shared the tab's, an edit to
        // the line's definition would also change the tab's.
        EXPECT_NE(line.entityDefinition, tab.entityDefinition) << c.name;
        EXPECT_EQ(line.entityPath, tab.entityPath) << c.name;
    }
}

TEST(LineCollectionTest, ViewSwitches)
{
    using T = FormDisplayType;
    // Each view offers the two others and never itself. The order is part of the result: step
    // comes first where offered, and from the step view list comes before table.
    const std::vector<LineViewSwitch> list = {{"View simple step form", T::step, "viewDataInSimpleStepsFormat"},
                                              {"View data in tabular format", T::table, "viewDataInTabularFormat"}};
    const std::vector<LineViewSwitch> table = {{"View simple step form", T::step, "viewDataInSimpleStepsFormat"},
                                               {"View data in list format", T::list, "viewDataInListFormat"}};
    const std::vector<LineViewSwitch> step = {{"View data in list format", T::list, "viewDataInListFormat"},
                                              {"View data in tabular format", T::table, "viewDataInTabularFormat"}};
    EXPECT_EQ(LineCollection::viewSwitches(T::list), list);
    EXPECT_EQ(LineCollection::viewSwitches(T::table), table);
    EXPECT_EQ(LineCollection::viewSwitches(T::step), step);
}

}  // namespace
}  // namespace plexar
