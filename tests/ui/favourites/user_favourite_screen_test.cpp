/*
 * Checks the favourites screen over rows inserted into the local tables: its labels, its look by
 * window width, what a tap opens and how it narrows to one module. open() pushes the screen on a
 * navigator of the chosen width and lets the worker and the event loop take turns until the data
 * is shown. Clicks need the same turns before their effect can be checked.
 */
#include "app/program_screens.h"
#include "ui/favourites/user_favourite_screen.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "core/admin/admin_jobs_fixture.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/screen_navigation/navigation_fragment.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

class UserFavouriteScreenTest : public test::AdminJobsTest {
protected:
    // By default the screen stands alone and is not narrowed to a module or application. Width
    // matters, because the screen chooses between list and boxes by it.
    UserFavouriteScreen& open(int width, std::optional<std::string> module = {}, bool embedded = false,
                              std::optional<std::string> application = {})
    {
        navigator.resize(width, 700);
        navigator.show();
        auto* screen =
            navigator.push([&] { return new UserFavouriteScreen(screens.on(*worker), module, embedded, application); });
        // Two rounds, because events handled in the first can hand the worker more to do, which a
        // single drain would leave unfinished.
        for (int i = 0; i < 2; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
        return *qobject_cast<UserFavouriteScreen*>(screen);
    }
    // Screens are closed while the worker they were built on still exists; only then is the worker
    // destroyed.
    void TearDown() override
    {
        test::closeScreensOf(navigator);
        worker.reset();
    }
    // Inserts a new menu path on each call and returns its id, for use as a favourite's path_id.
    std::int64_t path(const char* module, const char* application)
    {
        return insert("menu_path", {{"path_url", std::string("/") + module}, {"module_name", module},
                                    {"module_api", "a"}, {"application_code", application}});
    }

    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
    ScreenNavigator navigator;
};

TEST_F(UserFavouriteScreenTest, WithoutFavouritesTheCardSaysSo)
{
    UserFavouriteScreen& screen = open(1000);
    auto* card = screen.findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), "No favourites found.");
    EXPECT_FALSE(screen.fragment());
    EXPECT_TRUE(screen.findChild<AppBar*>());
}

TEST_F(UserFavouriteScreenTest, FavouritesShowTheirLabelsAsAListOnANarrowWindow)
{
    const auto orders = path("scm", "ORA");
    insert("user_favourite", {{"link_name", "Orders"}, {"path_id", orders}, {"icon", "shopping_cart"}});
    // An empty link name is not dropped but listed as "No Label".
    insert("user_favourite", {{"link_name", ""}, {"path_id", orders}});
    // The test creates no menu path with the id orders + 100, so this favourite points at nothing;
    // it is listed all the same.
    insert("user_favourite", {{"link_name", "Gone"}, {"path_id", orders + 100}, {"description", "deleted path"}});

    UserFavouriteScreen& narrow = open(800);
    ASSERT_TRUE(narrow.fragment());
    EXPECT_EQ(narrow.fragment()->look(), MenuElementType::list);
    QStringList titles;
    for (const NavigationListTile* tile : narrow.findChildren<NavigationListTile*>())
        titles << tile->title();
    EXPECT_EQ(titles, (QStringList{"Orders", "No Label", "Gone"}));
    test::saveScreenshot(navigator, "favourites_list");

    // A favourite whose menu path is gone opens nothing.
    QTest::mouseClick(narrow.findChildren<NavigationListTile*>().back(), Qt::LeftButton);
    // Gives a screen that the click might have opened time to arrive; without this the depth of 1,
    // the favourites screen alone, would prove nothing.
    worker->drain();
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator.depth(), 1);

    // The wide case uses a newly opened screen, not a resized one; the switch from list to boxes
    // lies somewhere between 800 and 1000.
    navigator.pop();
    UserFavouriteScreen& wide = open(1000);
    EXPECT_EQ(wide.fragment()->look(), MenuElementType::box);
    test::saveScreenshot(navigator, "favourites_boxes");
}

TEST_F(UserFavouriteScreenTest, TappingAFavouriteOpensTheSearchOfItsMenuPath)
{
    std::vector<std::string> opened;
    screens.launchers.searchScreenStandIn = [&](const SearchScreenRequest& request) -> QWidget* {
        opened.push_back(request.menuPath ? request.menuPath->pathUrl.value_or("") : "");
        return new QWidget;
    };
    // This menu path is not inserted by the test. It has to be in the table already, exactly once,
    // since its id is what the favourite links to.
    const Json catalogue = rows("SELECT id FROM menu_path WHERE path_url = 'qorvane_application'");
    ASSERT_EQ(catalogue.size(), 1u);
    insert("user_favourite", {{"link_name", "Applications"}, {"path_id", catalogue[0]["id"]}});

    UserFavouriteScreen& screen = open(500);
    QTest::mouseClick(screen.findChildren<NavigationListTile*>().front(), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        worker->drain();
        QCoreApplication::processEvents();
    }
    // Comparing the whole list also checks that one tap opens the search only once.
    EXPECT_EQ(opened, std::vector<std::string>{"qorvane_application"});
}

TEST_F(UserFavouriteScreenTest, InsideAModuleDashboardOnlyThatModulesFavouritesShowWithoutTitleBar)
{
    // Both paths belong to the same application, so only the module can be what filters the second
    // favourite out.
    insert("user_favourite", {{"link_name", "Orders"}, {"path_id", path("scm", "ORA")}});
    insert("user_favourite", {{"link_name", "Ledger"}, {"path_id", path("fin", "ORA")}});
    UserFavouriteScreen& screen = open(800, "scm", true, "ORA");
    ASSERT_EQ(screen.favourites().size(), 1u);
    EXPECT_EQ(screen.favourites()[0].linkName, "Orders");
    EXPECT_FALSE(screen.findChild<AppBar*>());
}

}  // namespace
}  // namespace plexar
