/*
 * Draws the group totals as a line over their positions, with a numbered legend below that links
 * each position to its label.
 */
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "ui/charts/chart_canvas.h"
#include "ui/charts/chart_views.h"

namespace plexar {

QWidget* lineChartView(const ChartSeries& series, int width, int height, bool animated)
{
    auto* line = new QLineSeries;
    line->setName(QString::fromStdString(series.displayName));
    line->setColor(chartPointColor(0));
    line->setPointsVisible(true);
    // The index serves as x, so the third point sits at x = 2 and is entry 2 in the legend.
    for (std::size_t i = 0; i < series.points.size(); ++i)
        line->append(static_cast<double>(i), series.points[i].total);
    auto* chart = new QChart;
    chart->addSeries(line);
    // The axes are derived from the series already on the chart, so this must follow addSeries().
    chart->createDefaultAxes();

    // A 400 by 300 card gets a canvas of 380 by 177 (225 - 48) and a legend of at most 75.
    QChartView* canvas =
        chartCanvas(chart, static_cast<int>(0.95 * width), static_cast<int>(0.75 * height) - 48, animated);
    canvas->setObjectName(QStringLiteral("lineChart"));

    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas);
    layout->addWidget(chartLegend(series.points, static_cast<int>(0.25 * height), 4));
    layout->addStretch();
    return view;
}

}  // namespace plexar
