/*
 * Runs the configuration export and import against an HTTP server inside the test. The fixture's
 * constructor stores the server's address in the setting ConfigServerBaseUrl; each test then
 * registers replies, calls the cubit, and checks the requests the server recorded, the lines
 * published and what reached the database. published() gives the lines since it was last read,
 * which the expected line counts rely on.
 */
#include <gtest/gtest.h>

#include "admin/configuration_file_text.h"
#include "core/admin/admin_jobs_fixture.h"
#include "e2e/service_server.h"

namespace plexar {
namespace {

using test::FakeReply;
using test::RecordedRequest;
using test::ServiceServer;

// A records file of one navigation group.
std::string recordsFileText(std::string_view groupCode)
{
    return *encodeConfigurationFile(
        {{"NavigationGroup", {{"items", {{{"id", 7}, {"group_name", "Imported"}, {"group_code", groupCode}}}}}}});
}

class ConfigurationServerTest : public test::AdminJobsTest {
protected:
    // The added slash must not double up: the tests expect addresses such as baseUrl() +
    // "/rest/qvm-menu-header" with a single one.
    ConfigurationServerTest() { prefs.setString("ConfigServerBaseUrl", server.baseUrl() + "/"); }

    std::int64_t groups(std::string_view code)
    {
        return rows("SELECT COUNT(*) AS n FROM navigation_group WHERE group_code = '" + std::string(code) + "'")[0]["n"];
    }
    bool synchronised() const { return prefs.getBool("PathSyncStatus").value_or(false); }

    ServiceServer server;
};

TEST_F(ConfigurationServerTest, ExportPostsEveryMenuPathAndNeedsA2xx)
{
    // The handler captures this by reference, so a new value changes the next reply.
    int status = 201;
    server.on("POST", "/rest/qvm-menu-header", [&](const RecordedRequest&, const std::smatch&) {
        return FakeReply{status, "{}"};
    });

    cubit->exportConfig();
    status = 500;
    cubit->exportConfig();
    // Without the address the third export fails before it sends anything, so the server counts
    // two requests for three exports.
    prefs.remove("ConfigServerBaseUrl");
    cubit->exportConfig();

    const std::string address = server.baseUrl() + "/rest/qvm-menu-header";
    const auto lines = published();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "AppActionsUpdating: Export Configuration",
                         "AppActionsUpdated: \nDocuments are successfully  exported to " + address,
                         "AppActionsUpdating: Export Configuration",
                         "AppActionsUpdateError: Error in getting form data : HTTP 500",
                         "AppActionsUpdating: Export Configuration",
                         "AppActionsUpdateError: Error in getting form data : the configuration server's address "
                         "is not set (setting ConfigServerBaseUrl)",
                     }));
    const RecordedRequest posted = server.requests().at(0);
    EXPECT_EQ(posted.header("Content-Type"), "application/json");
    EXPECT_EQ(Json::parse(posted.body), (Json{{"items", rows("SELECT * FROM menu_path")}}));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(ConfigurationServerTest, ImportFetchesTheFileTheSourceNames)
{
    server.on("GET", "/(rest/qvm-menu-header/.+|configs/.+|files/.+)", [](const RecordedRequest& request,
                                                                         const std::smatch&) {
        // The requested path serves as the group code, so groups(c.path) shows that the reply to
        // this very request was imported.
        return FakeReply{200, recordsFileText(request.path), "text/plain"};
    });
    const std::string withCredentials = "http://admin:pw@" + server.baseUrl().substr(7) + "/files/c.txt?token=t1";
    // A number is looked up under the menu header address, a path starting with a slash is joined
    // to the server's address, and a full address is used as it stands, without a Content-Type
    // header. The shown text masks the credentials and the token's value.
    const struct {
        std::string source;
        std::string path;
        bool jsonContentType;
        std::string shown;
    } cases[] = {
        {"42", "/rest/qvm-menu-header/42", true, "42"},
        {"12.5", "/rest/qvm-menu-header/12.5", true, "12.5"},
        {"/configs/finance.txt", "/configs/finance.txt", true, "/configs/finance.txt"},
        {server.baseUrl() + "/files/full.txt", "/files/full.txt", false, server.baseUrl() + "/files/full.txt"},
        {withCredentials, "/files/c.txt", false, "http://****@" + server.baseUrl().substr(7) + "/files/c.txt?token=****"},
    };
    for (const auto& c : cases) {
        // A mark left by the case before would satisfy the check at the end of this one.
        prefs.remove("PathSyncStatus");
        cubit->importConfig(c.source);

        EXPECT_EQ(published().back(), "AppActionsUpdated: \nDocuments are successfully  imported from " + c.shown);
        const RecordedRequest request = server.lastRequest();
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.header("Content-Type").has_value(), c.jsonContentType) << c.source;
        EXPECT_EQ(groups(c.path), 1) << c.source;
        EXPECT_TRUE(synchronised()) << c.source;
    }
}

TEST_F(ConfigurationServerTest, ImportNeedsAnAllowedAddressAnd2xxAndAFile)
{
    // The body is a valid records file, so nothing but the status 404 can keep FROM404 out of the
    // database.
    server.on("GET", "/rest/qvm-menu-header/404", [](const RecordedRequest&, const std::smatch&) {
        return FakeReply{404, recordsFileText("FROM404"), "text/plain"};
    });
    server.on("GET", "/rest/qvm-menu-header/7", [](const RecordedRequest&, const std::smatch&) {
        return FakeReply{200, "<html>Sign in</html>", "text/html"};
    });
    const std::string prefix = "AppActionsUpdateError: Error in getting form data : ";

    cubit->importConfig("404");
    EXPECT_EQ(published().back(), prefix + "HTTP 404");
    EXPECT_EQ(groups("FROM404"), 0);

    // This address is refused for its plain http scheme, although the test server's own http
    // address is accepted in the test above.
    cubit->importConfig("http://config.example/rest/qvm-menu-header/1");
    EXPECT_EQ(published().back(), prefix + "http://config.example/rest/qvm-menu-header/1: only https addresses are accepted");

    cubit->importConfig("7");
    const auto lines = published();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with(prefix + "configuration file is not Base64")) << lines[1];
    EXPECT_EQ(lines[2], "AppActionsUpdateError: Error in getting mapped data from the path : ");

    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(synchronised());
}

}  // namespace
}  // namespace plexar
