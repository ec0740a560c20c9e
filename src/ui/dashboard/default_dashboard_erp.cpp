/*
 * Shows a dashboard as a coloured title bar over a scrolling column of four headed tile sections.
 * The route decides both the title and which tile sets are used, SAP or general. The constructor
 * builds everything at once, pairing headings with sets by position, and tileSection() lays each
 * set out as a grid.
 */
#include "ui/dashboard/default_dashboard_erp.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/selected_color_scheme.h"
#include "ui/common/window_device.h"
#include "ui/shell/screen_title.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

namespace {

constexpr int kTileWidth = 104;
constexpr int kTileHeight = 84;
// Eight tiles and their gaps take 8 * 104 + 7 * 10 = 902 pixels, or 950 with the body's side
// margins of 24.
constexpr int kColumns = 8;  // fits the window's starting width

// The kind sapDefault is enough by itself. An erpDefault route counts only when its instance has
// one of the three types below; without a type, or with another kind, the general tiles are used.
bool isSapDashboard(const DashboardRoute& route)
{
    if (route.kind == DashboardKind::sapDefault)
        return true;
    if (route.kind != DashboardKind::erpDefault || !route.instance.type)
        return false;
    const EntityType type = *route.instance.type;
    return type == EntityType::sapHana || type == EntityType::sapHanaCloud || type == EntityType::sapHanaCloudSimilar;
}

// A user dashboard's own name comes first, then the instance's name, then "Dashboard". A name that
// is present but empty is shown as it is.
QString titleFor(const DashboardRoute& route)
{
    if (route.userDashboard && route.userDashboard->dashboardName)
        return QString::fromStdString(*route.userDashboard->dashboardName);
    return QString::fromStdString(route.instance.instanceName.value_or("Dashboard"));
}

QToolButton* tileButton(const DashboardTile& tile, const QColor& iconColor)
{
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("dashboardTile"));
    button->setText(QString::fromStdString(tile.label));
    button->setToolTip(QString::fromStdString(tile.code));
    button->setIcon(styleVariantIcon(QString::fromStdString(tile.icon), iconColor, 32));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(kTileWidth, kTileHeight);
    // The selector relies on the object name set above; if only one of them changes, the tile
    // loses its border and background.
    button->setStyleSheet(QStringLiteral("QToolButton#dashboardTile { background: white; border: 1px solid #e0e0e0;"
                                         " border-radius: 8px; color: #333; }"));
    return button;
}

}  // namespace

// The order must match the headings in the constructor: the second set, for example, appears under
// "Financials". The pointers refer to sets owned elsewhere and must not be deleted.
std::vector<const std::vector<DashboardTile>*> DefaultDashboardErp::tileSetsFor(const DashboardRoute& route)
{
    if (isSapDashboard(route))
        return {&customizationButtons(), &finButtonsSAP(), &scmButtonsSAP(), &otherButtonsSAP()};
    return {&customizationButtons(), &finButtons(), &scmButtons(), &otherButtons()};
}

DefaultDashboardErp::DefaultDashboardErp(CoreWorker& worker, DashboardRoute route, QWidget* parent)
    : QWidget(parent), _route(std::move(route)), _title(nullptr)
{
    const ColorScheme& scheme = selectedColorScheme();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("dashboardBar"));
    // QColor::name() writes #rrggbb, so any transparency of the header colour is dropped.
    bar->setStyleSheet(QStringLiteral("#dashboardBar { background: %1; }").arg(QColor::fromRgba(scheme.headerBg).name()));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 4, 8, 4);
    // Asks the parent, not this widget: a screen made without a parent, as the dashboard list
    // makes it, gets the measures of a 1024 x 768 window rather than those of a widget not yet
    // laid out.
    const DeviceDetails device = windowDevice(parent);
    _title = new ScreenTitle(worker, titleFor(_route), _route.instance, device);
    barLayout->addWidget(_title);
    layout->addWidget(bar);

    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 16, 24, 24);
    bodyLayout->setSpacing(20);
    const QStringList headings = {tr("Configuration"), tr("Financials"), tr("Supply Chain"), tr("Others")};
    const auto sets = tileSetsFor(_route);
    // A fifth set needs a fifth heading, or the index runs past the end of `headings`.
    for (std::size_t index = 0; index < sets.size(); ++index)
        bodyLayout->addWidget(tileSection(headings[qsizetype(index)], *sets[index]));
    // Keeps the sections at the top when the window is taller than they are.
    bodyLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
}

QWidget* DefaultDashboardErp::tileSection(const QString& heading, const std::vector<DashboardTile>& tiles)
{
    const QColor iconColor = QColor::fromRgba(selectedColorScheme().icon);
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(heading);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: #424242;"));
    layout->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    // Fills the grid row by row: tile 10 goes to row 10 / 8 = 1, column 10 % 8 = 2.
    for (std::size_t index = 0; index < tiles.size(); ++index)
        grid->addWidget(tileButton(tiles[index], iconColor), int(index) / kColumns, int(index) % kColumns);
    // Column 8, just past the last tile column, is empty and takes the spare width, so the tiles
    // stay packed to the left, also in a section with fewer than eight.
    grid->setColumnStretch(kColumns, 1);
    layout->addLayout(grid);
    return section;
}

}  // namespace plexar
