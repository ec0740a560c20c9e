/*
 * Opens the sample chart pages by path code, the way the app's launchers do, and checks the page,
 * the title and the data behind each. The helper `open` builds a page with a worker and screens of
 * its own, then looks up the chart view and the app bar in the widget tree. The tests then cast
 * the chart's series to the type they expect and compare labels and numbers with lists written out
 * here. The page owns the chart, so a sample has to stay alive while its series are read.
 */
#include "ui/charts/sample_charts.h"

#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <gtest/gtest.h>
#include <memory>

#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_launchers.h"

namespace plexar {
namespace {

// `chart` is borrowed from the view inside `page` and is valid only while `page` lives. It stays
// null when the page has no view named "sampleChart", and `title` stays empty when there is no app
// bar.
struct Sample {
    std::unique_ptr<QWidget> page;
    QChart* chart = nullptr;
    QString title;
};

// The worker and the screens are locals and end with this call while the page lives on, so the
// tests read only what the page holds by then.
Sample open(const std::string& pathCode)
{
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    Sample sample;
    sample.page.reset(screens.launchers.chartScreen(screens.on(worker), pathCode));
    if (auto* view = sample.page->findChild<QChartView*>(QStringLiteral("sampleChart")))
        sample.chart = view->chart();
    if (auto* bar = sample.page->findChild<AppBar*>())
        sample.title = bar->title();
    return sample;
}

// Copies the numbers out in bar order, so that one list comparison checks count, order and values
// together.
QList<qreal> values(const QBarSet& set)
{
    QList<qreal> found;
    for (int i = 0; i < set.count(); ++i)
        found << set.at(i);
    return found;
}

TEST(SampleChartsTest, PathCodesOpenTheirSamples)
{
    struct Case {
        std::string pathCode;
        QString objectName;
        QString title;
    };
    // The last two rows expect the same page for a named code and for the empty one. The space in
    // front of "Chart Details" belongs to the expected title, as the comparison is exact.
    const Case cases[] = {
        {"pie_chart", "doughnutSample", "Pie Example"},
        {"bar_group_chart", "groupedBarSample", "Bar Group Example"},
        {"line_chart", "timeSeriesSample", "Line Example"},
        {"sales_chart", "randomBarSample", " Chart Details"},
        {"", "randomBarSample", " Chart Details"},
    };
    for (const Case& c : cases) {
        const Sample sample = open(c.pathCode);
        EXPECT_EQ(sample.page->objectName(), c.objectName) << c.pathCode;
        EXPECT_EQ(sample.title, c.title) << c.pathCode;
        // Stops at the first code without a chart, while the checks above report and go on.
        ASSERT_TRUE(sample.chart) << c.pathCode;
        sample.page->resize(640, 480);
        test::saveScreenshot(*sample.page, QStringLiteral("sample_") + c.objectName);
    }
}

TEST(SampleChartsTest, FixedSamplesCarryTheirData)
{
    const Sample doughnut = open("pie_chart");
    // `value(0)` gives null for a chart without series and the cast gives null for another type,
    // so the assertion below catches both.
    auto* pie = qobject_cast<QPieSeries*>(doughnut.chart->series().value(0));
    ASSERT_TRUE(pie);
    QStringList labels;
    for (const QPieSlice* slice : pie->slices())
        labels << slice->label();
    EXPECT_EQ(labels, QStringList({"0: 100", "1: 75", "2: 25", "3: 5"}));
    // A hole larger than 0 is what makes the pie a doughnut.
    EXPECT_GT(pie->holeSize(), 0);

    const Sample grouped = open("bar_group_chart");
    auto* bars = qobject_cast<QHorizontalBarSeries*>(grouped.chart->series().value(0));
    ASSERT_TRUE(bars);
    // Asserted before the sets are indexed, since an index past the end is not allowed.
    ASSERT_EQ(bars->count(), 3);
    EXPECT_EQ(bars->barSets()[0]->label(), QStringLiteral("Desktop"));
    EXPECT_EQ(values(*bars->barSets()[0]), QList<qreal>({5, 25, 100, 75}));
    EXPECT_EQ(bars->barSets()[1]->label(), QStringLiteral("Tablet"));
    EXPECT_EQ(values(*bars->barSets()[1]), QList<qreal>({25, 50, 10, 20}));
    EXPECT_EQ(bars->barSets()[2]->label(), QStringLiteral("Mobile"));
    EXPECT_EQ(values(*bars->barSets()[2]), QList<qreal>({10, 15, 50, 45}));

    const Sample timeSeries = open("line_chart");
    // Found by name rather than by position, so other series in the chart do not matter.
    QLineSeries* sales = nullptr;
    for (QAbstractSeries* series : timeSeries.chart->series())
        if (series->name() == QStringLiteral("Sales"))
            sales = qobject_cast<QLineSeries*>(series);
    ASSERT_TRUE(sales);
    QStringList points;
    // The x values are milliseconds since the epoch and are read as local time. Each point becomes
    // one text of date and value, such as "2017-09-19=5".
    for (const QPointF& point : sales->points())
        points << QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x()))
                          .toString(QStringLiteral("yyyy-MM-dd=")) +
                      QString::number(point.y());
    EXPECT_EQ(points, QStringList({"2017-09-19=5", "2017-09-26=25", "2017-10-03=100", "2017-10-10=75"}));
    EXPECT_TRUE(qobject_cast<QDateTimeAxis*>(timeSeries.chart->axes(Qt::Horizontal).value(0)));
}

TEST(SampleChartsTest, RandomBarsHaveTheirLabelsAndFreshNumbersUnderAHundred)
{
    EXPECT_EQ(randomBarSampleLabels().size(), 24);
    EXPECT_EQ(randomBarSampleLabels().first(), QStringLiteral("2020"));
    // Indexes 11 and 12 are where the first dozen ends, at "2031", and the second begins, with the
    // same years behind a 1.
    EXPECT_EQ(randomBarSampleLabels()[11], QStringLiteral("2031"));
    EXPECT_EQ(randomBarSampleLabels()[12], QStringLiteral("12020"));
    EXPECT_EQ(randomBarSampleLabels().last(), QStringLiteral("12031"));

    // Two openings draw independently: with 24 numbers, equal sets are practically
    // impossible, so a shared set would show as equality.
    QList<QList<qreal>> drawn;
    for (int opening = 0; opening < 2; ++opening) {
        // A code that none of the fixed samples uses leads to the random bars.
        const Sample sample = open("other");
        auto* bars = qobject_cast<QHorizontalBarSeries*>(sample.chart->series().value(0));
        ASSERT_TRUE(bars);
        const QList<qreal> numbers = values(*bars->barSets().value(0));
        ASSERT_EQ(numbers.size(), 24);
        for (const qreal number : numbers) {
            EXPECT_GE(number, 0);
            EXPECT_LE(number, 99);
            // Equal to its own floor means a whole number.
            EXPECT_EQ(number, std::floor(number));
        }
        drawn << numbers;
    }
    EXPECT_NE(drawn[0], drawn[1]);
}

}  // namespace
}  // namespace plexar
