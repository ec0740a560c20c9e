/*
 * Turns a page of search rows into CSV, derives a file name from the search address and writes the
 * export file. The first tests check the rows and the name on their own; the fixture then runs the
 * whole export in a temporary home and reads the file back.
 */
#include "output/search_result_export.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/file_io.h"
#include "util/file_utils.h"

namespace plexar {
namespace {

TEST(SearchResultExport, RowsOfAPageTakeTheFirstRowsKeysAndSkipRowsThatAreNoMaps)
{
    // A null becomes an empty cell, a comma or a quote puts the cell in quotes, and inner quotes
    // are doubled. The text between the two rows is skipped.
    const Json page = Json::array({{{"id", 1}, {"name", "Smith, John"}, {"note", nullptr}},
                                   "not a row",
                                   {{"id", 2.5}, {"name", "Say \"hi\""}, {"done", true}}});
    EXPECT_EQ(toCsv(searchResultCsvRows(page)),
              "id,name,note\r\n1,\"Smith, John\",\r\n2.5,\"Say \"\"hi\"\"\",true");
    // The header comes from the first element, and 7 has no keys, so only the data row is left.
    const Json firstIsNoMap = Json::array({7, {{"id", 1}}});
    EXPECT_EQ(searchResultCsvRows(firstIsNoMap), (std::vector<CsvRow>{{"1"}})) << "no header row";
    EXPECT_TRUE(searchResultCsvRows(Json::array()).empty());
}

TEST(SearchResultExport, DocumentNameKeepsOnlyPlainFileNameCharacters)
{
    // Each byte other than a plain letter, digit, dot, dash or underscore becomes one underscore.
    // "ö" and "ß" take two bytes each, hence the four in "Gr____e".
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"purchaseOrders", "search_result_purchaseOrders"},
        {"../../etc/passwd", "search_result_.._.._etc_passwd"},
        {"api/now/table/incident?sysparm_query=a b", "search_result_api_now_table_incident_sysparm_query_a_b"},
        {"C:\\x:y*z\n", "search_result_C__x_y_z_"},
        {"Größe-1.v2", "search_result_Gr____e-1.v2"},
        {std::nullopt, "search_result_"},
    };
    for (const auto& [pathUrl, name] : cases)
        EXPECT_EQ(searchResultDocumentName(pathUrl), name) << pathUrl.value_or("none");
}

// The home must be declared before the services, which are built on its path and are destroyed
// before it.
class SearchResultExportFile : public ::testing::Test {
protected:
    test::TempDir home;
    test::ScopedServices services{home.path()};
};

TEST_F(SearchResultExportFile, PageIsWrittenInTheExportFolderOrSaysWhyNot)
{
    // The slashes in the name must not lead out of the export folder; they end up as underscores
    // in the file name.
    const auto written = exportSearchResult(test::session().files(), test::session().now(), Json::array({{{"a", "x"}}}), "../../outside/orders");
    ASSERT_TRUE(written) << written.error();
    // Asks for a name with another stem just to learn the export folder, which is then compared
    // with the written file's folder.
    const auto folder = test::session().files().getFileName(FilePurpose::Export, "probe");
    ASSERT_TRUE(folder);
    EXPECT_EQ(written->parent_path(), folder->parent_path());
    // Only the start of the name is compared, as more follows after the last underscore.
    EXPECT_EQ(written->filename().string().rfind("search_result_.._.._outside_orders_", 0), 0u);
    EXPECT_EQ(*readFile(*written), "a\r\nx");
    EXPECT_EQ(searchResultExportText(written), "Data is exported to file " + written->string());

    // A page without rows still writes a file, with a message in place of the CSV.
    const auto empty = exportSearchResult(test::session().files(), test::session().now(), Json::array(), "orders");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*readFile(*empty), "No data found");

    EXPECT_EQ(searchResultExportText(Error{"No folder to write"}), "The data could not be exported: No folder to write")
        << "a failure never reads as an export to an empty path";
}

}  // namespace
}  // namespace plexar
