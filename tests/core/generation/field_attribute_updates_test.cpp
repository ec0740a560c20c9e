/*
 * Stores five fields on two paths of application "ERP", runs a bulk update over them and reads the
 * changed columns back from the database. The fixture's constructor stores the rows anew for each
 * test and keeps their ids under names such as "orders.vvSupplier". The tests then call
 * updateFieldAttributes or createHrefSelectForFields and compare what the rows hold. Cases that
 * share one test also share its rows, so leftovers of one case have to be cleared before the next.
 */
#include <gtest/gtest.h>

#include "core/generation/stored_paths_fixture.h"
#include "generation/field_attribute_updates.h"

namespace plexar {
namespace {

class FieldAttributeUpdatesTest : public test::StoredPathsTest {
protected:
    FieldAttributeUpdatesTest()
    {
        const auto orders = storePath("PoHeader", "PoHeader");
        const auto lines = storePath("PoLine", "PoLine");
        // "itemNumber" and "ItemNumber" differ in case alone, so a match that ignored case would
        // add a name to the result. The two "vv" fields sit on different paths, which makes a
        // limit by path URL visible.
        fields = {{"orders.itemNumber", storeField(orders, "itemNumber")},
                  {"orders.ItemNumber", storeField(orders, "ItemNumber")},
                  {"orders.vvSupplier", storeField(orders, "vvSupplier")},
                  {"lines.vvItem", storeField(lines, "vvItem")},
                  {"lines.quantity", storeField(lines, "quantity")}};
        // Same path URL and field name as orders.vvSupplier, but under application "OTHER". It
        // stays out of `fields`, so readOnly() does not look at it.
        otherApplications = storeField(storePath("PoHeader", "Other", "", "", "OTHER"), "vvSupplier");
    }
    // The fields (of "ERP") whose read-only flag is set.
    std::vector<std::string> readOnly()
    {
        // The map is walked in key order, so the names come out sorted, with capitals first:
        // "orders.ItemNumber" before "orders.itemNumber". Expected lists must be written in that
        // order. An unset flag counts as not read-only.
        std::vector<std::string> names;
        for (const auto& [name, id] : fields)
            if (field(id).isReadonly.value_or(false))
                names.push_back(name);
        return names;
    }
    std::map<std::string, std::int64_t> fields;
    std::int64_t otherApplications = 0;
};

struct CriterionCase {
    const char* name;
    SelectCriteriaType criterion;
    std::string text;
    // Without a value, as "" or as the text "null", it leaves fields of all paths in; "PoLine"
    // narrows the update to that path.
    std::optional<std::string> pathUrl;
    std::vector<std::string> readOnly;
};

TEST_F(FieldAttributeUpdatesTest, TheCriterionAndThePathUrlChooseTheFields)
{
    // "vv" as a prefix finds vvItem and vvSupplier, and with "PoLine" just vvItem. An empty text
    // is contained in all five names but equal to none.
    const CriterionCase cases[] = {
        {"equal_is_exact", SelectCriteriaType::Equal, "itemNumber", std::nullopt, {"orders.itemNumber"}},
        {"starts_with_vv", SelectCriteriaType::StartsWith, "vv", std::nullopt, {"lines.vvItem", "orders.vvSupplier"}},
        {"starts_with_vv_on_one_path", SelectCriteriaType::StartsWith, "vv", "PoLine", {"lines.vvItem"}},
        {"null_path_url_is_all", SelectCriteriaType::EndsWith, "Item", "null", {"lines.vvItem"}},
        {"contains_empty_is_all", SelectCriteriaType::Contains, "", "", {"lines.quantity", "lines.vvItem",
                                                                            "orders.ItemNumber", "orders.itemNumber",
                                                                            "orders.vvSupplier"}},
        {"equal_empty_matches_none", SelectCriteriaType::Equal, "", std::nullopt, {}},
        {"greater_than_never", SelectCriteriaType::GreaterThan, "vv", std::nullopt, {}},
    };
    for (const CriterionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the flags would pile up: orders.itemNumber, set by the first case,
        // would still be listed in the second.
        ASSERT_TRUE(db.execute("UPDATE menu_form_field SET is_readonly = 0"));
        // Success does not mean that a field matched: the cases with an empty expected list pass
        // here too.
        ASSERT_TRUE(updateFieldAttributes(db, "ERP", EntityFormFieldActionValue::readOnly, c.text, c.pathUrl, c.criterion));
        EXPECT_EQ(readOnly(), c.readOnly);
    }
    EXPECT_FALSE(field(otherApplications).isReadonly.value_or(false)) << "another application";
}

TEST_F(FieldAttributeUpdatesTest, EachActionSetsItsOwnColumnAndRemoveActionsNone)
{
    // All three calls hit the same field. The last one, removeHidden, reports success yet leaves
    // isHidden true as the first call set it.
    ASSERT_TRUE(updateFieldAttributes(db, "ERP", EntityFormFieldActionValue::hidden, "quantity", std::nullopt,
                                      SelectCriteriaType::Equal));
    ASSERT_TRUE(updateFieldAttributes(db, "ERP", EntityFormFieldActionValue::inTransient, "quantity", std::nullopt,
                                      SelectCriteriaType::Equal));
    ASSERT_TRUE(updateFieldAttributes(db, "ERP", EntityFormFieldActionValue::removeHidden, "quantity", std::nullopt,
                                      SelectCriteriaType::Equal));
    // operator[] would insert id 0 for a misspelled name, so the key must be spelled as in the
    // constructor.
    const MenuFormField quantity = field(fields["lines.quantity"]);
    EXPECT_EQ(std::tuple(quantity.isHidden, quantity.isIntransient, quantity.isReadonly, quantity.isRequired),
              std::tuple(std::optional(true), std::optional(true), std::optional(false), std::optional(false)));
}

TEST_F(FieldAttributeUpdatesTest, AHrefSelectKeepsPostedOnPatchAndClearsMappings)
{
    // Sets both columns on all fields first, so that a kept value and a cleared one can be told
    // apart after the call.
    ASSERT_TRUE(db.execute("UPDATE menu_form_field SET is_posted_on_patch = 1, select_other_field_mappings = ?",
                           {Json(R"({"a": "b"})")}));
    ASSERT_TRUE(createHrefSelectForFields(db, "ERP", "vvSupplier", SelectCriteriaType::Equal,
                                          {.lovHrefPath = "ApSupplier?q=active=1", .selectPathCode = "ApSupplier",
                                           .selectPathCodeFieldLabel = "supplierName|supplierNumber",
                                           .selectPathCodeFieldName = "supplierName"}));
    const MenuFormField supplier = field(fields["orders.vvSupplier"]);
    EXPECT_EQ(supplier.inputType, InputType::defferedSelect);
    EXPECT_EQ(supplier.lovHrefPath, "ApSupplier?q=active=1");
    EXPECT_EQ(supplier.selectPathCode, "ApSupplier");
    EXPECT_EQ(supplier.selectPathCodeFieldName, "supplierName");
    EXPECT_EQ(supplier.selectPathCodeFieldLabel, "supplierName|supplierNumber");
    EXPECT_EQ(std::tuple(supplier.isReadonly, supplier.isPostedOnPatch), std::tuple(std::optional(true), std::optional(true)));
    EXPECT_FALSE(supplier.selectOtherFieldMappings);
    // vvItem does not equal "vvSupplier" and so keeps its input type.
    EXPECT_EQ(field(fields["lines.vvItem"]).inputType, InputType::textField);
}

}  // namespace
}  // namespace plexar
