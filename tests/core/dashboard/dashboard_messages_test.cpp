/*
 * Checks which message boxes a dashboard shows for an instance and a module group type, and what
 * hiding a box stores. The fixture fills the local data of the test session with module groups,
 * assigns modules to them, and leaves each test to add its boxes. A box reaches the dashboard
 * through its module: the module must be assigned to a group of the wanted type and of the
 * instance's back-end type. The box must also belong to the instance's application and have a show
 * flag set.
 */
#include "dashboard/dashboard_messages.h"

#include <gtest/gtest.h>

#include "session/local_data.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// Module groups of two back-end types and boxes of the application "APP" on them.
class DashboardMessagesTest : public ::testing::Test {
protected:
    DashboardMessagesTest()
    {
        instance.applicationCode = "APP";
        instance.type = EntityType::sapHana;
        const Json scm = group("SCM", "sapHana");
        // Stays without modules; the FIN group made further down is the one that holds AP.
        group("FIN", "sapHana");
        const Json other = group("SCM", "oracleCloud");
        assign(scm, "INV");
        assign(scm, "INV2");  // a second module code, same box module below
        assign(other, "OM");
        assign(group("FIN", "sapHana"), "AP");
        assign(scm, "AP");    // AP sits in both an SCM and a FIN group
    }
    // The code joins both parts, as in SCMsapHana, so the same group type can exist for two
    // back-ends.
    static Json group(const std::string& groupType, const std::string& type)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO module_group (group_name, group_code, module_group_type, type) VALUES (?, ?, ?, ?)",
            {groupType, groupType + type, groupType, type}));
        // Ids grow with each insert, so the highest is that of the group just added.
        return (*test::localData().runSQL("SELECT max(id) AS id FROM module_group"))[0]["id"];
    }
    static void assign(const Json& groupId, const std::string& module)
    {
        // No group made here has the code G, so a module is tied to its group by the id alone.
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO module_group_assignment (module_group_id, module_code, group_code) VALUES (?, ?, 'G')",
            {groupId, module}));
    }
    // The flags are Json so that a test can store a number, a text or null, the forms in which a
    // flag may be found in the table.
    static void box(const std::string& code, const std::string& module, int sequence, Json shown,
                    Json shownEverywhere = Json(), const std::string& application = "APP")
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO message_box (message_name, message_label, message_code, message_type, module_code,"
            " application_code, sequence, show_in_dashboard, show_in_navigator, show_in_all_dashboards)"
            " VALUES (?, 'label', ?, 'T', ?, ?, ?, ?, 1, ?)",
            {code, code, module, application, sequence, shown, shownEverywhere}));
    }
    std::vector<std::string> shown(std::optional<ModuleGroupType> type = ModuleGroupType::SCM)
    {
        std::vector<std::string> codes;
        // The result is held in read for the whole loop; going over a dereferenced temporary would
        // leave the loop with destroyed data.
        for (const auto read = dashboardMessageBoxes(localData(test::session()), instance, type); const MessageBox& found : *read)
            codes.push_back(found.messageCode.value_or(""));
        return codes;
    }

    InstanceHome home;
    AppInstance instance;
};

TEST_F(DashboardMessagesTest, ListsTheGroupsShownBoxesHighestSequenceFirstAndOnce)
{
    box("LOW", "INV", 1, 1);
    box("HIGH", "AP", 9, "true");
    box("TEXT_ONE", "INV", 5, "1");
    box("HIDDEN", "INV", 7, 0);
    box("EVERYWHERE", "OM2", 3, 0, 1);   // its module is in no group of the type
    box("ALL_DASH", "AP", 4, Json(), "true");
    box("OTHER_APP", "INV", 8, 1, Json(), "ELSE");
    box("ORACLE", "OM", 6, 1);
    // Sequences 9, 5, 4 and 1. Left out are HIDDEN with flag 0, OTHER_APP of another application,
    // ORACLE in a group of another back-end, and EVERYWHERE, whose flag does not make up for a
    // module outside the groups.
    EXPECT_EQ(shown(), (std::vector<std::string>{"HIGH", "TEXT_ONE", "ALL_DASH", "LOW"}));
    // Only AP is in a FIN group, so the INV boxes drop out.
    EXPECT_EQ(shown(ModuleGroupType::FIN), (std::vector<std::string>{"HIGH", "ALL_DASH"}));
    EXPECT_TRUE(shown(std::nullopt).empty());
    instance.applicationCode.reset();
    EXPECT_TRUE(shown().empty());
}

TEST_F(DashboardMessagesTest, AnApplicationCodeWithQuotesIsBoundNotSpliced)
{
    // Spliced into the SQL, this would make a condition that is true for any row, and LOW would
    // appear.
    instance.applicationCode = "APP' OR '1'='1";
    box("LOW", "INV", 1, 1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(DashboardMessagesTest, HidingSavesBothShowFlagsAsZero)
{
    box("LOW", "INV", 1, 1);
    box("EVERY", "INV", 2, 1, 1);
    // Each box is copied out of the constant result, so that hiding has an object it may change.
    for (const auto read = dashboardMessageBoxes(localData(test::session()), instance, ModuleGroupType::SCM); MessageBox found : *read)
        ASSERT_TRUE(hideMessageBox(localData(test::session()), found));
    const Json rows = (*test::localData().runSQL(
        "SELECT message_code, show_in_dashboard, show_in_navigator, show_in_all_dashboards FROM message_box"
        " WHERE message_code IN ('LOW', 'EVERY') ORDER BY message_code"));
    // Both flags were 1 before. The flag for all dashboards keeps its 1 or null, and the dump also
    // shows that the zeros are stored as numbers.
    EXPECT_EQ(rows.dump(),
              R"([{"message_code":"EVERY","show_in_dashboard":0,"show_in_navigator":0,"show_in_all_dashboards":1},)"
              R"({"message_code":"LOW","show_in_dashboard":0,"show_in_navigator":0,"show_in_all_dashboards":null}])");
    EXPECT_EQ(shown(), std::vector<std::string>{"EVERY"}) << "still shown in all dashboards";
}

}  // namespace
}  // namespace plexar::test
