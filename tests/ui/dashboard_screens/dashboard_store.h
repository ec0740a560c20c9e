#pragma once
// Module groups, modules and message boxes of one back-end type in a fresh local store,
// and a core worker whose results the test lets arrive.
#include <QApplication>
#include <gtest/gtest.h>

#include <string>

#include "core/session/session.h"
#include "definition/local_data_repository.h"
#include "definition/message_box.h"
#include "support/instance_fixture.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"

namespace plexar::test {

class DashboardStore : public ::testing::Test {
public:
    // The rows of the dashboards, written and cleared here, and by a test of another kind
    // that shows a dashboard.
    static void clearDashboardRows()
    {
        for (const char* table : {"module_group", "module_group_assignment", "module", "message_box"})
            EXPECT_TRUE(test::localData().executeSQL(std::string("DELETE FROM ") + table));
    }
    static void group(int id, const std::string& type, const std::string& icon = "")
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO module_group (id, group_name, group_code, module_group_type, type, icon)"
            " VALUES (?, ?, ?, ?, 'serviceNow', ?)",
            {id, type + " group", "G" + std::to_string(id), type, icon}));
    }
    static void module(int groupId, const std::string& code, const std::string& name, const std::string& type,
                       const std::string& icon)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO module (module_name, module_code, module_type, icon) VALUES (?, ?, ?, ?)",
            {name, code, type, icon}));
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO module_group_assignment (module_group_id, module_code, group_code) VALUES (?, ?, 'G')",
            {groupId, code}));
    }
    static void messageBox(const std::string& code, const std::string& module, const Json& row)
    {
        Json values = {{"message_name", code},  {"message_label", "Caption of " + code}, {"message_code", code},
                       {"message_type", "T"},   {"module_code", module},                 {"application_code", "APP"},
                       {"show_in_dashboard", 1}, {"sequence", 1}};
        values.update(row);
        EXPECT_TRUE(test::localData().saveEntity<MessageBox>(values, true));
    }

protected:
    DashboardStore()
    {
        clearDashboardRows();
        instance.instanceName = "Service Desk";
        instance.instanceCode = "SD";
        instance.type = EntityType::serviceNow;
        instance.applicationCode = "APP";
    }

    // Lets every queued read arrive, and the reads those start.
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            worker.drain();
            QApplication::processEvents();
        }
    }

    InstanceHome home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    AppInstance instance;
};

}  // namespace plexar::test
