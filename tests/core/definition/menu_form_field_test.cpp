/*
 * Checks how a form field moves between memory, the database row with snake_case keys, the
 * definition map with camelCase keys, and a copy. fromMap is the way in for both key styles;
 * toMapFromEntity and toMapForDb are the ways out, and they differ in the keys they leave out and
 * in how they write a missing button function. The tests work on plain maps, apart from the last,
 * which takes a row through a real database in a temporary home.
 */
#include <gtest/gtest.h>

#include "core/definition/local_home.h"
#include "definition/local_data_repository.h"
#include "definition/menu_form_field.h"
#include "session/local_data.h"
#include "support/record_conventions.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// A stored field with a value in every kind of column.
const Json kStoredRow = {
    {"id", 7},
    {"menu_path_id", "3"},
    {"name", "OrderNumber"},
    {"label", "Order"},
    {"input_type", "select"},
    {"default_value", "QV_CURRENT_DATE"},
    {"max_length", "20"},
    {"is_required", 1},
    {"is_hidden", "0"},
    {"button_function_name", "openOrder"},
    {"db_column_name", "ORDER_NUMBER"},
    {"sequence", "15"},
    {"select_list", R"({"O":"Open","C":"Closed"})"},
};

TEST(MenuFormField, ConstructorLeavesUngivenFlagsNull)
{
    // Members not named in the braces keep their defaults, so isPrintable stays null here, whereas
    // fromMap turns a missing flag into false, or true for isPrintable.
    const MenuFormField field("code", {.label = "Code", .isRequired = true});

    EXPECT_EQ(field.name, "code");
    EXPECT_EQ(field.label, "Code");
    EXPECT_EQ(field.isRequired, true);
    EXPECT_EQ(field.isPrintable, std::nullopt);
    EXPECT_EQ(field.textEditingController, std::nullopt);
    EXPECT_FALSE(field.isValueChanged);
    EXPECT_EQ(field.entityTableName, "menu_form_field");
    EXPECT_EQ(field.requiredColumnNames, (std::vector<std::string>{"id", "menu_path_id"}));
    EXPECT_TRUE(field.createTableSql.empty());
}

TEST(MenuFormField, ColumnListIsTheTableWithControlFieldTwice)
{
    // The list has 45 entries for 44 table columns, because control_field stands at both index 42
    // and index 43. Dropping one of the two must give exactly the columns of the table, in the
    // same order.
    std::vector<std::string> columns = MenuFormField("code").entityColumnNames;

    ASSERT_EQ(columns.size(), 45U);
    EXPECT_EQ(columns[42], "control_field");
    EXPECT_EQ(columns[43], "control_field");
    columns.erase(columns.begin() + 43);
    EXPECT_EQ(columns, test::createTableColumns("menu_form_field"));
}

TEST(MenuFormField, FromMapReadsFlagsAsTruthyValues)
{
    struct Case {
        const char* name;
        Json map;
        bool hidden;
        bool printable;
    };
    // 1, "1", true and "true" count as set, but 2 does not, so this is no general non-zero test. A
    // missing or null is_hidden gives false. When both spellings are present the later key
    // decides: "1" followed by 0 ends as false, which relies on the map keeping its insertion
    // order.
    const std::vector<Case> cases = {
        {"absent", Json::object(), false, true},
        {"camel_one", {{"isHidden", 1}}, true, true},
        {"text_true", {{"is_hidden", "true"}}, true, true},
        {"boolean", {{"is_hidden", true}}, true, true},
        {"two", {{"is_hidden", 2}}, false, true},
        {"null", {{"is_hidden", nullptr}}, false, true},
        {"later_key_wins", {{"is_hidden", "1"}, {"isHidden", 0}}, false, true},
        {"printable_off", {{"is_printable", "0"}}, false, false},
    };
    for (const auto& c : cases) {
        const MenuFormField field = MenuFormField::fromMap(c.map);
        EXPECT_EQ(field.isHidden, c.hidden) << c.name;
        EXPECT_EQ(field.isPrintable, c.printable) << c.name;
        // No case gives is_required, so it must come out as false and not as null.
        EXPECT_EQ(field.isRequired, false) << c.name;
    }
}

TEST(MenuFormField, FromMapReadsIntegerColumns)
{
    using Int = std::optional<std::int64_t>;
    struct Case {
        const char* name;
        Json map;
        Int id, menuPathId, maxLength, sequence;
    };
    const Int none;
    // The numbers after the map are id, menuPathId, maxLength and sequence. Numeric text is
    // converted and letters give null. A sequence that is present but null or empty becomes 1000,
    // while a missing one stays null. For the path id an unreadable "x" gives way to the 3 under
    // the other key, and for maxLength a null or "NULL" does not erase a 5 already read.
    const std::vector<Case> cases = {
        {"numeric_text_id", {{"id", "12"}}, 12, none, none, none},
        {"letters_id", {{"id", "abc"}}, none, none, none, none},
        {"camel_path_id_wins", {{"menu_path_id", 3}, {"menuPathId", "4"}}, none, 4, none, none},
        {"path_id_falls_back", {{"menuPathId", "x"}, {"menu_path_id", 3}}, none, 3, none, none},
        {"sequence_null", {{"sequence", nullptr}}, none, none, none, 1000},
        {"sequence_empty", {{"sequence", ""}}, none, none, none, 1000},
        {"sequence_text", {{"sequence", "15"}}, none, none, none, 15},
        {"sequence_letters", {{"sequence", "abc"}}, none, none, none, none},
        {"max_length_text", {{"max_length", "12"}}, none, none, 12, none},
        {"max_length_letters", {{"maxLength", "x"}}, none, none, none, none},
        {"max_length_null_keeps", {{"max_length", 5}, {"maxLength", nullptr}}, none, none, 5, none},
        {"max_length_null_text_keeps", {{"maxLength", 5}, {"max_length", "NULL"}}, none, none, 5, none},
    };
    for (const auto& c : cases) {
        const MenuFormField field = MenuFormField::fromMap(c.map);
        EXPECT_EQ(field.id, c.id) << c.name;
        EXPECT_EQ(field.menuPathId, c.menuPathId) << c.name;
        EXPECT_EQ(field.maxLength, c.maxLength) << c.name;
        EXPECT_EQ(field.sequence, c.sequence) << c.name;
    }
}

TEST(MenuFormField, FromMapReadsInputKind)
{
    struct Case {
        Json value;
        InputType kind;
    };
    const std::vector<Case> cases = {
        {" date ", InputType::date},
        {"InputType.searchField", InputType::searchField},
        {"textField", InputType::textField},
        {"Text", InputType::textField},
        {nullptr, InputType::textField},  // a NULL column reads as a plain text field
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuFormField::fromMap({{"input_type", c.value}}).inputType, c.kind) << c.value;
    // A missing key leaves the kind null, unlike a key with a null value, which reads as textField
    // in the table above.
    EXPECT_EQ(MenuFormField::fromMap({{"inputType", "number"}}).inputType, InputType::number);
    EXPECT_EQ(MenuFormField::fromMap(Json::object()).inputType, std::nullopt);
}

TEST(MenuFormField, FromMapReadsSelectMapsFromJsonOrLenientText)
{
    struct Case {
        const char* name;
        Json value;
        std::optional<Json> map;
    };
    const std::vector<Case> cases = {
        {"lenient", "{A:Alpha, B:Beta}", Json{{"A", "Alpha"}, {"B", "Beta"}}},
        {"as_generated", "{a: A, b: B}", Json{{"a", "A"}, {"b", "B"}}},
        {"json_object", R"({"A":"Alpha"})", Json{{"A", "Alpha"}}},
        {"json_array", "[1,2]", Json::object()},
        {"second_colon_dropped", "{url:http://host}", Json{{"url", "http"}}},
        {"map_value", Json{{"K", 1}}, Json{{"K", 1}}},
        {"empty_text", "", std::nullopt},
        {"null", nullptr, std::nullopt},
        {"number", 5, std::nullopt},
    };
    // Both map columns run through the same cases, one under its snake_case key and the other
    // under its camelCase key, so the two must follow the same reading rules.
    for (const auto& c : cases) {
        EXPECT_EQ(MenuFormField::fromMap({{"select_list", c.value}}).selectList, c.map) << c.name;
        EXPECT_EQ(MenuFormField::fromMap({{"selectOtherFieldMappings", c.value}}).selectOtherFieldMappings, c.map)
            << c.name;
    }
}

TEST(MenuFormField, FromMapTakesTextsAndIgnoresRunTimeAndUnknownKeys)
{
    const MenuFormField plain = MenuFormField::fromMap(
        {{"name", "code"}, {"field_group", "A"}, {"fieldGroup", "B"}, {"defaultValue", "QV_USER"}});
    // Same as the plain map apart from control_field, buttonFunction and an unknown key, so
    // equality with the plain field shows that these three have no effect.
    const MenuFormField noisy = MenuFormField::fromMap({{"name", "code"},
                                                        {"field_group", "A"},
                                                        {"control_field", "{}"},
                                                        {"buttonFunction", "x"},
                                                        {"fieldGroup", "B"},
                                                        {"other", 1},
                                                        {"defaultValue", "QV_USER"}});

    EXPECT_EQ(plain.fieldGroup, "B");
    EXPECT_EQ(plain.textEditingController, "QV_USER");
    // The default value also fills the editing text. Without a default the text is empty and not
    // null, unlike in a field built by the constructor.
    EXPECT_EQ(MenuFormField::fromMap(Json::object()).textEditingController, "");
    EXPECT_EQ(noisy, plain);
    EXPECT_EQ(noisy.controlField, std::nullopt);
    EXPECT_FALSE(noisy.buttonFunction);
}

TEST(MenuFormField, FromMapRejectsANameThatIsNotText)
{
    // A missing name is accepted, as the empty maps in other tests show, but a name that is
    // present must be text.
    EXPECT_THROW(MenuFormField::fromMap({{"name", nullptr}}), Json::type_error);
    EXPECT_THROW(MenuFormField::fromMap({{"name", 4}}), Json::type_error);
}

TEST(MenuFormField, RowMapHasTheTableKeysInOrder)
{
    // Comparing the dumped text pins the key order as well as the values. Numeric texts leave as
    // numbers ("20" becomes 20), flags as booleans, and the select map as JSON text inside a
    // string, hence the escaped quotes. Flags missing from the sample row appear with the defaults
    // that fromMap gave them.
    EXPECT_EQ(MenuFormField::fromMap(kStoredRow).toMapFromEntity().dump(),
              R"({"id":7,"input_type":"select","select_list":"{\"O\":\"Open\",\"C\":\"Closed\"}",)"
              R"("menu_path_id":3,"name":"OrderNumber","parent_field_name":null,"application_code":null,)"
              R"("label":"Order","title":null,"field_group":null,"description":null,)"
              R"("default_value":"QV_CURRENT_DATE","max_length":20,"is_readonly":false,"is_hidden":false,)"
              R"("is_primary_key":false,"is_intransient":false,"is_foreign_key":false,"field_formula":null,)"
              R"("is_readonly_after_insert":false,"is_printable":true,"is_disabled":false,)"
              R"("validation_formula":null,"java_script_function":null,"is_not_selectable":false,)"
              R"("is_unique_key":false,"is_required":true,"is_not_posted":false,"is_posted_on_patch":false,)"
              R"("is_not_copied":false,"is_confirmation_required":false,"is_required_in_search":false,)"
              R"("button_path":null,"button_function":null,"button_function_name":"openOrder",)"
              R"("db_column_name":"ORDER_NUMBER","source_field_name":null,"select_path_code":null,)"
              R"("select_path_code_field_name":null,"lov_href_path":null,"select_path_code_field_label":null,)"
              R"("sequence":15})");
}

TEST(MenuFormField, RowMapOfANewFieldMarksItUnstoredAndLeavesOutEmptyMaps)
{
    // An empty map and a control field are set on purpose, to show that neither reaches the row.
    MenuFormField field("code", {.selectList = Json::object()});
    field.controlField = "{}";
    const Json row = field.toMapFromEntity();

    // With no id the row carries -1, and is_printable stays null because the constructor sets no
    // default for it.
    EXPECT_EQ(row["id"], -1);
    EXPECT_EQ(row["is_printable"], nullptr);
    // The row is const, and operator[] on a const map requires the key to exist, so absence has to
    // be asked with contains.
    EXPECT_FALSE(row.contains("select_list"));
    EXPECT_FALSE(row.contains("select_other_field_mappings"));
    EXPECT_FALSE(row.contains("control_field"));
    // 44 table columns less select_list, select_other_field_mappings and control_field leave 41.
    EXPECT_EQ(row.size(), 41U);
}

TEST(MenuFormField, RowMapReadsBackAsTheSameField)
{
    const MenuFormField stored = MenuFormField::fromMap(kStoredRow);
    const Json row = stored.toMapFromEntity();
    const std::vector<std::string> columns = test::createTableColumns("menu_form_field");

    EXPECT_EQ(MenuFormField::fromMap(row), stored);
    // A key without a matching column would not fit the table, so each key is looked up in the
    // list taken from the CREATE TABLE statement.
    for (const auto& [key, value] : row.items())
        EXPECT_NE(std::find(columns.begin(), columns.end(), key), columns.end()) << key;
}

TEST(MenuFormField, DefinitionFormHasCamelCaseKeysWithoutStorageIds)
{
    MenuFormField field = MenuFormField::fromMap(kStoredRow);
    const Json map = field.toMapForDb();

    EXPECT_EQ(map.dump(),
              R"({"name":"OrderNumber","parentFieldName":null,"applicationCode":null,"label":"Order",)"
              R"("title":null,"fieldGroup":null,"description":null,"inputType":"select",)"
              R"("defaultValue":"QV_CURRENT_DATE","selectList":"{\"O\":\"Open\",\"C\":\"Closed\"}",)"
              R"("isReadonly":false,"isHidden":false,"isPrimaryKey":false,"isIntransient":false,)"
              R"("isNotSelectable":false,"isForeignKey":false,"fieldFormula":null,)"
              R"("isReadonlyAfterInsert":false,"isDisabled":false,"isPrintable":true,)"
              R"("validationFormula":null,"javaScriptFunction":null,"isUniqueKey":false,"isRequired":true,)"
              R"("isNotPosted":false,"isPostedOnPatch":false,"isNotCopied":false,)"
              R"("isConfirmationRequired":false,"isRequiredInSearch":false,"sourceFieldName":null,)"
              R"("selectPathCode":null,"selectPathCodeFieldName":null,"lovHrefPath":null,)"
              R"("selectPathCodeFieldLabel":null,"buttonPath":null,"maxLength":20,"sequence":15,)"
              R"("buttonFunction":"null"})");
    EXPECT_EQ(field.toStringForDbInArray(), map.dump());

    // The definition map leaves out id, menu path id, button function name and column name, so
    // these four are cleared before comparing. Its "buttonFunction":"null" is the word in quotes,
    // not a JSON null, and reading it back sets nothing.
    MenuFormField expected = field;
    expected.id.reset();
    expected.menuPathId.reset();
    expected.buttonFunctionName.reset();
    expected.dbColumnName.reset();
    EXPECT_EQ(MenuFormField::fromMap(map), expected);

    // A callable cannot be written out, so both maps carry only the word "function" in its place.
    // Without one, the row holds a JSON null and the definition map the text "null".
    field.buttonFunction = [] {};
    EXPECT_EQ(field.toMapForDb()["buttonFunction"], "function");
    EXPECT_EQ(field.toMapFromEntity()["button_function"], "function");
}

TEST(MenuFormField, CopyDropsStorageIdentityAndKeepsTheTypedText)
{
    MenuFormField source = MenuFormField::fromMap(kStoredRow);
    // These run-time values are set so that the copy has something to drop or keep.
    source.controlField = R"({"controlField":{}})";
    source.textEditingController = "typed";
    source.isValueChanged = true;
    source.buttonFunction = [] {};

    const MenuFormField copy = MenuFormField::withCopy(source);

    // The copy loses the id, button function name and control field, and its changed mark goes
    // back to false. The menu path id is not cleared here, so the copy must still have it.
    MenuFormField expected = source;
    expected.id.reset();
    expected.buttonFunctionName.reset();
    expected.controlField.reset();
    expected.isValueChanged = false;
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(copy.textEditingController, "typed");
    EXPECT_TRUE(copy.buttonFunction);
    // A source whose editing text is null gives a copy with an empty text.
    EXPECT_EQ(MenuFormField::withCopy(MenuFormField("code")).textEditingController, "");
}

// Another program may store bytes that are no UTF-8 in any text column.
TEST(MenuFormField, RowWithInvalidUtf8IsReadShownAndSaved)
{
    // Must come before localData() is used, so that the insert and the save go to the temporary
    // database.
    test::LocalHome home;
    DbConnection& db = test::localData().database();
    // The byte 0xFF never occurs in UTF-8, and 0xC3 below opens a two-byte sequence that "("
    // cannot complete.
    const std::string label = "Sta\xfftus";
    const std::string description = "\xc3(";
    ASSERT_TRUE(db.execute("INSERT INTO menu_form_field (menu_path_id, name, label, description, select_list) "
                           "VALUES (?, ?, ?, ?, ?)",
                           {424242, "status", label, description, ":\x83"}));

    const auto read = *test::localData().getMenuFields(424242);
    // Asserted and not merely expected, because front() on an empty list is undefined.
    ASSERT_TRUE(read && read->size() == 1U);
    MenuFormField field = read->front();
    EXPECT_EQ(field.label, label);
    EXPECT_EQ(field.selectList, (Json{{"", "\x83"}}));  // the lenient form, bytes as stored

    EXPECT_NE(field.toString().find(label), std::string::npos);
    // JSON text must be valid UTF-8, so writing the map as JSON replaces the bad byte, whereas
    // toString keeps the label's bytes as they are.
    const std::string replaced = "{\"\":\"\xEF\xBF\xBD\"}";  // U+FFFD for the bad byte
    EXPECT_EQ(field.toMapFromEntity()["select_list"], replaced);
    EXPECT_NE(field.toStringForDbInArray().find("Sta\xEF\xBF\xBDtus"), std::string::npos);

    // One changed column makes the save visible; the texts with bad bytes are left alone to see
    // whether they survive it.
    field.title = "Status";
    const auto saved = test::localData().save(field);
    // A save can also report failure through an "error" entry in its result, so a result alone is
    // not enough.
    ASSERT_TRUE(saved && !saved->contains("error"));
    const Json stored = *db.runSQL("SELECT label, description, title, select_list FROM menu_form_field "
                                   "WHERE menu_path_id = 424242");
    // Label and description keep their original bytes, but select_list now holds the rewritten
    // JSON, since it was parsed on reading and written again on saving. A single row in the result
    // shows that the save updated the row and did not insert a second one.
    EXPECT_EQ(stored, Json::array({{{"label", label}, {"description", description}, {"title", "Status"},
                                    {"select_list", replaced}}}));
}

}  // namespace
}  // namespace plexar
