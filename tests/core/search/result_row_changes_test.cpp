/*
 * Checks the row actions that change stored data and the texts they report. Actions that change
 * something first get a question to confirm, and the others have none. A deletion goes from a row
 * to its record through recordOfRow and then to deleteRowRecord, and is run twice to compare
 * success with failure. Resetting or updating an entity definition rebuilds the fields stored for
 * a menu path, so it needs such a path and must say when there is none.
 */
#include <gtest/gtest.h>

#include "core/definition/local_home.h"
#include "core/definition/stored_menu_path.h"
#include "core/form/local_records_fixture.h"
#include "definition/local_data_repository.h"
#include "search/result_row_changes.h"
#include "search/search_result_record.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

TEST(RowActionConfirmation, OnlyActionsThatChangeDataAskFirst)
{
    EXPECT_EQ(rowActionConfirmation(FormAction::delete_),
              (RowActionConfirmation{"Do you really want to delete the record", "Delete action is cancelled"}));
    EXPECT_EQ(rowActionConfirmation(FormAction::resetEntity)->cancelledText,
              "\"Reset entity definition\" action is cancelled");
    EXPECT_EQ(rowActionConfirmation(FormAction::updateEntity)->question,
              "Do you really want to update the entity definition");
    // An empty confirmation is the sign that an action runs without asking.
    for (FormAction runsAtOnce : {FormAction::view, FormAction::fetch, FormAction::duplicateHeader})
        EXPECT_FALSE(rowActionConfirmation(runsAtOnce));
}

class RowDeleteTest : public LocalRecordsFixture {};

TEST_F(RowDeleteTest, TheSuccessSentenceFollowsOnlyADeletion)
{
    const std::int64_t id = store("module", {{"module_name", "M"}, {"module_code", "M"}, {"module_type", "SCM"}});
    // Made only for its entity definition, which recordOfRow needs to know the table the id
    // belongs to.
    const FormHeaderPtr made = document("module", {});
    // The row carries nothing but the id, which is enough to name the record.
    const auto record = recordOfRow(test::session().settings(), test::session().logins(), made->entityDefinition, nullptr, std::nullopt, Json{{"id", id}});
    ASSERT_TRUE(record) << record.error();

    const RowActionOutcome first = deleteRowRecord(test::session(), *record, false);
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.text, " Action is successfully completed. Message from server :\n true");
    // Counts the stored rows, so the success sentence is checked against the table itself.
    EXPECT_EQ(count("module"), 0);

    // The record object outlives the row it names, so the second run reaches the store and fails
    // there.
    const RowActionOutcome again = deleteRowRecord(test::session(), *record, false);  // nothing left to delete
    EXPECT_FALSE(again.succeeded);
    EXPECT_TRUE(again.text.starts_with("The record was not deleted:\n ")) << again.text;
    // Searches the whole text, since the check of its start would not notice a success sentence
    // further on.
    EXPECT_EQ(again.text.find("successfully"), std::string::npos);
}

}  // namespace
}  // namespace plexar::test

namespace plexar::test {
namespace {

// Supplies the request of an opened order row; each test chooses whether a menu path comes with
// it.
class RowEntityDefinitionTest : public ::testing::Test {
protected:
    // The definition's path, unknownOrders, differs from that of the stored sales orders path. A
    // request made with a null menuPath therefore has no stored path to fall back on.
    FormOpenRequest orderRow(std::shared_ptr<const MenuPath> menuPath) const
    {
        return {.entityPath = "https://erp.example/salesOrders/1",
                .formData = Json{{"order_no", "SO-1"}, {"qty", 3}},
                .entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
                    {.entityPath = "unknownOrders", .entityType = EntityType::oracleCloud})),
                .menuPath = std::move(menuPath)};
    }

    LocalHome home;
};

TEST_F(RowEntityDefinitionTest, SearchAgainIsSaidOnlyWhenTheFieldsWereRebuilt)
{
    const auto path = storeSalesOrdersPath();

    const RowActionOutcome reset = changeRowEntityDefinition(test::session(), orderRow(path), true, FormAction::resetEntity);
    EXPECT_TRUE(reset.succeeded) << reset.text;
    EXPECT_EQ(reset.text, "Search again to view new entity definition");
    // The row's data has two keys, order_no and qty, and two fields are stored for the path
    // afterwards. A path without fields counts as 0 here, so it fails the comparison and not the
    // access.
    EXPECT_EQ(test::localData().getMenuFields(path->id)->value_or(std::vector<MenuFormField>{}).size(), 2u);
    // The same request with the other action differs in its sentence: "updated" in place of "new".
    EXPECT_EQ(changeRowEntityDefinition(test::session(), orderRow(path), true, FormAction::updateEntity).text,
              "Search again to view updated entity definition");

    // No menu path given and none stored for the definition: nothing changes, and it says so.
    const RowActionOutcome withoutPath = changeRowEntityDefinition(test::session(), orderRow(nullptr), true, FormAction::updateEntity);
    EXPECT_FALSE(withoutPath.succeeded);
    EXPECT_TRUE(withoutPath.text.starts_with("The entity definition was not changed: ")) << withoutPath.text;
}

}  // namespace
}  // namespace plexar::test
