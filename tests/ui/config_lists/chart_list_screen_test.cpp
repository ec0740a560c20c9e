/*
 * Runs the chart list in its two forms, as a full screen opened through the launchers and as a
 * part embedded for one module. Charts are written to the local store first, then a screen is
 * built on the fixture's worker, and settle() brings its rows back before the tiles are read.
 * Tapping a tile must push that chart's own screen on the navigator.
 */
#include "ui/config_lists/chart_list_screen.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "definition/local_data_repository.h"
#include "support/test_services.h"
#include "ui/charts/chart_from_header.h"
#include "ui/common/app_bar.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/config_lists/config_list_fixture.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/reports/report_list_screen.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

class ChartListScreenTest : public test::ConfigListFixture {
protected:
    // Writes one chart whose name doubles as its code, so a test needs distinct names only; type
    // and application code are the same for every row.
    static void storeChart(const std::string& name, const std::string& module)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO chart_header (chart_name, chart_code, chart_type, module_name, application_code)"
            " VALUES (?, ?, 'Pie', ?, 'APP')",
            {name, name, module}));
    }
};

TEST_F(ChartListScreenTest, TheDrawerListsAllChartsAndATapOpensOneFullScreen)
{
    storeChart("Payables", "AP");
    storeChart("Ledger", "GL");
    ScreenNavigator navigator;
    QWidget* screen = navigator.push(
        [&] { return screens.launchers.localScreen(screens.on(worker), LocalScreen::charts); });
    // The launcher returns a plain QWidget, so the cast also proves that LocalScreen::charts leads
    // to this class.
    auto* list = qobject_cast<ChartListScreen*>(screen);
    ASSERT_TRUE(list);
    settle();
    EXPECT_EQ(list->findChild<AppBar*>()->title(), QStringLiteral("Charts List"));
    EXPECT_EQ(titles(*list), QStringList({"Payables", "Ledger"}));

    // Tiles follow the order of the titles checked above, so index 1 is Ledger.
    QTest::mouseClick(list->findChildren<NavigationListTile*>().value(1), Qt::LeftButton);
    auto* chart = qobject_cast<IndependentChartScreen*>(navigator.top());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->findChild<AppBar*>()->title(), QStringLiteral("Ledger"));
    settle();

    EXPECT_TRUE(qobject_cast<ReportListScreen*>(
        navigator.push([&] { return screens.launchers.localScreen(screens.on(worker), LocalScreen::reports); })));
    // Runs what the report list may have queued while the navigator that holds it is still alive.
    settle();
}

TEST_F(ChartListScreenTest, EmbeddedItListsTheModulesChartsWithoutATitleBarOrSaysThereAreNone)
{
    storeChart("Payables", "AP");
    storeChart("Ledger", "GL");
    // Both screens ask for application APP, so the module code alone separates them: AP has
    // Payables, while HR matches neither stored row.
    ChartListScreen inModule(screens.on(worker), "AP", true, "APP");
    ChartListScreen emptyModule(screens.on(worker), "HR", true, "APP");
    settle();
    EXPECT_FALSE(inModule.findChild<AppBar*>());
    EXPECT_EQ(titles(inModule), QStringList({"Payables"}));
    auto* card = emptyModule.findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), QStringLiteral("No charts found for HR ."));
}

}  // namespace
}  // namespace plexar
