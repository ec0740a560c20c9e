/*
 * Checks the bulk actions that set or clear one flag on every stored form field of a menu path.
 * The fixture stores two paths with fields in a local database; an action is built on a path,
 * offers one button per change, and writes through _makeChanges. The tests read the table back
 * with SQL, so they see what was stored and also that the fields of the other path stay untouched.
 */
#include <gtest/gtest.h>

#include "core/definition/local_home.h"
#include "definition/entity_form_field_action.h"
#include "store/local_data_repository.h"

namespace plexar {
namespace {

// Gives each test two stored paths: pathId owns two fields and otherPathId owns one, all of them
// hidden. The second path is there to catch an action that writes too widely.
class EntityFormFieldActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pathId = storedPath("salesOrders");
        otherPathId = storedPath("invoices");
        // Listing pathId twice gives it f1 and f2, and f3 goes to the other path. The fields start
        // hidden so that removing the flag has something to change.
        for (const auto id : {pathId, pathId, otherPathId})
            ASSERT_TRUE(LocalDataRepository::save(  // every other flag false
                MenuFormField::fromMap({{"name", "f" + std::to_string(++fieldCount)}, {"menu_path_id", id},
                                        {"is_hidden", 1}}), true));
    }

    static std::int64_t storedPath(const std::string& url)
    {
        MenuPath path;
        path.pathUrl = url;
        path.moduleName = "OM";
        path.moduleApi = "fscmRestApi";
        path.entityDefinition = std::make_shared<EntityDefinition>();
        // A saved record comes back with its new id as text, hence the conversion.
        return std::stoll((*LocalDataRepository::save(path, true))["id"].get<std::string>());
    }

    // The path carries just an id and an empty definition, so the fields an action changes must
    // come from the database. Passing no id stands for a path that was not saved.
    EntityFormFieldAction actionOn(std::optional<std::int64_t> id) const
    {
        MenuPath path;
        path.id = id;
        path.entityDefinition = std::make_shared<EntityDefinition>();
        return EntityFormFieldAction({.menuPath = path});
    }

    static Json hiddenFlagsOf(std::int64_t id)
    {
        return LocalDataRepository::runSQL("SELECT is_hidden FROM menu_form_field WHERE menu_path_id = ?", {id});
    }

    test::LocalHome home;
    std::int64_t pathId = 0;
    std::int64_t otherPathId = 0;
    int fieldCount = 0;
};

TEST_F(EntityFormFieldActionTest, ButtonsComeInFormOrderAndAskForConfirmation)
{
    const std::vector<std::string> captions = {
        "MakeAllFieldsReadonly", "Remove readonly", "Make all fields hidden", "Remove Hidden",
        "Make all fields required", "Remove required", "Make all fields not posted", "Remove not posted",
        "Make all fields not copied", "Remove not copied", "Confirmation required for all",
        "Remove confirmation required", "Posted on patch", "Remove posted on patch", "Required On Search",
        "Remove required on search"};
    const auto buttons = actionOn(pathId).getAllFormFields();
    // The loop indexes both lists by position, so a difference in length has to stop the test
    // first.
    ASSERT_EQ(buttons.size(), captions.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].name, captions[i]);
        EXPECT_EQ(buttons[i].label, std::nullopt);
        EXPECT_EQ(buttons[i].inputType, InputType::button);
        EXPECT_EQ(buttons[i].isReadonly, false);
        EXPECT_EQ(buttons[i].isConfirmationRequired, true);
        EXPECT_TRUE(buttons[i].buttonFunction);
    }
}

// Pairs an action with the column it writes and the value that column must hold afterwards.
struct FlagCase {
    EntityFormFieldActionValue value;
    const char* column;
    int stored;
};

// Run one after the other, each on the state the ones before left.
constexpr FlagCase kFlagCases[] = {
    {EntityFormFieldActionValue::readOnly, "is_readonly", 1},
    {EntityFormFieldActionValue::removeReadOnly, "is_readonly", 0},
    {EntityFormFieldActionValue::hidden, "is_hidden", 1},
    {EntityFormFieldActionValue::removeHidden, "is_hidden", 0},
    {EntityFormFieldActionValue::required, "is_required", 1},
    {EntityFormFieldActionValue::removeRequired, "is_required", 0},
    {EntityFormFieldActionValue::notPosted, "is_not_posted", 1},
    {EntityFormFieldActionValue::removeNotPosted, "is_not_posted", 0},
    {EntityFormFieldActionValue::notCopied, "is_not_copied", 1},
    {EntityFormFieldActionValue::removeNotCopied, "is_not_copied", 0},
    {EntityFormFieldActionValue::confirmationRequired, "is_confirmation_required", 1},
    {EntityFormFieldActionValue::removeConfirmationRequired, "is_confirmation_required", 0},
    {EntityFormFieldActionValue::isPostedOnPatch, "is_posted_on_patch", 1},
    {EntityFormFieldActionValue::removeIsPostedOnPatch, "is_posted_on_patch", 0},
    {EntityFormFieldActionValue::isRequiredInSearch, "is_required_in_search", 1},
    {EntityFormFieldActionValue::removeIsRequiredInSearch, "is_required_in_search", 0},
};

// Keeps the expected rows in step with the table: each case changes one column in them, then the
// whole result is compared, so a write to any other flag shows up.
TEST_F(EntityFormFieldActionTest, EachActionStoresOnlyItsFlagOnEveryFieldOfThePath)
{
    const std::string flags = "SELECT is_readonly, is_hidden, is_required, is_not_posted, is_not_copied, "
                              "is_confirmation_required, is_posted_on_patch, is_required_in_search "
                              "FROM menu_form_field WHERE menu_path_id = ? ORDER BY id";
    const Json otherPath = LocalDataRepository::runSQL(flags, {otherPathId});
    Json expected = LocalDataRepository::runSQL(flags, {pathId});
    ASSERT_EQ(expected.size(), 2u);

    for (const FlagCase& flagCase : kFlagCases) {
        SCOPED_TRACE(flagCase.column);
        // Must be read before the loop below overwrites the expected value. Both rows always hold
        // the same flags, so the first speaks for both.
        const bool differs = expected[0][flagCase.column] != flagCase.stored;
        for (Json& row : expected)
            row[flagCase.column] = flagCase.stored;
        const auto changed = actionOn(pathId)._makeChanges(flagCase.value);
        ASSERT_TRUE(changed);
        // Only fields whose flag really changes are counted. The first case turns is_readonly from
        // 0 to 1 and reports 2; hidden finds both fields hidden already and reports 0.
        EXPECT_EQ(*changed, differs ? 2u : 0u);
        EXPECT_EQ(LocalDataRepository::runSQL(flags, {pathId}), expected);
    }
    EXPECT_EQ(LocalDataRepository::runSQL(flags, {otherPathId}), otherPath);
}

TEST_F(EntityFormFieldActionTest, ButtonRunsItsAction)
{
    const auto buttons = actionOn(pathId).getAllFormFields();
    // The index follows the caption order checked in the test above, counted from 0.
    buttons[3].buttonFunction();  // Remove Hidden

    EXPECT_EQ(hiddenFlagsOf(pathId), Json::parse(R"([{"is_hidden": 0}, {"is_hidden": 0}])"));
}

TEST_F(EntityFormFieldActionTest, PathWithoutStoredFieldsWritesNothing)
{
    const Json before = LocalDataRepository::runSQL("SELECT * FROM menu_form_field ORDER BY id");
    // An action without a path, one whose path has no id and one with an id that owns no fields
    // all succeed with a count of 0.
    for (const auto& action : {EntityFormFieldAction(), actionOn(std::nullopt), actionOn(987654)}) {
        const auto changed = action._makeChanges(EntityFormFieldActionValue::readOnly);
        ASSERT_TRUE(changed);
        EXPECT_EQ(*changed, 0u);
    }
    EXPECT_EQ(LocalDataRepository::runSQL("SELECT * FROM menu_form_field ORDER BY id"), before);
}

// A refusal gives no value at all, which differs from a count of 0 for nothing to change.
TEST_F(EntityFormFieldActionTest, ValueWithoutAFlagIsRefused)
{
    EXPECT_FALSE(actionOn(pathId)._makeChanges(EntityFormFieldActionValue::inTransient));
}

}  // namespace
}  // namespace plexar
