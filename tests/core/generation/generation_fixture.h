#pragma once
// A home for the menu generator: a fresh database, an application "ERP" on base path
// "/erp" whose instance is an in-process server serving "/erp/DbInfo".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definition/qorvane_application.h"
#include "e2e/service_server.h"
#include "generation/menu_generator.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace plexar::test {

// One column entry of a description.
inline Json column(std::string table, std::string columnName, Json extra = Json::object())
{
    Json entry{{"restTableName", std::move(table)}, {"columnName", std::move(columnName)}};
    entry.update(extra);
    return entry;
}

class GenerationTest : public ::testing::Test {
protected:
    GenerationTest()
    {
        application.name = "Shop Floor";
        application.code = "ERP";
        application.basePath = "/erp";
        server.on("GET", "/erp/DbInfo", [this](const RecordedRequest&, const std::smatch&) { return reply; });
    }
    void addInstance()
    {
        Json row{{"type", "oracleCloudSimilar"}, {"instance_name", "Main"},     {"instance_code", "MAIN"},
                 {"rest_type_code", "oracleCloudSimilar"}, {"sequence", 1}, {"host_name", server.baseUrl()},
                 {"application_code", "ERP"}};
        ASSERT_TRUE(db.insertObject("app_instance", row));
    }
    void serve(const Json& entries, int status = 200) { reply = ServiceServer::json(status, entries); }
    Json rows(const std::string& sql) { return *db.findBySQL(sql); }
    // Rows of the table that belong to the application "ERP".
    std::int64_t count(const std::string& table)
    {
        return rows("SELECT COUNT(*) AS n FROM " + table + " WHERE application_code = 'ERP'")[0]["n"].get<std::int64_t>();
    }
    MenuGenerator generator()
    {
        Session& session = test::session();
        return MenuGenerator(DescriptionSource::of(session), session.definitions(), session.randomSource(), db,
                             application);
    }

    TempDir home;
    ScopedServices scope{home.path()};
    DbConnection& db = *scope.services.database;
    QorvaneApplication application;
    ServiceServer server;
    FakeReply reply = ServiceServer::json(200, Json::array());
};

}  // namespace plexar::test
