/*
 * Stores report headers in the local database and checks what the list shows for one module. The
 * first test pushes the list on a navigator, clicks its tile and expects a report screen on top.
 * The second builds the list embedded, for a module with nothing stored, and expects a card with a
 * message.
 */
#include "ui/reports/report_list_screen.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "definition/local_data_repository.h"
#include "ui/common/app_bar.h"
#include "ui/common/screen_navigator.h"
#include "ui/config_lists/config_list_fixture.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/reports/report_screen.h"
#include "ui/shell/full_page_card.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class ReportListScreenTest : public test::ConfigListFixture {
protected:
    static void storeReport(const std::string& name, const std::string& module)
    {
        // The name doubles as the report's code, and the application is the APP that both tests
        // pass to the screen.
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO report_header (report_name, report_code, module_name, application_code, icon)"
            " VALUES (?, ?, ?, 'APP', 'no_such_icon')",
            {name, name, module}));
    }
};

TEST_F(ReportListScreenTest, ListsTheModulesReportsAndATapOpensOne)
{
    storeReport("Aged payables", "AP");
    // A report of another module, there to show that the list for AP leaves it out.
    storeReport("Trial balance", "GL");
    ScreenNavigator navigator;
    auto* list = qobject_cast<ReportListScreen*>(
        navigator.push([&] { return new ReportListScreen(screens.on(worker), "AP", false, "APP"); }));
    settle();
    ASSERT_TRUE(list->findChild<AppBar*>());
    EXPECT_EQ(list->findChild<AppBar*>()->title(), QStringLiteral("Reports List"));
    EXPECT_EQ(titles(*list), QStringList({"Aged payables"}));

    // findChild returns the first match; the list has just the one title here, so the tile clicked
    // is that of Aged payables.
    QTest::mouseClick(list->findChild<NavigationListTile*>(), Qt::LeftButton);
    auto* report = qobject_cast<ReportScreen*>(navigator.top());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->findChild<AppBar*>()->title(), QStringLiteral("Report : Aged payables "));
    settle();
}

TEST_F(ReportListScreenTest, EmbeddedItHasNoTitleBarAndAModuleWithoutReportsSaysSo)
{
    ReportListScreen list(screens.on(worker), "HR", true, "APP");
    settle();
    EXPECT_FALSE(list.findChild<AppBar*>());
    auto* card = list.findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), QStringLiteral("No reports found for HR ."));
}

}  // namespace
}  // namespace plexar
