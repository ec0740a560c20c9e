/*
 * Builds a dashboard page from a route: a bar on top and, below it, one scrolling column of headed
 * tile sections. The route alone decides the title and which four tile sets are used, and the
 * constructor pairs those sets with its headings by position. Each section wires its buttons to
 * openDashboardTile, handing over the stored worker and route, so both must stay valid for as long
 * as the tiles can be clicked.
 */
#include "ui/dashboard/fixed_tile_dashboard.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/common/argb_color.h"
#include "ui/common/shell_colors.h"
#include "ui/dashboard/dashboard_bar.h"
#include "ui/dashboard/dashboard_tile_action.h"
#include "ui/dashboard/tile_button.h"
#include "ui/navigation/flow_layout.h"
#include "ui/shell/screen_title.h"

namespace plexar {

namespace {

constexpr int kTileSpacing = 10;

// An erpDefault route counts only through its instance type: with sapHana it gives true, with no
// type set it gives false. A route of another kind, such as a user dashboard, gives false even
// when its instance is a SAP one.
bool isSapDashboard(const DashboardRoute& route)
{
    if (route.kind == DashboardKind::sapDefault)
        return true;
    if (route.kind != DashboardKind::erpDefault || !route.instance.type)
        return false;
    const EntityType type = *route.instance.type;
    return type == EntityType::sapHana || type == EntityType::sapHanaCloud || type == EntityType::sapHanaCloudSimilar;
}

QString titleFor(const DashboardRoute& route)
{
    // The user dashboard's name wins over the instance's name, and "Dashboard" stands in when
    // neither is set. A name that is present but empty is still used.
    if (route.userDashboard && route.userDashboard->dashboardName)
        return QString::fromStdString(*route.userDashboard->dashboardName);
    return QString::fromStdString(route.instance.instanceName.value_or("Dashboard"));
}

}  // namespace

std::vector<const std::vector<DashboardTile>*> FixedTileDashboard::tileSetsFor(const DashboardRoute& route)
{
    if (isSapDashboard(route))
        return {&customizationButtons(), &finButtonsSAP(), &scmButtonsSAP(), &otherButtonsSAP()};
    return {&customizationButtons(), &finButtons(), &scmButtons(), &otherButtons()};
}

FixedTileDashboard::FixedTileDashboard(CoreWorker& worker, DashboardRoute route, QWidget* parent)
    : QWidget(parent), _worker(worker), _route(std::move(route)), _title(nullptr)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The title is taken from _route because the route parameter has already been moved from.
    const DashboardBar bar = dashboardBar(worker, titleFor(_route), _route.instance, parent);
    _title = bar.title;
    layout->addWidget(bar.bar);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("dashboardBody"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 16, 24, 24);
    bodyLayout->setSpacing(20);
    // The headings must keep the order and number of tileSetsFor's result, since the loop below
    // reads both with the same index: index 1 pairs "Financials" with the finance set.
    const QStringList headings = {tr("Configuration"), tr("Financials"), tr("Supply Chain"), tr("Others")};
    const auto sets = tileSetsFor(_route);
    for (std::size_t index = 0; index < sets.size(); ++index)
        bodyLayout->addWidget(tileSection(headings[qsizetype(index)], *sets[index]));
    bodyLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the body. The body's layout is already in place, as
    // QScrollArea requires for the widget to show.
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
}

QList<TileButton*> FixedTileDashboard::tiles() const
{
    // The search is recursive, because the buttons are children of the section grids and not of
    // the dashboard itself.
    return findChildren<TileButton*>();
}

QWidget* FixedTileDashboard::tileSection(const QString& heading, const std::vector<DashboardTile>& tiles)
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(heading);
    title->setObjectName(QStringLiteral("dashboardHeading"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: %1;")
                             .arg(toQColor(shellColors().pageText).name()));
    layout->addWidget(title);
    auto* grid = new QWidget;
    auto* flow = new FlowLayout(grid);
    flow->setSpacing(kTileSpacing);
    for (const DashboardTile& tile : tiles) {
        auto* button = new TileButton(QString::fromStdString(tile.icon), QString::fromStdString(tile.label), grid);
        button->setToolTip(QString::fromStdString(tile.code));
        // The handler keeps a reference to the tile, not a copy, so the vector passed in must
        // outlive the buttons and must not be changed while they exist.
        connect(button, &TileButton::clicked, this, [this, &tile, button] {
            openDashboardTile(_worker, tile, _route, button);
        });
        flow->addWidget(button);
    }
    layout->addWidget(grid);
    return section;
}

}  // namespace plexar
