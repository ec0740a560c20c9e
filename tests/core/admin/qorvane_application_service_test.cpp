/*
 * Installs, reinstalls, uninstalls and resets applications through QorvaneApplicationService and
 * checks what that leaves in the database. Applications are rows of qorvane_application found by
 * their code; installing one brings in its menu paths and form fields and sets is_installed. The
 * catalogue applications load bundled files, while a custom one downloads from the addresses in
 * config_file_path, mostly from a fake HTTP server. Paths are tied to an application by their
 * type, and fields to a path by menu_path_id, which the counting helpers rely on. For failures,
 * snapshot() is taken before and after, and the two must be equal.
 */
#include "admin/qorvane_application_service.h"

#include <optional>

#include <gtest/gtest.h>

#include "dashboard/module_group_dashboard.h"
#include "definition/module_group_integrator.h"
#include "services/asset_reader.h"
#include "session/local_data.h"
#include "util/platform_dirs.h"
#include "configuration/home_screen_service.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/configuration_file_text.h"
#include "support/fake_http_server.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/gzip.h"
#include "util/platform_dirs.h"

namespace plexar {
namespace {

using Service = QorvaneApplicationService;

using test::fileText;

// Builds one menu_path row as tuple text with 43 values: five given ones, then NULL for columns 5
// to 42. For example pathTuple(950001, "externalREST") starts with (950001, '/custom950001',
// 'externalREST', 'mod', 'api' and goes on with 38 NULLs. The type goes in unescaped, so it must
// not hold a quote.
std::string pathTuple(int id, std::string_view type)
{
    std::string text = "(" + std::to_string(id) + ", '/custom" + std::to_string(id) + "', '" + std::string(type) +
                       "', 'mod', 'api'";
    for (int column = 5; column < 43; ++column)
        text += ", NULL";
    return text + ")";
}

// The same for a form field: two given values and 40 NULLs make 42. pathId must be the id of a
// menu path, or fieldsOfType() does not count the field.
std::string fieldTuple(int pathId, std::string_view name)
{
    std::string text = "(" + std::to_string(pathId) + ", '" + std::string(name) + "'";
    for (int column = 2; column < 42; ++column)
        text += ", NULL";
    return text + ")";
}

class QorvaneApplicationServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.emplace(home.path());
    }
    void TearDown() override
    {
        // Ends the services while their folder still exists; home is destroyed only with the
        // fixture, after TearDown.
        services.reset();
    }

    static DbConnection& db() { return test::localData().database(); }
    static Json rows(const std::string& sql, const std::vector<Json>& args = {}) { return *db().runSQL(sql, args); }
    static std::int64_t number(const std::string& sql, const std::vector<Json>& args = {})
    {
        // The query has to name its result n and give at least one row, because the value is taken
        // from the first row.
        return rows(sql, args)[0]["n"].get<std::int64_t>();
    }
    static std::int64_t idOf(std::string_view code)
    {
        return number("SELECT id AS n FROM qorvane_application WHERE code = ?", {std::string(code)});
    }
    static std::int64_t pathsOfType(std::string_view type)
    {
        return number("SELECT COUNT(*) AS n FROM menu_path WHERE type = ?", {std::string(type)});
    }
    static std::int64_t fieldsOfType(std::string_view type)
    {
        // Fields are counted through their path, so a field whose path is gone does not show up
        // here. The reinstall test looks for such orphans separately.
        return number("SELECT COUNT(*) AS n FROM menu_form_field f JOIN menu_path p ON p.id = f.menu_path_id"
                      " WHERE p.type = ?",
                      {std::string(type)});
    }
    static std::int64_t isInstalled(std::string_view code)
    {
        return number("SELECT COALESCE(is_installed, 0) AS n FROM qorvane_application WHERE code = ?",
                      {std::string(code)});
    }
    // Everything an install may touch, to compare before and after a failure.
    static Json snapshot()
    {
        // Ordered by id so that equal contents compare equal whatever order the rows were written
        // in. Module tables are not included.
        return {rows("SELECT * FROM menu_path ORDER BY id"), rows("SELECT * FROM menu_form_field ORDER BY id"),
                rows("SELECT id, is_installed FROM qorvane_application ORDER BY id")};
    }
    static std::int64_t addCustomApplication(const std::string& configFilePath)
    {
        EXPECT_TRUE(db().execute("INSERT INTO qorvane_application (name, code, type, application_type, "
                                 "config_file_path) VALUES ('Custom', 'CUSTOM', 'externalREST', 'External', ?)",
                                 {configFilePath}));
        return idOf("CUSTOM");
    }

    test::TempDir home;
    std::optional<test::ScopedServices> services;
};

TEST_F(QorvaneApplicationServiceTest, EveryCatalogueApplicationInstallsItsBundledConfiguration)
{
    struct Expected {
        std::string_view code, type;
        std::int64_t paths, fields;
        Json dashboardTabs;  // the module group kinds, in the order of the dashboard's tabs
    };
    // The counts are those of the bundled files, so a change there needs the same change here. The
    // ORACLE row, for instance, expects 8 paths and 55 fields of type oracleCloud, and a dashboard
    // with the SCM tab before the FIN tab.
    const Expected catalogue[] = {
        {"ORACLE", "oracleCloud", 8, 55, {"SCM", "FIN"}},
        {"EBS", "oracleCloudSimilar", 7, 43, {"SCM", "MFG"}},
        {"SAP", "sapHanaCloud", 7, 43, {"SCM", "FIN", "CRM", "OTH"}},
        {"D365", "msDynamics", 6, 35, {"SCM", "CRM"}},
        {"D365BC", "msDynamicsBusiness", 8, 49, {"SCM", "CRM", "OTH"}},
        {"SERVICENOW", "serviceNow", 6, 43, {"SER", "OTH"}},
        {"SALESFORCE", "salesForce", 6, 35, {"CRM", "SER"}},
        {"QUICKBOOKS", "quickBooks", 6, 34, {"FIN", "CRM"}},
    };
    // A running total of expected paths. The catalogue adds 8 + 7 + 7 + 6 + 8 + 6 + 6 + 6 = 54,
    // and the table must have grown by exactly that at the end; an application that replaced
    // another's paths would leave it short.
    std::int64_t pathsBefore = number("SELECT COUNT(*) AS n FROM menu_path");
    for (const auto& app : catalogue) {
        SCOPED_TRACE(app.code);
        const auto installed = Service::installApplication(test::session().services(), test::session().prefs(), idOf(app.code));
        ASSERT_TRUE(installed) << installed.error();
        EXPECT_EQ(pathsOfType(app.type), app.paths);
        EXPECT_EQ(fieldsOfType(app.type), app.fields);
        EXPECT_EQ(isInstalled(app.code), 1);
        Json tabs = Json::array();
        // The result is held by the loop's init statement; looping over a dereferenced temporary
        // could leave the loop reading a destroyed list.
        for (const auto read = dashboardModuleGroups(localData(test::session()), *enumFromText<EntityType>(app.type)); const ModuleGroup& group : *read) {
            tabs.push_back(*group.moduleGroupType);
            EXPECT_FALSE(moduleGroupModules(localData(test::session()), *enumFromText<EntityType>(app.type),
                                            *ModuleGroupIntegrator::getModuleGroupTypeFromString(group.moduleGroupType))
                             ->empty())
                << *group.moduleGroupType;
        }
        EXPECT_EQ(tabs, app.dashboardTabs);
        // Every path is a document of the application, and every field has a label,
        // an input type and a sequence.
        EXPECT_EQ(number("SELECT COUNT(*) AS n FROM menu_path WHERE type = ? AND (application_code <> ? "
                         "OR COALESCE(path_url, '') = '' OR label IS NULL)",
                         {std::string(app.type), std::string(app.code)}),
                  0);
        EXPECT_EQ(number("SELECT COUNT(*) AS n FROM menu_form_field f JOIN menu_path p ON p.id = f.menu_path_id "
                         "WHERE p.type = ? AND (f.label IS NULL OR f.input_type IS NULL OR f.sequence IS NULL)",
                         {std::string(app.type)}),
                  0);
        pathsBefore += app.paths;
    }
    // All of them side by side: no application's ids collided with another's.
    EXPECT_EQ(number("SELECT COUNT(*) AS n FROM menu_path"), pathsBefore);
    // This second install of EBS also shows that success can carry a message: the returned text
    // names a download that was left out.
    const auto installed = Service::installApplication(test::session().services(), test::session().prefs(), idOf("EBS"));
    ASSERT_TRUE(installed);
    EXPECT_NE(installed->find("plexar_OracleEBS_3.txt"), std::string::npos)
        << "skipped downloads are named: " << *installed;
}

TEST_F(QorvaneApplicationServiceTest, ReinstallAndUninstallTouchOnlyTheirApplication)
{
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("SAP")));
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("ORACLE")));
    // Gives one path the longer spelling of its type. A reinstall that looked for 'oracleCloud'
    // alone would leave this row behind, or collide with it when id 100001 is loaded again.
    ASSERT_TRUE(db().execute("UPDATE menu_path SET type = 'EntityType.oracleCloud' WHERE id = 100001"));
    const auto sapBefore = rows("SELECT * FROM menu_path WHERE type = 'sapHanaCloud' ORDER BY id");

    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("ORACLE")));
    EXPECT_EQ(pathsOfType("oracleCloud"), 8) << "the qualified type is replaced too";
    EXPECT_EQ(pathsOfType("EntityType.oracleCloud"), 0);
    EXPECT_EQ(fieldsOfType("oracleCloud"), 55);
    // Removing old paths without their fields would leave fields that point to no path; the join
    // in fieldsOfType() cannot see them.
    EXPECT_EQ(number("SELECT COUNT(*) AS n FROM menu_form_field WHERE menu_path_id NOT IN (SELECT id FROM menu_path)"),
              0);

    const auto removed = Service::uninstallApplication(test::session().services(), test::session().prefs(), idOf("ORACLE"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, "");
    EXPECT_EQ(pathsOfType("oracleCloud"), 0);
    EXPECT_EQ(fieldsOfType("oracleCloud"), 0);
    EXPECT_EQ(isInstalled("ORACLE"), 0);
    EXPECT_EQ(rows("SELECT * FROM menu_path WHERE type = 'sapHanaCloud' ORDER BY id"), sapBefore);
    EXPECT_EQ(isInstalled("SAP"), 1);
}

TEST_F(QorvaneApplicationServiceTest, ModulesFollowTheirApplicationsAndSpareTheUsersGroups)
{
    const auto moduleNames = [](EntityType type, ModuleGroupType kind) {
        Json names = Json::array();
        for (const auto read = moduleGroupModules(localData(test::session()), type, kind); const Module& module : *read)
            names.push_back(*module.moduleName);
        return names;
    };
    // The second SAP install comes when D365BC already shares the module Purchasing, so it must
    // neither duplicate the module nor take it from the other.
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("SAP")));
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("D365BC")));
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("SAP")));  // a reinstall makes nothing twice
    EXPECT_EQ(moduleNames(EntityType::sapHanaCloud, ModuleGroupType::SCM), Json({"Purchasing", "Product Master"}));
    EXPECT_EQ(moduleNames(EntityType::msDynamicsBusiness, ModuleGroupType::SCM), Json({"Purchasing", "Inventory"}));
    EXPECT_EQ(number("SELECT COUNT(*) AS n FROM module WHERE module_code = 'Purchasing'"), 1) << "one shared module";
    EXPECT_EQ(number("SELECT COUNT(*) AS n FROM module_group WHERE type = 'sapHanaCloud'"), 4);
    // A group of the user's own, of the same back-end and kind, assigning two of SAP's modules.
    ASSERT_TRUE(db().execute("INSERT INTO module_group (id, group_name, group_code, module_group_type, type) "
                             "VALUES (900, 'My buying', 'MY_BUYING', 'SCM', 'sapHanaCloud')"));
    // Once SAP's own groups go, this group is what keeps Billing in use, so the uninstall may not
    // remove that module.
    ASSERT_TRUE(db().execute("INSERT INTO module_group_assignment (module_group_id, module_code) "
                             "VALUES (900, 'Purchasing'), (900, 'Billing')"));

    ASSERT_TRUE(Service::uninstallApplication(test::session().services(), test::session().prefs(), idOf("SAP")));
    // The user's group has the same type as SAP's, so deleting by type alone would take it too.
    EXPECT_EQ(rows("SELECT group_code FROM module_group WHERE type = 'sapHanaCloud'"),
              Json::parse(R"([{"group_code":"MY_BUYING"}])"));
    EXPECT_EQ(rows("SELECT module_code FROM module_group_assignment WHERE module_group_id = 900 ORDER BY id"),
              Json::parse(R"([{"module_code":"Purchasing"},{"module_code":"Billing"}])"));
    // Of these, Product Master was assigned only by SAP's groups and has to go.
    EXPECT_EQ(rows("SELECT module_code FROM module WHERE module_code IN ('Product Master', 'Sales', 'Billing') "
                   "ORDER BY module_code"),
              Json::parse(R"([{"module_code":"Billing"},{"module_code":"Sales"}])"))
        << "a module still assigned (Billing by the user, Sales by Business Central) stays";
    EXPECT_EQ(moduleNames(EntityType::msDynamicsBusiness, ModuleGroupType::SCM), Json({"Purchasing", "Inventory"}));
}

TEST_F(QorvaneApplicationServiceTest, TheLocalApplicationAndUnknownIdsAreRefused)
{
    const auto before = snapshot();
    EXPECT_FALSE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("local")));
    EXPECT_FALSE(Service::uninstallApplication(test::session().services(), test::session().prefs(), idOf("local")));
    EXPECT_FALSE(Service::installApplication(test::session().services(), test::session().prefs(), 987654));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(QorvaneApplicationServiceTest, CustomApplicationLoadsFromItsAddresses)
{
    test::FakeHttpServer server;
    server.setHandler([](const test::RecordedRequest& request) {
        if (request.path == "/paths.txt")
            return test::FakeReply{200, fileText({{"MenuPath", {pathTuple(950001, "externalREST")}}}), "text/plain"};
        // The field names the path id 950001 from the other file, so it belongs to a path only
        // once both files are loaded. Any address but /paths.txt gets this reply.
        return test::FakeReply{200, fileText({{"MenuFormField", {fieldTuple(950001, "code")}}}), "text/plain"};
    });
    const auto id = addCustomApplication(server.baseUrl() + "/paths.txt|" + server.baseUrl() + "/fields.txt");

    const auto installed = Service::installApplication(test::session().services(), test::session().prefs(), id);
    ASSERT_TRUE(installed) << installed.error();
    EXPECT_EQ(pathsOfType("externalREST"), 1);
    EXPECT_EQ(fieldsOfType("externalREST"), 1);
    EXPECT_EQ(isInstalled("CUSTOM"), 1);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(QorvaneApplicationServiceTest, BadFilesFailTheInstallAndKeepTheEarlierConfiguration)
{
    test::FakeHttpServer server;
    // The handler holds body and status by reference, so each case below changes the reply just by
    // assigning them.
    std::string body = fileText({{"MenuPath", {pathTuple(950001, "externalREST")}}});
    int status = 200;
    server.setHandler([&](const test::RecordedRequest&) { return test::FakeReply{status, body, "text/plain"}; });
    const auto id = addCustomApplication(server.baseUrl() + "/custom.txt");
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), id));
    // SAP supplies id 300001, which the duplicate id case runs into. The custom install before it
    // gives the failing ones an earlier configuration to preserve.
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("SAP")));
    const auto before = snapshot();

    const std::string notGzip = encodeBase64("plain text");
    const std::string html = "<!DOCTYPE html><html><body>Service unavailable</body></html>";
    // A valid file padded with 4 MiB of blanks: it packs a thousand to one, as a bomb does.
    const std::string bomb = encodeBase64(*gzipCompress("{\"MenuPath\": [" + std::string(4 << 20, ' ') + "]}"));
    struct Case {
        std::string_view name;
        int status;
        std::string body;
        std::string_view message;
    };
    // The first cases go from the outer layer inwards: Base64, GZIP, size, JSON, the members, the
    // tuples and the database. In the duplicate id case 950003 is new and acceptable, but 300001
    // is taken, so the good row must not stay either. The 503 reply carries a valid file, so the
    // status alone must fail it.
    const Case cases[] = {
        {"not Base64", 200, "%%%", "Base64"},
        {"not GZIP", 200, notGzip, "GZIP"},
        {"inflates too far", 200, bomb, "custom.txt: configuration file cannot be decompressed: gzip: the data inflates"},
        {"not JSON", 200, encodeBase64(*gzipCompress("{\"MenuPath\": [")), "JSON"},
        {"not an object", 200, fileText(Json::array({1, 2})), "object"},
        {"unknown member", 200, fileText({{"Dashboard", Json::array()}}), "Dashboard"},
        {"member not a list", 200, fileText({{"MenuPath", "x"}}), "list"},
        {"tuple short of a value", 200, fileText({{"MenuPath", {"(950002, '/x', 'externalREST')"}}}), "values"},
        {"duplicate id", 200, fileText({{"MenuPath", {pathTuple(950003, "externalREST"), pathTuple(300001, "x")}}}),
         "refused"},
        {"web page", 200, html, "web page"},
        {"error status", 503, fileText({{"MenuPath", Json::array()}}), "503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        status = c.status;
        body = c.body;
        const auto installed = Service::installApplication(test::session().services(), test::session().prefs(), id);
        ASSERT_FALSE(installed);
        EXPECT_NE(installed.error().find("Install of Custom failed"), std::string::npos) << installed.error();
        EXPECT_NE(installed.error().find(c.message), std::string::npos) << installed.error();
        // Covers the path 950001 and the is_installed mark from the first install, so a failed
        // reinstall may not lose what it set out to replace.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(QorvaneApplicationServiceTest, ResetReloadsInstalledApplicationsOrChangesNothing)
{
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("SAP")));
    ASSERT_TRUE(Service::installApplication(test::session().services(), test::session().prefs(), idOf("SALESFORCE")));
    // Two kinds of damage, one for each application: SAP loses the fields of path 300001 and
    // Salesforce a label. The reset has to restore both, giving 43 fields and the label "Accounts"
    // again.
    ASSERT_TRUE(db().execute("DELETE FROM menu_form_field WHERE menu_path_id = 300001"));
    ASSERT_TRUE(db().execute("UPDATE menu_path SET label = 'changed' WHERE id = 700001"));

    const auto reset = Service::resetConfiguration(test::session().services(), test::session().prefs());
    ASSERT_TRUE(reset) << reset.error();
    EXPECT_EQ(fieldsOfType("sapHanaCloud"), 43);
    EXPECT_EQ(rows("SELECT label FROM menu_path WHERE id = 700001")[0]["label"], "Accounts");

    // An installed application whose file cannot be fetched stops the reset first.
    addCustomApplication("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/custom.txt");
    // Set by hand because a real install would fail on the closed port, and the reset deals with
    // installed applications.
    ASSERT_TRUE(db().execute("UPDATE qorvane_application SET is_installed = 1 WHERE code = 'CUSTOM'"));
    // Changed once more after the good reset. Had the failing reset reloaded Salesforce before it
    // stopped at CUSTOM, the label would be "Accounts" again and the snapshots would differ.
    ASSERT_TRUE(db().execute("UPDATE menu_path SET label = 'changed' WHERE id = 700001"));
    const auto before = snapshot();
    const auto failed = Service::resetConfiguration(test::session().services(), test::session().prefs());
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().find("nothing was changed"), std::string::npos) << failed.error();
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace plexar
