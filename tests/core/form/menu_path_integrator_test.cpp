/*
 * Checks how the keys of a document's data become stored menu fields. The fixture stores a menu
 * path; a test may add fields to it, runs the update with a document and reads the fields back by
 * sequence. The path is taken from the document or, if it has none, looked up through its entity
 * definition, and the update fails when neither leads to one. Keys that already have a field of
 * exactly the same name are left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/definition/local_home.h"
#include "core/definition/stored_menu_path.h"
#include "definition/local_data_repository.h"
#include "form/form_header.h"
#include "form/menu_path_integrator.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class MenuPathIntegratorTest : public ::testing::Test {
protected:
    // The path must be stored before a test body runs, since the fields are saved and read under
    // its id.
    void SetUp() override { path = test::storeSalesOrdersPath(); }

    void storeField(const std::string& name, std::int64_t sequence)
    {
        // A failed ASSERT leaves just this helper; the test body carries on with the failure
        // recorded.
        ASSERT_TRUE(test::localData().save(MenuFormField(name, {.menuPathId = path->id, .sequence = sequence}), true));
    }

    // The path's stored fields, in the order of their sequence.
    std::vector<MenuFormField> storedFields() const
    {
        // A path that has no field list counts as one with no fields.
        auto fields = test::localData().getMenuFields(path->id)->value_or(std::vector<MenuFormField>{});
        // A stable sort, so fields with the same sequence keep the order in which they were read.
        std::ranges::stable_sort(fields, {}, [](const MenuFormField& field) { return field.sequence; });
        return fields;
    }

    FormHeader documentOf(Json data) const
    {
        FormHeader document;
        document.formData = std::move(data);
        document.menuPath = path;
        return document;
    }

    // The outcome, none for a failure.
    static std::optional<bool> update(const FormHeader& document)
    {
        // True means that fields were added, false that there was nothing to add.
        const auto result = MenuPathIntegrator::updateEntityDefinition(test::localData(), document);
        return result ? std::optional<bool>(*result) : std::nullopt;
    }

    test::LocalHome home;
    std::shared_ptr<const MenuPath> path;
};

// New fields are numbered in the order of these keys, which is not alphabetical: order_no gets 10,
// item 20 and qty 30.
const Json kOrderData = {{"order_no", "SO-1"}, {"item", "AS54888"}, {"qty", 3}};

using Summary = std::tuple<std::string, std::optional<std::int64_t>, std::optional<std::string>>;

// Reduces the fields to what the tests compare, so ids and other columns do not get in the way.
std::vector<Summary> namesSequencesAndLabels(const std::vector<MenuFormField>& fields)
{
    std::vector<Summary> summary;
    for (const MenuFormField& field : fields)
        summary.emplace_back(field.name, field.sequence, field.label);
    return summary;
}

TEST_F(MenuPathIntegratorTest, PathWithoutFieldsGetsATextFieldPerDataKey)
{
    EXPECT_EQ(update(documentOf(kOrderData)), true);

    const auto fields = storedFields();
    // A key of one word gives a label that ends in a blank, so item becomes "Item " while order_no
    // becomes "Order No".
    const std::vector<Summary> expected = {
        {"order_no", 10, "Order No"}, {"item", 20, "Item "}, {"qty", 30, "Qty "}};  // capital words of each key
    EXPECT_EQ(namesSequencesAndLabels(fields), expected);
    for (const MenuFormField& field : fields) {
        EXPECT_EQ(field.description, field.label);
        EXPECT_EQ(field.inputType, InputType::textField);
        EXPECT_EQ(field.applicationCode, "ORDERS");
    }
}

// New fields are numbered from 10 whatever is stored already, and a key that is skipped uses up no
// number: item has its field, so order_no gets 10 and qty 20. The stored note stays, although the
// data has no such key.
TEST_F(MenuPathIntegratorTest, OnlyKeysWithoutAFieldOfTheSameNameAreAdded)
{
    storeField("item", 5);
    storeField("note", 7);
    storeField("order_no ", 8);  // a trailing blank is another name

    ASSERT_EQ(update(documentOf(kOrderData)), true);

    const std::vector<Summary> expected = {{"item", 5, std::nullopt},
                                           {"note", 7, std::nullopt},
                                           {"order_no ", 8, std::nullopt},
                                           {"order_no", 10, "Order No"},
                                           {"qty", 20, "Qty "}};
    EXPECT_EQ(namesSequencesAndLabels(storedFields()), expected);
}

TEST_F(MenuPathIntegratorTest, EmptyOrMissingDataAddsNothing)
{
    // Missing data and an empty object both answer false, which is not a failure.
    for (const std::optional<Json>& data : {std::optional<Json>{}, std::optional<Json>{Json::object()}}) {
        FormHeader document = documentOf(Json::object());
        document.formData = data;
        EXPECT_EQ(update(document), false);
    }
    EXPECT_TRUE(storedFields().empty());
}

TEST_F(MenuPathIntegratorTest, DocumentWithoutPathUsesTheStoredPathOfItsDefinition)
{
    FormHeader document = documentOf({{"item", "AS54888"}});
    // Without its path the document has just the definition to go by. The new field is then found
    // under the fixture's path, so the lookup led to that same record.
    document.menuPath.reset();
    document.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "salesOrders", .entityModule = "fscmRestApi", .entityType = EntityType::oracleCloud,
         .entityPathCode = "SO"}));

    ASSERT_EQ(update(document), true);
    ASSERT_EQ(storedFields().size(), 1u);
    EXPECT_EQ(storedFields()[0].name, "item");
}

TEST_F(MenuPathIntegratorTest, DocumentWithoutAnyPathFailsAndAddsNothing)
{
    // Has a definition, but one that fits no stored path.
    FormHeader unmatched = documentOf({{"item", "AS54888"}});
    unmatched.menuPath.reset();
    unmatched.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "salesOrders", .entityType = EntityType::sapHana}));
    // A copy, so taking the definition away here leaves the first document's definition in place.
    FormHeader bare = unmatched;
    bare.entityDefinition.reset();

    for (const FormHeader& document : {unmatched, bare})
        EXPECT_EQ(update(document), std::nullopt);
    EXPECT_TRUE(storedFields().empty());
}

TEST(MenuPathCriteria, NullModuleAndUnsetTypeAreMatchedAsSpecialTexts)
{
    test::LocalHome home;
    MenuPath local;
    local.pathUrl = "local_things";
    local.moduleName = "LOCAL_ADMIN";
    // The text null, not a missing value; the search below has to ask for it in the same form.
    local.moduleApi = "null";
    // A default definition leaves the entity type unset, and the search gives no type either. The
    // record is found only if unset matches unset.
    local.entityDefinition = std::make_shared<EntityDefinition>();
    ASSERT_TRUE(test::localData().save(local, true));

    const auto found = *MenuPathIntegrator::findExistingMenuPathRecords(
        test::localData(),
        EntityDefinition::noParams({.entityPath = "local_things", .entityModule = "null"}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].pathUrl, "local_things");
}

}  // namespace
}  // namespace plexar
