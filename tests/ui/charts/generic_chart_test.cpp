/*
 * Checks one chart card: its size and title, what it draws from its stored fields and what its
 * menu does. The header and rows are handed to the widget directly; only the chart fields are read
 * from the database, through the worker. A test that looks at the drawing therefore stores the
 * fields first, then calls shown() to bring the read back, and only then searches the widget's
 * children.
 */
#include "ui/charts/generic_chart.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QtCharts/QChartView>
#include <gtest/gtest.h>

#include "core/definition/local_data_repository.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/charts/no_chart_animations.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/snack_bar.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

class GenericChartTest : public ::testing::Test {
protected:
    // The long camel-case name is there for the title test, which needs one that exceeds the limit
    // once it is split into words.
    static ChartHeader chart(std::int64_t id, std::optional<std::int64_t> width, std::optional<std::int64_t> height)
    {
        ChartHeader header;
        header.id = id;
        header.chartName = "monthlySalesByRegionAndSalesRepresentative";
        header.chartType = ChartType::VerticalBar;
        header.width = width;
        header.height = height;
        return header;
    }
    // No chart_header row is stored for the id: the card gets its header from the test, and the id
    // only links it to these field rows.
    static void addField(std::int64_t chartId, const std::string& name, const std::string& type)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO chart_field (chart_definition_id, field_name, field_type) VALUES (?, ?, ?)",
            {Json(chartId), Json(name), Json(type)}));
    }
    // Shows the chart and lets its read of the chart fields come back.
    void shown(GenericChart& generic)
    {
        generic.show();
        worker.drain();
        QCoreApplication::processEvents();  // the read comes back
        QCoreApplication::processEvents();  // the layout shows what it placed
    }

    test::TempDir home;
    // Each test has a database of its own, so fields stored under an id in one test are not found
    // by another.
    test::ScopedServices services{home.path()};
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    const test::NoChartAnimations finished{screens.parts};
    const Json rows = Json::parse(R"([{"region": "North", "amount": 4}, {"region": "South", "amount": 2}])");
};

TEST_F(GenericChartTest, SmallSizesFallBackTo450AndTheTitleIsCutTo30)
{
    struct Case {
        std::optional<std::int64_t> stored;
        int drawn;
    };
    // A size is used only when it is above 200: 200 itself still falls back to 450, while 201 is
    // kept. A missing size falls back as well.
    for (const Case& c : {Case{std::nullopt, 450}, Case{150, 450}, Case{200, 450}, Case{201, 201}, Case{600, 600}}) {
        GenericChart generic(screens.on(worker), {.chartHeader = chart(1, c.stored, c.stored)});
        EXPECT_EQ(generic.drawnWidth(), c.drawn);
        EXPECT_EQ(generic.drawnHeight(), c.drawn);
    }
    GenericChart screen(screens.on(worker), {.chartHeader = chart(1, 600, 500)});
    ASSERT_TRUE(screen.findChild<AppBar*>());
    // The name is split at its capitals and given a capital first letter, then cut to 30
    // characters with the spaces counted, which ends it inside "Sales".
    EXPECT_EQ(screen.findChild<AppBar*>()->title(), QStringLiteral("Monthly Sales By Region And Sa"));
    // Inside a tab the card has no app bar of its own.
    GenericChart inTab(screens.on(worker), {.chartHeader = chart(1, 600, 500), .insideTab = true});
    EXPECT_FALSE(inTab.findChild<AppBar*>());
    // Drained while the last two charts still exist.
    worker.drain();
}

TEST_F(GenericChartTest, DrawsTheCardFromItsStoredFieldsOrSaysItHasNone)
{
    addField(5, "region", "FIELD");
    addField(5, "amount", "VALUE");
    addField(6, "region", "FIELD");
    ChartHeader drawn = chart(5, 600, 500);
    drawn.chartName = "Sales";
    GenericChart withFields(screens.on(worker), {.chartHeader = drawn, .rows = rows, .insideTab = true});
    shown(withFields);
    EXPECT_TRUE(withFields.findChild<QChartView*>(QStringLiteral("verticalBarChart")));
    EXPECT_EQ(withFields.findChild<QLabel*>(QStringLiteral("chartName"))->text(), QStringLiteral("Sales"));
    withFields.resize(640, 520);
    test::saveScreenshot(withFields, QStringLiteral("generic_chart_card"));

    // Chart 6 has a group but no value. It has fields, so it gets the message in the drawing and
    // not the card for a chart without any.
    GenericChart withoutValue(screens.on(worker), {.chartHeader = chart(6, 600, 500), .rows = rows, .insideTab = true});
    shown(withoutValue);
    EXPECT_EQ(withoutValue.findChild<QLabel*>(QStringLiteral("invalidDataSet"))->text(), QStringLiteral("Invalid Data Set"));

    // An id without stored fields and a header without an id have to end in the same message.
    for (const std::optional<std::int64_t> id : {std::optional<std::int64_t>(99), std::optional<std::int64_t>()}) {
        ChartHeader header = chart(0, 600, 500);
        header.id = id;
        GenericChart none(screens.on(worker), {.chartHeader = header, .rows = rows, .insideTab = true});
        shown(none);
        auto* card = none.findChild<FullPageCard*>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->messageLabel()->text(), QString::fromUtf8(GenericChart::kNoFields));
    }
}

TEST_F(GenericChartTest, MenuHidesThroughItsActionAndDoesNothingWithoutOne)
{
    std::vector<std::int64_t> hidden;
    GenericChart generic(screens.on(worker),
                         {.chartHeader = chart(3, 600, 500),
                          .insideTab = true,
                          .hide = [&](const ChartHeader& header) { hidden.push_back(*header.id); }});
    QStringList entries;
    for (const QAction* entry : generic.actionMenu()->actions())
        entries << entry->text();
    EXPECT_EQ(entries, QStringList({"Hide", "Edit", "View Data"}));
    // Index 0 is "Hide", as the list above has just confirmed. The action is called during the
    // trigger, so the result can be checked without draining the worker.
    generic.actionMenu()->actions()[0]->trigger();
    EXPECT_EQ(hidden, std::vector<std::int64_t>{3});

    QWidget window;
    // The window owns this chart, and the snack bar is looked for below the window, so the chart
    // needs it as a parent.
    auto* bare = new GenericChart(screens.on(worker), {.chartHeader = chart(3, 600, 500), .insideTab = true}, &window);
    for (QAction* entry : bare->actionMenu()->actions()) {
        entry->trigger();  // no hide action and no menu paths: nothing opens, nothing fails
        // Looked up again for each entry, since the text has to name the entry just triggered.
        // "Hide" runs first and is only required not to fail; "Edit" and "View Data" must each
        // explain themselves.
        const auto* snack = window.findChild<SnackBar*>();
        if (entry->text() != "Hide") {
            ASSERT_TRUE(snack) << "the user is told why nothing opens";
            EXPECT_EQ(snack->text(), QStringLiteral("The screen of \"%1\" is not available here yet").arg(entry->text()));
        }
    }
    worker.drain();
}

}  // namespace
}  // namespace plexar
