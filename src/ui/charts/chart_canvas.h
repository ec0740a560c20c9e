#pragma once
// The shared frame of every chart drawing: an antialiased view of a chart without legend
// (the views that need one draw their own), animated when first shown, at a fixed size.
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "core/output/chart_series.h"

namespace plexar {

// An `animated` chart animates its series when first shown.
QChartView* chartCanvas(QChart* chart, int width, int height, bool animated);
// The bar and slice colour of the point at `index`.
QColor chartPointColor(std::size_t index);

}  // namespace plexar
