/*
 * Checks what happens when an instance is opened: a preload request is queued with the scheduler
 * and a route to a dashboard comes back. The route depends on the instance's own dashboard name,
 * its type and, for an instance without a type, the main dashboard setting. The fixture passes the
 * shared session's settings and local data to the navigation, so a test prepares those first and
 * then calls go.
 */
#include "startup/dashboard_navigation.h"

#include <gtest/gtest.h>

#include "session/local_schedule_program.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

class DashboardNavigationTest : public ::testing::Test {
protected:
    static AppInstance instance(std::optional<EntityType> type, std::optional<std::string> dashboard = {})
    {
        AppInstance made({.id = 4, .type = type, .instanceName = "Main"});
        made.dashboardName = std::move(dashboard);
        return made;
    }
    // The result is dereferenced at once, so go fits only instances that yield a route. Each call
    // also leaves its request in scheduler, in call order.
    DashboardRoute go(const AppInstance& of) { return *navigateToDashboard(test::session().settings(), localData(test::session()), of, scheduler); }

    test::InstanceHome home;
    LocalScheduleProgram scheduler;
};

TEST_F(DashboardNavigationTest, QueuesThePreloadNamedAfterTheType)
{
    go(instance(EntityType::sapHana));
    go(instance(std::nullopt));
    // Stops the test here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(scheduler.requests().size(), 2u);
    EXPECT_EQ(scheduler.requests()[0].name, "sapHana");
    EXPECT_EQ(scheduler.requests()[0].instance.id, 4);
    EXPECT_EQ(scheduler.requests()[1].name, "null");
}

TEST_F(DashboardNavigationTest, ChoosesTheDashboardOfTheInstance)
{
    // The first case finds its dashboard through this row; "Gone" has no row, so that case falls
    // back to the default of its type.
    EXPECT_TRUE(test::localData().executeSQL("INSERT INTO user_dashboard (dashboard_name, sequence) VALUES ('Sales board', 1)"));
    struct Case {
        const char* name;
        AppInstance of;
        std::string defaultMainDashboard;
        DashboardKind kind;
        DashboardPlacement placement;
        // The default lets a row end after its placement, which then means that no system is
        // expected in the route.
        std::optional<EntityType> system = std::nullopt;
    };
    // The first four rows have a type and leave the setting empty; the others have none and are
    // decided by it. For example, "DefaultDashboardSAP" gives systemDefault with sapHanaCloud,
    // while "DefaultDashboardNone" matches no system and ends at the main dashboard, as an empty
    // setting does.
    const std::vector<Case> cases = {
        {"own dashboard", instance(EntityType::serviceNow, "Sales board"), "", DashboardKind::user,
         DashboardPlacement::replaceAll},
        {"unknown dashboard name", instance(EntityType::serviceNow, "Gone"), "", DashboardKind::erpDefault,
         DashboardPlacement::replaceAll},
        {"oracle kind", instance(EntityType::oracleEBS), "", DashboardKind::erpDefault,
         DashboardPlacement::pushWhenAtBottom},
        {"sap kind", instance(EntityType::sapHanaCloudSimilar), "", DashboardKind::erpDefault,
         DashboardPlacement::pushWhenAtBottom},
        {"untyped SAP setting", instance(std::nullopt), "DefaultDashboardSAP", DashboardKind::systemDefault,
         DashboardPlacement::replaceAll, EntityType::sapHanaCloud},
        {"untyped EBS setting", instance(std::nullopt), "DefaultDashboardEbs", DashboardKind::systemDefault,
         DashboardPlacement::replaceAll, EntityType::oracleCloudSimilar},
        {"untyped Oracle setting", instance(std::nullopt), "DefaultDashboardOracle", DashboardKind::systemDefault,
         DashboardPlacement::replaceAll, EntityType::oracleCloud},
        {"untyped unknown setting", instance(std::nullopt), "DefaultDashboardNone", DashboardKind::main,
         DashboardPlacement::push},
        {"untyped without setting", instance(std::nullopt), "", DashboardKind::main, DashboardPlacement::push},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passed in for each row, empty text included, because the session lives on from one row
        // to the next.
        test::readIntoSettings(test::session(), {{"DefaultMainDashboard", c.defaultMainDashboard}});
        const DashboardRoute route = go(c.of);
        EXPECT_EQ(route.kind, c.kind);
        EXPECT_EQ(route.placement, c.placement);
        EXPECT_EQ(route.system, c.system);
        EXPECT_EQ(route.userDashboard.has_value(), c.kind == DashboardKind::user);
    }
}

}  // namespace
}  // namespace plexar
