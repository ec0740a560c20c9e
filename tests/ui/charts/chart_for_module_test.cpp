/*
 * Checks which charts a module's view lists, what hiding does to that list and what is said when
 * it is empty. Charts are written straight into the local tables, while the rows they draw come
 * from a canned JSON answer. The view loads through the worker, so each construction or hide is
 * followed by settle() before the list is read.
 */
#include "ui/charts/chart_for_module.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/output/chart_store_fixture.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/charts/generic_chart.h"
#include "ui/charts/no_chart_animations.h"
#include "ui/common/core_worker.h"
#include "ui/shell/full_page_card.h"

namespace plexar::test {
namespace {

class ChartForModuleTest : public ChartStoreFixture {
protected:
    ChartForModuleTest()
    {
        // The members are initialised before this body runs, so the login has already happened
        // here. The path "invoices" is the one storeChart() gives its charts, and the answer's
        // keys are the field names it stores.
        storeMenuPath("invoices", "INV");
        answerJson({{"items", {{{"region", "North"}, {"amount", 3}}, {{"region", "South"}, {"amount", 5}}}}});
    }
    static void storeChart(const std::string& name, int sequence, int showInAllNavigators = 0)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO chart_header (chart_name, chart_code, chart_type, module_name, application_code, sequence,"
            " path_url, width, height, show_in_navigator, show_in_all_navigators)"
            " VALUES (?, ?, 'Doughnut', 'AP', 'APP', ?, 'invoices', 360, 360, 1, ?)",
            {name, name, sequence, showInAllNavigators}));
        // The highest id is that of the row just inserted, as long as ids grow and nothing else
        // inserts in between. The two field rows need it to point at their chart.
        const Json id = (*test::localData().runSQL("SELECT max(id) AS id FROM chart_header"))[0]["id"];
        for (const auto& [field, type] : {std::pair{"region", "FIELD"}, std::pair{"amount", "VALUE"}})
            EXPECT_TRUE(test::localData().executeSQL(
                "INSERT INTO chart_field (chart_definition_id, field_name, field_type) VALUES (?, ?, ?)",
                {id, field, type}));
    }
    // Lets every queued read and save run and their results arrive.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            worker.drain();
            QCoreApplication::processEvents();
        }
    }
    static QStringList shownCharts(const ChartForModule& view)
    {
        QStringList names;
        for (const ChartHeaderWithData& chart : view.charts())
            names << QString::fromStdString(chart.chartHeader.chartName.value_or(""));
        return names;
    }
    // Gives an empty text when no card is shown, so a missing message shows up as a failed
    // comparison.
    static QString message(const ChartForModule& view)
    {
        const auto* card = view.findChild<FullPageCard*>();
        return card ? card->messageLabel()->text() : QString();
    }

    CoreWorker worker{test::session()};
    test::TestScreens screens;
    const NoChartAnimations finished{screens.parts};
    AppInstance instance = logIn(EntityType::oracleCloud);
};

TEST_F(ChartForModuleTest, ShowsTheModulesChartsAndHidingOneLoadsWithoutIt)
{
    storeChart("Invoices by region", 1);
    storeChart("Always shown", 2, 1);
    ChartForModule view(screens.on(worker), {.moduleCode = "AP", .instance = instance});
    view.resize(820, 480);
    view.show();
    settle();
    // "Always shown" was stored second and has sequence 2, yet comes first, so the list follows
    // neither insertion nor ascending sequence.
    EXPECT_EQ(shownCharts(view), QStringList({"Always shown", "Invoices by region"}));
    EXPECT_EQ(view.findChildren<GenericChart*>().size(), 2);
    saveScreenshot(view, QStringLiteral("module_charts"));

    // Shown in all navigators, the second chart comes back after its hide.
    for (const ChartHeaderWithData& chart : std::vector<ChartHeaderWithData>(view.charts())) {
        // The loop runs over a copy, because hiding reloads the view and changes the list that
        // charts() refers to.
        view.hideChart(chart.chartHeader);
        settle();
    }
    // Both charts were hidden in turn; only the one stored with show_in_all_navigators = 1 is
    // left.
    EXPECT_EQ(shownCharts(view), QStringList({"Always shown"}));
}

TEST_F(ChartForModuleTest, WithoutAModuleOrChartsItSaysThereIsNoChart)
{
    ChartForModule withoutModule(screens.on(worker), {.instance = instance});
    // The module is set this time, but the test has stored no chart for it, so both ways to an
    // empty list end in the same message.
    ChartForModule withoutCharts(screens.on(worker), {.moduleCode = "AP", .instance = instance});
    settle();
    EXPECT_EQ(message(withoutModule), QString::fromUtf8(ChartForModule::kNoCharts));
    EXPECT_EQ(message(withoutCharts), QString::fromUtf8(ChartForModule::kNoCharts));
}

}  // namespace
}  // namespace plexar::test
