/*
 * Puts a filled chart into a fixed-size view and looks up point colours by index for the drawings.
 */
#include "ui/charts/chart_canvas.h"

#include <algorithm>

#include "core/form/form_screen_utils.h"
#include "ui/common/argb_color.h"

namespace plexar {
QChartView* chartCanvas(QChart* chart, int width, int height, bool animated)
{
    chart->legend()->hide();
    chart->setAnimationOptions(animated ? QChart::SeriesAnimations : QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    // Callers subtract margins first, so a small card can arrive here negative: 50 - 64 = -14
    // becomes 1.
    view->setFixedSize(std::max(width, 1), std::max(height, 1));
    return view;
}

QColor chartPointColor(std::size_t index)
{
    return toQColor(FormScreenUtils::getChartColor(static_cast<std::int64_t>(index)));
}

}  // namespace plexar
