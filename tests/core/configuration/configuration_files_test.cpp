/*
 * Checks that configuration files are decoded, parsed and written to the database whole or not at
 * all. A file's text is Base64 over GZIP over JSON and comes in two forms: lists of SQL-like value
 * tuples, or records with named columns. The fixture's load decodes the text and hands the result
 * to the loader of the chosen form, working on a database in a temporary folder of its own.
 * Instance passwords take another way, into the secret store of the shared test session. Rows are
 * then read back with plain SQL and compared with the file or with a snapshot taken before.
 */
#include <gtest/gtest.h>

#include "definition/instance_secret_rows.h"
#include "services/asset_reader.h"
#include "services/secret_store.h"
#include "configuration/configuration_files.h"
#include "services/secret_store.h"
#include "session/local_data.h"
#include "store/db_connection.h"
#include "support/configuration_file_text.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/gzip.h"
#include "util/platform_dirs.h"

namespace plexar {
namespace {

namespace Files = ConfigurationFiles;

using test::encodedFile;
using test::fileText;

// A tuple of `columns` values: the given leading literals, then empty texts.
std::string tuple(std::vector<std::string> leading, std::size_t columns)
{
    // Pads with empty texts up to the wanted count, and would cut a longer list down to it. The
    // literals go in as they are, so a caller writes the quotes itself and doubles those inside a
    // text.
    leading.resize(columns, "''");
    std::string text = "(";
    for (std::size_t i = 0; i < leading.size(); ++i)
        text += (i == 0 ? "" : ", ") + leading[i];
    return text + ")";
}
// Six values are given and 37 empty texts follow, 43 in all: id 7 gives (7, '/p7', 'form', 'mod',
// 'api', NULL, '', ...).
std::string pathTuple(int id)
{
    return tuple({std::to_string(id), "'/p" + std::to_string(id) + "'", "'form'", "'mod'", "'api'", "NULL"}, 43);
}
// A form field has 42 values and starts with the id of its path, then its name. The tuple carries
// no id of its own.
std::string fieldTuple(int pathId, std::string_view name)
{
    return tuple({std::to_string(pathId), "'" + std::string(name) + "'"}, 42);
}
// Ids run without a gap from firstId to firstId + count - 1, so the tuple at index i has the id
// firstId + i. The tests below rely on this to aim at a certain batch.
Json pathTuples(int firstId, int count)
{
    Json list = Json::array();
    for (int id = firstId; id < firstId + count; ++id)
        list.push_back(pathTuple(id));
    return list;
}

// Picks the loader, since the decoded text alone is not asked which form it has.
enum class Form { Tuple, Record };

class ConfigurationFilesTest : public ::testing::Test {
protected:
    // Decoding and loading fail through the same Result, so a test sees one error text whichever
    // step refused the file.
    Result<> load(Form form, std::string_view text)
    {
        auto file = Files::decode(text);
        if (!file)
            return Error{file.error()};
        if (form == Form::Tuple)
            return Files::loadTupleForm(db, *file);
        // Only the record form takes the secret store, as its instances can carry a password.
        return Files::loadRecordForm(db, test::localData().secrets(), *file);
    }
    Json rows(const std::string& sql) { return *db.runSQL(sql); }
    std::int64_t count(const std::string& table)
    {
        // COUNT(*) gives one row even for an empty table, so index 0 is there.
        return rows("SELECT COUNT(*) AS n FROM " + table)[0]["n"].get<std::int64_t>();
    }

    // Must stay above db: members are built in this order and destroyed in reverse, so the folder
    // exists before the database is opened in it and outlasts it.
    test::TempDir home;
    DbConnection db{PlatformDirs::under(home.path()), std::make_shared<FolderAssetReader>(PLEXAR_TEST_ASSET_ROOT),
                    std::make_shared<Log>()};
};

TEST(ConfigurationTupleTest, ParsesTheLiteralGrammarStrictly)
{
    // One tuple walks through the grammar: a doubled quote becomes one, 3.5e2 becomes 350, null
    // may be in small letters, a comma or bracket inside quotes belongs to the text, a sign may be
    // a plus, and blanks around values and brackets do not count.
    const auto values = Files::parseTuple(" ( 'it''s' ,-12,3.5e2, null,'' , 'a,b)' ,+7 )  ", 7);
    ASSERT_TRUE(values) << values.error();
    EXPECT_EQ(Json(*values), Json::parse(R"j(["it's", -12, 350.0, null, "", "a,b)", 7])j"));

    // Each text comes with the column count asked for. The first two rows are well formed but have
    // the wrong count; most others would fit the count and break the grammar, by text after the
    // closing bracket, an open quote, a bare word or a missing comma. An empty tuple is refused
    // even when 0 columns are asked for.
    const std::pair<std::string_view, std::size_t> bad[] = {
        {"('a', 'b')", 3},        {"('a', 'b', 'c')", 2},  {"('a') ;DROP TABLE x", 1}, {"x('a')", 1},
        {"('a'", 1},              {"('a)", 1},             {"('a',)", 2},              {"(a)", 1},
        {"(NULLX)", 1},           {"(1e)", 1},             {"(-)", 1},                 {"('a')('b')", 1},
        {"(\"a\")", 1},           {"()", 0},               {"(1 2)", 2},               {"", 0},
    };
    for (const auto& [text, columns] : bad)
        EXPECT_FALSE(Files::parseTuple(text, columns)) << text;
}

TEST_F(ConfigurationFilesTest, TupleFileRoundTripsAcrossBatches)
{
    const int firstId = 900001;
    // Two full batches and one tuple more, so the last insert holds a single row and a loader that
    // drops the rest after the full batches is caught.
    Json paths = pathTuples(firstId, 2 * static_cast<int>(Files::kTuplesPerInsert) + 1);
    // Keeps the id of the tuple it replaces. The eleventh value is the application code and the
    // thirteenth the label, whose doubled quotes and brackets must survive the way into the table.
    paths[0] = tuple({std::to_string(firstId), "'/first'", "'form'", "'mod'", "'api'", "NULL", "'P1'", "''", "''", "''",
                      "'APP'", "''", "'O''Brien''s (list)'"},
                     43);
    const Json file = {{"MenuPath", paths},
                       {"MenuFormField", {fieldTuple(firstId, "name"), fieldTuple(firstId, "code")}}};
    const auto pathsBefore = count("menu_path");

    // Blanks and line ends around the encoded text must not stop it from being decoded.
    const auto loaded = load(Form::Tuple, "\n  " + fileText(file) + " \n");
    ASSERT_TRUE(loaded) << loaded.error();

    // 301 is 2 * 150 + 1, so this number and the id below change together with kTuplesPerInsert.
    EXPECT_EQ(count("menu_path"), pathsBefore + 301);
    const Json first = rows("SELECT * FROM menu_path WHERE id = " + std::to_string(firstId))[0];
    EXPECT_EQ(first["label"], "O'Brien's (list)");
    EXPECT_EQ(first["parent_path_url"], nullptr);
    EXPECT_EQ(first["application_code"], "APP");
    // 900001 + 300, the only row of the third batch.
    EXPECT_EQ(rows("SELECT id FROM menu_path WHERE id = 900301").size(), 1u);
    EXPECT_EQ(rows("SELECT name FROM menu_form_field WHERE menu_path_id = 900001 ORDER BY id"),
              Json::parse(R"([{"name": "name"}, {"name": "code"}])"));
}

TEST_F(ConfigurationFilesTest, RecordFileGetsNewIdsAndRelinksItsFormFields)
{
    // The fields stand before the paths they point to, and path 6 has its id as a text while the
    // field names it as a number. Relinking must cope with both. No path in the file has the id
    // 424242.
    const Json file = Json::parse(R"({
        "MenuFormField": {"items": [{"id": 70, "menu_path_id": 6, "name": "code", "is_hidden": true},
                                    {"menu_path_id": 424242, "name": "orphan"}]},
        "MenuPath": {"items": [{"id": 5, "path_url": "/five", "module_name": "m", "module_api": "a", "path_code": "IMP5"},
                               {"id": "6", "path_url": "/six", "module_name": "m", "module_api": "a", "path_code": "IMP6"}]},
        "RestType": {"items": [{"id": 1, "rest_type_name": "Imported", "rest_type_code": "IMP", "update_type": "put"}]}
    })");
    const auto restTypesBefore = count("rest_type");

    const auto loaded = load(Form::Record, fileText(file));
    ASSERT_TRUE(loaded) << loaded.error();

    const Json paths = rows("SELECT id, path_code FROM menu_path WHERE path_code LIKE 'IMP%' ORDER BY path_code");
    ASSERT_EQ(paths.size(), 2u);
    // The first row is IMP5, whose id in the file was 5; ids from a file are not kept, as they
    // could belong to other rows here.
    EXPECT_NE(paths[0]["id"], 5);
    const Json fields = rows("SELECT menu_path_id, is_hidden FROM menu_form_field WHERE name IN ('code', 'orphan') "
                             "ORDER BY name");
    ASSERT_EQ(fields.size(), 2u);
    // The field named path 6 in the file, which is IMP6, the second row, and must now hold that
    // row's new id.
    EXPECT_EQ(fields[0]["menu_path_id"], paths[1]["id"]);
    EXPECT_EQ(fields[0]["is_hidden"], 1);
    // With no path to relink to, the number stays as the file gave it.
    EXPECT_EQ(fields[1]["menu_path_id"], 424242);
    EXPECT_EQ(count("rest_type"), restTypesBefore + 1);
}

TEST_F(ConfigurationFilesTest, BadFilesLeaveTheDatabaseAsItWas)
{
    const auto batch = static_cast<int>(Files::kTuplesPerInsert);
    // The first batch is good and the tuple at index 150, the first of the second batch, is one
    // value short. Rows of a batch that went in before must be gone again.
    Json shortTupleInSecondBatch = pathTuples(910001, batch + 1);
    shortTupleInSecondBatch[batch] = tuple({"911000"}, 42);
    Json trailingText = pathTuples(910001, 2);
    trailingText[1] = trailingText[1].get<std::string>() + "; DELETE FROM menu_path";
    // The tuples at index 150 and 151 share the id 910151. Both lie in the second batch, so it is
    // the database that meets the clash, after a good first batch.
    Json idTwiceInSecondBatch = pathTuples(910001, batch + 2);
    idTwiceInSecondBatch[batch + 1] = pathTuple(910001 + batch);
    // A valid row put ahead of the broken part of a file, so that a loader that writes as it reads
    // would leave it behind.
    const Json goodPath = {{"id", 1}, {"path_url", "/kept-out"}, {"module_name", "m"}, {"module_api", "a"}};

    const struct {
        std::string_view name;
        Form form;
        std::string text;
    } cases[] = {
        {"not Base64", Form::Tuple, "not base64!"},
        {"not GZIP", Form::Tuple, encodeBase64("plain bytes")},
        {"not JSON", Form::Tuple, encodedFile(("{\"MenuPath\": [")) },
        {"not UTF-8", Form::Tuple, encodedFile(("{\"MenuPath\": [\"\xff\"]}"))},
        {"not an object", Form::Record, fileText(Json::array())},
        {"tuple short of a value", Form::Tuple, fileText(Json{{"MenuPath", shortTupleInSecondBatch}})},
        {"text after a tuple", Form::Tuple, fileText(Json{{"MenuPath", trailingText}})},
        {"id twice", Form::Tuple, fileText(Json{{"MenuPath", idTwiceInSecondBatch}})},
        {"tuple list not a list", Form::Tuple, fileText(Json{{"MenuPath", pathTuples(910001, 1)}, {"MenuFormField", "x"}})},
        {"tuple not a text", Form::Tuple, fileText(Json{{"MenuPath", {pathTuple(910001), 5}}})},
        {"unknown tuple member", Form::Tuple, fileText(Json{{"MenuPath", pathTuples(910001, 1)}, {"Other", Json::array()}})},
        {"unknown record class", Form::Record, fileText(Json{{"MenuPath", {{"items", {goodPath}}}}, {"Gadget", {{"items", Json::array()}}}})},
        {"no items", Form::Record, fileText(Json{{"MenuPath", {{"items", {goodPath}}}}, {"AppInstance", Json::object()}})},
        {"row not an object", Form::Record, fileText(Json{{"MenuPath", {{"items", {goodPath, 3}}}}})},
        {"unknown column", Form::Record, fileText(Json{{"MenuPath", {{"items", {goodPath, {{"no_such", 1}}}}}}})},
    };
    const char* tables[] = {"menu_path", "menu_form_field", "app_instance"};
    // Whole rows are kept, not counts, so a row changed or replaced shows too. One snapshot serves
    // all cases, since each must leave the tables as they were.
    std::vector<Json> before;
    for (const auto* table : tables)
        before.push_back(rows(std::string("SELECT * FROM ") + table));

    for (const auto& c : cases) {
        const auto loaded = load(c.form, c.text);
        // Ends the test at the first file that loads, because its rows would make every later
        // comparison fail as well.
        ASSERT_FALSE(loaded) << c.name;
        EXPECT_FALSE(loaded.error().empty()) << c.name;
        for (std::size_t t = 0; t < std::size(tables); ++t)
            EXPECT_EQ(rows(std::string("SELECT * FROM ") + tables[t]), before[t]) << c.name << ": " << tables[t];
    }
}

TEST_F(ConfigurationFilesTest, RecordFileFillsChartDefaultsAndKeepsInstanceSecretsOutOfTheTable)
{
    // The three charts cover a missing code and type, a missing type alone, and both given.
    const Json file = Json::parse(R"({
        "ChartDefinition": {"items": [
            {"chart_name": "Open orders by buyer", "chart_code": null},
            {"chart_name": "Spend", "chart_code": "SPEND"},
            {"chart_name": "Lines", "chart_code": "LINES", "chart_type": "Line"}]},
        "AppInstance": {"items": [
            {"type": "oracleCloud", "instance_name": "Imported", "instance_code": "IMPORTED", "rest_type_code": "R",
             "sequence": 1, "host_name": "https://erp.example.com", "password": "s3cret"}]}
    })");

    const auto loaded = load(Form::Record, fileText(file));
    ASSERT_TRUE(loaded) << loaded.error();

    // A missing code is made from the name, "Open orders by buyer" giving OPEN_ORDERS_BY_BUYER,
    // and a missing type becomes HorizontalBar. Values in the file win over both.
    EXPECT_EQ(rows("SELECT chart_code, chart_type FROM chart_definition WHERE chart_name IN "
                   "('Open orders by buyer', 'Spend', 'Lines') ORDER BY id"),
              Json::parse(R"([{"chart_code": "OPEN_ORDERS_BY_BUYER", "chart_type": "HorizontalBar"},
                              {"chart_code": "SPEND", "chart_type": "HorizontalBar"},
                              {"chart_code": "LINES", "chart_type": "Line"}])"));
    const Json instance = rows("SELECT password FROM app_instance WHERE instance_code = 'IMPORTED'");
    ASSERT_EQ(instance.size(), 1u);
    EXPECT_TRUE(instance[0]["password"].is_null() || instance[0]["password"] == "");
    // Found under the instance's code and the column's name, in the same store that load handed to
    // the loader.
    EXPECT_EQ(test::localData().secrets().get("IMPORTED", "password"), "s3cret");
}

}  // namespace
}  // namespace plexar
