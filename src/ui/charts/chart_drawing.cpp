/*
 * Turns a chart's header, fields and rows into the widget that draws them. The rows are first
 * reduced to one series; if that fails a centred text is returned, otherwise the header's chart
 * type selects the line, pie or bar view.
 */
#include <QLabel>

#include "ui/charts/chart_views.h"

namespace plexar {

ChartDrawingChoice chartDrawingFor(std::optional<ChartType> type)
{
    if (type == ChartType::Line)
        return {.kind = ChartDrawingKind::Line};
    if (type == ChartType::VerticalBar)
        return {.kind = ChartDrawingKind::Bar, .vertical = true};
    if (type == ChartType::Doughnut)
        return {.kind = ChartDrawingKind::Pie, .doughnut = true};
    if (type == ChartType::Pie)
        return {.kind = ChartDrawingKind::Pie};
    // An empty type equals none of the values above, so it lands here too and gets the defaults:
    // horizontal bars.
    return {};
}

QWidget* chartDrawing(const ChartHeader& header, const std::vector<ChartField>& fields, const Json& rows,
                      int width, int height, bool animated)
{
    const Result<ChartSeries> series = prepareChartSeries(header, fields, rows);
    if (!series) {
        // Whatever the cause, the fixed text is shown; the error held in `series` is not.
        auto* invalid = new QLabel(QString::fromUtf8(kInvalidDataSet.data(), kInvalidDataSet.size()));
        invalid->setObjectName(QStringLiteral("invalidDataSet"));
        invalid->setAlignment(Qt::AlignCenter);
        return invalid;
    }
    const ChartDrawingChoice choice = chartDrawingFor(header.chartType);
    switch (choice.kind) {
    case ChartDrawingKind::Line:
        return lineChartView(*series, width, height, animated);
    case ChartDrawingKind::Pie:
        return pieChartView(*series, choice.doughnut, width, height, animated);
    case ChartDrawingKind::Bar:
        break;
    }
    return barChartView(*series, choice.vertical, width, height, animated);
}

QString legendText(const std::string& label)
{
    const QString text = QString::fromStdString(label);
    // A label of 15 characters stays whole, while one of 16 is cut to 14, with no ellipsis added.
    return text.size() > kLegendTextLimit ? text.left(kLegendTextCut) : text;
}

}  // namespace plexar
