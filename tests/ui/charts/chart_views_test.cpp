/*
 * Checks how a chart type, its fields and its rows become a drawing, without a session, worker or
 * database. chartDrawingFor() is tested as a plain mapping; the other tests call chartDrawing()
 * and look inside the widget it returns, down to the Qt series, axes and labels. Two shared
 * fields, region as the group and amount as the value, run through all of these drawings, so the
 * expected numbers can be worked out from the rows alone.
 */
#include "ui/charts/chart_views.h"

#include <QLabel>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <gtest/gtest.h>
#include <memory>

#include "support/screenshot.h"

namespace plexar {
namespace {

ChartHeader header(ChartType type)
{
    ChartHeader chart;
    chart.id = 7;
    chart.chartName = "Sales by region";
    chart.chartType = type;
    return chart;
}

// The group comes first and the value last; a test below drops the value with pop_back() and
// depends on that order.
std::vector<ChartField> regionAndAmount()
{
    ChartField group;
    group.fieldName = "region";
    group.fieldType = "FIELD";
    ChartField value;
    value.fieldName = "amount";
    value.fieldType = "VALUE";
    return {group, value};
}

// Mixes the inputs that the grouping has to cope with: a repeated group, a number given as text,
// an element that is no object and a text that is no number. The bare 5 adds no category, while
// East keeps its place with the value 0, which leaves three categories.
const Json kRows = Json::parse(R"([{"region": "North", "amount": 1}, {"region": "South", "amount": "2"},
                                   {"region": "North", "amount": 3.5}, 5, {"region": "East", "amount": "abc"}])");

// findChild() looks at descendants only, so a drawing that is itself the chart view needs the
// cast. Gives null for a drawing without a chart, such as a message label.
QChart* drawnChart(QWidget& drawing)
{
    auto* view = drawing.findChild<QChartView*>();
    if (!view)
        view = qobject_cast<QChartView*>(&drawing);
    return view ? view->chart() : nullptr;
}

TEST(ChartDrawingChoiceTest, EveryChartTypePicksItsView)
{
    struct Case {
        std::optional<ChartType> type;
        ChartDrawingChoice choice;
    };
    // The types with an empty choice, and a missing type, share the default choice; the next test
    // shows with TimeSeries that this draws horizontal bars.
    const Case cases[] = {
        {ChartType::Line, {.kind = ChartDrawingKind::Line}},
        {ChartType::VerticalBar, {.kind = ChartDrawingKind::Bar, .vertical = true}},
        {ChartType::Doughnut, {.kind = ChartDrawingKind::Pie, .doughnut = true}},
        {ChartType::Pie, {.kind = ChartDrawingKind::Pie}},
        {ChartType::HorizontalBar, {}},
        {ChartType::TimeSeries, {}},
        {ChartType::Scatter, {}},
        {ChartType::Combo, {}},
        {std::nullopt, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chartDrawingFor(c.type), c.choice) << (c.type ? toValue(*c.type) : "none");
}

TEST(ChartDrawingTest, VerticalBarsTurnTheirLabelsAndHorizontalBarsKeepThem)
{
    // The drawing is returned without a parent, so the test has to own it.
    std::unique_ptr<QWidget> vertical(
        chartDrawing(header(ChartType::VerticalBar), regionAndAmount(), kRows, 450, 450, false));
    std::unique_ptr<QWidget> horizontal(
        chartDrawing(header(ChartType::TimeSeries), regionAndAmount(), kRows, 450, 450, false));
    ASSERT_TRUE(vertical->findChild<QChartView*>(QStringLiteral("verticalBarChart")));
    ASSERT_TRUE(horizontal->findChild<QChartView*>(QStringLiteral("horizontalBarChart")));

    QChart* chart = drawnChart(*vertical);
    // value(0) gives null for an empty list, so a missing axis or series is caught by the
    // assertion after it instead of reading out of range.
    auto* categories = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->categories(), QStringList({"North", "South", "East"}));
    EXPECT_EQ(categories->labelsAngle(), -kVerticalBarLabelAngle);
    auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().value(0));
    ASSERT_TRUE(bars);
    const QBarSet* set = bars->barSets().value(0);
    EXPECT_EQ(set->count(), 3);
    EXPECT_DOUBLE_EQ(set->at(0), 4.5);  // 1 + 3.5
    EXPECT_DOUBLE_EQ(set->at(1), 2);    // a numeric text counts
    EXPECT_DOUBLE_EQ(set->at(2), 0);    // "abc" counts as 0

    QChart* sideways = drawnChart(*horizontal);
    EXPECT_TRUE(qobject_cast<QHorizontalBarSeries*>(sideways->series().value(0)));
    // Horizontal bars have their categories on the vertical axis.
    auto* sideCategories = qobject_cast<QBarCategoryAxis*>(sideways->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(sideCategories);
    EXPECT_EQ(sideCategories->labelsAngle(), 0);
    // The chart view is smaller than the requested drawing by 8 in width and 64 in height, so 450
    // x 450 leaves 442 x 386. A change to what surrounds the chart has to be followed here.
    EXPECT_EQ(vertical->findChild<QChartView*>()->size(), QSize(450 - 8, 450 - 64));
    test::saveScreenshot(*vertical, QStringLiteral("chart_vertical_bars"));
}

TEST(ChartDrawingTest, FieldsWithoutAGroupOrValueColumnShowInvalidDataSet)
{
    std::vector<ChartField> onlyGroup = regionAndAmount();
    onlyGroup.pop_back();
    // Covers no fields at all and a group without a value; the rows are good in both cases, so
    // only the fields can cause the message.
    for (const std::vector<ChartField>& fields : {std::vector<ChartField>{}, onlyGroup}) {
        std::unique_ptr<QWidget> drawing(chartDrawing(header(ChartType::Pie), fields, kRows, 450, 450, true));
        // The message label is the returned widget itself, not a child of it.
        auto* text = qobject_cast<QLabel*>(drawing.get());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), QStringLiteral("Invalid Data Set"));
    }
}

TEST(ChartDrawingTest, LineRunsOverGroupPositionsWithANumberedLegend)
{
    const Json rows = Json::parse(R"([{"region": "A twenty letter name", "amount": 1}, {"region": "B", "amount": 2}])");
    std::unique_ptr<QWidget> drawing(chartDrawing(header(ChartType::Line), regionAndAmount(), rows, 400, 400, true));
    auto* line = qobject_cast<QLineSeries*>(drawnChart(*drawing)->series().value(0));
    ASSERT_TRUE(line);
    // x is the position of the group and y its value: the first group with amount 1 lies at (0,
    // 1), the second with amount 2 at (1, 2).
    EXPECT_EQ(line->points(), QList<QPointF>({{0, 1}, {1, 2}}));
    QStringList legend;
    for (const QLabel* text : drawing->findChildren<QLabel*>(QStringLiteral("legendText")))
        legend << text->text();
    // The name of 20 characters is cut to its first 14, whereas the text of 15 below stays whole,
    // so the cut does not start at 14.
    EXPECT_EQ(legend, QStringList({"A twenty lette", "B"}));
    EXPECT_EQ(legendText("fifteen letters"), QStringLiteral("fifteen letters"));
}

TEST(ChartDrawingTest, PieSlicesAreLabelledWithTheirWholePercentAndTheDoughnutHasAHole)
{
    const Json rows = Json::parse(R"([{"region": "A", "amount": 1}, {"region": "B", "amount": 1},
                                      {"region": "C", "amount": 2}])");
    std::unique_ptr<QWidget> pie(chartDrawing(header(ChartType::Pie), regionAndAmount(), rows, 400, 400, false));
    std::unique_ptr<QWidget> ring(chartDrawing(header(ChartType::Doughnut), regionAndAmount(), rows, 400, 400, false));
    auto* slices = qobject_cast<QPieSeries*>(drawnChart(*pie)->series().value(0));
    ASSERT_TRUE(slices);
    QStringList labels;
    for (const QPieSlice* slice : slices->slices())
        labels << slice->label();
    // The amounts add up to 4, so 1 is 25 percent and 2 is 50. The labels carry the bare number
    // without a percent sign.
    EXPECT_EQ(labels, QStringList({"25", "25", "50"}));
    EXPECT_EQ(slices->holeSize(), 0);
    auto* ringSlices = qobject_cast<QPieSeries*>(drawnChart(*ring)->series().value(0));
    ASSERT_TRUE(ringSlices);
    EXPECT_GT(ringSlices->holeSize(), 0);
    // A hole as large as the pie would leave no ring to see.
    EXPECT_LT(ringSlices->holeSize(), ringSlices->pieSize());
    test::saveScreenshot(*ring, QStringLiteral("chart_doughnut"));

    // Without rows a pie is replaced by a widget named noChartData, but bars still get their chart
    // view, with nothing in it.
    std::unique_ptr<QWidget> empty(
        chartDrawing(header(ChartType::Pie), regionAndAmount(), Json::array(), 400, 400, false));
    EXPECT_EQ(empty->objectName(), QStringLiteral("noChartData"));
    std::unique_ptr<QWidget> emptyBars(
        chartDrawing(header(ChartType::HorizontalBar), regionAndAmount(), Json::array(), 400, 400, false));
    EXPECT_TRUE(emptyBars->findChild<QChartView*>());
}

}  // namespace
}  // namespace plexar
