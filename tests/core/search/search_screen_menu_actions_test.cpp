/*
 * Exercises the menu actions of a search screen against the local database: starting a new record
 * from the typed search values, opening the stored row behind a menu path, saving a favourite and
 * prefilling a new chart. The fixture builds one SearchScreenActions with a procurement entity,
 * its search form, an instance and a menu path, and the tests then change single parts of it to
 * steer an action. Actions report failure through their result, so the tests check it before
 * reading the value. Those that open a form also fill the PageState handed to them.
 */
#include <gtest/gtest.h>

#include "core/search/search_fixture.h"
#include "search/search_screen_actions.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// googletest builds a new fixture for each test, so what one test changes in the definition, the
// typed values or the menu path does not reach the next one.
class SearchMenuActionsTest : public SearchFixture {
protected:
    SearchMenuActionsTest()
    {
        // The blanks around the entity name matter to the chart test, which expects them gone in
        // some values and kept in another.
        actions.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = "po", .entityModule = "procurement", .entityType = EntityType::oracleCloud,
             .entityName = " Purchase Order "}));
        actions.searchFormHeader = FormHeader::withEntityDefinition(actions.entityDefinition, Json::object());
        actions.appInstance = AppInstance({.id = 3, .type = EntityType::oracleCloud});
        actions.appInstance->applicationCode = "ORACLE";
        // These values come back in what the tests expect: 41 as the favourite's path_id,
        // Procurement in its description and ORA_PO as the chart's pathCode.
        MenuPath path;
        path.id = 41;
        path.pathUrl = "po";
        path.pathCode = "ORA_PO";
        path.moduleApi = "procurement";
        path.moduleName = "Procurement";
        actions.menuPath = path;
    }

    // A menu_path row of the path and module whose stored definition names `name`.
    static void storeMenuPath(const std::string& pathUrl, const std::string& name)
    {
        const EntityDefinition stored = EntityDefinition::noParams({.entityPath = pathUrl, .entityName = name});
        // The name goes into path_code as well as into the stored definition, so a test can tell
        // by path_code which row was found.
        const Json row = {{"path_url", pathUrl}, {"module_name", "Procurement"}, {"module_api", "procurement"},
                          {"type", "oracleCloud"}, {"path_code", name}, {"entity_definition", stored.entityForDb()}};
        // ASSERT_TRUE returns from this helper alone: after a failed save the test is marked as
        // failed, but the calling test goes on.
        ASSERT_TRUE(test::localData().saveEntity<MenuPath>(row, true));
    }

    SearchScreenActions actions;
    PageState opened;  // of the form the action opens
};

TEST_F(SearchMenuActionsTest, NewRecordStartsFromTheTypedValuesInCreateMode)
{
    (*actions.searchFormHeader->formData)["OrderNumber"] = "US1";
    const auto record = actions.completeNewRecordAction(opened);
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ((*(*record)->formData)["OrderNumber"], "US1");
    EXPECT_EQ((*record)->formViewMode, FormViewMode::create);
    EXPECT_EQ((*record)->searchResultDisplayType, SearchResultDisplayType::TABLE);
    // This compares the two pointers, not the contents: the record must hold a definition object
    // separate from the screen's.
    EXPECT_NE((*record)->entityDefinition, actions.entityDefinition) << "a copy of the definition";
    EXPECT_TRUE(opened.isNewForm);
}

// What the new record's form does not let the user see and change is the service's to fill:
// a search typed into it is not carried. Every other typed value is.
TEST_F(SearchMenuActionsTest, NewRecordTakesOnlyTheTypedValuesItsFormShowsForTyping)
{
    struct Case {
        MenuFormField field;
        bool carried;
    };
    // The last two fields set no flag, just like Supplier, so it is their names that keep their
    // values out of the record.
    const Case cases[] = {
        {MenuFormField("Supplier"), true},
        {MenuFormField("ProcurementBU", {.isPrimaryKey = true, .isRequired = true}), true},  // a key the user gives
        {MenuFormField("OrderNumber", {.isReadonly = true}), false},
        {MenuFormField("POHeaderId", {.isReadonly = true, .isHidden = true, .isPrimaryKey = true}), false},
        {MenuFormField("BuyerEmail", {.isHidden = true}), false},
        {MenuFormField("Currency", {.isDisabled = true}), false},
        {MenuFormField("CreatedBy"), false},        // an audit value
        {MenuFormField("LastUpdateLogin"), false},  // kept by the service
    };
    auto fields = std::make_shared<std::vector<MenuFormField>>();
    for (const Case& c : cases) {
        // Each field gets a text of its own, such as "Supplier typed", so a value that lands under
        // the wrong name is noticed.
        fields->push_back(c.field);
        (*actions.searchFormHeader->formData)[c.field.name] = c.field.name + " typed";
    }
    (*actions.searchFormHeader->formData)["Notes"] = "not a field of the form";
    test::editable(actions.entityDefinition).formFields = fields;
    // The header gets the very definition that has just received the fields, so the action meets
    // the same field list by either way.
    actions.searchFormHeader->entityDefinition = actions.entityDefinition;

    const auto record = actions.completeNewRecordAction(opened);
    ASSERT_TRUE(record) << record.error();
    const Json& data = *(*record)->formData;
    // value() falls back to a null Json when the key is absent, so a key left out and a key
    // holding null both count as not carried.
    for (const Case& c : cases)
        EXPECT_EQ(data.value(c.field.name, Json()), c.carried ? Json(c.field.name + " typed") : Json()) << c.field.name;
    // No field describes Notes, so nothing marks it as hidden or read-only and its value is kept.
    EXPECT_EQ(data.value("Notes", Json()), "not a field of the form");
    // The text of each field must agree with the data: Supplier holds "Supplier typed", while
    // Currency, which was not carried, has no text at all.
    for (const MenuFormField& field : *(*record)->formFields) {
        const bool carried = !data.value(field.name, Json()).is_null();
        EXPECT_EQ(field.textEditingController, carried ? std::optional(field.name + " typed") : std::nullopt)
            << field.name;
    }
}

TEST_F(SearchMenuActionsTest, ConfigEntityDefinitionPrefersTheExactPath)
{
    // Both urls contain "po" and the longer one is stored first, so a lookup by containment alone
    // could stop at LINES.
    storeMenuPath("po_lines", "LINES");
    storeMenuPath("po", "HEADERS");
    auto form = actions.completePathUpdateAction(localData(test::session()), opened);
    ASSERT_TRUE(form) << form.error();
    EXPECT_EQ(form->row["path_code"], "HEADERS");
    // The form edits the menu_path row itself, so its definition is the local one of that table
    // and not the purchase order's.
    EXPECT_EQ(form->definition->entityType, EntityType::local);
    EXPECT_EQ(form->definition->entityName, "Menu Path");
    EXPECT_EQ(opened.docTitle, "Menu Path");

    // "po_" equals neither stored url and is contained in "po_lines" alone, which leaves the
    // fallback one row to find.
    test::editable(actions.entityDefinition).entityPath = "po_";
    form = actions.completePathUpdateAction(localData(test::session()), opened);
    ASSERT_TRUE(form) << form.error();
    EXPECT_EQ(form->row["path_code"], "LINES") << "no exact path: the first that contains it";

    test::editable(actions.entityDefinition).entityPath = "invoices";
    EXPECT_FALSE(actions.completePathUpdateAction(localData(test::session()), opened));
}

TEST_F(SearchMenuActionsTest, FavouriteIsNamedAfterThePathAndModule)
{
    const auto saved = actions.completeAddToFavouriteAction(localData(test::session()));
    // The result wraps a value that may itself be empty, so both layers are checked before **saved
    // reads the row.
    ASSERT_TRUE(saved && *saved);
    // The url "po" is capitalised and followed by a blank. The description puts " available in "
    // after that, hence the two blanks behind "Po".
    EXPECT_EQ((**saved)["link_name"], "Po ");
    EXPECT_EQ((**saved)["description"], "Po  available in Procurement ");
    EXPECT_EQ((**saved)["path_id"], 41);

    // Comparing the row count before and after shows that the refused call wrote nothing, which
    // its failed result alone would not prove.
    const std::size_t stored = (*test::localData().runSQL("SELECT * FROM user_favourite")).size();
    actions.menuPath->id.reset();
    const auto refused = actions.completeAddToFavouriteAction(localData(test::session()));
    EXPECT_FALSE(refused) << "a favourite needs the path's id";
    EXPECT_EQ((*test::localData().runSQL("SELECT * FROM user_favourite")).size(), stored);
}

TEST_F(SearchMenuActionsTest, NewChartIsNamedAfterTheEntity)
{
    const auto data = actions.completeNewChartDefinition();
    ASSERT_TRUE(data) << data.error();
    // " Purchase Order " loses its outer blanks for the name. The code is also put in capitals,
    // with an underscore for the inner blank, and the description takes the text unchanged.
    EXPECT_EQ((*data)["chartName"], "Purchase Order");
    EXPECT_EQ((*data)["chartCode"], "PURCHASE_ORDER");
    EXPECT_EQ((*data)["description"], " Purchase Order ");
    EXPECT_EQ((*data)["pathCode"], "ORA_PO");
    EXPECT_EQ((*data)["applicationCode"], "ORACLE");
    // Nothing in the fixture sets a width or a sequence, so 450 and 1000 are starting values that
    // the action supplies.
    EXPECT_EQ((*data)["width"], 450);
    EXPECT_EQ((*data)["sequence"], 1000);

    // The application code belongs to the instance; without one the action fails instead of giving
    // a chart with a gap.
    actions.appInstance.reset();
    EXPECT_FALSE(actions.completeNewChartDefinition());
}

}  // namespace
}  // namespace plexar::test
