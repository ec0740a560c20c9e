/*
 * Sizes the board and its tiles from the device's metrics and lays the tiles out row by row in a
 * grid, which makes them children of the board.
 */
#include "ui/navigation/spring_board.h"

#include <QGridLayout>

#include "core/navigation/navigation_layout.h"
#include "ui/common/widgets/screen_metrics.h"

namespace plexar {

SpringBoard::SpringBoard(std::vector<QWidget*> children, double width, const DeviceDetails& device, QWidget* parent)
    : QWidget(parent)
{
    const auto metrics = ScreenMetrics::of(device);
    const double fontSize = metrics.defaultFontSize;
    const double used = NavigationLayout::springBoardWidth(width, metrics.width);
    _columns = NavigationLayout::springBoardColumns(used, fontSize);
    const int cell = static_cast<int>(NavigationLayout::springBoardCellSize(used, fontSize));
    const int spacing = static_cast<int>(2 * fontSize);

    setFixedHeight(static_cast<int>(0.8 * metrics.height));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(static_cast<int>(fontSize), 16, static_cast<int>(fontSize), 16);
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(spacing);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->setFixedSize(cell, cell);
        // The index gives the place: with 3 columns, tile 4 lands in row 1, column 1, counted from
        // 0. The column count must be at least 1, since it is the divisor.
        grid->addWidget(children[i], static_cast<int>(i) / _columns, static_cast<int>(i) % _columns);
    }
}

}  // namespace plexar
