/*
 * Checks the side drawer from the outside: its width for a given window, the screen behind each
 * entry, the about text, and the keys an entry answers to. A NavigationScene supplies the context,
 * the navigator and a worker, and its opened list names the searches that entries start. The
 * drawer test clicks every tile in turn, lets the worker settle, reduces what happened to one word
 * or name, and compares that with a table. Each round has to return the navigator to its first
 * page, because a depth of 2 is how a newly pushed screen is recognised.
 */
#include "ui/screen_navigation/primary_drawer.h"

#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

#include "core/services/url_launcher.h"
#include "core/navigation/screen_helpers.h"
#include "navigation_test_support.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/defaults/app_default_list_screen.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/install/application_list_screen.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/shell/open_in_browser_page.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;

// The titles come in object tree order, so the comparison below also checks the order of the
// entries.
QStringList tileTitles(const QWidget& drawer)
{
    QStringList titles;
    for (const auto* tile : drawer.findChildren<NavigationListTile*>())
        titles << tile->title();
    return titles;
}

// Stands in for the launcher that would start a browser: it accepts every address and keeps it, so
// a test can read what would have been opened.
class RecordingLauncher final : public UrlLauncher {
public:
    bool canLaunch(const std::string&) override { return true; }
    bool launch(const std::string& url) override
    {
        launched.push_back(url);
        return true;
    }
    bool openFile(const std::filesystem::path&) override { return false; }
    std::vector<std::string> launched;
};

TEST(PrimaryDrawer, WidthFollowsTheWindowAndTheHeaderTextIsSixtyNarrower)
{
    NavigationScene scene;
    struct Case {
        double window;
        int drawer;
    };
    // Up to 600 the drawer takes four fifths of the window (500 gives 400, 600 gives 480); from
    // 601 on it stays at 600. The two middle cases hold both sides of that limit.
    for (const Case c : {Case{500, 400}, Case{600, 480}, Case{601, 600}, Case{1400, 600}}) {
        SCOPED_TRACE(c.window);
        PrimaryDrawer drawer(scene.context(), *scene.navigator, DeviceDetails::forWindow(c.window, 900), {});
        EXPECT_EQ(drawer.width(), c.drawer);
        EXPECT_EQ(drawer.findChild<ShowText*>("drawerTitle")->width(), c.drawer - 60);
    }
}

TEST(PrimaryDrawer, EveryEntryOpensItsScreenOrTheNamedPlaceholder)
{
    test::InstanceHome home;
    auto launcher = std::make_shared<RecordingLauncher>();
    // The recorder goes in before the scene and the drawer are made, so neither can pick up the
    // launcher it replaces.
    home.services.change([&](CoreServices& services) { services.urlLauncher = launcher; });
    NavigationScene scene;
    int homeOpened = 0;
    PrimaryDrawer drawer(scene.context(), *scene.navigator, DeviceDetails::forWindow(1024, 900), [&] { ++homeOpened; });
    drawer.resize(drawer.width(), 900);
    EXPECT_EQ(tileTitles(drawer),
              (QStringList{"Home Screen", "Application Instance", "Navigation Menus", "All Dashboards", "Favourites",
                           "My Charts", "Reports", "Tabs", "Saved Queries", "Applications", "App Defaults",
                           "Configuration", "Settings", "Documentation", "About Qorvane Plexar"}));
    test::saveScreenshot(drawer, "primary_drawer");

    QString about;
    // Keyed by title. A tile whose title is not in this map is expected to open a placeholder of
    // the same name.
    const std::map<QString, std::string> expected = {
        {"Home Screen", "home page"},
        {"Application Instance", "search app_instance"},
        {"Navigation Menus", "search menu_path"},
        {"Favourites", "plexar::UserFavouriteScreen"},
        {"Applications", "plexar::ApplicationListScreen"},
        {"App Defaults", "plexar::AppDefaultListScreen"},
        {"My Charts", "plexar::ChartListScreen"},
        {"Reports", "plexar::ReportListScreen"},
        {"Saved Queries", "plexar::SavedQueryListScreen"},
        {"All Dashboards", "plexar::DashboardListScreen"},
        {"Tabs", "plexar::TabListScreen"},
        {"Configuration", "plexar::CustomizationListScreen"},
        {"Settings", "plexar::AppConfigScreen"},
        {"Documentation", "plexar::OpenInBrowserPage"},
        {"About Qorvane Plexar", "about box"},
    };
    for (NavigationListTile* tile : drawer.findChildren<NavigationListTile*>()) {
        SCOPED_TRACE(tile->title().toStdString());
        scene.opened.clear();
        const int homesBefore = homeOpened;
        // The answer to the box is arranged before the click, because a modal box would hold the
        // click until it is closed.
        if (tile->title().startsWith("About"))
            dialog_test::whenDialogOpens([&](QDialog& box) {
                about = static_cast<QMessageBox&>(box).text();
                box.accept();
            });
        QTest::mouseClick(tile, Qt::LeftButton);
        navigation_test::settle(scene.worker);

        // The first sign that applies names the outcome. A placeholder is tested before the plain
        // class name, since it would otherwise be reported by its class and lose its title.
        std::string outcome = "nothing opened";
        if (homeOpened > homesBefore)
            outcome = "home page";
        else if (!about.isEmpty())
            outcome = "about box";
        else if (!scene.opened.empty())
            outcome = scene.opened.front();
        else if (auto* page = qobject_cast<PlaceholderPage*>(scene.page()); page && scene.navigator->depth() == 2)
            outcome = "placeholder " + page->title().toStdString();
        else if (scene.navigator->depth() == 2)
            outcome = scene.page()->metaObject()->className();
        const auto wanted = expected.find(tile->title());
        EXPECT_EQ(outcome, wanted != expected.end() ? wanted->second : "placeholder " + tile->title().toStdString());

        // Only the documentation entry leads here. The page's address, the one launched address
        // and the text shown must all agree.
        if (auto* browser = qobject_cast<OpenInBrowserPage*>(scene.page())) {
            EXPECT_EQ(browser->address().toStdString(), kUserGuideAddress);
            EXPECT_EQ(launcher->launched, std::vector<std::string>{std::string(kUserGuideAddress)});
            EXPECT_EQ(browser->text().toStdString(), "Opening " + std::string(kUserGuideAddress) + " in your web browser.");
        }
        // Pops until the navigator refuses, which leaves the first page for the next tile.
        while (scene.navigator->pop()) {}
        // A text left over from the about box would make later tiles count as the about box too.
        about.clear();
    }
}

TEST(PrimaryDrawer, TheAboutBoxShowsTheVersionAndTheAddressOnLinesOfTheirOwn)
{
    const QString text = PrimaryDrawer::aboutText("1.0.0+1", "https://www.example.test");
    EXPECT_TRUE(text.endsWith("\nVersion : 1.0.0+1\nhttps://www.example.test.")) << text.toStdString();
}

TEST(PrimaryDrawer, EntriesTakeFocusAndActOnEnterAndSpace)
{
    NavigationScene scene;
    int homeOpened = 0;
    PrimaryDrawer drawer(scene.context(), *scene.navigator, DeviceDetails::forWindow(1024, 900), [&] { ++homeOpened; });
    const auto tiles = drawer.findChildren<NavigationListTile*>();
    EXPECT_EQ(tiles[0]->focusPolicy(), Qt::StrongFocus);
    // Return and Enter are separate keys in Qt, the main one and the keypad's, so each is pressed
    // once in this test.
    QTest::keyClick(tiles[0], Qt::Key_Return);
    QTest::keyClick(tiles[0], Qt::Key_Space);
    EXPECT_EQ(homeOpened, 2);
    QTest::keyClick(tiles[3], Qt::Key_Enter);  // "All Dashboards"
    EXPECT_EQ(scene.navigator->depth(), 2);
}

}  // namespace
}  // namespace plexar
