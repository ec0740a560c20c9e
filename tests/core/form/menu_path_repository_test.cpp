/*
 * Checks how a menu path row is read into a `MenuPath`, written back to the local database, and
 * cleaned of deleted fields while forms are open. The two fixtures hold a `LocalHome`, so the
 * session's database is there before `sessionRepository()` builds a repository on it. Read tests
 * feed `kRow`, or a changed copy, straight to `fromMap`. Store tests first save the row, act
 * through a repository, then read the table with plain SQL, so they judge what was stored and not
 * what the repository reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/definition/local_home.h"
#include "definition/local_data_repository.h"
#include "form/form_header.h"
#include "form/menu_path_repository.h"
#include "form/open_forms.h"
#include "session/local_data.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// The row and its embedded definition disagree on purpose: the path is "salesOrders" against
// "storedPath", the code "SO" against "OLD", so a test can tell which source won. The flags cover
// 1, 0 and null. `entity_definition` is JSON held as text, hence the doubled escaping.
// `before_get` and `rest_table_name` carry values so that a test notices if they are read, or lost
// on saving.
const Json kRow = Json::parse(R"json({
    "id": 7, "path_url": "salesOrders", "type": "oracleCloud", "module_name": "OM", "module_api": "fscmRestApi",
    "path_code": "SO", "parent_path_code": "ORD", "path_url_as_child": "lines", "alternate_host": "h2",
    "application_code": "ORDERS", "path_pre_fix": "/api", "label": null, "description": "Orders",
    "instance_name": "PROD", "navigation_group": "SALES",
    "entity_definition": "{\"entity\": {\"entityPath\": \"storedPath\", \"entityPathCode\": \"OLD\"}}",
    "allow_get": 1, "allow_post": 0, "allow_patch": null, "allow_delete": 1,
    "use_path_from_data_to_post": 1, "enable_single_form_submission": null, "sequence": null,
    "before_get": "hook()", "rest_table_name": "T"})json");

// A repository on the session's database.
MenuPathRepository sessionRepository()
{
    return MenuPathRepository(test::localData().database(), test::localData().secrets());
}

class MenuPathRepositoryRead : public ::testing::Test {
protected:
    test::LocalHome home;  // a repository needs a connection
};

TEST_F(MenuPathRepositoryRead, TakesTheStoredDefinitionCorrectedByTheRow)
{
    const MenuPath path = sessionRepository().fromMap(kRow);

    EXPECT_EQ(path.id, 7);
    EXPECT_EQ(path.type, EntityType::oracleCloud);
    // A null flag column reads as 0 here: `allow_patch` and `enable_single_form_submission` are
    // null in the row. The embedded definition differs, keeping a null `allow_patch` as no value,
    // as checked at the end of this test.
    EXPECT_EQ(std::vector<std::optional<std::int64_t>>({path.allowGet, path.allowPost, path.allowPatch,
                                                        path.allowDelete, path.usePathFromDataToPost,
                                                        path.enableSingleFormSubmission}),
              std::vector<std::optional<std::int64_t>>({1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(path.sequence, std::nullopt);
    EXPECT_EQ(path.label, std::nullopt);  // no default from the path
    EXPECT_EQ(path.navigationGroup, "SALES");
    EXPECT_EQ(path.beforeGet, std::nullopt);
    EXPECT_EQ(path.restTableName, std::nullopt);

    // The row corrects the stored definition but does not replace its path: `entityPath` stays
    // "storedPath" although `path_url` is "salesOrders", while the code "OLD" gives way to the
    // row's "SO". The definition's instance code is filled from the `instance_name` column.
    const EntityDefinition& definition = *path.entityDefinition;
    EXPECT_EQ(definition.entityPath, "storedPath");
    EXPECT_EQ(definition.entityPathCode, "SO");
    EXPECT_EQ(definition.entityParentPathCode, "ORD");
    EXPECT_EQ(definition.pathPreFix, "/api");
    EXPECT_EQ(definition.entityInstanceCode, "PROD");
    EXPECT_EQ(definition.allowGet, 1);
    EXPECT_EQ(definition.allowPatch, std::nullopt);
}

TEST_F(MenuPathRepositoryRead, ValueOfTheWrongKindFailsTheRow)
{
    // Nothing is converted: the text "1" is refused for a flag just as 5 is for a label. One
    // column is spoiled per pass in a fresh copy of the valid row, so the exception can come from
    // that column alone.
    const std::vector<std::pair<std::string, Json>> cases = {
        {"allow_get", "1"}, {"label", 5}, {"sequence", "25"}, {"id", "7"}, {"entity_definition", 3}};
    for (const auto& [column, value] : cases) {
        Json row = kRow;
        row[column] = value;
        EXPECT_THROW(sessionRepository().fromMap(row), std::invalid_argument) << column;
    }
    // The counterpart of the "25" case above: the same column with the number 25 is accepted, so
    // it was the kind of the value that failed, not the column or the amount.
    Json row = kRow;
    row["sequence"] = 25;
    EXPECT_EQ(sessionRepository().fromMap(row).sequence, 25);
}

class MenuPathRepositoryStoreTest : public ::testing::Test {
protected:
    // Takes the row by value, because the id is erased to have the database assign one and `kRow`
    // must stay whole. The saved id comes back as text, so it is parsed before use as a number.
    std::int64_t storedPath(Json row)
    {
        row.erase("id");
        return std::stoll((*test::localData().saveEntity<MenuPath>(row, true))["id"].get<std::string>());
    }
    // Selects the whole row by SQL, past the repository, so columns that a `MenuPath` does not
    // carry can be checked too. The id must exist, since the first row is taken without a check.
    static Json rowOf(std::int64_t id)
    {
        return (*test::localData().runSQL("SELECT * FROM menu_path WHERE id = ?", {id}))[0];
    }

    test::LocalHome home;
};

TEST_F(MenuPathRepositoryStoreTest, WrittenBackRowKeepsTheColumnsItDoesNotRead)
{
    const std::int64_t id = storedPath(kRow);
    MenuPathRepository repository = sessionRepository();
    auto found = repository.findEntityById(id);
    // Two separate outcomes are tested: the lookup itself may fail, and a lookup that worked may
    // have found no record. Both must hold before the double dereference below.
    ASSERT_TRUE(found && *found);
    MenuPath path = **found;
    path.label = "Sales orders";

    // Columns the repository does not read must be absent from the record, not present as null:
    // the save then leaves their stored values alone. The record has 30 entries while the table's
    // metadata lists 44 columns, so mapping another column means changing the count here.
    const Json record = MenuPathRepository::toMapFromRecord(path);
    EXPECT_EQ(record.size(), 30u);
    EXPECT_FALSE(record.contains("before_get"));
    const auto saved = repository.saveEntity(record);
    ASSERT_TRUE(saved) << saved.error();
    // A save can also report failure inside a successful result, as an "error" entry in the
    // returned map, so both levels are checked.
    EXPECT_FALSE(saved->contains("error"));

    const Json stored = rowOf(id);
    EXPECT_EQ(stored["label"], "Sales orders");
    EXPECT_EQ(stored["before_get"], "hook()");
    EXPECT_EQ(stored["rest_table_name"], "T");

    // Missing values are written as markers: a record without an id gets -1, and one without a
    // type gets the text "null", not a JSON null.
    path.id.reset();
    path.type.reset();
    EXPECT_EQ(MenuPathRepository::toMapFromRecord(path)["id"], -1);
    EXPECT_EQ(MenuPathRepository::toMapFromRecord(path)["type"], "null");
}

TEST_F(MenuPathRepositoryStoreTest, DeletedFieldAndRepeatedNamesLeaveEveryOpenPathForm)
{
    const std::int64_t id = storedPath(kRow);
    const auto field = [](const char* name) { return Json{{"name", name}}; };
    auto form = std::make_shared<FormHeader>();
    form->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "menu_path"}));
    // Traced: amount, qty, amount, note, qty loses both "amount" entries, leaving qty, note, qty;
    // the repeated name then keeps its first place, which gives qty, note. The names come from the
    // open form, since the definition stored with `kRow` has no form fields.
    form->formData = Json{{"id", id},
                          {"entity_definition",
                           {{"formFields", {field("amount"), field("qty"), field("amount"), field("note"), field("qty")}}}}};
    OpenForms openForms;
    openForms["menu_path/1"] = form;
    // A form of another entity must be passed over. Its id is text, which would stop the clean-up
    // for a "menu_path" form, so success here shows that it was skipped. The copy gets a new
    // definition object instead of having the shared one changed, which would alter the first form
    // as well.
    auto otherEntity = std::make_shared<FormHeader>(*form);
    otherEntity->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "x"}));
    otherEntity->formData = Json{{"id", "not a number"}, {"entity_definition", Json::object()}};
    openForms["x/1"] = otherEntity;

    const auto done = sessionRepository().deleteFieldsFromEntityDefinition(field("amount"), openForms);
    ASSERT_TRUE(done);
    EXPECT_TRUE(*done);

    // The definition is nested text: the column holds JSON as a string, and `formFields` inside it
    // is again a string, so two parses are needed to reach the names.
    const Json stored = Json::parse(rowOf(id)["entity_definition"].get<std::string>());
    std::vector<std::string> names;
    for (const Json& storedField : Json::parse(stored["entity"]["formFields"].get<std::string>()))
        names.push_back(storedField["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"qty", "note"}));
    EXPECT_EQ(rowOf(id)["before_get"], "hook()");
}

TEST_F(MenuPathRepositoryStoreTest, OpenPathFormWithoutIntegerIdStopsTheCleanUp)
{
    auto form = std::make_shared<FormHeader>();
    form->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "menu_path"}));
    // The id is the text "7", not the number 7. The field list is empty, so the failure expected
    // below does not depend on there being a field to delete.
    form->formData = Json{{"id", "7"}, {"entity_definition", {{"formFields", Json::array()}}}};
    const OpenForms openForms{{"menu_path/7", form}};

    EXPECT_FALSE(sessionRepository().deleteFieldsFromEntityDefinition({{"name", "amount"}}, openForms));
}

TEST_F(MenuPathRepositoryRead, RepositoriesOfTheSameTableAreEqual)
{
    // Two separate objects are compared, so equality rests on what they describe and not on
    // identity. Equal repositories must share a hash code, and changing the table name of one is
    // enough to make them differ.
    MenuPathRepository first = sessionRepository();
    MenuPathRepository second = sessionRepository();
    EXPECT_TRUE(first == second);
    EXPECT_EQ(first.hashCode(), second.hashCode());
    EXPECT_EQ(first.metadata().columnNames->size(), 44u);
    EXPECT_TRUE(first.entityName().empty());
    second.setTableName("other");
    EXPECT_FALSE(first == second);
}

}  // namespace
}  // namespace plexar
