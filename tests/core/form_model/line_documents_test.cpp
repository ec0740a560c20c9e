// Line documents of a multi-row tab: paths, fields, read-only flags and what a rebuild keeps.
#include <gtest/gtest.h>

#include "form_model/line_documents.h"

#include "form/change_tracking.h"
#include "form/line_identity.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"
#include "util/json_text.h"

namespace plexar {
namespace {

// The change tracking of a save in the test session, started from `top`.
ChangeTracking trackingIn(FormHeaderPtr top)
{
    return ChangeTracking(test::session().settings(),
                          [] { return test::session().now(); }, nullptr, std::move(top));
}

// The tab's lines built anew from `rows`, an added line's id issued by the session.
void build(FormHeader& tab, Json& rows, const FormHeader* parent = nullptr, const AppInstance* instance = nullptr)
{
    LineDocuments::buildFormsForMultipleLines(test::session().settings(), instance, tab, rows, parent,
                                              lineIdsOf(test::session().ids(), test::session().clock()));
}

std::vector<LineLife> livesOf(const FormHeader& tab)
{
    std::vector<LineLife> lives;
    for (const FormHeaderPtr& line : *tab.formLines)
        lives.push_back(line->lineLife.value_or(LineLife{}));
    return lives;
}

Json selfLink(const std::string& href, const std::string& name)
{
    return {{"rel", "self"}, {"href", href}, {"name", name}};
}

FormHeader tabOf(std::optional<EntityType> type = std::nullopt)
{
    FormHeader tab;
    tab.entityPath = "orders-lines";
    tab.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "lines", .entityType = type, .entityName = "Lines",
         .formFields = std::make_shared<std::vector<MenuFormField>>(
             std::vector{MenuFormField("qty", {.label = "Quantity", .isRequired = true})})}));
    return tab;
}

std::optional<std::string> textOf(const FormHeader& line, const std::string& name)
{
    for (const MenuFormField& field : *line.formFields)
        if (field.name == name)
            return field.textEditingController;
    return std::nullopt;
}

TEST(LineDocumentsTest, EachRowBecomesALineDocument)
{
    FormHeader tab = tabOf();
    Json rows = Json::array(
        {{{"qty", 2}, {"links", Json::array({selfLink("/l/1", "one"), selfLink("/l/1b", "second")})}},
         {{"qty", "3"}, {"dataDefinition", {{"qty", {{"readonly", true}}}}}},
         {{"qty", 4}, {"dataDefinition", {{"qty", {{"readonly", "yes"}}}}}, {"qvNewElementId", "9"}},
         nullptr});
    build(tab, rows);

    ASSERT_EQ(tab.formLines->size(), 3u);
    const FormHeader& first = *(*tab.formLines)[0];
    EXPECT_EQ(first.entityPath, "/l/1b");  // the last self link wins
    EXPECT_EQ(first.entityDefinition->entityName, "second");
    // The line edits fields of its own; its definition lists the same fields without the
    // row's values.
    const auto& defined = *first.entityDefinition->formFields;
    ASSERT_EQ(defined.size(), 2u);
    EXPECT_EQ(defined[0].name, "qty");
    EXPECT_EQ(defined[1].name, "links");
    EXPECT_EQ(textOf(first, "qty"), "2");
    EXPECT_NE(defined[0].textEditingController, "2");
    ASSERT_EQ(first.formFields->size(), 2u);
    EXPECT_EQ((*first.formFields)[0].label, "Quantity");  // a copy of the defined field
    EXPECT_EQ((*first.formFields)[1].label.value_or("").rfind("Links", 0), 0u);
    EXPECT_TRUE(first.formData->at("links").is_array());  // the links text is not written back
    EXPECT_TRUE((*tab.formLines)[1]->formData->at("dataDefinition").is_object());
    EXPECT_EQ(first.formViewMode, FormViewMode::update);
    EXPECT_EQ(first.lineLife, (LineLife{.id = "/l/1b", .state = LineState::existing}));

    const FormHeader& second = *(*tab.formLines)[1];
    EXPECT_FALSE(second.entityPath.has_value());
    EXPECT_EQ(second.entityDefinition->entityPath, "lines");
    EXPECT_EQ((*second.formFields)[0].isReadonly, true);
    EXPECT_EQ((*second.formFields)[0].isDisabled, true);

    // Whatever a row of the service holds, its line is one the service holds: a member that
    // once marked added rows is a value like any other.
    const FormHeader& third = *(*tab.formLines)[2];
    EXPECT_NE((*third.formFields)[0].isReadonly, true);
    EXPECT_EQ(third.lineLife->state, LineState::existing);
    EXPECT_EQ(third.formData->at("qvNewElementId"), "9");
    EXPECT_EQ(third.formFields->size(), 3u);
    EXPECT_EQ(third.formData->at("qty"), 4);  // shown as its own text, a value keeps its type
}

TEST(LineDocumentsTest, CycleCountLinesAreNamedByTheirTabsPath)
{
    FormHeader tab = tabOf(EntityType::oracleCloud);
    tab.entityPath = "cycleCountTransactions-countLines";
    Json rows = Json::array({{{"qty", 1}, {"links", Json::array({selfLink("/l/1", "one")})}}});
    build(tab, rows);
    ASSERT_EQ(tab.formLines->size(), 1u);
    EXPECT_EQ((*tab.formLines)[0]->entityPath, "cycleCountTransactions-countLines");
    EXPECT_EQ((*tab.formLines)[0]->entityDefinition->entityName, "cycleCountTransactions-countLines");
}

TEST(LineDocumentsTest, DynamicsRowsTakeTheirPathFromTheHostAndKeys)
{
    AppInstance instance({.type = EntityType::msDynamics, .hostName = "https://fo.example"});
    FormHeader tab = tabOf(EntityType::msDynamics);
    test::editable(tab.entityDefinition).formFields =
        test::appended(tab.entityDefinition->formFields, MenuFormField("LineNum", {.isPrimaryKey = true}));
    Json rows = Json::array({{{"LineNum", "L5"}, {"links", Json::array({selfLink("/ignored", "Line 5")})}}});
    build(tab, rows, nullptr, &instance);
    ASSERT_EQ(tab.formLines->size(), 1u);
    EXPECT_EQ((*tab.formLines)[0]->entityPath, "https://fo.example/data/lines(LineNum='L5')");
    EXPECT_EQ((*tab.formLines)[0]->entityDefinition->entityName, "Line 5");
}

// Lines read under their record (a child tab's rows at the record's own address) are
// records under that address, whatever the company or host would give.
TEST(LineDocumentsTest, DynamicsRowsReadUnderTheirRecordAreRecordsThere)
{
    test::session().changeSettings().chooseCompanyById("c1");
    const std::string order = "https://bc.example/api/v2.0/companies(c1)/purchaseOrders(o1)/purchaseOrderLines";
    // F&O reads lines through the journal's navigation property, named as their entity set,
    // where each line is addressed.
    const std::string journal = "https://fo.example/data/Journals(JournalId='J1')/JournalLines";
    const struct {
        EntityType type;
        std::string collection;
        Json row;
        std::string record;
    } cases[] = {
        {EntityType::msDynamicsBusiness, order, {{"id", "l 2"}, {"LineNum", 1}}, order + "(l%202)"},
        {EntityType::msDynamics, journal, {{"LineNum", "L5"}}, "https://host.example/data/JournalLines(LineNum='L5')"},
    };
    for (const auto& [type, collection, row, record] : cases) {
        AppInstance instance({.type = type, .hostName = "https://host.example"});
        FormHeader tab = tabOf(type);
        tab.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = collection, .entityType = type, .formFields = tab.entityDefinition->formFields}));
        test::editable(tab.entityDefinition).formFields =
            test::appended(tab.entityDefinition->formFields, MenuFormField("LineNum", {.isPrimaryKey = true}));
        Json rows = Json::array({row});
        build(tab, rows, nullptr, &instance);
        ASSERT_EQ(tab.formLines->size(), 1u);
        EXPECT_EQ((*tab.formLines)[0]->entityPath, record);
    }
    test::session().changeSettings().chooseCompanyById(std::nullopt);
}

TEST(LineDocumentsTest, SapRowsAreSavedToTheRecordTheirMetadataNames)
{
    const std::string item = "https://s4.example/sap/opu/odata/sap/API_PO/A_Item(PurchaseOrder='1',Item='20')";
    FormHeader tab = tabOf(EntityType::sapHanaCloud);
    Json rows = Json::array({{{"__metadata", {{"uri", item}, {"etag", "W/\"2\""}}}, {"qty", 5}},
                             {{"__metadata", {{"type", "A_ItemType"}}}, {"qty", 6}}});
    build(tab, rows);
    ASSERT_EQ(tab.formLines->size(), 2u);
    EXPECT_EQ((*tab.formLines)[0]->entityPath, item);
    EXPECT_FALSE((*tab.formLines)[1]->entityPath.has_value());  // no address, none made up
}

TEST(LineDocumentsTest, RebuildKeepsTypedTextOfTheSameRecordOnly)
{
    FormHeader tab = tabOf();
    Json rows = Json::array({{{"qty", 1}, {"note", ""}, {"links", Json::array({selfLink("/l/1", "a")})}},
                             {{"qty", 2}, {"note", ""}, {"links", Json::array({selfLink("/l/2", "b")})}},
                             {{"qty", 3}, {"note", ""}, {"links", Json::array({selfLink("/l/3", "c")})}}});
    build(tab, rows);
    for (std::size_t i = 0; i < 3; ++i)
        (*(*tab.formLines)[i]->formFields)[1].textEditingController = "typed " + std::to_string(i + 1);

    // Same rows again: every line keeps its own typed text.
    build(tab, rows);
    EXPECT_EQ(textOf(*(*tab.formLines)[1], "note"), "typed 2");

    // A value the user changed stays, and stays a change to save, over the row's own value;
    // the row's other values are the record's, not changes.
    (*(*tab.formLines)[0]->formFields)[0].textEditingController = "9";
    (*(*tab.formLines)[0]->formFields)[0].isValueChanged = true;
    build(tab, rows);
    const FormHeader& changed = *(*tab.formLines)[0];
    EXPECT_EQ(textOf(changed, "qty"), "9");
    trackingIn(nullptr).updateChangedDataFromFields(*(*tab.formLines)[0]);
    EXPECT_EQ(*changed.changedData, (Json{{"", {{"qty", "9"}}}}));
    trackingIn(nullptr).updateChangedDataFromFields(*(*tab.formLines)[2]);
    EXPECT_EQ(*(*tab.formLines)[2]->changedData, Json::object());

    // The middle row removed: the last row keeps its own text, not the removed row's.
    rows.erase(1);
    build(tab, rows);
    ASSERT_EQ(tab.formLines->size(), 2u);
    EXPECT_EQ((*tab.formLines)[1]->formData->at("note"), "typed 3");

    // Rows without identity after a removal take nothing from other lines.
    Json plain = Json::array({{{"note", ""}}, {{"note", ""}}, {{"note", ""}}});
    build(tab, plain);
    (*(*tab.formLines)[1]->formFields)[0].textEditingController = "removed row's";
    plain.erase(1);
    build(tab, plain);
    EXPECT_EQ((*tab.formLines)[1]->formData->at("note"), "");

    // And a save of that line posts nothing of the removed row.
    FormHeader& kept = *(*tab.formLines)[1];
    trackingIn(nullptr).updateChangedDataFromFields(kept);
    EXPECT_EQ(jsonText(*kept.changedData).find("removed row's"), std::string::npos) << jsonText(*kept.changedData);
}

// An added line's row holds only its values: the line built anew from it finds the added
// line at its place and keeps its id and what was typed into it, while the rows are the
// lines' (a row added after it by another road included); rows the service gave in their
// place are its lines, whatever they hold.
TEST(LineDocumentsTest, AnAddedLineIsFoundAtItsPlaceWhileItsRowIsThere)
{
    FormHeader tab = tabOf();
    tab.formData = Json{{"items", Json::array({{{"qty", 1}, {"links", Json::array({selfLink("/l/1", "a")})}}})}};
    build(tab, (*tab.formData)["items"]);
    LineDocuments::appendAddedLine(test::session().settings(), nullptr, tab, Json{{"qty", ""}}, "A1", nullptr,
                                   lineIdsOf(test::session().ids(), test::session().clock()));
    Json& rows = (*tab.formData)["items"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (Json{{"qty", ""}}));
    MenuFormField& typed = (*(*tab.formLines)[1]->formFields)[0];
    typed.textEditingController = "5";
    typed.isValueChanged = true;
    const std::vector<LineLife> expected = {{.id = "/l/1", .state = LineState::existing},
                                            {.id = "A1", .state = LineState::added}};
    EXPECT_EQ(livesOf(tab), expected);

    build(tab, rows);
    EXPECT_EQ(livesOf(tab), expected);
    EXPECT_EQ(textOf(*(*tab.formLines)[1], "qty"), "5");

    rows.push_back({{"qty", 7}});  // a row no line stood for, in a tab the service holds
    build(tab, rows);
    ASSERT_EQ(tab.formLines->size(), 3u);
    EXPECT_EQ((*tab.formLines)[1]->lineLife, expected[1]);
    EXPECT_EQ(textOf(*(*tab.formLines)[1], "qty"), "5");
    EXPECT_EQ((*tab.formLines)[2]->lineLife->state, LineState::existing);

    Json read = Json::array({{{"qty", 1}, {"links", Json::array({selfLink("/l/1", "a")})}},
                             {{"qty", 9}, {"qvNewElementId", "A1"}}});
    build(tab, read);
    for (const LineLife& life : livesOf(tab))
        EXPECT_EQ(life.state, LineState::existing) << life.id;
}

// The lines of a record not made yet are added lines, each with an id of its own that the
// lines built anew keep.
TEST(LineDocumentsTest, TheLinesOfANewRecordAreAddedWithIdsOfTheirOwn)
{
    FormHeader tab = tabOf();
    FormHeader record;
    record.formViewMode = FormViewMode::create;
    Json rows = Json::array({{{"qty", 1}}, {{"qty", 1}}});
    build(tab, rows, &record);
    const std::vector<LineLife> lives = livesOf(tab);
    ASSERT_EQ(lives.size(), 2u);
    EXPECT_EQ(lives[0].state, LineState::added);
    EXPECT_EQ(lives[1].state, LineState::added);
    EXPECT_NE(lives[0].id, lives[1].id);
    build(tab, rows, &record);
    EXPECT_EQ(livesOf(tab), lives);
}

TEST(LineDocumentsTest, ChildFormsAreCutToTheRowsItem)
{
    FormHeader tab = tabOf();
    auto child = FormHeader::withData(Json{{"items", Json::array({{{"qty", 1}, {"x", 9}}, {{"qty", 2}}})}});
    (*tab.childForms)["orders-lines-detail"] = child;
    Json rows = Json::array({{{"qty", 1}}, {{"qty", 2}}, {{"qty", 3}}});
    build(tab, rows);
    const auto& firstChild = (*(*tab.formLines)[0]->childForms)["orders-lines-detail"];
    EXPECT_EQ(firstChild->formData->at("items"), Json::array({{{"qty", 1}, {"x", nullptr}}}));
    const auto& thirdChild = (*(*tab.formLines)[2]->childForms)["orders-lines-detail"];
    EXPECT_EQ(thirdChild->formData->at("items").size(), 2u);  // shorter list copied unchanged
    EXPECT_EQ(child->formData->at("items").size(), 2u);       // the tab's own child untouched

    // A new parent record hands its changed values to the rows.
    auto parentCopy = FormHeader::noParams();
    parentCopy->formFields->push_back(MenuFormField("order_id", {.textEditingController = "O-7"}));
    parentCopy->formFields->back().isValueChanged = true;
    parentCopy->formFields->push_back(MenuFormField("untouched", {.textEditingController = "no"}));
    child->parentFormCopy = parentCopy;
    FormHeader parent;
    build(tab, rows, &parent);
    EXPECT_FALSE(rows[0].contains("order_id"));  // the parent is no new record
    parent.formViewMode = FormViewMode::create;
    build(tab, rows, &parent);
    EXPECT_EQ(rows[0]["order_id"], "O-7");
    EXPECT_FALSE(rows[0].contains("untouched"));
    EXPECT_EQ((*tab.formLines)[2]->formData->at("order_id"), "O-7");
}

TEST(LineDocumentsTest, FieldRecordsAndAMapMakeOneLine)
{
    FormHeader tab;
    LineDocuments::buildFormsForMultipleFormFields(
        {MenuFormField("a"), Json{{"a", 1}}, MenuFormField("b"), Json{{"a", 2}}}, tab);
    ASSERT_EQ(tab.formLines->size(), 1u);
    const FormHeader& line = *(*tab.formLines)[0];
    EXPECT_EQ(line.entityPath, "local_fake_entity");
    EXPECT_EQ(line.formFields->size(), 2u);
    EXPECT_EQ(line.formData, Json({{"a", 2}}));
}

}  // namespace
}  // namespace plexar
