#pragma once
// The four example charts a navigation entry of the kind "chart" opens by its path code,
// drawn from built-in data: a doughnut, grouped bars, a time-series line and bars of
// random numbers.
#include <QString>
#include <string>

class QWidget;

namespace plexar {

class ScreenContext;

// The sample screen of a path code: "pie_chart", "bar_group_chart", "line_chart", or the
// random bar sample for any other code.
QWidget* sampleChartScreen(const ScreenContext& screens, const std::string& pathCode);

// The random bar sample's labels: "2020" … "2031", then "12020" … "12031".
QStringList randomBarSampleLabels();

}  // namespace plexar
