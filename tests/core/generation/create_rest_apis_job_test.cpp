/*
 * Runs the job that creates an application's REST paths twice, once against a server that answers
 * the database description with HTTP 500 and once with a valid one. The published messages show
 * both outcomes in order, and the store shows what was generated.
 */
#include <gtest/gtest.h>

#include "core/admin/admin_jobs_fixture.h"
#include "core/generation/generation_fixture.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class CreateRestApisJobTest : public test::AdminJobsTest {
protected:
    test::ServiceServer server;
};

TEST_F(CreateRestApisJobTest, GeneratesTheStoredApplicationsPathsAndReportsFailures)
{
    insert("qorvane_application", {{"name", "Shop"}, {"code", "SHOP"}, {"type", "oracleCloudSimilar"}, {"base_path", "/shop"}});
    // The application code ties this instance to the application, and the host name sends the
    // request to the test server, below the base path "/shop".
    insert("app_instance", {{"type", "oracleCloudSimilar"}, {"instance_name", "Main"}, {"instance_code", "MAIN"},
                            {"rest_type_code", "oracleCloudSimilar"}, {"sequence", 1}, {"host_name", server.baseUrl()},
                            {"application_code", "SHOP"}});
    // Captured by reference, so changing it between the runs changes the answer.
    int status = 500;
    server.on("GET", "/shop/DbInfo", [&](const test::RecordedRequest&, const std::smatch&) {
        return test::ServiceServer::json(status, Json::array({test::column("po_header", "po_header_id")}));
    });

    cubit->createRestApis("SHOP");
    status = 200;
    cubit->createRestApis("SHOP");

    EXPECT_EQ(published(), (std::vector<std::string>{
                               "AppActionsUpdating: Creating REST APIs",
                               "AppActionsUpdateError: Error in getting form data : the database description answered "
                               "HTTP 500",
                               "AppActionsUpdating: Creating REST APIs",
                               "AppActionsUpdated: \nREST APIs are successfully created for  Shop",
                           }));
    // A single row: the failed run left no path behind.
    EXPECT_EQ(rows("SELECT path_code FROM menu_path WHERE application_code = 'SHOP'"), (Json{{{"path_code", "PoHeader"}}}));
}

}  // namespace
}  // namespace plexar
