// The fixed dashboards: their tabs and tiles, the pages the tiles and the bottom bar open.
#include "ui/dashboard/fixed_dashboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/dashboard/module_dashboard.h"
#include "ui/dashboard/quick_search_icon.h"
#include "ui/dashboard/quick_search_screen.h"
#include "ui/favourites/user_favourite_screen.h"
#include "ui/navigation/navigation_test_support.h"
#include "ui/dashboard/tile_button.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;
using navigation_test::settle;

// Shows fixed dashboards in a navigation scene. The home is declared before the scene, so it is
// set up first and torn down last.
class FixedDashboardTest : public ::testing::Test {
protected:
    // Pushes a dashboard of the given kind and returns null if dashboardScreenFor() chose another
    // class. Earlier pages stay below it, so several kinds can be opened in one test.
    FixedDashboard* open(DashboardKind kind)
    {
        scene.window.resize(1000, 700);
        scene.navigator->resize(scene.window.size());
        scene.window.show();
        // Only the name is set, so a type seen later on an opened page cannot have been chosen
        // here.
        AppInstance instance;
        instance.instanceName = "No Type";
        const DashboardRoute route{kind, DashboardPlacement::push, instance, std::nullopt};
        auto* dashboard = qobject_cast<FixedDashboard*>(scene.navigator->push([&] {
            return dashboardScreenFor(scene.worker, route);
        }));
        QApplication::processEvents();
        return dashboard;
    }

    test::InstanceHome home;
    NavigationScene scene;
};

TEST_F(FixedDashboardTest, FourTabsHoldTheTileListsOfTheirKind)
{
    // Pairs a kind with the tile count of each tab, in tab order.
    struct Case {
        DashboardKind kind;
        std::vector<int> sizes;
    };
    // The first three kinds share one layout. SAP differs in all but the last tab: 6 SCM, 5
    // Finance and 7 Others tiles, then the same 16 under Ext.
    for (const Case& c : {Case{DashboardKind::oracleDefault, {16, 16, 14, 16}}, Case{DashboardKind::ebsDefault, {16, 16, 14, 16}},
                          Case{DashboardKind::main, {16, 16, 14, 16}}, Case{DashboardKind::sapDefault, {6, 5, 7, 16}}}) {
        FixedDashboard* dashboard = open(c.kind);
        ASSERT_TRUE(dashboard);
        QStringList tabs;
        std::vector<int> sizes;
        for (int index = 0; index < dashboard->tabs()->count(); ++index) {
            tabs << dashboard->tabs()->tabText(index);
            sizes.push_back(int(dashboard->tilesOf(index).size()));
        }
        EXPECT_EQ(tabs, (QStringList{"SCM", "Finance", "Others", "Ext"}));
        EXPECT_EQ(sizes, c.sizes);
    }
    // These two kinds are not fixed dashboards, so they have no place in the table above.
    EXPECT_FALSE(FixedDashboard::isFixed(DashboardKind::erpDefault));
    EXPECT_FALSE(FixedDashboard::isFixed(DashboardKind::user));
}

TEST_F(FixedDashboardTest, AModuleTileOpensItsDashboardWithoutAnInstanceForTheKindsType)
{
    FixedDashboard* dashboard = open(DashboardKind::ebsDefault);
    test::saveScreenshot(scene.window, "fixed_dashboard_ebs");
    // Tab 1 is Finance, whose 16 tiles make 13 a valid index; at() would assert on a shorter list.
    const auto finance = dashboard->tilesOf(1);
    QTest::mouseClick(finance.at(13), Qt::LeftButton);  // "ContractManagement "
    auto* module = qobject_cast<ModuleDashboard*>(scene.navigator->top());
    ASSERT_TRUE(module);
    // The trailing space belongs to the module's code and is compared as it stands.
    EXPECT_EQ(module->request().module, "ContractManagement ");
    // The entity type follows from the ebsDefault kind, and the request carries no instance even
    // though the route had one named "No Type".
    EXPECT_EQ(module->request().entityType, EntityType::oracleCloudSimilar);
    EXPECT_FALSE(module->request().appInstance);
    // Brings the module dashboard's reads back first, so the picture shows it after loading.
    settle(scene.worker);
    test::saveScreenshot(scene.window, "module_dashboard_from_fixed");
}

TEST_F(FixedDashboardTest, BottomBarAndQuickSearchPushPagesAboveTheDashboard)
{
    FixedDashboard* dashboard = open(DashboardKind::main);
    EXPECT_EQ(dashboard->selectedIndex(), 0);
    dashboard->bottomBar()->button(1)->click();
    EXPECT_TRUE(qobject_cast<UserFavouriteScreen*>(scene.navigator->top()));
    scene.navigator->pop();
    // Popping the page does not reset the bar: item 1 stays selected, which sets up the second
    // click on it.
    EXPECT_EQ(dashboard->selectedIndex(), 1);
    dashboard->bottomBar()->button(1)->click();  // the selected item opens its page again
    EXPECT_TRUE(qobject_cast<UserFavouriteScreen*>(scene.navigator->top()));
    scene.navigator->pop();

    dashboard->findChild<QuickSearchIcon*>()->click();
    EXPECT_TRUE(qobject_cast<QuickSearchScreen*>(scene.navigator->top()));
    // Lets work queued by the opened pages finish while the scene still exists.
    settle(scene.worker);
}

}  // namespace
}  // namespace plexar
