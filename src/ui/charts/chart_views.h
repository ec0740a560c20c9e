#pragma once
// The drawings of one configured chart on Qt Charts: bars (vertical or horizontal), a line
// over the group positions, or a pie (optionally a doughnut), each from the chart's one
// series of group totals. Line and pie views carry a numbered legend below the chart.
#include <QString>
#include <vector>

#include "core/definition/chart_field.h"
#include "core/definition/chart_header.h"
#include "core/output/chart_series.h"
#include "core/util/json.h"

class QWidget;

namespace plexar {

enum class ChartDrawingKind { Bar, Line, Pie };

// How a chart type is drawn: the bar view for every type but Line, Pie and Doughnut.
struct ChartDrawingChoice {
    ChartDrawingKind kind = ChartDrawingKind::Bar;
    bool vertical = false;  // bar view: vertical bars with category labels turned
    bool doughnut = false;  // pie view: a ring instead of a full pie

    bool operator==(const ChartDrawingChoice&) const = default;
};
ChartDrawingChoice chartDrawingFor(std::optional<ChartType> type);

// The angle of the category labels under vertical bars.
inline constexpr int kVerticalBarLabelAngle = 30;
// Legend texts longer than this are cut to their first kLegendTextCut characters.
inline constexpr int kLegendTextLimit = 15;
inline constexpr int kLegendTextCut = 14;

// `animated`: the series animate when first shown (see chartCanvas).
QWidget* barChartView(const ChartSeries& series, bool vertical, int width, int height, bool animated);
QWidget* lineChartView(const ChartSeries& series, int width, int height, bool animated);
QWidget* pieChartView(const ChartSeries& series, bool doughnut, int width, int height, bool animated);
// The numbered legend entries of the points, flowing left to right.
QWidget* chartLegend(const std::vector<ChartPoint>& points, int maxHeight, int topInset);

// The drawing the chart type picks, or the centred text "Invalid Data Set" when the
// fields name no group or value column.
QWidget* chartDrawing(const ChartHeader& header, const std::vector<ChartField>& fields, const Json& rows,
                      int width, int height, bool animated);

// The legend's text of a group.
QString legendText(const std::string& label);

}  // namespace plexar
