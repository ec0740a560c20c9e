#include "ui/dashboard_screens/tab_screen.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard_screens/dashboard_store.h"
#include "ui/dashboard_screens/generic_message.h"
#include "ui/dashboard_screens/module_navigation_list.h"
#include "ui/dashboard_screens/user_dashboard_screen.h"
#include "ui/shell/full_page_card.h"

namespace plexar::test {
namespace {

// A tab page "Overview" (id 40) with blocks in two side regions and the top one.
class TabScreenTest : public DashboardStore {
protected:
    TabScreenTest()
    {
        group(1, "SCM");
        module(1, "INV", "Inventory", "SCM", "inventory");
        messageBox("LATE", "INV", {{"message_data", "3 receipts are late"}});
        test::session().logins().offerInstances(std::vector<AppInstance>{instance});
        tabPage(40, "OVR", "Overview");
        // The sequence runs right, left, top, the reverse of the order the width test expects on
        // the page, so a screen that simply followed the sequence column would fail there.
        line(40, 1, "contentRight", {{"message_code", "LATE"}});
        line(40, 2, "contentLeft", {{"group_code", "G1"}});
        line(40, 3, "contentTop", {{"report_code", "NONE"}});
    }
    // Pages differ only in id, name and code; the other columns are fixed. The values are listed
    // as name, then code, to match the column list, although the parameters come the other way
    // round.
    static void tabPage(int id, const std::string& code, const std::string& name)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO tab_header (id, tab_name, tab_code, content_type, sequence, instance_code)"
            " VALUES (?, ?, ?, 'X', 1, 'SD')",
            {id, name, code}));
    }
    static void line(int header, int sequence, const std::string& region, const Json& codes)
    {
        // A code that the caller leaves out becomes a null Json, so each call names just the one
        // it needs and the statement still gets a value for every placeholder.
        const auto code = [&](const char* key) { return codes.value(key, Json()); };
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO tab_line (tab_header_id, sequence, line_code, display_region, group_code, message_code,"
            " report_code) VALUES (?, ?, 'L', ?, ?, ?, ?)",
            {header, sequence, region, code("group_code"), code("message_code"), code("report_code")}));
    }
    // Overwrites `navigator` without deleting the old one, which stays a child of the window. A
    // test that opens a second screen must delete the first navigator itself, as the width test
    // does.
    TabScreen* open(int width)
    {
        window.resize(width, 700);
        navigator = new ScreenNavigator(&window);
        // No layout manages the navigator, so it gets the window's size by hand; the region widths
        // that the tests compare follow from it.
        navigator->resize(window.size());
        auto* screen = static_cast<TabScreen*>(
            navigator->push([&] { return new TabScreen(screens.on(worker), {.tabHeaderId = 40}, navigator); }));
        window.show();
        // On a second call the window is already visible, and Qt does not show a child that is
        // added to a visible parent, so the navigator needs its own show().
        navigator->show();
        settle();
        return screen;
    }
    static QString regionName(const QWidget* region) { return region->property("displayArea").toString(); }

    QWidget window;
    ScreenNavigator* navigator = nullptr;
};

TEST_F(TabScreenTest, SideRegionsShareARowOnlyAbove600)
{
    struct Case {
        int width;
        int sideWidth;
        bool sideBySide;
    };
    // 600 itself still counts as narrow. At 800 the side regions share a row and get 800 / 2 = 400
    // each; at 600 they are stacked and each takes the full 600.
    for (const Case& c : {Case{800, 400, true}, Case{600, 600, false}}) {
        SCOPED_TRACE(c.width);
        TabScreen* screen = open(c.width);
        const QList<QWidget*> regions = screen->regions();
        ASSERT_EQ(regions.size(), 3);
        EXPECT_EQ(regionName(regions[0]), "contentTop");
        EXPECT_EQ(regionName(regions[1]), "contentLeft");
        EXPECT_EQ(regionName(regions[2]), "contentRight");
        EXPECT_EQ(regions[0]->width(), c.width);
        EXPECT_EQ(regions[1]->width(), c.sideWidth);
        EXPECT_EQ(regions[2]->width(), c.sideWidth);
        // One comparison covers both layouts: equal tops are required at 800, and different tops
        // at 600.
        EXPECT_EQ(regions[1]->y() == regions[2]->y(), c.sideBySide);
        const auto* noData = TabScreen::blocksOf(regions[0]).value(0)->findChild<QLabel*>("noDataText");
        ASSERT_TRUE(noData) << "unknown report";
        EXPECT_EQ(noData->text(), "No data found .");
        // value(0) gives null for a region without blocks, and a qobject_cast of null is null, so
        // a missing block fails here just as one of the wrong type does.
        EXPECT_TRUE(qobject_cast<ModuleNavigationList*>(TabScreen::blocksOf(regions[1]).value(0)));
        auto* message = qobject_cast<GenericMessage*>(TabScreen::blocksOf(regions[2]).value(0));
        ASSERT_TRUE(message);
        EXPECT_EQ(message->messageText(), "3 receipts are late");
        saveScreenshot(window, QStringLiteral("tab_page_%1").arg(c.width));
        delete navigator;
    }
}

TEST_F(TabScreenTest, ConfigureOpensTheHeaderFormWithItsCamelCaseKeys)
{
    std::optional<FormOpenRequest> opened;
    screens.launchers.formScreenStandIn = [&](const FormOpenRequest& request, bool) -> QWidget* {
        opened = request;
        return new QWidget;
    };
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO menu_path (path_url, path_code, type, label, module_name, module_api)"
        " VALUES ('tab_header', 'tab_header', 'local', 'Tabs', 'LOCAL', 'LOCAL')"));
    TabScreen* screen = open(800);
    EXPECT_EQ(screen->title(), "Tab") << "given no header, only its id";
    ASSERT_TRUE(screen->configureButton());
    EXPECT_EQ(screen->configureButton()->toolTip(), "Configure Tab");
    QTest::mouseClick(screen->configureButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(opened);
    std::vector<std::string> keys;
    // The vectors are compared in order, so the sequence of the keys is checked along with their
    // spelling. Keys such as tabContent and icon are expected although tabPage() sets no such
    // column.
    for (const auto& [key, value] : opened->formData->items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "tabName", "tabCode", "contentType", "sequence", "tabContent",
                                              "description", "icon", "instanceCode", "applicationCode"}));
    EXPECT_EQ((*opened->formData)["id"], 40);
}

TEST_F(TabScreenTest, ConfigureShowsWhyTheHeaderFormCannotOpen)
{
    bool opened = false;
    screens.launchers.formScreenStandIn = [&](const FormOpenRequest&, bool) -> QWidget* {
        opened = true;
        return new QWidget;
    };
    TabScreen* screen = open(800);
    ASSERT_TRUE(screen->configureButton());
    // Dropped only after the page has loaded, so that it is the lookup made by the click that
    // fails and not the opening of the tab page.
    EXPECT_TRUE(test::localData().executeSQL("DROP TABLE menu_path"));
    QTest::mouseClick(screen->configureButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(opened);
    const auto* sheet = window.findChild<MessageSheet*>();
    ASSERT_TRUE(sheet);
    // The sheet has to pass on SQLite's own error text, not just a general failure message.
    EXPECT_TRUE(sheet->text().contains("no such table: menu_path")) << sheet->text().toStdString();
    saveScreenshot(window, QStringLiteral("tab_page_configure_failed"));
}

TEST_F(TabScreenTest, AUserDashboardShowsItsTabsInColumnOrderOrSaysThereAreNone)
{
    tabPage(41, "SECOND", "Second page");
    const auto dashboardOf = [&](const Json& tabs) {
        Json row = {{"dashboard_name", "Mine"}};
        row.update(tabs);
        window.resize(1000, 700);
        navigator = new ScreenNavigator(&window);
        navigator->resize(window.size());
        auto* screen = static_cast<UserDashboardScreen*>(navigator->push([&] {
            return new UserDashboardScreen(screens.on(worker), instance, UserDashboard::fromMap(row), navigator);
        }));
        window.show();
        navigator->show();
        navigator->show();
        settle();
        return screen;
    };
    // The filled columns leave gaps, and the tabs close up to indexes 0 and 1. SECOND has the
    // higher id (41 against 40) but sits in the lower column, so it is the column number that
    // decides the order.
    UserDashboardScreen* two = dashboardOf({{"tab2", "SECOND"}, {"tab5", "OVR"}});
    ASSERT_TRUE(two->tabs());
    ASSERT_EQ(two->tabs()->count(), 2);
    EXPECT_EQ(two->tabs()->tabText(0), "Second page");
    EXPECT_EQ(two->tabs()->tabText(1), "Overview");
    two->tabs()->setCurrentIndex(1);
    settle();
    saveScreenshot(window, QStringLiteral("user_dashboard"));
    delete navigator;

    UserDashboardScreen* none = dashboardOf(Json::object());
    EXPECT_FALSE(none->tabs());
    auto* card = none->findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), "No modules found");
}

}  // namespace
}  // namespace plexar::test
