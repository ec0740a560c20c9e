/*
 * Builds the numbered legend of a chart: one entry per point, a coloured circle with the point's
 * index beside its shortened label, flowing inside a scroll area of limited height. Numbers start
 * at 0 and follow the order of the points, so they match the x positions of the line view.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "core/form/form_screen_utils.h"
#include "ui/charts/chart_views.h"
#include "ui/common/argb_color.h"
#include "ui/screen_navigation/flow_layout.h"

namespace plexar {
namespace {

constexpr int kCircleRadius = 16;
constexpr int kGap = 4;

QWidget* legendEntry(std::size_t index, const std::string& label)
{
    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("legendEntry"));
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGap);
    const QColor fill = toQColor(FormScreenUtils::getTextColor(static_cast<std::int64_t>(index)));
    auto* number = new QLabel(QString::number(index));
    number->setAlignment(Qt::AlignCenter);
    // A 32 by 32 square with a corner radius of 16 is drawn as a circle; size and radius must
    // change together.
    number->setFixedSize(2 * kCircleRadius, 2 * kCircleRadius);
    number->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px;")
                              .arg(fill.name(QColor::HexArgb), textColorOn(fill).name())
                              .arg(kCircleRadius));
    auto* text = new QLabel(legendText(label));
    text->setObjectName(QStringLiteral("legendText"));
    layout->addWidget(number);
    layout->addWidget(text);
    return entry;
}

}  // namespace

QWidget* chartLegend(const std::vector<ChartPoint>& points, int maxHeight, int topInset)
{
    auto* entries = new QWidget;
    auto* flow = new FlowLayout(entries);
    flow->setSpacing(kGap);
    flow->setContentsMargins(kGap, topInset, 0, 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        flow->addWidget(legendEntry(i, points[i].label));
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("chartLegend"));
    area->setFrameShape(QFrame::NoFrame);
    // The entries take the area's width and wrap there, so with the horizontal bar off, a long
    // legend scrolls downwards only.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(entries);
    // A widget cannot have a negative maximum height, so such a limit becomes 0. Being a maximum,
    // it lets a short legend take less room.
    area->setMaximumHeight(std::max(maxHeight, 0));
    return area;
}

}  // namespace plexar
