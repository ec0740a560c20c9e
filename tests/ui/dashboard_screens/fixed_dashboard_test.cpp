// The fixed dashboards: their tabs and tiles, the pages the tiles, the title and the
// bottom bar open, and reaching every tile by keyboard and at any width.
#include "ui/dashboard_screens/fixed_dashboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

#include "support/instance_fixture.h"
#include "support/placeholder_page.h"
#include "support/screenshot.h"
#include "ui/dashboard_screens/dashboard_list_screen.h"
#include "ui/dashboard_screens/dashboard_opener.h"
#include "ui/dashboard_screens/module_dashboard.h"
#include "ui/dashboard_screens/quick_search_icon.h"
#include "ui/dashboard_screens/quick_search_screen.h"
#include "ui/dashboard_screens/screen_title.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/favourites/user_favourite_screen.h"
#include "ui/screen_navigation/navigation_test_support.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;
using navigation_test::settle;

// Index of the "Ext" tab, the last of the four in the order SCM, Finance, Others, Ext; a loop over
// tabs 0 to 2 therefore stops short of it.
constexpr int kExtTab = 3;

// The dashboard a route shows: a system's default dashboard or the main one.
struct Shown {
    // With `system`, this goes unchanged into the route that open() builds, so a new case needs
    // only another constant.
    DashboardKind kind;
    // Set for a system's default dashboard and empty for the main one, which belongs to no single
    // system.
    std::optional<EntityType> system;
};
const Shown kOracle{DashboardKind::systemDefault, EntityType::oracleCloud};
const Shown kEbs{DashboardKind::systemDefault, EntityType::oracleCloudSimilar};
const Shown kSap{DashboardKind::systemDefault, EntityType::sapHanaCloud};
const Shown kMain{DashboardKind::main, std::nullopt};

class FixedDashboardTest : public ::testing::Test {
protected:
    // Pushes the dashboard for `shown` and returns it, or null if the route built another class.
    // Nothing is popped first: in a fresh scene the dashboard lands at depth 2, above the page the
    // scene starts with, which is why later tests expect depth 3 once one more page opens.
    FixedDashboard* open(const Shown& shown, int width = 1000)
    {
        scene.window.resize(width, 700);
        // The navigator gets the window's size by hand, so `width` is also the width the dashboard
        // is laid out in.
        scene.navigator->resize(scene.window.size());
        scene.window.show();
        AppInstance instance;
        // The instance has a name but is given no type here, so the system the test relies on is
        // the one in the route.
        instance.instanceName = "No Type";
        const DashboardRoute route{shown.kind, DashboardPlacement::push, instance, std::nullopt, shown.system};
        auto* dashboard = qobject_cast<FixedDashboard*>(scene.navigator->push([&] {
            return dashboardScreenFor(scene.context(), route);
        }));
        // Lets the pending show and layout events run, so that tiles have their final places
        // before a test clicks or measures them.
        QApplication::processEvents();
        return dashboard;
    }
    // Shows the tile's tab, presses the tile and gives the page it opened; the dashboard
    // is shown again after.
    std::string openedBy(FixedDashboard& dashboard, TileButton& tile)
    {
        // Only a tile on the current tab can take a mouse click. isAncestorOf finds the tab at
        // whatever depth the tile is nested, so the scroll area in between does not matter.
        for (int tab = 0; tab < dashboard.tabs()->count(); ++tab)
            if (dashboard.tabs()->widget(tab)->isAncestorOf(&tile))
                dashboard.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        // The page counts as opened only if the depth grows by exactly one. Otherwise the method
        // returns before the pop, which would take the dashboard itself off the navigator.
        const int depth = scene.navigator->depth();
        QTest::mouseClick(&tile, Qt::LeftButton);
        settle(scene.worker);
        if (scene.navigator->depth() != depth + 1)
            return "nothing opened";
        // A placeholder is described by title and detail, such as "Menu Path | Search of
        // menu_path"; another page gives its class name with namespace, such as
        // "plexar::AppConfigScreen".
        auto* page = qobject_cast<PlaceholderPage*>(scene.navigator->top());
        const QString opened =
            page ? page->title() + " | " + page->detail() : scene.navigator->top()->metaObject()->className();
        // The text is already copied into `opened`, so the page is not needed after this pop.
        scene.navigator->pop();
        QApplication::processEvents();
        return opened.toStdString();
    }

    // Declared before the scene, so it is built first and destroyed last: the instance home
    // outlives everything the scene holds.
    test::InstanceHome home;
    NavigationScene scene;
};

TEST_F(FixedDashboardTest, FourTabsHoldTheTileListsOfTheirKind)
{
    struct Case {
        Shown shown;
        // Expected tile counts in tab order.
        std::vector<int> sizes;
    };
    // The SAP dashboard differs in its first three tabs, with 6, 5 and 7 tiles, but has the same
    // 16 on "Ext". Each round pushes its dashboard above those of the rounds before.
    for (const Case& c : {Case{kOracle, {16, 16, 14, 16}}, Case{kEbs, {16, 16, 14, 16}}, Case{kMain, {16, 16, 14, 16}},
                          Case{kSap, {6, 5, 7, 16}}}) {
        FixedDashboard* dashboard = open(c.shown);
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
}

TEST_F(FixedDashboardTest, EveryConfigurationTileOpensItsScreenOrTheSearchOfItsTable)
{
    // The search screens name the table searched.
    scene.screens.launchers.searchScreenStandIn = [](const SearchScreenRequest& request) -> QWidget* {
        // Dereferenced without a check, so a search tile must send an entity definition with its
        // request.
        const EntityDefinition& definition = *request.entityDefinition;
        // The title falls back from the menu path's label to the entity's name and then to its
        // path. A table with neither label nor name is therefore titled by its path, and one with
        // none of the three gets an empty title.
        const auto label = request.menuPath ? request.menuPath->label : std::nullopt;
        const auto title = label ? label : definition.entityName ? definition.entityName : definition.entityPath;
        return new PlaceholderPage(
            QString::fromStdString(title.value_or("")),
            QStringLiteral("Search of %1").arg(QString::fromStdString(definition.entityPath.value_or(""))));
    };
    FixedDashboard* dashboard = open(kOracle);
    // One entry for each of the 16 tiles, keyed by the text on the tile. A tile with other text
    // makes at() throw below and fails the test; an entry without a tile would go unnoticed here,
    // but the tile count is held by the test above.
    const std::map<QString, std::string> expected = {
        {"Local", "plexar::ModuleDashboard"},
        {"Settings", "plexar::AppConfigScreen"},
        {"Menu", "Menu Path | Search of menu_path"},
        {"Instance", "App Instance | Search of app_instance"},
        {"Favourites", "User Favourite | Search of user_favourite"},
        {"Print Templates", "Print Template | Search of print_template"},
        {"Message Box", "Message Box | Search of message_box"},
        {"Module Group", "Module Group | Search of module_group"},
        {"NavGroup", "Navigation Group | Search of navigation_group"},
        {"Tabs", "Tab Header | Search of tab_header"},
        {"Defaults", "App Default | Search of app_default"},
        {"Queries", "plexar::SavedQueryListScreen"},
        {"Dashboard", "plexar::DashboardListScreen"},
        {"Charts", "Chart Header | Search of chart_header"},
        {"Reports", "Report Header | Search of report_header"},
        {"Actions", "plexar::AppActionsScreen"},
    };
    for (TileButton* tile : dashboard->tilesOf(kExtTab)) {
        SCOPED_TRACE(tile->text().toStdString());
        EXPECT_EQ(openedBy(*dashboard, *tile), expected.at(tile->text()));
    }
}

TEST_F(FixedDashboardTest, ModuleTilesOpenTheirDashboardsAndTheOracleTileReplacesEveryPage)
{
    // The first round ends with a single page left, so the second one again starts from a
    // dashboard pushed at depth 2.
    for (const Shown& shown : {kOracle, kSap}) {
        FixedDashboard* dashboard = open(shown);
        // The tile definitions run parallel to the buttons: entry `index` of set `tab` describes
        // button `index` of tilesOf(tab). The checks below depend on both keeping the same order.
        const auto sets = FixedDashboard::tabSetsFor(dashboard->route());
        TileButton* oracle = nullptr;
        for (int tab = 0; tab < 3; ++tab) {
            const QList<TileButton*> tiles = dashboard->tilesOf(tab);
            for (qsizetype index = 0; index < tiles.size(); ++index) {
                const DashboardTile& tile = sets[std::size_t(tab)]->at(std::size_t(index));
                // This tile is set aside because it replaces the pages instead of adding one, so
                // openedBy() would find no greater depth and report "nothing opened".
                if (tile.action == TileAction::openSystemDashboard) {
                    oracle = tiles[index];
                    continue;
                }
                SCOPED_TRACE(tile.code);
                EXPECT_EQ(openedBy(*dashboard, *tiles[index]), "plexar::ModuleDashboard");
            }
        }
        ASSERT_TRUE(oracle);
        // The loop leaves whichever tab openedBy() showed last, so the tab that holds the tile,
        // "Others", is chosen again before the click.
        dashboard->tabs()->setCurrentIndex(2);
        QTest::mouseClick(oracle, Qt::LeftButton);
        QApplication::processEvents();
        // Depth 1 shows that the start page went too, not just the dashboard. From here on the
        // test reads the navigator's top page and no longer touches `dashboard` or `oracle`.
        ASSERT_EQ(scene.navigator->depth(), 1);
        auto* replaced = qobject_cast<FixedDashboard*>(scene.navigator->top());
        ASSERT_TRUE(replaced);
        EXPECT_EQ(replaced->route().kind, DashboardKind::systemDefault);
        // The target is Oracle also when the tile was pressed on the SAP dashboard, so it comes
        // from the tile and not from the route of the page it sits on.
        EXPECT_EQ(replaced->route().system, EntityType::oracleCloud);
    }
}

TEST_F(FixedDashboardTest, AModuleTileOpensItsDashboardWithoutAnInstanceForTheKindsType)
{
    FixedDashboard* dashboard = open(kEbs);
    test::saveScreenshot(scene.window, "fixed_dashboard_ebs");
    dashboard->tabs()->setCurrentIndex(1);
    QTest::mouseClick(dashboard->tilesOf(1).at(13), Qt::LeftButton);  // "ContractManagement "
    auto* module = qobject_cast<ModuleDashboard*>(scene.navigator->top());
    ASSERT_TRUE(module);
    // The trailing space is part of the module's code and has to reach the request untrimmed.
    EXPECT_EQ(module->request().module, "ContractManagement ");
    // The type follows the dashboard's system, here the one named in kEbs.
    EXPECT_EQ(module->request().entityType, EntityType::oracleCloudSimilar);
    // The route made by open() does carry an instance, "No Type", yet the module's request must
    // not take it over.
    EXPECT_FALSE(module->request().appInstance);
    settle(scene.worker);
    test::saveScreenshot(scene.window, "module_dashboard_from_fixed");
}

TEST_F(FixedDashboardTest, TilesFlowWithTheWidthSoEveryTileCanBeReached)
{
    // One width below the 1000 that open() uses by default and one above it, so the tiles wrap
    // into different numbers of rows.
    for (const int width : {600, 1366}) {
        SCOPED_TRACE(width);
        FixedDashboard* dashboard = open(kOracle, width);
        for (int tab = 0; tab < dashboard->tabs()->count(); ++tab) {
            dashboard->tabs()->setCurrentIndex(tab);
            // A tab that was hidden is laid out only now; without this the positions measured
            // below could be stale.
            QApplication::processEvents();
            auto* scroll = qobject_cast<QScrollArea*>(dashboard->tabs()->currentWidget());
            const QRect viewport = scroll->viewport()->rect();
            for (TileButton* tile : dashboard->tilesOf(tab)) {
                // With margins of 0 the area scrolls no further than needed to bring the tile in.
                scroll->ensureWidgetVisible(tile, 0, 0);
                // The tile's rectangle in viewport coordinates. It must lie wholly inside, so a
                // tile cut off at an edge or larger than the viewport fails.
                const QRect placed(tile->mapTo(scroll->viewport(), QPoint(0, 0)), tile->size());
                EXPECT_TRUE(viewport.contains(placed)) << tile->text().toStdString();
            }
            scroll->verticalScrollBar()->setValue(0);
        }
        test::saveScreenshot(scene.window, QStringLiteral("fixed_dashboard_%1").arg(width));
    }
}

TEST_F(FixedDashboardTest, TilesTakeFocusWithTabAndActOnEnterAndSpace)
{
    FixedDashboard* dashboard = open(kOracle);
    dashboard->tabs()->setCurrentIndex(kExtTab);
    // Qt gives keyboard focus only within the active window, so this comes before setFocus.
    QApplication::setActiveWindow(&scene.window);
    const QList<TileButton*> tiles = dashboard->tilesOf(kExtTab);
    tiles[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tiles[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tiles[1]);
    test::saveScreenshot(*tiles[1], "dashboard_tile_focused");

    QTest::keyClick(tiles[1], Qt::Key_Return);  // "Settings"
    // Start page, dashboard and the opened page make 3. The pop goes back to 2, so the Space press
    // below is again measured against 3.
    ASSERT_EQ(scene.navigator->depth(), 3);
    scene.navigator->pop();
    QTest::keyClick(tiles[0], Qt::Key_Space);  // "Local"
    EXPECT_EQ(scene.navigator->depth(), 3);
    settle(scene.worker);
}

TEST_F(FixedDashboardTest, TheTitleOffersNoWayToTheDashboardItShowsAndOpensAllDashboards)
{
    FixedDashboard* dashboard = open(kOracle);
    ScreenTitle* title = dashboard->screenTitle();
    EXPECT_FALSE(title->dashboardButton());
    // The start page lies beneath the dashboard, so there is somewhere to go back to.
    EXPECT_TRUE(title->backButton()->isVisible());
    QTest::mouseClick(title->allDashboardsButton(), Qt::LeftButton);
    ASSERT_EQ(scene.navigator->depth(), 3);
    EXPECT_TRUE(qobject_cast<DashboardListScreen*>(scene.navigator->top()));
    settle(scene.worker);

    // Copied by value, because replaceAll removes the dashboard that holds the original.
    const DashboardRoute route = dashboard->route();
    scene.navigator->replaceAll([&] { return new FixedDashboard(scene.context(), route); });
    QApplication::processEvents();
    auto* alone = qobject_cast<FixedDashboard*>(scene.navigator->top());
    EXPECT_FALSE(alone->screenTitle()->backButton()->isVisible()) << "nothing to go back to";
}

TEST_F(FixedDashboardTest, BottomBarAndQuickSearchPushPagesAboveTheDashboard)
{
    FixedDashboard* dashboard = open(kMain);
    EXPECT_EQ(dashboard->selectedIndex(), 0);
    dashboard->bottomBar()->button(1)->click();
    EXPECT_TRUE(qobject_cast<UserFavouriteScreen*>(scene.navigator->top()));
    scene.navigator->pop();
    // The pop does not reset the bar: item 1 stays selected although its page is gone, which is
    // what makes the second click below a case of its own.
    EXPECT_EQ(dashboard->selectedIndex(), 1);
    dashboard->bottomBar()->button(1)->click();  // the selected item opens its page again
    EXPECT_TRUE(qobject_cast<UserFavouriteScreen*>(scene.navigator->top()));
    scene.navigator->pop();

    dashboard->findChild<QuickSearchIcon*>()->click();
    EXPECT_TRUE(qobject_cast<QuickSearchScreen*>(scene.navigator->top()));
    settle(scene.worker);
}

}  // namespace
}  // namespace plexar
