/*
 * Opens the tab list, the dashboard list and the configurations screen the way the launchers do,
 * and follows taps from them to the pages they lead to. Each test writes rows to the local store,
 * pushes a screen on the shared navigator, lets the worker's reads arrive and then compares
 * titles, cards and tiles. A screen is opened anew after the store changes, so the checks never
 * depend on a live refresh.
 */
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/dashboard/dashboard_tile_sets.h"
#include "core/session/session.h"
#include "definition/local_data_repository.h"
#include "session/session.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/common/app_bar.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/config_lists/config_list_fixture.h"
#include "ui/dashboard_screens/customization_list_screen.h"
#include "ui/dashboard_screens/dashboard_list_screen.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/quick_search_screen.h"
#include "ui/dashboard_screens/tab_list_screen.h"
#include "ui/dashboard_screens/tab_screen.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/dashboard_screens/user_dashboard_screen.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

class DashboardConfigListsTest : public test::ConfigListFixture {
protected:
    // Empties the two tables these lists read, so each test sees just the rows it inserts. The
    // base fixture is constructed before this body runs, so the local store is already available.
    DashboardConfigListsTest()
    {
        for (const char* table : {"tab_header", "user_dashboard"})
            EXPECT_TRUE(test::localData().executeSQL(std::string("DELETE FROM ") + table));
    }
    // Pushes the screen and settles before returning, so callers can read its titles and cards at
    // once. The page stays on the navigator until it is popped or replaced.
    QWidget* localScreen(LocalScreen shown)
    {
        QWidget* screen = navigator.push([&] { return screens.launchers.localScreen(screens.on(worker), shown); });
        settle();
        return screen;
    }
    // Collects the text of the message cards, which is how a test tells an empty list from a
    // filled one: no cards gives an empty list of texts.
    static QStringList cardTexts(const QWidget& screen)
    {
        QStringList texts;
        for (const FullPageCard* card : screen.findChildren<FullPageCard*>())
            texts << card->messageLabel()->text();
        return texts;
    }
    static AppInstance instanceOf(std::int64_t id, const std::string& name, const std::string& code)
    {
        return AppInstance({.id = id, .type = EntityType::serviceNow, .instanceName = name, .instanceCode = code});
    }

    // As a member of the derived class it is destroyed before the worker and services of the base
    // fixture, so its pages go first.
    ScreenNavigator navigator;
};

TEST_F(DashboardConfigListsTest, TheTabListListsEveryPageAndOpensOneWithItsTitleBar)
{
    QWidget* empty = localScreen(LocalScreen::tabs);
    ASSERT_TRUE(qobject_cast<TabListScreen*>(empty));
    EXPECT_EQ(empty->findChild<AppBar*>()->title(), "Tab List");
    EXPECT_EQ(cardTexts(*empty), QStringList({"No tabs found"}));
    navigator.pop();

    // Sales has no icon, which must not keep it out of the list.
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO tab_header (tab_name, tab_code, content_type, sequence, icon) VALUES"
        " ('Stock', 'STK', 'X', 1, 'inventory'), ('Sales', 'SLS', 'X', 2, NULL)"));
    QWidget* list = localScreen(LocalScreen::tabs);
    EXPECT_EQ(titles(*list), QStringList({"Stock", "Sales"}));
    QTest::mouseClick(list->findChildren<NavigationListTile*>().value(1), Qt::LeftButton);
    auto* page = qobject_cast<TabScreen*>(navigator.top());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "Sales");
    EXPECT_EQ(page->findChild<AppBar*>()->title(), "Sales");
    // Lets the opened page's queued work finish before the fixture is torn down.
    settle();
}

TEST_F(DashboardConfigListsTest, AllDashboardsListsTheDefaultsThenTheUserDashboards)
{
    // No dashboard row is stored yet, so the two default titles can come only from these offered
    // instances, one for each.
    test::session().logins().offerInstances(std::vector<AppInstance>{instanceOf(1, "North", "N1"), instanceOf(2, "South", "S1")});
    QWidget* list = localScreen(LocalScreen::dashboards);
    ASSERT_TRUE(qobject_cast<DashboardListScreen*>(list));
    EXPECT_EQ(list->findChild<AppBar*>()->title(), "All Dashboards");
    EXPECT_EQ(titles(*list), QStringList({"Default North", "Default South"}));
    // The missing user dashboards show as a card beside the defaults, not in place of them; the
    // trailing space is part of the compared text.
    EXPECT_EQ(cardTexts(*list), QStringList({"No menus found "}));
    navigator.pop();

    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO user_dashboard (dashboard_name, sequence, instance_code) VALUES ('Mine', 1, 'S1')"));
    list = localScreen(LocalScreen::dashboards);
    navigator.resize(900, 600);
    navigator.show();
    EXPECT_EQ(titles(*list), QStringList({"Default North", "Default South", "Mine"}));
    EXPECT_TRUE(cardTexts(*list).isEmpty());
    settle();  // lays the app bar out with its back button before the picture
    test::saveScreenshot(navigator, QStringLiteral("all_dashboards"));

    // Index 2 is the first entry after the two defaults, the stored dashboard Mine.
    QTest::mouseClick(list->findChildren<NavigationListTile*>().value(2), Qt::LeftButton);
    ASSERT_EQ(navigator.depth(), 1) << "the dashboard replaces every page";
    auto* mine = qobject_cast<UserDashboardScreen*>(navigator.top());
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->dashboard().dashboardName, "Mine");
    settle();

    // The tap above removed the list along with the other pages, so a new one is pushed to try a
    // default dashboard.
    navigator.push([&] { return new DashboardListScreen(screens.on(worker)); });
    settle();
    QTest::mouseClick(navigator.top()->findChildren<NavigationListTile*>().value(0), Qt::LeftButton);
    auto* north = qobject_cast<DefaultDashboardErp*>(navigator.top());
    ASSERT_TRUE(north);
    // The list had been pushed over Mine, so a depth of 1 shows that both were replaced.
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(north->route().instance.instanceName, "North");
    settle();
}

TEST_F(DashboardConfigListsTest, ConfigurationsShowsTheFixedTilesWhateverTheStoreHolds)
{
    // With no module groups stored, a tile count equal to customizationButtons() shows that the
    // tiles don't depend on those rows.
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM module_group"));
    QWidget* screen = localScreen(LocalScreen::customizations);
    ASSERT_TRUE(qobject_cast<CustomizationListScreen*>(screen));
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), "Configurations");
    EXPECT_EQ(screen->findChildren<TileButton*>().size(), static_cast<qsizetype>(customizationButtons().size()));
    QTest::mouseClick(screen->findChild<QToolButton*>("searchConfigurations"), Qt::LeftButton);
    EXPECT_TRUE(qobject_cast<QuickSearchScreen*>(navigator.top()));
}

}  // namespace
}  // namespace plexar
