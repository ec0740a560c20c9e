/*
 * Imports table files and key files from two folders and checks the stored paths, fields and keys.
 * Table files come first, because tables become paths and their columns fields; key files then
 * only mark fields of paths already stored. createMenusFromTableFiles runs both steps.
 * createMenuPathsWithParentPathForAll comes after them and links tables through the keys they
 * marked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/generation/stored_paths_fixture.h"
#include "generation/table_file_import.h"
#include "generation/stored_records.h"
#include "util/file_io.h"

namespace plexar {
namespace {

class TableFileImportTest : public test::StoredPathsTest {
protected:
    TableFileImportTest()
    {
        std::filesystem::create_directories(folders.tables.value());
        std::filesystem::create_directories(folders.keys.value());
    }
    void writeJson(const std::filesystem::path& file, const Json& content)
    {
        ASSERT_TRUE(writeFileAtomically(file, content.dump()));
    }
    MenuPath storedPath(const std::string& url)
    {
        auto paths = storedPaths(db, "SELECT * FROM menu_path WHERE path_url = ?", {Json(url)});
        EXPECT_TRUE(paths && paths->size() == 1) << url;
        MenuPath found = paths->at(0);
        EXPECT_TRUE(loadPathFields(db, found));
        return found;
    }
    std::vector<std::string> keysOf(const std::string& url)
    {
        std::vector<std::string> names;
        // The loop binds to a data member of the returned path, which keeps that temporary alive
        // until the loop ends. A key flag without a value counts as no key.
        for (const auto& f : storedPath(url).menuFormFields)
            if (f.isPrimaryKey.value_or(false))
                names.push_back(f.name);
        return names;
    }
    // A stored EBS table path whose fields are kept inside its definition.
    void tables(const std::string& file, const Json& content) { writeJson(*folders.tables / file, content); }
    static Json column(const std::string& name, const std::string& type = "NUMBER")
    {
        // The spelling ColumName has to stay: an entry without that key is left out of the import.
        return Json{{"ColumName", name}, {"DataType", type}};
    }

    TableFileFolders folders{home / "ebs" / "tables", home / "ebs" / "keys"};
};

TEST(TablePrefixModules, ProductPrefixesNameTheirModules)
{
    // Prefixes match in either case, as qa and Ont show, and an unknown or empty one gives OTHER.
    const std::pair<const char*, const char*> cases[] = {
        {"WIP", "MFG"}, {"qa", "MFG"}, {"Ont", "OM"}, {"PO", "PO"}, {"PAY", "HCM"}, {"hr", "HCM"},
        {"ZX", "TAX"}, {"ADMIN", "ADMIN"}, {"XYZ", "OTHER"}, {"", "OTHER"}};
    for (auto [prefix, module] : cases)
        EXPECT_EQ(moduleOfTablePrefix(prefix), module) << prefix;
}

TEST_F(TableFileImportTest, EachTableOfAModuleFileBecomesAPathWithItsColumnsAsFields)
{
    Json group{{"group_name", "Entities"}, {"group_code", "ENT"}};
    ASSERT_TRUE(db.insertObject("navigation_group", group));
    // Of five entries three become fields. The one without a name and the one with an empty name
    // are dropped and use up no sequence number, so SEGMENT1 gets 20 and START_DATE 30.
    tables("WIP.json", {{"WIP_ENTITIES", Json::array({column("WIP_ENTITY_ID"), Json{{"DataType", "NUMBER"}},
                                                      Json{{"ColumName", ""}, {"DataType", "NUMBER"}},
                                                      Json{{"ColumName", "SEGMENT1"}, {"DataType", "VARCHAR2"},
                                                           {"DataLength", 25}},
                                                      column("START_DATE", "Date")})},
                        {"WIP_NOTES", "not a list"}});
    tables("XYZ.json", {{"XYZ_THINGS", Json::array({column("THING_ID")})}});
    std::filesystem::create_directories(*folders.tables / "PO.json");  // a folder is not read

    auto written = createMenuPathsFromTableFiles(db, *folders.tables);

    ASSERT_TRUE(written) << written.error();
    // The two are WipEntities and WipNotes; XYZ.json, whose prefix belongs to the module OTHER,
    // adds no path.
    EXPECT_EQ(*written, 2u);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_path WHERE application_code = 'OracleEBS'")[0]["n"], 2);
    const MenuPath entities = storedPath("WipEntities");
    EXPECT_EQ(std::tuple(entities.pathCode, entities.parentPathUrl, entities.moduleName, entities.applicationCode,
                         entities.label, entities.navigationGroup, entities.icon, entities.instanceName),
              std::tuple("WipEntities", "WipEntities", "MFG", "OracleEBS", "Wip Entities", "ENT", "open_with",
                         "QORVANE_PROD"));
    EXPECT_EQ(entities.type, EntityType::oracleCloudSimilar);
    ASSERT_EQ(entities.menuFormFields.size(), 3u);
    const auto& id = entities.menuFormFields[0];
    const auto& segment = entities.menuFormFields[1];
    const auto& start = entities.menuFormFields[2];
    EXPECT_EQ(std::tuple(id.name, id.inputType, id.sequence), std::tuple("wipEntityId", InputType::number, 10));
    EXPECT_EQ(std::tuple(segment.name, segment.label, segment.inputType, segment.maxLength, segment.sequence),
              std::tuple("segment1", "Segment1", InputType::textField, 25, 20));
    EXPECT_EQ(std::tuple(start.name, start.label, start.inputType, start.sequence),
              std::tuple("startDate", "Start Date", InputType::date, 30));
    // A table whose value is not a list still gets a path, just without fields. No group matches
    // its name, so it falls to DEFAULT, while the group Entities gave the other path ENT.
    const MenuPath notes = storedPath("WipNotes");
    EXPECT_TRUE(notes.menuFormFields.empty());
    EXPECT_EQ(notes.navigationGroup, "DEFAULT");
}

TEST_F(TableFileImportTest, AKeptColumnWithoutADataTypeStopsThePass)
{
    // A column without a name is dropped quietly, but a named one without a type is an error that
    // names the missing key.
    tables("PO.json", {{"PO_LINES_ALL", Json::array({Json{{"ColumName", "PO_LINE_ID"}}})}});
    auto written = createMenuPathsFromTableFiles(db, *folders.tables);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("DataType"), std::string::npos);
    EXPECT_FALSE(createMenuPathsFromTableFiles(db, home / "missing"));
    EXPECT_FALSE(createMenusFromTableFiles(db, TableFileFolders{}));
}

TEST_F(TableFileImportTest, KeyFilesMarkKeysOfTablesAndOfTheirInterfaceAndLanguageTables)
{
    // All five tables share one column list, so any difference between their keys comes from the
    // key files.
    const Json pair = Json::array({column("HEADER_ID"), column("LINE_ID"), column("NOTE")});
    tables("PO.json", {{"RCV_HEADERS_INTERFACE_PO_QVEO", pair}, {"PO_HEADERS_ALL", pair}, {"PO_LINES_ALL", pair}});
    tables("INV.json", {{"MTL_TRANSACTIONS_INTERFACE_INV_QVEO", pair}, {"MTL_SYSTEM_ITEMS_TL", pair}});
    // Keys are given under the base name, and the stored table may carry an ending: PO_HEADERS
    // also covers PO_HEADERS_ALL, and MTL_SYSTEM_ITEMS covers MTL_SYSTEM_ITEMS_TL. The value may
    // be a list or a single name.
    writeJson(*folders.keys / "a.json", {{"RCV_HEADERS_INTERFACE", Json::array({"HEADER_ID"})},
                                         {"MTL_TRANSACTIONS_INTERFACE", Json::array({"LINE_ID"})},
                                         {"MTL_SYSTEM_ITEMS", "HEADER_ID"},
                                         {"PO_HEADERS", Json::array({"HEADER_ID", "LINE_ID"})}});
    writeJson(*folders.keys / "b.json", {{"PO_HEADERS", Json::array({"LINE_ID"})}});  // replaces a.json's list

    ASSERT_TRUE(createMenusFromTableFiles(db, folders));

    EXPECT_EQ(keysOf("RcvHeadersInterfacePoQveo"), std::vector<std::string>{"headerId"});
    EXPECT_EQ(keysOf("MtlTransactionsInterfaceInvQveo"), std::vector<std::string>{"lineId"});
    EXPECT_EQ(keysOf("MtlSystemItemsTl"), std::vector<std::string>{"headerId"});
    EXPECT_EQ(keysOf("PoHeadersAll"), std::vector<std::string>{"lineId"});
    // PO_LINES_ALL has both id columns, but no key file names its table, so nothing is marked.
    EXPECT_TRUE(keysOf("PoLinesAll").empty());

    std::filesystem::create_directories(*folders.keys / "nested");
    // A subfolder makes this step fail, whereas the table step passes over a folder.
    EXPECT_FALSE(markKeyFieldsFromKeyFiles(db, *folders.keys));
}

TEST_F(TableFileImportTest, TwoTablesSharingAKeyAreLinkedBothWaysOnceAcrossRuns)
{
    const Json keyed = Json::array({column("PO_HEADER_ID"), column("LINE_NUM"), column("CREATED_BY")});
    // PO_NOTES shares the key CREATED_BY with PO_HEADERS and still gets no link, so only
    // PO_HEADER_ID ties tables together here.
    tables("PO.json", {{"PO_HEADERS", keyed}, {"PO_LINES", keyed}, {"PO_NOTES", Json::array({column("CREATED_BY")})}});
    writeJson(*folders.keys / "po.json", {{"PO_HEADERS", Json::array({"PO_HEADER_ID", "CREATED_BY"})},
                                          {"PO_LINES", Json::array({"PO_HEADER_ID", "LINE_NUM"})},
                                          {"PO_NOTES", "CREATED_BY"}});
    ASSERT_TRUE(createMenusFromTableFiles(db, folders));

    for (int run = 0; run < 2; ++run) {
        auto created = createMenuPathsWithParentPathForAll(db, "OracleEBS", EntityType::oracleCloudSimilar);
        ASSERT_TRUE(created) << created.error();
        // The first run adds one path in each direction; the second finds them stored and adds
        // none.
        EXPECT_EQ(*created, run == 0 ? 2u : 0u);
    }
    // Tables on their own are their own parent, so this picks the links alone. A link's URL
    // carries all keys of the table it leads to, not just the shared one: PoLines gets poHeaderId
    // and lineNum.
    EXPECT_EQ(rows("SELECT path_code, path_url, parent_path_url FROM menu_path WHERE path_url != parent_path_url "
                   "ORDER BY id"),
              (Json::array({{{"path_code", "PoHeaders_PoLines"},
                             {"path_url", "PoLines(poHeaderId={{poHeaderId}},lineNum={{lineNum}})"},
                             {"parent_path_url", "PoHeaders"}},
                            {{"path_code", "PoLines_PoHeaders"},
                             {"path_url", "PoHeaders(poHeaderId={{poHeaderId}},createdBy={{createdBy}})"},
                             {"parent_path_url", "PoLines"}}})));
}

}  // namespace
}  // namespace plexar
