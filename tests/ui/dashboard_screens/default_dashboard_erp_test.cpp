/*
 * Checks the dashboard that is built from stored module groups: its waiting view, a tab for each
 * group, and the way the columns depend on the window's width. Tests write groups, modules and
 * messages through the DashboardStore helpers, call open(), and then settle() so that the worker's
 * results can replace the waiting view. Rows have to be stored before the dashboard is opened,
 * since nothing here asks it to read again.
 */
#include "ui/dashboard_screens/default_dashboard_erp.h"

#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "support/screenshot.h"
#include "ui/charts/chart_for_module.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard_screens/dashboard_navigation_list.h"
#include "ui/dashboard_screens/dashboard_store.h"
#include "ui/dashboard_screens/generic_message.h"
#include "ui/dashboard_screens/message_for_module.h"
#include "ui/dashboard_screens/screen_title.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/loading_views.h"

namespace plexar::test {
namespace {

class DefaultDashboardErpTest : public DashboardStore {
protected:
    // Opens the dashboard as the navigator's first page, so its depth is 1, and returns without
    // settling so that a test can still see the waiting view. Each call makes another navigator in
    // the same window, and a test that calls it again deletes the previous one first.
    DefaultDashboardErp* open(int width)
    {
        window.resize(width, 700);
        navigator = new ScreenNavigator(&window);
        navigator->resize(window.size());
        DashboardRoute route;
        route.instance = instance;
        // The factory creates exactly this type, which is what makes the unchecked cast valid.
        auto* dashboard = static_cast<DefaultDashboardErp*>(
            navigator->push([&] { return new DefaultDashboardErp(screens.on(worker), route, navigator); }));
        window.show();
        navigator->show();
        return dashboard;
    }
    static QStringList tabTitles(const DefaultDashboardErp& dashboard)
    {
        QStringList titles;
        // tabs() is null until there are groups to show, and the loop condition then yields an
        // empty list.
        for (int index = 0; dashboard.tabs() && index < dashboard.tabs()->count(); ++index)
            titles << dashboard.tabs()->tabText(index);
        return titles;
    }

    QWidget window;
    ScreenNavigator* navigator = nullptr;
};

TEST_F(DefaultDashboardErpTest, PreparesThenSaysThereAreNoModulesWithoutGroups)
{
    DefaultDashboardErp* dashboard = open(1000);
    // Looked up before settle(), because the worker's results are delivered only when events are
    // processed.
    auto* preparing = dashboard->findChild<ShowCircularProgressIndicator*>();
    ASSERT_TRUE(preparing);
    EXPECT_EQ(preparing->messageLabel()->text(), "Preparing the application");
    EXPECT_EQ(dashboard->screenTitle()->titleLabel()->text(), "Qorvane Plexar Service Desk");
    settle();
    EXPECT_FALSE(dashboard->tabs());
    auto* card = dashboard->findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), "No modules found");
}

TEST_F(DefaultDashboardErpTest, ShowsATabPerGroupWithItsModulesMessagesAndCharts)
{
    group(1, "SCM", "local_shipping");
    group(2, "CONFIG");
    // A group type without a meaning still gets its tab; the check further down expects it to hold
    // no modules.
    group(3, "BOGUS");
    module(1, "INV", "Inventory", "SCM", "inventory");
    module(1, "PO", "Purchasing", "SCM", "");
    messageBox("LATE", "INV", {{"message_data", "3 receipts are late"}, {"width", 260}});
    // messageBox() fills in sequence 1 and the row given here overrides it with 5, so HELLO and
    // LATE differ in sequence. HELLO is expected first below.
    messageBox("HELLO", "PO", {{"message_data", "Welcome back"}, {"sequence", 5}});

    DefaultDashboardErp* dashboard = open(1200);
    settle();
    EXPECT_EQ(tabTitles(*dashboard), QStringList({"SCM", "CONFIG", "BOGUS"}));
    auto* scm = qobject_cast<DashboardNavigationList*>(dashboard->tabs()->widget(0));
    ASSERT_TRUE(scm);
    // 576 is 48 percent of the 1200 pixel window, so two such columns take 1152 and leave 48.
    EXPECT_EQ(scm->columnWidth(), 576);
    ASSERT_TRUE(scm->messages() && scm->charts());
    QStringList modules;
    QStringList icons;
    for (const TileButton* button : scm->moduleList()->buttons()) {
        modules << button->text();
        icons << button->iconName();
    }
    EXPECT_EQ(modules, QStringList({"Inventory", "Purchasing"}));
    EXPECT_EQ(icons, QStringList({"inventory", "not_interested"})) << "an empty icon shows the no-icon sign";
    QStringList messages;
    for (const GenericMessage* tile : scm->messages()->findChildren<GenericMessage*>())
        messages << tile->messageText();
    EXPECT_EQ(messages, QStringList({"Welcome back", "3 receipts are late"}));
    auto* noCharts = scm->charts()->findChild<FullPageCard*>();
    ASSERT_TRUE(noCharts);
    // Moves the card's rectangle into the coordinates of the charts column, since contains() is
    // meaningful only when both share one origin.
    const QRect cardInColumn(noCharts->card()->mapTo(scm->charts(), QPoint(0, 0)), noCharts->card()->size());
    EXPECT_TRUE(scm->charts()->rect().contains(cardInColumn)) << "the no-chart card fits its column";
    saveScreenshot(window, QStringLiteral("module_group_dashboard"));

    auto* config = qobject_cast<DashboardNavigationList*>(dashboard->tabs()->widget(1));
    // No module was stored for group 2, so its buttons come from the fixed customization set.
    EXPECT_EQ(config->moduleList()->buttons().size(), static_cast<qsizetype>(customizationButtons().size()));
    auto* bogus = qobject_cast<DashboardNavigationList*>(dashboard->tabs()->widget(2));
    EXPECT_TRUE(bogus->moduleList()->buttons().isEmpty()) << "an unknown group type has no modules";

    QTest::mouseClick(scm->moduleList()->buttons().value(0), Qt::LeftButton);
    // The dashboard itself is page 1, so 2 means the module's page was pushed over it and did not
    // replace it.
    EXPECT_EQ(navigator->depth(), 2) << "the module's dashboard";
}

TEST_F(DefaultDashboardErpTest, At600TheModulesStandAloneAndTheTabBarDoesNotScroll)
{
    group(1, "SCM");
    module(1, "INV", "Inventory", "SCM", "inventory");
    // The two widths sit on either side of the column limit: 600 shows the modules alone, 601 adds
    // messages and charts.
    for (const int width : {600, 601}) {
        SCOPED_TRACE(width);
        DefaultDashboardErp* dashboard = open(width);
        settle();
        auto* list = qobject_cast<DashboardNavigationList*>(dashboard->tabs()->widget(0));
        EXPECT_EQ(list->messages() != nullptr, width > 600);
        EXPECT_EQ(list->charts() != nullptr, width > 600);
        EXPECT_FALSE(dashboard->tabs()->tabBar()->usesScrollButtons());
        EXPECT_EQ(list->moduleList()->buttons().size(), 1);
        // The next round opens another navigator in this window, so the old one and its dashboard
        // are removed first.
        delete navigator;
    }
    // The tab bar has its own limit, one pixel lower than the columns: it scrolls at 599 but not
    // at 600, where the modules already stand alone.
    DefaultDashboardErp* narrow = open(599);
    settle();
    EXPECT_TRUE(narrow->tabs()->tabBar()->usesScrollButtons());
}

}  // namespace
}  // namespace plexar::test
