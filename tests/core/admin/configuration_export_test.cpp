/*
 * Checks the two local exports by reading their files back. One export writes a single file with
 * the records of eleven classes, the other writes files of tuples cut by application code, by kind
 * and by a maximum number of rows. The tests fill the database, run a job on the cubit, take the
 * paths from fileNamesExported and compare the decoded contents with the rows that went in. The
 * failure cases look at the last published line and expect an empty list of files.
 */
#include <gtest/gtest.h>

#include "core/admin/admin_jobs_fixture.h"
#include "admin/tuple_files_export.h"
#include "configuration/configuration_files.h"
#include "util/file_io.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// A file that cannot be read or decoded is recorded as a failure and gives a null Json, so the
// calling test goes on to its other checks.
Json decodedFile(const std::string& path)
{
    auto text = readFile(path);
    EXPECT_TRUE(text) << path;
    auto object = ConfigurationFiles::decode(text ? *text : "");
    EXPECT_TRUE(object) << object.error();
    return object ? *object : Json();
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

class ConfigurationExportTest : public test::AdminJobsTest {
protected:
    // Adds `count` rows to a table in one statement: the given columns, with "{i}" in a
    // text replaced by the row number.
    void generate(std::string_view table, std::string_view columns, std::string_view values, int count)
    {
        // The values are SQL expressions in which i is the row number, so '/big/' || i gives
        // /big/1, /big/2 and so on. The count should be at least 1, because the first row is
        // produced without a condition.
        ASSERT_TRUE(db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                               "INSERT INTO " + std::string(table) + " (" + std::string(columns) + ") SELECT " +
                                   std::string(values) + " FROM n",
                               {count}));
    }
};

TEST_F(ConfigurationExportTest, RecordsFileHoldsTheElevenClassesInOrderWithoutSecrets)
{
    // The three secrets share the digits 0451, so one search through the whole file at the end
    // finds any of them under whatever member it might appear.
    insert("app_instance", {{"type", "oracleCloud"}, {"instance_name", "Prod"}, {"instance_code", "PROD"},
                            {"rest_type_code", "oracleCloud"}, {"sequence", 1}, {"host_name", "https://erp.example"},
                            {"user_name", "clerk"}, {"password", "pw-0451"}, {"login_key", "key-0451"}, {"secret", "secret-0451"}});

    cubit->exportConfigLocal();
    // The second run shows that the list of exported files does not grow: it still holds one path.
    cubit->exportConfigLocal();

    ASSERT_EQ(cubit->fileNamesExported().size(), 1u);
    const std::string path = cubit->fileNamesExported()[0];
    EXPECT_EQ(fileName(path), "qorvane_export_config.txt");
    const auto lines = published();
    EXPECT_EQ(lines.back(), "AppActionsUpdated: \nDocuments are successfully  exported to [" + path + "]");
    EXPECT_EQ(lines[0], "AppActionsUpdating: Export Configuration");

    const Json file = decodedFile(path);
    std::vector<std::string> members;
    for (const auto& [member, value] : file.items())
        members.push_back(member);
    EXPECT_EQ(members, (std::vector<std::string>{"MenuPath", "UserFavourite", "DashboardTab", "UserDashboard",
                                                  "SavedSearchResult", "ChartDefinition", "NavigationGroup",
                                                  "AppInstance", "ReportHeader", "ReportLine", "QorvaneApplication"}));
    // A table without rows keeps its member, with an empty list of items.
    EXPECT_EQ(file["ReportLine"], (Json{{"items", Json::array()}}));
    // This test adds no menu paths, so the 28 rows come with the fixture's database.
    EXPECT_EQ(file["MenuPath"]["items"].size(), 28u);
    EXPECT_EQ(file["MenuPath"]["items"][0], rows("SELECT * FROM menu_path ORDER BY rowid LIMIT 1")[0]);

    const Json instance = file["AppInstance"]["items"][0];
    EXPECT_EQ(instance["user_name"], "clerk");
    for (const char* secret : {"password", "login_key", "secret"})
        EXPECT_EQ(instance[secret], nullptr) << secret;
    EXPECT_EQ(file.dump().find("0451"), std::string::npos);
}

TEST_F(ConfigurationExportTest, AFileExportThatCannotFinishSaysWhy)
{
    const auto failure = [&] {
        const auto lines = published();
        EXPECT_TRUE(cubit->fileNamesExported().empty());
        return lines.back();
    };
    const std::string prefix = "AppActionsUpdateError: Error in getting form data : ";

    // Without platform folders there is nowhere to export to. The real ones are put back
    // afterwards because the later steps must get past this check.
    const FileUtils folders = files;
    files = FileUtils(PlatformDirs{});
    cubit->exportConfigLocal();
    EXPECT_EQ(failure(), prefix + "no export folder is available");
    files = folders;

    // The table stays dropped for the rest of the test; the tuple export below still gets as far
    // as its own complaint about the application code.
    ASSERT_TRUE(db.execute("DROP TABLE report_line"));
    cubit->exportConfigLocal();
    EXPECT_TRUE(failure().starts_with(prefix + "the table report_line cannot be read: "));

    // The application code becomes part of the file name, so one with path separators is refused
    // as a whole and not shortened or replaced.
    insert("menu_path", {{"path_url", "/x"}, {"module_name", "m"}, {"module_api", "a"}, {"application_code", "../../evil"}});
    cubit->exportConfigLocalForPlexar();
    EXPECT_EQ(failure(), prefix + "the application code \"../../evil\" cannot be part of a file name");
    EXPECT_FALSE(std::filesystem::exists(home / "evil_1.txt"));
}

TEST_F(ConfigurationExportTest, TupleFilesAreCutPerApplicationAndKind)
{
    // Having nothing to export counts as success, with an empty list in the message.
    cubit->exportConfigLocalForPlexar();  // only the program's own "LOCAL" paths so far
    EXPECT_EQ(published().back(), "AppActionsUpdated: \nPlexar Documents are successfully  exported to []");

    // One row above the limit makes a second file: 10000 paths go to plexar_BIG_1.txt and the last
    // one to plexar_BIG_2.txt.
    generate("menu_path", "path_url, module_name, module_api, application_code", "'/big/' || i, 'm', 'a', 'BIG'",
             static_cast<int>(TupleFilesExport::kMenuPathsPerFile) + 1);
    // The lower-case code is left out just like "LOCAL", so no file for it appears among the names
    // below.
    insert("menu_path", {{"path_url", "/lower"}, {"module_name", "m"}, {"module_api", "a"}, {"application_code", "local"}});
    // A path without a code is still exported; its code is empty in the file name, which gives
    // plexar__1.txt.
    insert("menu_path", {{"path_url", "/none"}, {"module_name", "m"}, {"module_api", "a"}});
    // These texts hold quotes, parentheses, commas and backslashes, the characters most likely to
    // upset a tuple written as text.
    const Json quoted = {{"path_url", "/quoted(1)"}, {"module_name", "m"}, {"module_api", "a"},
                         {"application_code", "Other"}, {"label", "O'Brien's (list)"},
                         {"before_get", R"(data.a = f("x\y") + '\n';)"}};
    const auto quotedId = insert("menu_path", quoted);
    generate("menu_form_field", "menu_path_id, name, application_code", "1, 'f' || i, 'BIG'",
             static_cast<int>(TupleFilesExport::kFormFieldsPerFile) + 1);
    insert("menu_form_field", {{"menu_path_id", quotedId}, {"name", "it's"}, {"application_code", "Other"}});

    cubit->exportConfigLocalForPlexar();

    const auto& paths = cubit->fileNamesExported();
    std::vector<std::string> names;
    std::vector<std::size_t> sizes;
    for (const auto& path : paths) {
        names.push_back(fileName(path));
        const Json file = decodedFile(path);
        for (const auto& [member, tuples] : file.items())
            sizes.push_back(tuples.size());
    }
    // The files for paths come first, then those for form fields, marked mff. Within the paths the
    // codes follow the order of insertion, with the empty one between BIG and Other.
    EXPECT_EQ(names, (std::vector<std::string>{"plexar_BIG_1.txt", "plexar_BIG_2.txt", "plexar__1.txt",
                                                "plexar_Other_1.txt", "plexar_BIG_mff_1.txt", "plexar_BIG_mff_2.txt",
                                                "plexar_Other_mff_1.txt"}));
    // Seven sizes for seven files show that each file has a single member.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{10000, 1, 1, 1, 100000, 1, 1}));
    EXPECT_EQ(published().back(), "AppActionsUpdated: \nPlexar Documents are successfully  exported to [" +
                                      joinText(paths, ", ") + "]");

    const Json tuple = decodedFile(paths[3])["MenuPath"][0];
    auto values = ConfigurationFiles::parseTuple(tuple.get<std::string>(), 43);
    ASSERT_TRUE(values) << values.error();
    // A tuple holds values without column names, so a value is found by the position of its column
    // in this list.
    const auto columns = ConfigurationFiles::tupleColumns("MenuPath");
    for (const char* column : {"path_url", "label", "before_get"}) {
        const auto at = std::ranges::find(columns, std::string_view(column)) - columns.begin();
        EXPECT_EQ((*values)[static_cast<std::size_t>(at)], quoted[column]) << column;
    }
}

}  // namespace
}  // namespace plexar
