/*
 * Turns single column entries into field and path records in memory and checks the members of the
 * result. Entries come from column(), whose extra keys add to or replace the basic ones, so each
 * test names just what matters to it. Fields go through fieldOf(), which unwraps the result, or
 * straight through generatedField() when no field or an error is expected. Module codes are
 * checked by themselves and again as the moduleName of a generated path.
 */
#include <gtest/gtest.h>

#include "core/generation/generation_fixture.h"
#include "generation/generated_field.h"
#include "generation/generated_path.h"
#include "generation/module_codes.h"

namespace plexar {
namespace {

using test::column;

// The result has two layers: the outer one fails for a malformed entry, the inner one is empty
// when the entry yields no field. Both are dereferenced here, so call it just for entries that
// must yield a field. The sequence passed in is 10.
MenuFormField fieldOf(const Json& entry, const std::optional<std::string>& prefix = std::nullopt)
{
    auto field = generatedField(entry, 10, prefix, "ERP");
    EXPECT_TRUE(field && *field) << entry.dump();
    return **field;
}

TEST(GeneratedFieldTest, AuditColumnsGetTokensAndSortLast)
{
    const auto created = fieldOf(column("po_header", "creation_date"));
    EXPECT_EQ(created.name, "creationDate");
    EXPECT_EQ(created.defaultValue, "QV_CURRENT_DATE_TIME");
    // The 10 passed by fieldOf() plus 5000, which puts audit columns behind the ordinary ones.
    EXPECT_EQ(created.sequence, 5010);
    EXPECT_EQ(created.isReadonly, true);
    EXPECT_EQ(created.isNotCopied, true);
    EXPECT_EQ(created.inputType, InputType::text);
    EXPECT_EQ(created.fieldGroup, "REFERENCE");

    // A default given in the entry wins over the token.
    EXPECT_EQ(fieldOf(column("po_header", "creation_date", {{"defaultValue", "2020-01-01"}})).defaultValue,
              "2020-01-01");
    EXPECT_EQ(fieldOf(column("po_header", "last_updated_by")).defaultValue, "QV_USER_ID_ALWAYS");
}

TEST(GeneratedFieldTest, DisplayColumnsAreReadOnlyAndNeverPosted)
{
    // The column is not nullable, yet the field is not required: a value that is not posted cannot
    // be demanded from the user.
    const auto shown = fieldOf(column("inv_item", "vv_item_number", {{"isNullable", "NO"}}));
    EXPECT_EQ(shown.isReadonly, true);
    EXPECT_EQ(shown.isNotPosted, true);
    EXPECT_EQ(shown.isPostedOnPatch, false);
    EXPECT_EQ(shown.isRequired, false);
    EXPECT_EQ(shown.inputType, InputType::text);
    EXPECT_EQ(shown.fieldGroup, "DEFAULT");
}

TEST(GeneratedFieldTest, EnumerationsBecomeSelectsUnlessReadOnly)
{
    // The values are read from the column type. Each value stays as the key and its label is made
    // from it: 'b_c' gives "B C".
    const Json entry = column("po_header", "doc_state", {{"dataType", "enum"}, {"columnType", "enum('a','b_c')"}});
    const auto select = fieldOf(entry);
    EXPECT_EQ(select.inputType, InputType::select);
    EXPECT_EQ(select.selectList, (Json{{"a", "A"}, {"b_c", "B C"}}));

    Json readOnly = entry;
    // The text "1" counts as true. The locked field falls back to plain text and gets an empty
    // object as its select list, not a missing one.
    readOnly["isReadonly"] = "1";
    const auto locked = fieldOf(readOnly);
    EXPECT_EQ(locked.inputType, InputType::text);
    EXPECT_EQ(locked.selectList, Json::object());
}

TEST(GeneratedFieldTest, InputTypesFollowNameAndDataType)
{
    struct Case {
        const char* columnName;
        const char* dataType;
        InputType expected;
    };
    // The name can decide before the data type: "ship_date" and "active_cb" are both varchar but
    // become a date and a switch. "ship_on" and "flag" get their input from the type instead.
    for (const Case& c : {Case{"unit_price", "decimal", InputType::textField}, Case{"qty_on_hand", "int", InputType::number},
                          Case{"active_cb", "varchar", InputType::switchField},
                          Case{"need_by", "datetime", InputType::dateTime}, Case{"ship_on", "date", InputType::date},
                          Case{"flag", "tinyint", InputType::checkBox}, Case{"ship_date", "varchar", InputType::date}}) {
        EXPECT_EQ(fieldOf(column("po_line", c.columnName, {{"dataType", c.dataType}})).inputType, c.expected)
            << c.columnName;
    }
}

TEST(GeneratedFieldTest, ReferencedColumnBecomesDeferredSelect)
{
    // Table and column names are converted to the generator's spelling: po_header becomes the
    // lookup path "PoHeader" and po_header_id the field "poHeaderId".
    const auto field = fieldOf(column("po_line", "po_header_id",
                                      {{"referencedTableName", "po_header"}, {"referencedColumnName", "po_header_id"}}));
    EXPECT_EQ(field.inputType, InputType::defferedSelect);
    EXPECT_EQ(field.lovHrefPath, "PoHeader");
    EXPECT_EQ(field.selectPathCode, "PoHeader");
    EXPECT_EQ(field.selectPathCodeFieldName, "poHeaderId");
    EXPECT_EQ(field.isForeignKey, true);
    EXPECT_EQ(field.isReadonly, true);
    EXPECT_EQ(field.fieldGroup, "REFERENCE");
}

TEST(GeneratedFieldTest, PrimaryKeysAndMissingColumns)
{
    // The key marker is accepted in lower case. The key is not required although the column is not
    // nullable, and it is not posted.
    const auto key = fieldOf(column("po_line", "po_line_id", {{"columnKey", "pri"}, {"isNullable", "NO"}}));
    EXPECT_EQ(key.isPrimaryKey, true);
    EXPECT_EQ(key.isRequired, false);
    EXPECT_EQ(key.isNotPosted, true);

    // An entry without a column name, or with the column "efid", is skipped: the outer result
    // succeeds and the inner one is empty.
    EXPECT_FALSE(generatedField(Json{{"restTableName", "po_line"}}, 10, std::nullopt, "ERP")->has_value());
    EXPECT_FALSE(generatedField(column("po_line", "efid"), 10, std::nullopt, "ERP")->has_value());
    // A length that is no whole number is an error, so here the outer result itself is false.
    EXPECT_FALSE(generatedField(column("po_line", "code", {{"characterMaximumLength", "12.5"}}), 10, std::nullopt, "ERP"));
    EXPECT_EQ(fieldOf(column("po_line", "code", {{"characterMaximumLength", 40}})).maxLength, 40);
}

TEST(ModuleCodeTest, SuppliedThenPrefixThenFirstKeyword)
{
    EXPECT_EQ(generatedModuleCode("XX", "cst", "CstItemCost", ""), "XX");
    EXPECT_EQ(generatedModuleCode(std::nullopt, "cst", "CstItemCost", ""), "CST");
    // "xyz" is no known prefix, so the search moves on to the keywords and finds "Inventory".
    EXPECT_EQ(generatedModuleCode(std::nullopt, "xyz", "XyzInventory", "Xyz Inventory For Shop"), "INV");
    // "Product" comes before "Production" in the keyword order.
    EXPECT_EQ(generatedModuleCode(std::nullopt, "abc", "AbcProduction", ""), "INV");
    // With neither prefix nor keyword there is no code; generatedMenuPath then fills in "DOC", as
    // the qqq_zzz path below shows.
    EXPECT_EQ(generatedModuleCode(std::nullopt, "qqq", "QqqZzz", "Qqq Zzz For Shop"), std::nullopt);
}

TEST(GeneratedPathTest, ViewsEntityViewsAndGroups)
{
    // A fixed seed gives the same random numbers on each run.
    std::mt19937 random(7);
    QorvaneApplication application;
    application.name = "Shop";
    application.code = "ERP";
    application.basePath = "/erp";

    // The ending "_ev" stays in the path code but is dropped from the base table:
    // inv_item_master_ev reads from inv_item_master.
    const auto entityView =
        *generatedMenuPath(random, column("inv_item_master_ev", "code"), 20, application, {});
    EXPECT_EQ(entityView.pathCode, "InvItemMasterEv");
    EXPECT_EQ(entityView.navigationGroup, "DOCUMENTS");
    EXPECT_EQ(entityView.baseTableName, "inv_item_master");
    EXPECT_EQ(entityView.moduleName, "INV");
    EXPECT_TRUE(entityView.label->ends_with(" Adv"));

    // A view loses "_v" in its base table and can be read but not changed, so just the first of
    // the four permissions is 1.
    const auto view =
        *generatedMenuPath(random, column("po_header_v", "code", {{"isView", "true"}}), 30, application, {});
    EXPECT_EQ(view.navigationGroup, "VIEWS");
    EXPECT_EQ(view.baseTableName, "po_header");
    EXPECT_EQ(std::tuple(view.allowGet, view.allowPost, view.allowPatch, view.allowDelete), std::tuple(1, 0, 0, 0));

    // The number 1 does not switch reading off here, whereas the text "true" in isView above does
    // take effect.
    const auto numberFlag =
        *generatedMenuPath(random, column("qqq_zzz", "code", {{"doNotAllowGet", 1}}), 40, application, {});
    EXPECT_EQ(numberFlag.allowGet, 1);
    EXPECT_EQ(numberFlag.moduleName, "DOC");
    EXPECT_EQ(numberFlag.navigationGroup, "DEFAULT");
    EXPECT_EQ((*generatedMenuPath(random, column("sys_user", "code"), 50, application, {})).navigationGroup,
              "ADMIN");

    // The path takes the code of a group handed in by the caller, not its name.
    NavigationGroup group;
    group.groupName = "Purchasing Header";
    group.groupCode = "PURCH";
    EXPECT_EQ(
        (*generatedMenuPath(random, column("po_header", "code"), 50, application, {group})).navigationGroup,
        "PURCH");

    // A number where script text is expected fails the whole path instead of being converted or
    // dropped.
    EXPECT_FALSE(
        generatedMenuPath(random, column("po_header", "code", {{"beforeGet", 5}}), 50, application, {}));
}

}  // namespace
}  // namespace plexar
