/*
 * Checks how a menu path is read from a row, written back and copied, and how the entity
 * definition that hangs on it is built. fromMap derives that definition from the row's own columns
 * and not from its stored JSON, and toMapFromEntity needs a definition to be present. The tests
 * share one sample row, whose odd values, such as a JSON text that contradicts the columns, are
 * there to show which source wins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "definition/menu_path.h"
#include "store/schema/table_schemas.h"
#include "util/log.h"

namespace plexar {
namespace {

Json purchaseOrdersRow()
{
    return {
        {"id", 7},
        {"path_url", "purchaseOrders"},
        {"type", "oracleCloud"},
        {"module_name", "PO"},
        {"module_api", "procurement"},
        {"parent_path_url", "suppliers"},
        {"path_code", "PO_ORDERS"},
        {"parent_path_code", "PO_SUPPLIERS"},
        {"label", "Orders"},
        {"description", "Purchase orders"},
        {"instance_name", "PROD"},
        {"post_url", "purchaseOrders"},
        {"post_path_code", "PO_POST"},
        {"result_display", "TABLE"},
        {"path_type", "SEARCH"},
        {"entity_definition", R"({"entity": {"entityPath": "elsewhere", "elementNames": ["X"]}})"},
        {"allow_get", 1},
        {"allow_delete", 0},
        {"allow_patch", "x"},
        {"use_path_from_data_to_post", 1},
        {"sequence", "20"},
        {"post_path_codes", R"({"A": "B"})"},
        {"before_get", "return data;"},
    };
}

TEST(MenuPath, ColumnsAreThoseOfTheTable)
{
    const std::string_view createSql = createTableSql("menu_path").value_or("");
    const std::vector<std::string>& columns = MenuPath::columnNames();
    // Counting commas works as long as no column definition contains one itself: n columns have n
    // - 1 commas between them. An unknown table would give empty text and a count of 1, so the
    // comparison would fail.
    EXPECT_EQ(std::ranges::count(createSql, ',') + 1, std::ssize(columns));
    // The blanks around the name stop "type" from matching inside "path_type".
    for (const std::string& column : columns)
        EXPECT_NE(createSql.find(" " + column + " "), std::string_view::npos) << column;

    // The row needs a name of its own, because items() refers to the map and would dangle on a
    // temporary.
    const Json row = MenuPath::fromMap(purchaseOrdersRow()).toMapFromEntity();
    std::vector<std::string> rowKeys;
    for (const auto& [key, value] : row.items())
        rowKeys.push_back(key);
    std::vector<std::string> sortedColumns = columns;
    // Both lists are sorted because only the set of keys matters here, not their order.
    std::ranges::sort(rowKeys);
    std::ranges::sort(sortedColumns);
    EXPECT_EQ(rowKeys, sortedColumns);
}

TEST(MenuPath, ReadsARowAndBuildsItsDefinitionFromTheColumns)
{
    const MenuPath path = MenuPath::fromMap(purchaseOrdersRow());
    EXPECT_EQ(path.entityTableName, "menu_path");
    EXPECT_EQ(path.id, 7);
    EXPECT_EQ(path.type, EntityType::oracleCloud);
    EXPECT_EQ(path.sequence, 20);
    // The sample holds "x" for this flag, which is no number and reads as null.
    EXPECT_EQ(path.allowPatch, std::nullopt);
    EXPECT_EQ(path.postPathCodes, (Json{{"A", "B"}}));
    EXPECT_EQ(path.beforeGet, "return data;");

    ASSERT_TRUE(path.entityDefinition);
    const EntityDefinition& definition = *path.entityDefinition;
    // The stored JSON says "elsewhere", so this value shows that the columns were used. The module
    // next to it comes from module_api, not from module_name.
    EXPECT_EQ(definition.entityPath, "purchaseOrders");
    EXPECT_EQ(definition.entityModule, "procurement");
    EXPECT_EQ(definition.entityType, EntityType::oracleCloud);
    EXPECT_EQ(definition.entityName, "PO_ORDERS");
    EXPECT_EQ(definition.entityPathCode, "PO_ORDERS");
    EXPECT_EQ(definition.entityParentPathCode, "PO_SUPPLIERS");
    EXPECT_EQ(definition.parentEntityPath, "suppliers");
    EXPECT_EQ(definition.entityInstanceCode, "PROD");
    EXPECT_EQ(definition.postPathCodeInDb, "PO_POST");
    EXPECT_EQ(definition.usePathFromDataToPost, 1);
    EXPECT_EQ(definition.entityHierarchyType, EntityHierarchyType::parent);
    EXPECT_EQ(definition.allowGet, 1);
    EXPECT_EQ(definition.allowDelete, 0);
    EXPECT_EQ(definition.allowPatch, std::nullopt);
    // allow_post is not in the sample row, so it stays null and does not become 0.
    EXPECT_EQ(definition.allowPost, std::nullopt);
    // The stored JSON is not read: no form fields, no element names from it.
    EXPECT_FALSE(definition.formFields);
    ASSERT_TRUE(definition.elementNames);
    EXPECT_TRUE(definition.elementNames->empty());
    EXPECT_TRUE(path.menuFormFields.empty());
}

TEST(MenuPath, ReadsJsonKeysInOtherLetterCases)
{
    // An unreadable "x" under allowDelete gives way to the 0 under allow_delete, and the flag
    // under allowGet reaches the definition as well.
    const MenuPath path = MenuPath::fromMap(
        {{"PathUrl", "items"}, {"moduleName", "INV"}, {"allowGet", "1"}, {"allowDelete", "x"}, {"allow_delete", 0}});
    EXPECT_EQ(path.pathUrl, "items");
    EXPECT_EQ(path.moduleName, "INV");
    EXPECT_EQ(path.allowGet, 1);
    EXPECT_EQ(path.allowDelete, 0);
    EXPECT_EQ(path.entityDefinition->allowGet, 1);
}

TEST(MenuPath, LooseValues)
{
    struct Case {
        const char* name;
        Json map;
        std::optional<std::int64_t> sequence;
        std::optional<std::string> label;
        std::optional<Json> postPathCodes;
    };
    // A sequence that is missing, null, empty or not numeric becomes 9999. A label that is
    // missing, null or the word "null" is built from the path, so "purchase_orders" becomes
    // "Purchase Orders". Post path codes are taken from a map or from text holding a JSON object;
    // a list, broken text or a number gives null without an error.
    const std::vector<Case> cases = {
        {"nothing", {{"path_url", "purchase_orders"}}, 9999, "Purchase Orders", std::nullopt},
        {"null_sequence_and_label", {{"path_url", "purchase_orders"}, {"sequence", nullptr}, {"label", nullptr}},
         9999, "Purchase Orders", std::nullopt},
        {"empty_sequence_label_null_text", {{"path_url", "purchase_orders"}, {"sequence", ""}, {"label", "null"}},
         9999, "Purchase Orders", std::nullopt},
        {"letters_sequence", {{"sequence", "abc"}, {"label", "Orders"}}, 9999, "Orders", std::nullopt},
        {"numeric_sequence", {{"sequence", 20}, {"label", "Orders"}}, 20, "Orders", std::nullopt},
        {"codes_as_map", {{"post_path_codes", {{"A", "B"}}}, {"label", "L"}}, 9999, "L", Json{{"A", "B"}}},
        {"codes_null_text", {{"post_path_codes", "null"}, {"label", "L"}}, 9999, "L", std::nullopt},
        {"codes_list_text", {{"post_path_codes", "[1]"}, {"label", "L"}}, 9999, "L", std::nullopt},
        {"codes_bad_text", {{"post_path_codes", "{A"}, {"label", "L"}}, 9999, "L", std::nullopt},
        {"codes_number", {{"post_path_codes", 5}, {"label", "L"}}, 9999, "L", std::nullopt},
    };
    for (const auto& c : cases) {
        const MenuPath path = MenuPath::fromMap(c.map);
        EXPECT_EQ(path.sequence, c.sequence) << c.name;
        EXPECT_EQ(path.label, c.label) << c.name;
        EXPECT_EQ(path.postPathCodes, c.postPathCodes) << c.name;
    }
    EXPECT_EQ(MenuPath::fromMap({{"path_url", "purchase_orders"}}).description, "Purchase Orders");
}

TEST(MenuPath, TextColumnOfAnotherKindIsAnError)
{
    // Numbers are read loosely from text, but a text column holding a number or a map is refused.
    EXPECT_THROW(MenuPath::fromMap({{"label", 5}}), std::invalid_argument);
    EXPECT_THROW(MenuPath::fromMap({{"path_url", {{"a", 1}}}}), std::invalid_argument);
    EXPECT_THROW(MenuPath::fromMap({{"type", 1}}), std::invalid_argument);
}

TEST(MenuPath, RowOfAPathNeverStored)
{
    const Log log;
    MenuPath path;
    path.pathUrl = "items";
    // Writing a row needs a definition, so a path without one throws and does not produce a
    // partial row.
    EXPECT_THROW((void)path.toMapFromEntity(), std::logic_error);

    path.entityDefinition = std::make_shared<EntityDefinition>();
    const Json row = path.toMapFromEntity();
    EXPECT_EQ(row["id"], -1);
    // Type and post path codes are written as the word "null" in quotes, while sequence and label
    // are real JSON nulls.
    EXPECT_EQ(row["type"], "null");
    EXPECT_EQ(row["post_path_codes"], "null");
    EXPECT_EQ(row["sequence"], nullptr);
    EXPECT_EQ(row["label"], nullptr);
    EXPECT_EQ(row.begin().key(), "id");
    EXPECT_EQ((--row.end()).key(), "sequence");
    // The definition column is written from the definition object, which is empty here, so the
    // path's own "items" does not appear in it.
    EXPECT_EQ(EntityDefinition::fromString(row["entity_definition"].get<std::string>(), log).entityPath, std::nullopt);
}

TEST(MenuPath, RowReadsBackToTheSamePath)
{
    const Json row = MenuPath::fromMap(purchaseOrdersRow()).toMapFromEntity();
    EXPECT_EQ(row["type"], "oracleCloud");
    EXPECT_EQ(row["post_path_codes"], R"({"A":"B"})");
    // Compares rows and not paths: reading a written row and writing it again must change nothing.
    EXPECT_EQ(MenuPath::fromMap(row).toMapFromEntity(), row);

    MenuPath bare;
    bare.pathUrl = "purchase_orders";
    bare.entityDefinition = std::make_shared<EntityDefinition>();
    // A path with few values does not come back unchanged: -1 stays as its id, and the null
    // sequence, label and description are filled with the reading defaults.
    const MenuPath readBack = MenuPath::fromMap(bare.toMapFromEntity());
    EXPECT_EQ(readBack.id, -1);
    EXPECT_EQ(readBack.sequence, 9999);
    EXPECT_EQ(readBack.label, "Purchase Orders");
    EXPECT_EQ(readBack.description, "Purchase Orders");
}

TEST(MenuPath, CopySharesTheDefinitionButNotTheId)
{
    MenuPath path = MenuPath::fromMap(purchaseOrdersRow());
    path.childMenus = std::make_shared<std::vector<MenuPath>>();
    path.menuFormFields.push_back(MenuFormField("OrderNumber"));

    const MenuPath copy = MenuPath::withCopy(path);
    // Comparing shared pointers compares addresses, so this proves that the same definition is
    // shared and not duplicated. A change made to it through one path shows in the other.
    EXPECT_EQ(copy.entityDefinition, path.entityDefinition);
    EXPECT_EQ(copy.childMenus, path.childMenus);
    MenuPath expected = path;
    expected.id.reset();
    // The copy also starts without the form fields, although it keeps the child menus.
    expected.menuFormFields.clear();
    EXPECT_TRUE(copy == expected);
}

TEST(MenuPath, TextualForm)
{
    // The exact text is pinned, including the null for an absent group, the missing blank before
    // parentPathCode and the comma before the closing brace.
    EXPECT_EQ(MenuPath::fromMap(purchaseOrdersRow()).toString(),
              "MenuPath{_id: 7, module_name: PO, moduleApi: procurement, navigationGroup: null, "
              "pathUrl: purchaseOrders, parentPathUrl: suppliers, pathCode: PO_ORDERS,parentPathCode: PO_SUPPLIERS,}");
}

}  // namespace
}  // namespace plexar
