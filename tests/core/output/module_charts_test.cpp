/*
 * Checks which stored charts a module view or a group view shows, and how their rows are loaded.
 * Charts, groups and assignments are written straight into the local database, then
 * selectModuleCharts filters and orders them for a logged-in instance. loadModuleCharts adds the
 * menu path and the rows answered by the in-process server, and hideModuleChart changes the stored
 * flags so that a later selection leaves the chart out. Selection needs no server; loading needs a
 * stored menu path for the chart's path_url.
 */
#include "output/module_charts.h"

#include <gtest/gtest.h>

#include "core/output/chart_store_fixture.h"
#include "definition/module_group_integrator.h"
#include "search/search_parts.h"
#include "session/local_data.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class ModuleChartsTest : public ChartStoreFixture {
protected:
    struct Chart {
        std::string name;
        std::string module;
        int sequence;
        // The flags are Json so that a test can store a number or a text in the same column; left
        // alone they are 0, not shown.
        Json showInNavigator = 0;
        Json showInAllNavigators = 0;
        Json showInDashboard = 0;
        Json showInAllDashboards = 0;
        std::string application = "APP";
    };
    static void storeChart(const Chart& chart)
    {
        // The name doubles as the code, and the path_url is always "invoices", so a chart stored
        // here can be loaded once that menu path exists.
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO chart_header (chart_name, chart_code, chart_type, module_name, application_code, sequence, path_url,"
            " show_in_navigator, show_in_all_navigators, show_in_dashboard, show_in_all_dashboards)"
            " VALUES (?, ?, 'Pie', ?, ?, ?, 'invoices', ?, ?, ?, ?)",
            {chart.name, chart.name, chart.module, chart.application, chart.sequence, chart.showInNavigator,
             chart.showInAllNavigators, chart.showInDashboard, chart.showInAllDashboards}));
    }
    // Name and code are derived from the id, for example "G1", and each module becomes an
    // assignment row of its own.
    static void storeGroup(std::int64_t id, const std::string& groupType, const std::string& backEndType,
                           const std::vector<std::string>& modules)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO module_group (id, group_name, group_code, module_group_type, type) VALUES (?, ?, ?, ?, ?)",
            {id, "G" + std::to_string(id), "G" + std::to_string(id), groupType, backEndType}));
        for (const std::string& module : modules)
            EXPECT_TRUE(test::localData().executeSQL(
                "INSERT INTO module_group_assignment (module_group_id, module_code) VALUES (?, ?)", {id, module}));
    }
    static std::vector<std::string> names(const std::vector<ChartHeader>& charts)
    {
        std::vector<std::string> found;
        for (const ChartHeader& chart : charts)
            found.push_back(chart.chartName.value_or(""));
        return found;
    }
    // Logging in happens while the fixture is built, so the instance is ready before a test body
    // starts.
    AppInstance instance = logIn(EntityType::oracleCloud);
};

TEST_F(ModuleChartsTest, TheModuleViewTakesTheModulesNavigatorChartsAndThoseShownInAllHighestSequenceFirst)
{
    storeChart({.name = "Shown", .module = "AP", .sequence = 1, .showInNavigator = 1});
    // The text "true" must count as set, just like the number 1.
    storeChart({.name = "ShownAsText", .module = "AP", .sequence = 3, .showInNavigator = "true"});
    storeChart({.name = "Hidden", .module = "AP", .sequence = 5});
    // Belongs to GL, yet its flag for all navigators brings it into the AP view.
    storeChart({.name = "Everywhere", .module = "GL", .sequence = 2, .showInAllNavigators = 1});
    storeChart({.name = "OtherModule", .module = "GL", .sequence = 9, .showInNavigator = 1});
    storeChart({.name = "OtherApplication", .module = "AP", .sequence = 9, .showInNavigator = 1, .application = "X"});

    // Sequences 3, 2 and 1 give this order. The charts with sequence 5 and 9 would come first if
    // they were not filtered out by flag, module or application.
    EXPECT_EQ(names(*selectModuleCharts(localData(test::session()), {.moduleCode = "AP", .instance = instance})),
              (std::vector<std::string>{"ShownAsText", "Everywhere", "Shown"}));
    // A copy, so the fixture's instance keeps its application code for the checks that follow.
    AppInstance withoutApplication = instance;
    withoutApplication.applicationCode.reset();
    EXPECT_TRUE(selectModuleCharts(localData(test::session()), {.moduleCode = "AP", .instance = withoutApplication})->empty());
    // Without a module or a group type, and likewise without an instance, the answer is an empty
    // list and not an error.
    EXPECT_TRUE(selectModuleCharts(localData(test::session()), {.instance = instance})->empty());
    EXPECT_TRUE(selectModuleCharts(localData(test::session()), {.moduleCode = "AP"})->empty());
}

TEST_F(ModuleChartsTest, TheGroupViewTakesDashboardChartsOfAssignedModulesOncePerAssignment)
{
    // The stored texts come from the same conversions the types offer, so the rows match the enum
    // values used in the query.
    const std::string groupType = ModuleGroupIntegrator::getModuleGroupTypeAsString(ModuleGroupType::FIN);
    const std::string backEnd = EntityDefinition::getEntityTypeAsString(EntityType::oracleCloud).value_or("");
    // The three groups differ in one respect each: the second has another group type, the third
    // another back-end type.
    storeGroup(1, groupType, backEnd, {"AP", "GL"});
    storeGroup(2, "anotherGroupType", backEnd, {"GL"});
    storeGroup(3, groupType, "anotherBackEnd", {"AP"});
    // Shown through the first group alone: the third also holds AP but belongs to another back
    // end, so the chart appears once.
    storeChart({.name = "Payables", .module = "AP", .sequence = 1, .showInDashboard = 1});
    storeChart({.name = "Ledger", .module = "GL", .sequence = 4, .showInAllDashboards = "true"});
    // A navigator flag does not put a chart on a dashboard, in spite of its highest sequence.
    storeChart({.name = "NotOnDashboards", .module = "AP", .sequence = 7, .showInNavigator = 1});

    // The ledger chart is shown in all dashboards: both groups of the back-end type show it.
    EXPECT_EQ(names(*selectModuleCharts(localData(test::session()), {.instance = instance, .groupType = ModuleGroupType::FIN})),
              (std::vector<std::string>{"Ledger", "Ledger", "Payables"}));
}

TEST_F(ModuleChartsTest, LoadingReadsRowsPerChartSkipsChartsWithoutAMenuPathAndHidingClearsBothFlags)
{
    storeMenuPath("invoices", "INV");
    storeChart({.name = "Invoices", .module = "AP", .sequence = 2, .showInNavigator = 1});
    // Inserted by hand because storeChart fixes the path_url; this one matches no menu path.
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO chart_header (chart_name, chart_code, chart_type, module_name, application_code, sequence, path_url,"
        " show_in_navigator) VALUES ('Orphan', 'Orphan', 'Pie', 'AP', 'APP', 1, 'no_such_path', 1)"));
    // One item in the answer, which has to come back as the single row of the loaded chart.
    answerJson({{"items", {{{"region", "A"}}}}});

    // The orphan passes the selection but is dropped while loading, without turning the whole
    // result into a failure.
    const auto loaded = loadModuleCharts(SearchParts::of(test::session()), {.moduleCode = "AP", .instance = instance});
    ASSERT_TRUE(loaded) << loaded.error();
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ((*loaded)[0].chartHeader.chartName, "Invoices");
    EXPECT_EQ((*loaded)[0].rows->size(), 1u);
    EXPECT_EQ((*loaded)[0].menuPath.pathCode, "INV");

    ASSERT_TRUE(hideModuleChart(localData(test::session()), (*loaded)[0].chartHeader));
    // The orphan is still selected, so hiding touched just the given chart.
    EXPECT_EQ(names(*selectModuleCharts(localData(test::session()), {.moduleCode = "AP", .instance = instance})), std::vector<std::string>{"Orphan"});
    // Read back from the table: a hidden chart keeps its row and merely loses its flags.
    const auto stored = *test::localData().getRecordsAsObjectsFromSQL<ChartHeader>(
        "SELECT * FROM chart_header WHERE chart_name = 'Invoices'");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].showInDashboard, 0);
    EXPECT_EQ(stored[0].showInNavigator, 0);
}

}  // namespace
}  // namespace plexar::test
