/*
 * Checks how dashboards are put together from stored rows and loaded instances. A user dashboard's
 * tab columns are turned into tab pages, the dashboard list joins one default per instance with
 * the stored user dashboards, and two services describe the fields of their edit forms. Tests
 * insert tab_header or user_dashboard rows first and then read them back through the session's
 * local data, so rows added halfway through a test show up only in a later call.
 */
#include "dashboard/user_dashboard_service.h"

#include <gtest/gtest.h>

#include "definition/icon_name_map.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class UserDashboardServiceTest : public ::testing::Test {
protected:
    // Every page gets the same content type and sequence, so neither can explain the order in
    // which tabs come back.
    static void tabPage(const std::string& code, const std::string& name)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO tab_header (tab_name, tab_code, content_type, sequence) VALUES (?, ?, 'X', 1)",
            {name, code}));
    }
    // A header without a name becomes an empty string and keeps its place, so the list has the
    // same length as the headers.
    static std::vector<std::string> names(const std::vector<TabHeader>& headers)
    {
        std::vector<std::string> found;
        for (const TabHeader& header : headers)
            found.push_back(header.tabName.value_or(""));
        return found;
    }
    // All instances get id 1, so the tests tell them apart by name and code.
    static AppInstance instanceOf(const std::string& name, const std::string& code, std::optional<std::string> icon)
    {
        AppInstance instance({.id = 1, .instanceName = name, .instanceCode = code});
        instance.icon = std::move(icon);
        return instance;
    }

    InstanceHome home;
};

TEST_F(UserDashboardServiceTest, TabsComeInColumnOrderEachCodeOnce)
{
    tabPage("SALES", "Sales");
    tabPage("STOCK", "Stock");
    tabPage("SPARE", "Spare");
    // Reads the given columns as a user dashboard and returns only the names of the tabs found, in
    // their order.
    const auto tabsOf = [&](const Json& columns) { return names(*dashboardTabHeaders(localData(test::session()), UserDashboard::fromMap(columns))); };
    // SALES was inserted before STOCK, yet Stock comes first because tab1 names it. The empty tab2
    // is skipped and leaves no gap.
    EXPECT_EQ(tabsOf({{"tab1", "STOCK"}, {"tab2", ""}, {"tab3", "SALES"}}), (std::vector<std::string>{"Stock", "Sales"}));
    // SALES in tab2 and tab5 is listed once. MISSING has no row and the text "null" counts as no
    // code, so neither adds a tab.
    EXPECT_EQ(tabsOf({{"tab2", "SALES"}, {"tab5", "SALES"}, {"tab8", "MISSING"}, {"tab6", "null"}}),
              std::vector<std::string>{"Sales"});
    EXPECT_TRUE(tabsOf(Json::object()).empty());
    // Only repeated codes are reduced, not rows: two pages that share the code SALES are both
    // listed for a single column.
    tabPage("SALES", "Sales again");
    EXPECT_EQ(tabsOf({{"tab1", "SALES"}}), (std::vector<std::string>{"Sales", "Sales again"}));
    // The quoted text is compared as one code and matches nothing. Pasted into the SQL, it would
    // have changed the condition itself.
    EXPECT_EQ(tabsOf({{"tab1", "x') OR ('1'='1"}}), std::vector<std::string>{}) << "codes are bound";
}

TEST_F(UserDashboardServiceTest, ListsADefaultPerLoadedInstanceThenTheUserDashboards)
{
    // One icon name is known and the other is not. For a default dashboard the unknown one is
    // replaced by "dashboard".
    test::session().logins().offerInstances(std::vector<AppInstance>{instanceOf("North", "N1", "ac_unit"), instanceOf("South", "S1", "no_such_icon")});
    DashboardList list = *getAllDashboards(test::session().logins(), localData(test::session()));
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_TRUE(list.noUserDashboards);
    EXPECT_EQ(list.entries[0].title, "Default North");
    EXPECT_EQ(list.entries[0].icon, "ac_unit");
    EXPECT_EQ(list.entries[0].pathText, "default_N1");
    EXPECT_EQ(list.entries[1].icon, "dashboard");

    // The first row has the text "null" as icon and points to South through S1. The second has an
    // unknown icon and an instance code that no loaded instance carries.
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO user_dashboard (dashboard_name, sequence, icon, instance_code) VALUES"
        " ('Mine', 1, 'null', 'S1'), ('Odd icon', 2, 'no_such_icon', 'ZZ')"));
    // The defaults keep entries 0 and 1, and the user dashboards follow them.
    list = *getAllDashboards(test::session().logins(), localData(test::session()));
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_FALSE(list.noUserDashboards);
    EXPECT_EQ(list.entries[2].title, "Mine");
    EXPECT_EQ(list.entries[2].icon, "dashboard");
    EXPECT_EQ(list.entries[2].instance->instanceName, "South");
    EXPECT_EQ(list.entries[2].pathText, "user_dashboard");
    // Unlike the defaults, a user dashboard with an unknown icon name gets no icon. Only the
    // missing one, stored as the text "null", was replaced by "dashboard".
    EXPECT_EQ(list.entries[3].icon, std::nullopt);
    EXPECT_FALSE(list.entries[3].instance);
}

TEST_F(UserDashboardServiceTest, TheFormsMarkTheirFieldsAndOfferTheTabPages)
{
    tabPage("SALES", "Sales");
    // A second page with the same code: the choices are keyed by code, so SALES can appear only
    // once there, and the later name "Sales 2" is kept.
    tabPage("SALES", "Sales 2");
    tabPage("STOCK", "Stock");
    auto dashboard = UserDashboardService::getEntityDefinitionFormFields(localData(test::session()));
    ASSERT_TRUE(dashboard);
    ASSERT_EQ(dashboard->size(), 19u);
    for (const MenuFormField& field : *dashboard) {
        SCOPED_TRACE(field.name);
        // Fields that are not required or not read-only have no value here. They are unset rather
        // than false, which matters to code that compares with false.
        EXPECT_EQ(field.isRequired, field.name == "dashboard_name" ? std::optional(true) : std::nullopt);
        EXPECT_EQ(field.isReadonly, field.name == "id" ? std::optional(true) : std::nullopt);
        EXPECT_EQ(field.inputType, std::nullopt);
    }
    const MenuFormField& tab3 = (*dashboard)[13];
    EXPECT_EQ(tab3.name, "tab3");
    // The tab columns keep their column name as label, whereas dashboard_name is turned into
    // "Dashboard Name".
    EXPECT_EQ(tab3.label, "tab3");
    EXPECT_EQ(tab3.selectList, (Json{{"SALES", "Sales 2"}, {"STOCK", "Stock"}}));
    EXPECT_EQ((*dashboard)[1].label, "Dashboard Name");
    EXPECT_EQ((*dashboard)[4].selectList, iconNameMap());

    // This form needs no local data. Its only choice list belongs to the icon field.
    auto tab = DashboardTabService::getEntityDefinitionFormFields();
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->size(), 8u);
    for (const MenuFormField& field : *tab) {
        SCOPED_TRACE(field.name);
        const bool readOnly = field.name == "id" || field.name == "tab_code" || field.name == "tab_content";
        EXPECT_EQ(field.isRequired, field.name == "tab_name" ? std::optional(true) : std::nullopt);
        EXPECT_EQ(field.isReadonly, readOnly ? std::optional(true) : std::nullopt);
        EXPECT_EQ(field.selectList.has_value(), field.name == "icon");
        EXPECT_EQ(field.inputType, std::nullopt);
    }
}

}  // namespace
}  // namespace plexar::test
