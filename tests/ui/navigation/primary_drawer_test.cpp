/*
 * Builds the drawer at several window widths, reads back its tile titles and clicks two tiles to
 * see where each leads. The first tile runs the callback given to the constructor, while the other
 * pushes a page onto the scene's navigator, so the navigator's depth tells the two routes apart.
 */
#include "ui/navigation/primary_drawer.h"

#include <QTest>
#include <gtest/gtest.h>

#include "navigation_test_support.h"
#include "support/screenshot.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;

QStringList tileTitles(const QWidget& drawer)
{
    QStringList titles;
    // findChildren walks the object tree depth first, so the titles come in the order the tiles
    // sit in that tree, not by their position on screen.
    for (const auto* tile : drawer.findChildren<NavigationListTile*>())
        titles << tile->title();
    return titles;
}

TEST(PrimaryDrawer, WidthFollowsTheWindowAndTheHeaderTextIsSixtyNarrower)
{
    NavigationScene scene;
    struct Case {
        double window;
        int drawer;
    };
    // The cases sit on both sides of a step: 500 and 600 give four fifths of the window, 400 and
    // 480, while 601 and 1400 both give 600.
    for (const Case c : {Case{500, 400}, Case{600, 480}, Case{601, 600}, Case{1400, 600}}) {
        SCOPED_TRACE(c.window);
        PrimaryDrawer drawer(scene.worker, *scene.navigator, DeviceDetails::forWindow(c.window, 900), {});
        EXPECT_EQ(drawer.width(), c.drawer);
        EXPECT_EQ(drawer.findChild<ShowText*>("drawerTitle")->width(), c.drawer - 60);
    }
}

TEST(PrimaryDrawer, ShowsItsEntriesInOrderAndReachesTheHomePageThroughItsCallback)
{
    NavigationScene scene;
    int homeOpened = 0;
    PrimaryDrawer drawer(scene.worker, *scene.navigator, DeviceDetails::forWindow(1024, 900),
                         [&] { ++homeOpened; });
    drawer.resize(drawer.width(), 900);
    EXPECT_EQ(tileTitles(drawer),
              (QStringList{"Home Screen", "Application Instance", "Navigation Menus", "All Dashboards", "Favourites",
                           "My Charts", "Reports", "Tabs", "Saved Queries", "Applications", "App Defaults",
                           "Configuration", "Settings", "Documentation", "About Qorvane Plexar"}));
    test::saveScreenshot(drawer, "primary_drawer");

    auto tiles = drawer.findChildren<NavigationListTile*>();
    QTest::mouseClick(tiles[0], Qt::LeftButton);
    EXPECT_EQ(homeOpened, 1);
    // Home pushes no page: the depth is still 1, and the next click has to raise it to 2.
    EXPECT_EQ(scene.navigator->depth(), 1);

    QTest::mouseClick(tiles[3], Qt::LeftButton);  // "All Dashboards"
    ASSERT_EQ(scene.navigator->depth(), 2);
    EXPECT_EQ(static_cast<PlaceholderPage*>(scene.page())->title(), "All Dashboards");
}

}  // namespace
}  // namespace plexar
