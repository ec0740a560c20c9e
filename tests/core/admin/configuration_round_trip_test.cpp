/*
 * Carries a configuration from one database to another through exported files and compares the
 * rows on both sides. The fixture fills the source database db with texts that are hard to quote,
 * the cubit exports them, and fileNamesExported() hands the paths to the import. The records
 * format goes in through a second cubit bound to target, the tuple format through
 * ConfigurationFiles directly. The export has to run before its file names are read. A last test
 * feeds unusable sources and checks the published failure lines.
 */
#include <gtest/gtest.h>

#include "admin/configuration_file_text.h"
#include "core/admin/admin_jobs_fixture.h"
#include "configuration/configuration_files.h"
#include "util/file_io.h"

namespace plexar {
namespace {

// Both the emptying of the target and the comparison walk this list, so a table left out of it
// goes unchecked. menu_form_field is not in it; the tuple test compares that one.
constexpr const char* kRecordTables[] = {"menu_path",        "user_favourite",  "dashboard_tab", "user_dashboard",
                                         "saved_search_result", "chart_definition", "navigation_group",
                                         "app_instance",     "report_header",   "report_line",   "qorvane_application"};

// The rows of a table in stored order, without the columns named.
Json rowsWithout(DbConnection& database, const std::string& sql, std::initializer_list<const char*> columns)
{
    Json rows = *database.findBySQL(sql);
    for (Json& row : rows)
        for (const char* column : columns)
            row.erase(column);
    return rows;
}

class ConfigurationRoundTripTest : public test::AdminJobsTest {
protected:
    // A configuration whose texts hold everything a careless writer would lose.
    void addAwkwardConfiguration()
    {
        // Single quotes and parentheses threaten a SQL tuple, backslashes and double quotes a JSON
        // string. The description reads \\server\share once C++ has resolved its escapes. The
        // after_post text "null" must stay a text, and the empty post_url must not turn into NULL.
        const auto pathId = insert(
            "menu_path",
            {{"path_url", "/orders(id='1')"}, {"type", "oracleCloud"}, {"module_name", "scm"}, {"module_api", "api"},
             {"application_code", "ORDERS"}, {"label", "O'Brien's orders"},
             {"description", "Orders (open) \\\\server\\share"},
             {"entity_definition", R"j({"fields":"[{\"name\":\"a\"}]","note":"say \"hi\""})j"},
             {"before_get", R"j(if (data.a) { data.b = "C:\\temp\\" + f('x'); })j"},
             {"after_post", "null"}, {"post_url", ""}, {"sequence", 3}, {"allow_get", 1}});
        insert("menu_path", {{"path_url", "/plain"}, {"module_name", "m"}, {"module_api", "a"}});
        insert("menu_form_field", {{"menu_path_id", pathId}, {"name", "total"}, {"application_code", "ORDERS"},
                                   {"field_formula", "ON_CHANGE:total = sum(lines.amount) * 1.2;"},
                                   {"select_list", R"j({"A":"It's (A)"})j"}, {"is_hidden", 1}, {"sequence", 10}});
        insert("user_favourite", {{"link_name", "Orders"}, {"path_id", pathId}, {"description", "(mine)"}});
        insert("navigation_group", {{"group_name", "Buy (all)"}, {"group_code", "BUY"}});
        insert("chart_definition", {{"chart_name", "Spend"}, {"chart_code", "SPEND"}, {"chart_type", "Pie"},
                                    {"chart_data", R"j({"chart_data":{"field1":"a\\b"}})j"}});
        insert("app_instance", {{"type", "oracleCloud"}, {"instance_name", "Prod"}, {"instance_code", "PROD"},
                                {"rest_type_code", "oracleCloud"}, {"sequence", 1}, {"host_name", "https://erp.example"},
                                {"user_name", "clerk"}, {"password", "pw"}, {"secret", "s"}});
        const auto report = insert("report_header", {{"report_name", "Open"}, {"report_code", "OPEN"}});
        insert("report_line", {{"report_header_id", report}, {"line_entity_type", "query"}, {"line_entity_code", "Q1"}});
    }

    // Declared before the connection and so destroyed after it: the folder outlives the database
    // kept in it.
    test::TempDir targetHome;
    std::shared_ptr<DbConnection> target = test::databaseIn(targetHome.path());
};

TEST_F(ConfigurationRoundTripTest, RecordsFileImportsIntoAFreshDatabaseAsTheSameRows)
{
    addAwkwardConfiguration();
    cubit->exportConfigLocal();
    ASSERT_EQ(cubit->fileNamesExported().size(), 1u) << published().back();
    // Any row the new database starts with would count as a difference below.
    for (const char* table : kRecordTables)
        ASSERT_TRUE(target->execute(std::string("DELETE FROM ") + table));

    auto importer = newCubit(*target);
    const std::string path = cubit->fileNamesExported()[0];
    importer->importConfig(path, true);

    EXPECT_EQ(published().back(), "AppActionsUpdated: \nDocuments are successfully  imported from " + path);
    EXPECT_TRUE(prefs.getBool("PathSyncStatus").value_or(false));
    // Copying the name into a std::string makes the test for "app_instance" compare text; two
    // const char pointers would compare addresses.
    for (const std::string table : kRecordTables) {
        const std::string sql = "SELECT * FROM " + table + " ORDER BY rowid";
        if (table == "app_instance")
            EXPECT_EQ(rowsWithout(*target, sql, {"id", "password", "login_key", "secret"}),
                      rowsWithout(db, sql, {"id", "password", "login_key", "secret"}));
        else  // links to menu paths take the new ids of the imported paths (next test)
            EXPECT_EQ(rowsWithout(*target, sql, {"id", "path_id", "menu_path_id"}),
                      rowsWithout(db, sql, {"id", "path_id", "menu_path_id"}))
                << table;
    }
    // The source instance has the password "pw" and the secret "s", and neither may reach the
    // target: both columns must be NULL there. The loop above leaves these columns out, so they
    // are checked here.
    EXPECT_EQ((*target->findBySQL("SELECT password, secret FROM app_instance"))[0],
              (Json{{"password", nullptr}, {"secret", nullptr}}));
}

TEST_F(ConfigurationRoundTripTest, ImportedFavouritesAndSavedResultsStillPointAtTheirMenuPaths)
{
    addAwkwardConfiguration();
    const Json pathId = (*db.findBySQL("SELECT id FROM menu_path WHERE path_url = '/plain'"))[0]["id"];
    insert("saved_search_result", {{"menu_path_id", pathId}, {"saved_result_name", "Plain"}, {"saved_result_code", "PLAIN"}});
    cubit->exportConfigLocal();
    ASSERT_EQ(cubit->fileNamesExported().size(), 1u) << published().back();
    // The target already holds menu paths, so the imported ones get other ids.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(target->execute("INSERT INTO menu_path (path_url, module_name, module_api) VALUES ('/x', 'x', 'x')"));

    newCubit(*target)->importConfig(cubit->fileNamesExported()[0], true);

    ASSERT_EQ(published().back().rfind("AppActionsUpdated", 0), 0u) << published().back();
    // Joining on the link and comparing path_url leaves the ids out of it: a favourite that kept
    // the source's path_id could join to a different path in the target or to none.
    const std::string favourites = "SELECT f.link_name, p.path_url FROM user_favourite f "
                                   "JOIN menu_path p ON p.id = f.path_id ORDER BY f.rowid";
    EXPECT_EQ(*target->findBySQL(favourites), *db.findBySQL(favourites));
    const std::string savedResults = "SELECT s.saved_result_code, p.path_url FROM saved_search_result s "
                                     "JOIN menu_path p ON p.id = s.menu_path_id ORDER BY s.rowid";
    EXPECT_EQ(*target->findBySQL(savedResults), *db.findBySQL(savedResults));
    // Two empty results would also be equal, so the one row is counted.
    EXPECT_EQ(target->findBySQL(savedResults)->size(), 1u);
}

TEST_F(ConfigurationRoundTripTest, TupleFilesInstallIntoAFreshDatabaseAsTheSameRows)
{
    addAwkwardConfiguration();
    cubit->exportConfigLocalForPlexar();
    ASSERT_EQ(cubit->fileNamesExported().size(), 3u) << published().back();
    // Tuples carry their ids, as the comparison below shows by keeping the id column, so rows
    // already holding those ids would get in the way.
    ASSERT_TRUE(target->execute("DELETE FROM menu_path"));

    for (const auto& path : cubit->fileNamesExported()) {
        auto file = ConfigurationFiles::decode(*readFile(path));
        ASSERT_TRUE(file) << file.error();
        auto loaded = ConfigurationFiles::loadTupleForm(*target, *file);
        ASSERT_TRUE(loaded) << path << ": " << loaded.error();
    }

    const std::string paths = "SELECT * FROM menu_path ORDER BY id";
    // The expected side leaves out paths of the application 'local', in any letter case. ifnull
    // turns a missing code into '' first: without it NULL <> 'local' is not true, and '/plain',
    // which is given no code, would vanish from the expected rows.
    EXPECT_EQ(rowsWithout(*target, paths, {"base_table_name"}),
              rowsWithout(db, "SELECT * FROM menu_path WHERE lower(ifnull(application_code, '')) <> 'local' ORDER BY id",
                          {"base_table_name"}));
    const std::string fields = "SELECT * FROM menu_form_field ORDER BY id";
    EXPECT_EQ(rowsWithout(*target, fields, {"id"}), rowsWithout(db, fields, {"id"}));
}

TEST_F(ConfigurationRoundTripTest, AFileThatIsNoRecordsFileSaysWhy)
{
    const auto folder = home / "in";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writeFileAtomically(folder / "garbage.txt", "this is not a configuration"));
    // A well-formed file of the other kind: it decodes, but its MenuPath is a list of tuples where
    // the records import wants an object with "items". That is why its case expects a single
    // failure line, while a missing or garbled file yields two.
    ASSERT_TRUE(writeFileAtomically(folder / "tuples.txt", *encodeConfigurationFile({{"MenuPath", {"('1')"}}})));
    const std::string failed = "AppActionsUpdateError: Error in getting form data : ";
    const std::string unmapped = "AppActionsUpdateError: Error in getting mapped data from the path : ";
    const struct {
        std::string source;
        std::vector<std::string> failures;
    } cases[] = {
        {(folder / "missing.txt").string(), {failed + "cannot read " + (folder / "missing.txt").string() +
                                                 ": No such file or directory", unmapped}},
        {(folder / "garbage.txt").string(), {failed + "configuration file is not Base64: ", unmapped}},
        {(folder / "tuples.txt").string(), {failed + "member \"MenuPath\" has no \"items\" list"}},
        {"  ", {failed + "no source was given"}},
    };
    for (const auto& c : cases) {
        cubit->importConfig(c.source, true);
        // Read once per case, because the counts below work only if published() returns just the
        // lines since its last call.
        auto lines = published();
        ASSERT_EQ(lines.size(), c.failures.size() + 1) << c.source;
        // The failures follow one earlier line, hence i + 1. Only the start is compared, because
        // the decoder may add its own detail after "not Base64: ".
        for (std::size_t i = 0; i < c.failures.size(); ++i)
            EXPECT_TRUE(lines[i + 1].starts_with(c.failures[i])) << lines[i + 1];
    }
    EXPECT_FALSE(prefs.contains("PathSyncStatus"));
}

}  // namespace
}  // namespace plexar
