/*
 * Turns a chart series into a pie or doughnut with its legend below, or into a centred label when
 * there are no points. Slices are filled first, then the hole is sized, and the chart goes to
 * chartCanvas for its view. The returned widget has no parent, so the caller must place it.
 */
#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include "ui/charts/chart_canvas.h"
#include "ui/charts/chart_views.h"

namespace plexar {

QWidget* pieChartView(const ChartSeries& series, bool doughnut, int width, int height, bool animated)
{
    if (series.points.empty()) {
        auto* none = new QLabel(QStringLiteral("No data found"));
        none->setObjectName(QStringLiteral("noChartData"));
        none->setAlignment(Qt::AlignCenter);
        return none;
    }
    const int chartWidth = static_cast<int>(0.8 * width);
    const int chartHeight = static_cast<int>(0.75 * height) - 48;
    auto* pie = new QPieSeries;
    pie->setName(QString::fromStdString(series.displayName));
    // Labels are read by point index without a check, so pieLabels must return one for each point.
    const std::vector<std::string> labels = pieLabels(series.points);
    for (std::size_t i = 0; i < series.points.size(); ++i) {
        QPieSlice* slice = pie->append(QString::fromStdString(labels[i]), series.points[i].total);
        slice->setColor(chartPointColor(i));
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelOutside);
    }
    if (doughnut) {
        // The ring is width / 8 wide: the hole is what remains of the pie's radius.
        const double radius = std::min(chartWidth, chartHeight) / 2.0;
        const double ring = width / 8;
        // The hole is on pieSize's scale, hence the factor. Width and height 400 give a 320 by 252
        // chart, radius 126 and ring 50: the hole is 76/126, about 0.6 of the pie.
        pie->setHoleSize(radius > ring ? (radius - ring) / radius * pie->pieSize() : 0);
    }
    auto* chart = new QChart;
    chart->addSeries(pie);

    QChartView* canvas = chartCanvas(chart, chartWidth, chartHeight, animated);
    canvas->setObjectName(doughnut ? QStringLiteral("doughnutChart") : QStringLiteral("pieChart"));

    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas, 0, Qt::AlignHCenter);
    layout->addWidget(chartLegend(series.points, static_cast<int>(0.25 * height), 2));
    layout->addStretch();
    return view;
}

}  // namespace plexar
