/*
 * Builds example chart screens from fixed or random numbers, picked by a path code. Each builder
 * fills a series, puts it in a new chart, attaches axes where the chart type has them, and hands
 * the chart to samplePage, which adds the title bar and the view. No state is kept between calls,
 * so opening the random sample again draws new values. The page comes back without a parent, and
 * the caller has to take it over.
 */
#include "ui/charts/sample_charts.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>

#include "ui/charts/chart_canvas.h"
#include "ui/common/app_bar.h"
#include "ui/common/screen_context.h"

namespace plexar {
namespace {

// Wraps a finished chart in a page with a title bar. The view takes all the height the bar leaves,
// through its stretch of 1.
QWidget* samplePage(const ScreenContext& screens, const QString& title, QChart* chart, bool animated,
                    const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBar(screens.look(), title, page));
    chart->setBackgroundBrush(Qt::white);
    // Animation needs both the builder's wish and the screens' setting. The 1 by 1 size is only a
    // placeholder: the limits set next let the layout size the view freely.
    auto* view = chartCanvas(chart, 1, 1, animated && screens.chartAnimations());
    view->setMinimumSize(0, 0);
    view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view->setObjectName(QStringLiteral("sampleChart"));
    layout->addWidget(view, 1);
    return page;
}

// Expects the series to be in the chart already. The axes must join the chart before the series
// attaches to them, because Qt Charts refuses an axis that the chart does not hold. The chart then
// owns both axes.
void attachAxes(QChart* chart, QAbstractSeries* series, QAbstractAxis* domain, QAbstractAxis* measure,
                Qt::Alignment domainSide, Qt::Alignment measureSide)
{
    chart->addAxis(domain, domainSide);
    chart->addAxis(measure, measureSide);
    series->attachAxis(domain);
    series->attachAxis(measure);
}

QWidget* randomBarSample(const ScreenContext& screens)
{
    auto* set = new QBarSet(QStringLiteral("Sales"));
    // One value from 0 to 99 for each label, so bars and categories stay equal in number: 24 of
    // each.
    for (int i = 0; i < randomBarSampleLabels().size(); ++i)
        *set << QRandomGenerator::global()->bounded(100);
    auto* bars = new QHorizontalBarSeries;
    bars->setName(QStringLiteral("Sales"));
    bars->append(set);
    auto* chart = new QChart;
    chart->addSeries(bars);
    auto* labels = new QBarCategoryAxis;
    labels->append(randomBarSampleLabels());
    attachAxes(chart, bars, labels, new QValueAxis, Qt::AlignLeft, Qt::AlignBottom);
    return samplePage(screens, QStringLiteral(" Chart Details"), chart, true, QStringLiteral("randomBarSample"));
}

QWidget* groupedBarSample(const ScreenContext& screens)
{
    struct Sales {
        const char* device;
        QList<qreal> perYear;
    };
    // Values are matched to the years below by position: Tablet's second value, 50, belongs to
    // 2015. A further year needs a value in every row as well as a category.
    const Sales sales[] = {{"Desktop", {5, 25, 100, 75}}, {"Tablet", {25, 50, 10, 20}}, {"Mobile", {10, 15, 50, 45}}};
    auto* bars = new QHorizontalBarSeries;
    for (const Sales& device : sales) {
        auto* set = new QBarSet(QString::fromLatin1(device.device));
        set->append(device.perYear);
        bars->append(set);
    }
    auto* chart = new QChart;
    chart->addSeries(bars);
    auto* years = new QBarCategoryAxis;
    years->append({QStringLiteral("2014"), QStringLiteral("2015"), QStringLiteral("2016"), QStringLiteral("2017")});
    attachAxes(chart, bars, years, new QValueAxis, Qt::AlignLeft, Qt::AlignBottom);
    QWidget* page =
        samplePage(screens, QStringLiteral("Bar Group Example"), chart, false, QStringLiteral("groupedBarSample"));
    // Set after samplePage, so that this has the last word on whether the legend shows.
    chart->legend()->show();  // names the three series
    return page;
}

// Midnight of the day, in local time as the date axis shows it.
qint64 dayMs(int year, int month, int day)
{
    // The date axis reads x values as milliseconds since the epoch, so points, band and range all
    // go through here.
    return QDateTime(QDate(year, month, day), QTime(0, 0)).toMSecsSinceEpoch();
}

QWidget* timeSeriesSample(const ScreenContext& screens)
{
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("Sales"));
    line->append(dayMs(2017, 9, 19), 5);
    line->append(dayMs(2017, 9, 26), 25);
    line->append(dayMs(2017, 10, 3), 100);
    line->append(dayMs(2017, 10, 10), 75);
    // The marked range on the date axis, 2017-10-04 to 2017-10-15, as a shaded band.
    auto* bandTop = new QLineSeries;
    // Only an upper edge is given, so the area is filled from it down to the bottom of the plot.
    // Its height of 100 equals the top of the sales axis, which makes the band span the full
    // height.
    bandTop->append(dayMs(2017, 10, 4), 100);
    bandTop->append(dayMs(2017, 10, 15), 100);
    auto* band = new QAreaSeries(bandTop);
    band->setName(QStringLiteral("Marked range"));
    band->setColor(QColor(0, 0, 0, 20));
    band->setBorderColor(Qt::transparent);
    auto* chart = new QChart;
    // The band goes in before the line so that the line is drawn over it.
    chart->addSeries(band);
    chart->addSeries(line);
    auto* dates = new QDateTimeAxis;
    dates->setFormat(QStringLiteral("yyyy-MM-dd"));
    // The range ends on 15 October, five days after the last point, to keep the whole band in
    // view.
    dates->setRange(QDateTime::fromMSecsSinceEpoch(dayMs(2017, 9, 19)),
                    QDateTime::fromMSecsSinceEpoch(dayMs(2017, 10, 15)));
    auto* sales = new QValueAxis;
    sales->setRange(0, 100);
    attachAxes(chart, line, dates, sales, Qt::AlignBottom, Qt::AlignLeft);
    // attachAxes ties only the line to the axes. The band needs the same two, or its dates and
    // heights would not share the line's scale.
    band->attachAxis(dates);
    band->attachAxis(sales);
    return samplePage(screens, QStringLiteral("Line Example"), chart, false, QStringLiteral("timeSeriesSample"));
}

QWidget* doughnutSample(const ScreenContext& screens)
{
    auto* pie = new QPieSeries;
    pie->setName(QStringLiteral("Sales"));
    const int sales[] = {100, 75, 25, 5};
    for (int year = 0; year < 4; ++year) {
        // The index serves as name and as colour number, so the first slice reads "0: 100". With
        // the limit of 20 below, the slices of 100, 75 and 25 carry their labels inside and the
        // slice of 5 outside.
        QPieSlice* slice = pie->append(QStringLiteral("%1: %2").arg(year).arg(sales[year]), sales[year]);
        slice->setColor(chartPointColor(static_cast<std::size_t>(year)));
        slice->setLabelVisible(true);
        // A slice too thin to hold its label shows it outside.
        slice->setLabelPosition(sales[year] >= 20 ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside);
    }
    pie->setHoleSize(0.2);
    auto* chart = new QChart;
    chart->addSeries(pie);
    return samplePage(screens, QStringLiteral("Pie Example"), chart, false, QStringLiteral("doughnutSample"));
}

}  // namespace

QStringList randomBarSampleLabels()
{
    // The offset keeps the second twelve labels distinct from the first. QBarCategoryAxis ignores
    // a category it already has, so repeated years would leave fewer categories than bars.
    QStringList labels;
    for (const int offset : {0, 10000})
        for (int year = 2020; year <= 2031; ++year)
            labels << QString::number(offset + year);
    return labels;
}

QWidget* sampleChartScreen(const ScreenContext& screens, const std::string& pathCode)
{
    // The comparison is exact and case-sensitive: "Pie_Chart" or an empty code ends at the random
    // bars.
    if (pathCode == "pie_chart")
        return doughnutSample(screens);
    if (pathCode == "bar_group_chart")
        return groupedBarSample(screens);
    if (pathCode == "line_chart")
        return timeSeriesSample(screens);
    return randomBarSample(screens);
}

}  // namespace plexar
