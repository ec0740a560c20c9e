/*
 * Draws one chart series as vertical or horizontal bars and returns a widget holding the finished
 * canvas. Totals go into a single bar set and labels into a category axis, both read from the
 * points in the same order. The `vertical` flag decides the series class and, to match, the axis
 * sides, label angle and zoom direction.
 */
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QValueAxis>

#include "ui/charts/chart_canvas.h"
#include "ui/charts/chart_views.h"

namespace plexar {
namespace {

constexpr int kInset = 8;
// Taken off the card's full height, which is what the caller passes: a card 300 high gets a canvas
// 236 high.
constexpr int kHeightTakenByCard = 64;

// One bar per group, in the colour of the series' first point.
QAbstractBarSeries* barSeries(const ChartSeries& series, bool vertical)
{
    QAbstractBarSeries* bars = vertical ? static_cast<QAbstractBarSeries*>(new QBarSeries)
                                        : static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries);
    bars->setName(QString::fromStdString(series.displayName));
    auto* set = new QBarSet(QString::fromStdString(series.displayName));
    for (const ChartPoint& point : series.points)
        *set << point.total;
    set->setColor(chartPointColor(0));
    bars->append(set);
    return bars;
}

}  // namespace

QWidget* barChartView(const ChartSeries& series, bool vertical, int width, int height, bool animated)
{
    auto* chart = new QChart;
    QAbstractBarSeries* bars = barSeries(series, vertical);
    chart->addSeries(bars);
    QStringList categories;
    for (const ChartPoint& point : series.points)
        categories << QString::fromStdString(point.label);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    auto* valueAxis = new QValueAxis;
    if (vertical)
        categoryAxis->setLabelsAngle(-kVerticalBarLabelAngle);
    // attachAxis() needs the series and the axis on the same chart already, so addSeries() and
    // addAxis() come first.
    chart->addAxis(categoryAxis, vertical ? Qt::AlignBottom : Qt::AlignLeft);
    chart->addAxis(valueAxis, vertical ? Qt::AlignLeft : Qt::AlignBottom);
    bars->attachAxis(categoryAxis);
    bars->attachAxis(valueAxis);
    // Rounds the range that attaching the series gave the axis, so it has to come after
    // attachAxis().
    valueAxis->applyNiceNumbers();

    QChartView* canvas = chartCanvas(chart, width - kInset, height - kHeightTakenByCard, animated);
    canvas->setObjectName(vertical ? QStringLiteral("verticalBarChart") : QStringLiteral("horizontalBarChart"));
    // The rubber band zooms along the categories and leaves the value range whole.
    canvas->setRubberBand(vertical ? QChartView::HorizontalRubberBand : QChartView::VerticalRubberBand);

    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(kInset, 0, 0, kInset);
    layout->addWidget(canvas);
    return view;
}

}  // namespace plexar
