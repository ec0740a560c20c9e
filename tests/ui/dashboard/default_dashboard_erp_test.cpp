/*
 * Drives the default dashboard with mouse and keyboard and checks which page each tile or title
 * button brings up. Every test calls open(), which stacks the dashboard over a blank page, so a
 * depth of 3 means that one page was opened above it and a depth of 1 that everything was
 * replaced. The tile tests press, identify and pop in turn, so the dashboard must stay in place
 * until they finish. A test that calls open() repeatedly deletes the navigator in between.
 */
#include "ui/dashboard/default_dashboard_erp.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard/fixed_dashboard.h"
#include "ui/dashboard/tile_button.h"
#include "ui/navigation/placeholder_page.h"
#include "ui/shell/screen_title.h"

namespace plexar {
namespace {

// A window of the given width whose navigator shows the dashboard of a route over a
// first page, on the bundled database.
class DashboardTest : public ::testing::Test {
protected:
    // Builds a new navigator inside the same window on every call and leaves the dashboard at
    // index 1. The pointer to an earlier navigator is overwritten, so the caller deletes that one
    // first.
    void open(DashboardKind kind, int width = 1366)
    {
        window.resize(width, 768);
        navigator = new ScreenNavigator(&window);
        navigator->resize(window.size());
        // The blank page gives the dashboard something to go back to, which the back button check
        // relies on.
        navigator->push([] { return new QWidget; });
        AppInstance instance;
        instance.instanceName = "Oracle Test";
        instance.type = EntityType::oracleCloud;
        const DashboardRoute route{kind, DashboardPlacement::push, instance, std::nullopt};
        navigator->push([&] { return new DefaultDashboardErp(worker, route, navigator); });
        window.show();
        navigator->show();
        QApplication::processEvents();
    }
    // Looks the page up by its position on each call, so the result is null once the pages have
    // been replaced and index 1 is gone or holds another type.
    DefaultDashboardErp* dashboard() const { return qobject_cast<DefaultDashboardErp*>(navigator->widget(1)); }
    void settle()
    {
        // A delivered result may start a further read, so one pass is not enough; three rounds
        // cover a chain of up to three.
        for (int round = 0; round < 3; ++round) {
            worker.drain();
            QApplication::processEvents();
        }
    }
    // Presses the tile and gives the page it opened; the dashboard is shown again after.
    std::string openedBy(TileButton& tile)
    {
        QTest::mouseClick(&tile, Qt::LeftButton);
        settle();
        // Blank page, dashboard and opened page make 3. Any other depth returns early without a
        // pop, which leaves the navigator as the press left it.
        if (navigator->depth() != 3)
            return "nothing opened";
        auto* page = qobject_cast<PlaceholderPage*>(navigator->top());
        // A placeholder is named by title and detail, so an empty detail still leaves the
        // separator, as in "Queries | ". Any other page is named by its class, as in
        // "plexar::ModuleDashboard".
        const QString opened = page ? page->title() + " | " + page->detail() : navigator->top()->metaObject()->className();
        navigator->pop();
        QApplication::processEvents();
        return opened.toStdString();
    }

    test::InstanceHome home;
    // Declared before the window, so it is destroyed after the window and the navigator's pages,
    // which were built with a reference to it.
    CoreWorker worker;
    QWidget window;
    ScreenNavigator* navigator = nullptr;
};

TEST_F(DashboardTest, EveryConfigurationTileOpensItsScreenOrTheNamedPlaceholder)
{
    open(DashboardKind::oracleDefault);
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
        {"Queries", "Queries | "},
        {"Dashboard", "All Dashboards | "},
        {"Charts", "Chart Header | Search of chart_header"},
        {"Reports", "Report Header | Search of report_header"},
        {"Actions", "Actions | "},
    };
    const QList<TileButton*> tiles = dashboard()->tiles();
    // The 62 tiles are the configuration set of 16 followed by three module sets; the loop below
    // presses just the first 16.
    ASSERT_EQ(tiles.size(), 16 + 16 + 16 + 14);
    for (int index = 0; index < 16; ++index) {
        SCOPED_TRACE(tiles[index]->text().toStdString());
        // at() throws for a label missing from the map, so a renamed tile fails here and is not
        // skipped.
        EXPECT_EQ(openedBy(*tiles[index]), expected.at(tiles[index]->text()));
    }
}

TEST_F(DashboardTest, EveryModuleTileOpensItsModuleDashboardAndTheOracleTileReplacesEveryPage)
{
    for (const DashboardKind kind : {DashboardKind::oracleDefault, DashboardKind::sapDefault}) {
        open(kind);
        const auto sets = DefaultDashboardErp::tileSetsFor(dashboard()->route());
        const QList<TileButton*> tiles = dashboard()->tiles();
        TileButton* oracle = nullptr;
        int index = 0;
        // Set 0 holds the configuration tiles covered by the test above, so counting starts at set
        // 1 and the buttons at 16.
        for (std::size_t set = 1; set < sets.size(); ++set) {
            for (const DashboardTile& tile : *sets[set]) {
                // The index advances before the Oracle tile is skipped, which keeps sets and
                // buttons in step: if that tile is tiles[20], the next one is still tiles[21].
                TileButton* button = tiles[16 + index++];
                // This tile is kept for last because it replaces every page; pressing it here
                // would destroy the buttons still to be tested.
                if (tile.action == TileAction::navigateToDefaultOracleDashboard) {
                    oracle = button;
                    continue;
                }
                SCOPED_TRACE(tile.code);
                EXPECT_EQ(openedBy(*button), "plexar::ModuleDashboard");
            }
        }
        ASSERT_TRUE(oracle);
        QTest::mouseClick(oracle, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(navigator->depth(), 1);
        auto* replaced = qobject_cast<FixedDashboard*>(navigator->top());
        ASSERT_TRUE(replaced);
        EXPECT_EQ(replaced->route().kind, DashboardKind::oracleDefault);
        EXPECT_EQ(replaced->route().instance.instanceName, "Oracle Test");
        // The navigator is a child of the window, which outlives this round, so it is deleted
        // before open() creates the next one.
        delete navigator;
    }
}

TEST_F(DashboardTest, TilesFlowWithTheWidthSoEveryTileCanBeReached)
{
    for (const int width : {600, 1366}) {
        SCOPED_TRACE(width);
        open(DashboardKind::oracleDefault, width);
        auto* scroll = dashboard()->findChild<QScrollArea*>("dashboardScroll");
        const QRect viewport = scroll->viewport()->rect();
        for (TileButton* tile : dashboard()->tiles()) {
            // Zero margins scroll only as far as needed to show the tile, so a tile wider than the
            // viewport or off to the side would fail the check below.
            scroll->ensureWidgetVisible(tile, 0, 0);
            // Measured after scrolling and in viewport coordinates, since a tile's own position is
            // relative to its parent.
            const QRect placed(tile->mapTo(scroll->viewport(), QPoint(0, 0)), tile->size());
            EXPECT_TRUE(viewport.contains(placed)) << tile->text().toStdString();
        }
        // The loop leaves the view at the last tile; going back to 0 makes the picture start at
        // the top.
        scroll->verticalScrollBar()->setValue(0);
        test::saveScreenshot(window, QStringLiteral("dashboard_%1").arg(width));
        delete navigator;
    }
}

TEST_F(DashboardTest, TilesTakeFocusWithTabAndActOnEnterAndSpace)
{
    open(DashboardKind::oracleDefault);
    // QApplication::focusWidget() reports focus in the active window only, so the window is
    // activated before Tab is tried.
    QApplication::setActiveWindow(&window);
    const QList<TileButton*> tiles = dashboard()->tiles();
    tiles[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tiles[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tiles[1]);
    test::saveScreenshot(*tiles[1], "dashboard_tile_focused");

    QTest::keyClick(tiles[1], Qt::Key_Return);  // "Settings"
    ASSERT_EQ(navigator->depth(), 3);
    // Removes the page opened by Return, so the depth of 3 after Space can come only from the
    // second key press.
    navigator->pop();
    QTest::keyClick(tiles[0], Qt::Key_Space);  // "Local"
    EXPECT_EQ(navigator->depth(), 3);
}

TEST_F(DashboardTest, TheTitleOffersNoWayToTheDashboardItShowsAndOpensAllDashboards)
{
    open(DashboardKind::oracleDefault);
    ScreenTitle* title = dashboard()->screenTitle();
    EXPECT_FALSE(title->dashboardButton());
    EXPECT_TRUE(title->backButton()->isVisible());
    QTest::mouseClick(title->allDashboardsButton(), Qt::LeftButton);
    ASSERT_EQ(navigator->depth(), 3);
    EXPECT_EQ(qobject_cast<PlaceholderPage*>(navigator->top())->title(), "All Dashboards");

    // The factory takes the route from the dashboard at index 1, so it has to run while the old
    // pages are still there.
    navigator->replaceAll([&] { return new DefaultDashboardErp(worker, dashboard()->route()); });
    QApplication::processEvents();
    auto* alone = qobject_cast<DefaultDashboardErp*>(navigator->top());
    EXPECT_FALSE(alone->screenTitle()->backButton()->isVisible()) << "nothing to go back to";
}

}  // namespace
}  // namespace plexar
